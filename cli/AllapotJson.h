#pragma once

// The runner's state file: the game's world and log as one line of JSON.

#include <string>

class TOlvaso;
struct TVilag;

// What every front-end shows comes through the reader; the world's details,
// while a game runs, only the state file has.
std::string AllapotSzoveg(const TOlvaso& olvaso, const TVilag* vilag);
