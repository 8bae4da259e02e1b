#pragma once

#include <string>

#include "app/Nezetek.h"

struct TVilag;

// Rewrites `panelek` with the main window's pane values for a running game.
// `vendegSzam` is the guest-count setting's text, which the bar pane shows as
// its places. The lines keep their storage from one refresh to the next, so
// a refresh of the same game allocates next to nothing.
void PanelekKiszamol(const TVilag& vilag, const std::string& vendegSzam, TPanelek& panelek);
