// The world's rules checked directly on hand-built worlds, each broken in
// one way that no game and no loaded file reaches.

#include <gtest/gtest.h>

#include <functional>

#include "core/invariants/Invariansok.h"
#include "tests/TesztVilag.h"

// Each row breaks a fresh world in one way. The row passes when the report contains the row's
// message, so a report that also names other rules still passes.
TEST(Invariansok, EachBrokenRuleIsReported) {
  struct TEset {
    const char* nev;
    std::function<void(TVilag&)> ront;
    const char* uzenet; // empty: every rule holds
  };
  const TEset esetek[] = {
      {"as built", [](TVilag&) {}, ""},
      {"inspector inside while the winemaker is in", [](TVilag& v) { v.gEllenor->Megy(*v.gUzlet); },
       ""},
      {"inspector left in the bar the winemaker closed",
       [](TVilag& v) {
         v.gEllenor->Megy(*v.gUzlet);
         // Moving the winemaker to the cellar closes the bar, as this row's name says, while the
         // inspector is still recorded inside it.
         v.gVinkor->Megy(*v.gPince);
       },
       "az ellenőr jelenléte nem egyezik"},
      {"inspector's flag without him", [](TVilag& v) { v.gUzlet->SetEllenorBent(true); },
       "az ellenőr jelenléte nem egyezik"},
      {"bar open without the winemaker",
       [](TVilag& v) {
         v.gVinkor->Megy(*v.gPince);
         v.gUzlet->SetNyitva(true);
       },
       "az üzlet nyitva van"},
  };
  for (const TEset& e : esetek) {
    // A new world for each row, so one row's damage never reaches the next.
    const auto vilag = UjVilag();
    e.ront(*vilag);
    const std::string hiba = VilagHiba(*vilag);
    if (*e.uzenet == '\0')
      EXPECT_EQ(hiba, "") << e.nev;
    else
      EXPECT_NE(hiba.find(e.uzenet), std::string::npos) << e.nev << ": " << hiba;
  }
}
