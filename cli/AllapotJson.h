#pragma once

// The runner's state file: the game's world and log as JSON.

#include <nlohmann/json.hpp>

class TSzimulacio;

nlohmann::ordered_json AllapotJson(const TSzimulacio& szimulacio);
