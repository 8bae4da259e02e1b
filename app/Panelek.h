#pragma once

#include <string>

#include "app/Nezetek.h"

struct TVilag;

// The main window's pane values for a running game. `vendegSzam` is the
// guest-count setting's text, which the bar pane shows as its places.
TPanelek PanelekKiszamol(const TVilag& vilag, const std::string& vendegSzam);
