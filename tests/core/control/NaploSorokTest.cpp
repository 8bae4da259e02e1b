#include "core/control/NaploSorok.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {

void Egyezik(const TNaploSorok& sorok, const std::deque<std::string>& minta, int lepes) {
  ASSERT_EQ(sorok.size(), minta.size()) << "after operation " << lepes;
  ASSERT_TRUE(std::equal(sorok.begin(), sorok.end(), minta.begin(), minta.end()))
      << "after operation " << lepes;
}

// The bytes the heap hands out, or 0 where the allocator does not count them
// (under the sanitizers).
std::size_t Foglalt() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

} // namespace

// The slots are reused, rotated and freed behind the scenes, and the form
// changes between slots and indexes once the store is empty; what is seen
// must stay a plain queue of lines. The phases grow the store, keep it at a
// page's length, and shrink it from many lines to few, which frees slots.
TEST(NaploSorok, BehavesLikeAQueueThroughGrowthReuseAndShrinking) {
  struct TFazis {
    int muvelet;
    int megtart; // lines kept before each append; 0: all
    bool mindet; // asked for at the phase's start
    bool urit;   // every line dropped first
  };
  const TFazis fazisok[] = {{50, 19, false, false},  {2000, 0, true, false}, {300, 19, false, true},
                            {40, 100, false, false}, {500, 0, false, true},  {60, 3, true, true},
                            {100, 0, true, false},   {50, 19, false, false}, {100, 0, false, true},
                            {30, 100, true, false}};
  TNaploSorok sorok;
  std::deque<std::string> minta;
  int lepes = 0;
  for (const TFazis& f : fazisok) {
    while (f.urit && !minta.empty()) {
      sorok.pop_front();
      minta.pop_front();
    }
    sorok.SetMindet(f.mindet);
    for (int i = 0; i < f.muvelet; ++i, ++lepes) {
      while (f.megtart && minta.size() >= static_cast<std::size_t>(f.megtart)) {
        sorok.pop_front();
        minta.pop_front();
      }
      // Lengths vary, so a reused slot gets both longer and shorter lines;
      // some lines repeat and some do not.
      std::string sor(static_cast<std::size_t>(lepes * 37 % 120),
                      static_cast<char>('a' + lepes % 26));
      if (lepes % 3 == 0)
        sor += std::to_string(lepes);
      minta.push_back(sor);
      EXPECT_EQ(lepes % 2 ? sorok.push_back(sor) : sorok.Atvesz(sor), minta.back());
      Egyezik(sorok, minta, lepes);
    }
  }
  sorok.clear();
  EXPECT_TRUE(sorok.empty());
  EXPECT_EQ(sorok.begin(), sorok.end());
}

// The estimate against what the heap hands out, in both forms: many lines
// from a few hundred distinct ones by index (four bytes a line), many
// distinct lines by index, and lines in slots.
TEST(NaploSorok, TellsTheBytesItHolds) {
  struct TEset {
    const char* mi;
    bool mindet;
    int sorSzam;
    int kulonbozo;
    double soronkent; // bytes a line at most
  };
  const TEset esetek[] = {
      {"repeated lines by index", true, 1'000'000, 300, 4.5},
      {"distinct lines by index", true, 100'000, 100'000, 200},
      {"lines in slots", false, 100'000, 300, 120},
  };
  for (const TEset& e : esetek) {
    std::vector<std::string> mintak;
    for (int i = 0; i < e.kulonbozo; ++i)
      mintak.push_back("-V- >> [vendég " + std::to_string(i) + "] >> " +
                       std::string(static_cast<std::size_t>(i % 50), 'x'));
    const std::size_t elotte = Foglalt();
    TNaploSorok sorok;
    sorok.SetMindet(e.mindet);
    for (int i = 0; i < e.sorSzam; ++i)
      sorok.push_back(mintak[static_cast<std::size_t>(i * 7 % e.kulonbozo)]);
    const std::size_t foglalt = Foglalt() - elotte;
    if (foglalt == 0)
      GTEST_SKIP() << "the allocator does not count its bytes";
    const double bajtok = static_cast<double>(sorok.Bajtok());
    EXPECT_NEAR(bajtok / static_cast<double>(foglalt), 1.0, 0.05)
        << e.mi << ": " << sorok.Bajtok() << " estimated, " << foglalt << " taken";
    EXPECT_LT(bajtok / e.sorSzam, e.soronkent) << e.mi;
  }
}

// A new game empties the log: what the last game's lines took must not count
// against the next one's bound, in either form, nor stay allocated.
TEST(NaploSorok, ClearingForgetsThePreviousLinesAndTheirBytes) {
  for (const bool mindet : {true, false}) {
    TNaploSorok uj;
    uj.SetMindet(mindet);
    uj.push_back("Elindítva");
    TNaploSorok sorok;
    sorok.SetMindet(mindet);
    for (int i = 0; i < 20'000; ++i)
      sorok.push_back("-V- >> [vendég " + std::to_string(i) + "] >> kér egy pohár bort");
    sorok.clear();
    sorok.push_back("Elindítva");
    EXPECT_EQ(sorok.Bajtok(), uj.Bajtok()) << (mindet ? "by index" : "in slots");
    EXPECT_EQ(sorok.front(), "Elindítva");
  }
}
