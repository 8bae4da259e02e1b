#pragma once

// The runner's state file: the game's world and log as one line of JSON.

#include <string>

class TSzimulacio;

std::string AllapotSzoveg(const TSzimulacio& szimulacio);
