#pragma once

// The experiment's table as CSV (RFC 4180): a header naming every column,
// then one line per game. Money and counts are whole numbers; a game whose
// Start was refused has only its index, settings, seed, 0 steps and its error.

#include <string>
#include <vector>

#include "core/experiment/Kiserlet.h"

// The header line, with its line end; the varied settings by control name.
std::string CsvFejlec(const std::vector<TValtozo>& valtozok);

// The game's line, with its line end.
std::string CsvSor(const TKombinacio& kombinacio, const TEredmeny& eredmeny);
