#pragma once

// The runner's state file: the game's world and log as one line of JSON.

#include <string>

class TOlvaso;

// The world's details, while a game runs, only the state file shows.
std::string AllapotSzoveg(const TOlvaso& olvaso);
