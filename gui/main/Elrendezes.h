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

// The chart window's frame on a screen whose corner is 0, 0: at most
// `kivant`, beside every window where the screen has room for `legkisebb`,
// else beside the main window (the first), else over them at the screen's
// size.
TTeglalap GrafikonHely(TMeret kepernyo, const std::vector<TTeglalap>& ablakok, TMeret kivant,
                       TMeret legkisebb);
