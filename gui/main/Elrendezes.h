#pragma once

// Where the windows stand when the main window is first shown, by the width
// of the screen. Positions and sizes are the windows' outer ones, frame
// included, in screen pixels.

#include <optional>
#include <vector>

// Below this screen width the user is warned and nothing is moved.
inline constexpr int cAjanlottSzelesseg = 800;

struct THelyzet {
  int left = 0, top = 0;
  bool operator==(const THelyzet&) const = default;
};

struct TMeret {
  int width = 0, height = 0;
};

// The sizes the arrangement depends on.
struct TAblakMeretek {
  TMeret fo, tennivalo, dolog, vendeg;
};

struct TElrendezes {
  THelyzet fo, dolog, tennivalo, setup, vendeg, ellenor;
};

bool KicsiKepernyo(int kepernyoSzelesseg);

// Nothing for a screen below 800 pixels: every window keeps its place.
std::optional<TElrendezes> Elrendez(int kepernyoSzelesseg, const TAblakMeretek& meretek);

struct TTeglalap {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const TTeglalap&) const = default;
};

// The windows on the screen an extra window (the chart, say) makes room for.
struct TAblakHelyek {
  TTeglalap fo;                  // the main window
  std::vector<TTeglalap> infok;  // the info windows' places, shown or not
  std::vector<TTeglalap> extrak; // the extra windows open
};

// An extra window's frame on a screen whose corner is 0, 0: at most `kivant`,
// as near the main window as it can be, in the largest place of at least
// `legkisebb` that is clear of every window and info place; where there is
// none, of the main window and the extra windows; else of the extra windows;
// else over them all, from the main window's corner. Never off the screen.
TTeglalap ExtraHely(TMeret kepernyo, const TAblakHelyek& ablakok, TMeret kivant, TMeret legkisebb);
