#pragma once

// vinkor-sim's experiment mode: the CSV to a file or standard output, the
// progress line and the summary table on standard error.

#include <string>

struct TOpciok;

// Runs the experiment of --games; false with a reason when it cannot (a
// setting refused, too many games, the CSV file not writable).
bool Kiserletez(const TOpciok& opciok, std::string& hiba);
