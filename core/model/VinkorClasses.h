#pragma once

// The simulated world: stock items, places, persons and the winemaker's
// tasks. Nothing here writes event lines, reads settings or touches a window;
// the simulation control drives these objects and reports their results.
// Numbers are 32-bit; where the world adds without a bound the sum saturates
// at the 32-bit limit instead of overflowing.

#include "core/model/Dolog.h"
#include "core/model/Ellenor.h"
#include "core/model/Ember.h"
#include "core/model/Eredmenyek.h"
#include "core/model/Helyek.h"
#include "core/model/Tennivalok.h"
#include "core/model/Vendeg.h"
#include "core/model/Vinkor.h"
