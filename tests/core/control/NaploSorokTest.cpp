#include "core/control/NaploSorok.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

void Egyezik(const TNaploSorok& sorok, const std::deque<std::string>& minta, int lepes) {
  ASSERT_EQ(sorok.size(), minta.size()) << "after operation " << lepes;
  ASSERT_EQ(std::vector<std::string>(sorok.begin(), sorok.end()),
            std::vector<std::string>(minta.begin(), minta.end()))
      << "after operation " << lepes;
}

} // namespace

// The slots are reused, rotated and freed behind the scenes; what is seen
// must stay a plain queue of lines. The phases grow the store, keep it at a
// page's length, and shrink it from many lines to few, which frees slots.
TEST(NaploSorok, BehavesLikeAQueueThroughGrowthReuseAndShrinking) {
  struct TFazis {
    int muvelet;
    int megtart; // lines kept before each append; 0: all
  };
  const TFazis fazisok[] = {{50, 19}, {2000, 0}, {300, 19}, {40, 100}, {500, 0}, {60, 3}};
  TNaploSorok sorok;
  std::deque<std::string> minta;
  int lepes = 0;
  for (const TFazis& f : fazisok) {
    for (int i = 0; i < f.muvelet; ++i, ++lepes) {
      while (f.megtart && minta.size() >= static_cast<std::size_t>(f.megtart)) {
        sorok.pop_front();
        minta.pop_front();
      }
      // Lengths vary, so a reused slot gets both longer and shorter lines.
      const std::string sor(static_cast<std::size_t>(lepes * 37 % 120),
                            static_cast<char>('a' + lepes % 26));
      EXPECT_EQ(sorok.push_back(sor), sor);
      minta.push_back(sor);
      Egyezik(sorok, minta, lepes);
    }
  }
  sorok.clear();
  EXPECT_TRUE(sorok.empty());
  EXPECT_EQ(sorok.begin(), sorok.end());
}
