// The runner's series file: rows at step 0, every K steps and the last step,
// with the inspections since the row before.

#include <gtest/gtest.h>

#include <sstream>

#include "core/series/CsvIro.h"

namespace {

TMinta Minta(std::int64_t lepes, std::optional<TEllenorzesFajta> e = std::nullopt) {
  return {lepes, {lepes * 100, 7, 0, lepes}, e};
}

constexpr const char* cFejlec = "lépés,vinkor pénze,vendégek pénze,bor az üzletben (liter),"
                                "bor a pincében (liter),ellenőrzés\n";

} // namespace

TEST(CsvIro, WritesEveryKthStepAndTheLast) {
  struct TEset {
    std::uint64_t minden;
    int lepesek;
    const char* sorok;
  };
  // Inspections: a fine at step 1, a reward at step 3, nothing at step 4.
  const std::optional<TEllenorzesFajta> ellenorzesek[] = {std::nullopt, TEllenorzesFajta::Buntetes,
                                                          std::nullopt, TEllenorzesFajta::Jutalom,
                                                          TEllenorzesFajta::Semmi};
  const TEset esetek[] = {
      {1, 2, "0,0,7,0,0,\n1,100,7,0,1,büntetés\n2,200,7,0,2,\n"},
      {2, 3, "0,0,7,0,0,\n2,200,7,0,2,büntetés\n3,300,7,0,3,jutalom\n"},
      {2, 4, "0,0,7,0,0,\n2,200,7,0,2,büntetés\n4,400,7,0,4,jutalom semmi\n"},
  };
  for (const TEset& e : esetek) {
    std::ostringstream ki;
    TCsvIro iro(ki, e.minden);
    for (int i = 0; i <= e.lepesek; ++i)
      iro.Hozzaad(Minta(i, ellenorzesek[i]));
    iro.Zar();
    EXPECT_EQ(ki.str(), std::string(cFejlec) + e.sorok) << e.minden << " " << e.lepesek;
  }
}
