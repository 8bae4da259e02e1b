// The file writer's failures: each reported with its reason, nothing left
// behind and nothing replaced. (What it does with every kind of target is
// checked through every writer, in the runner's and the chart's tests.)

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/file/FajlIro.h"
#include "tests/FajlCelok.h"

namespace fs = std::filesystem;

TEST(FajlIro, FailuresSayWhyAndLeaveEverythingAsItWas) {
  const fs::path mappa = fs::path(testing::TempDir()) / ("fajliro-" + std::to_string(getpid()));
  fs::create_directories(mappa);
  std::ofstream(mappa / "regi") << "régi\n";
  fs::create_symlink("hurok", mappa / "hurok"); // a link to itself
  struct TEset {
    fs::path ut;
    const char* ok;
  };
  const TEset esetek[] = {
      // A device that takes nothing: the write fails before the end, where
      // the system's reason is no longer known.
      {"/dev/full", "az írás nem sikerült"},
      {mappa / "nincs" / "x", "No such file or directory"},
      {mappa / "hurok", "Too many levels of symbolic links"},
      {mappa, "ez egy mappa, nem fájl"},
  };
  for (const TEset& e : esetek) {
    std::string hiba;
    EXPECT_FALSE(AtomiIras(e.ut, std::string(1 << 16, 'x'), hiba)) << e.ut;
    EXPECT_EQ(hiba, e.ok) << e.ut;
  }
  // Refused before anything is written.
  std::string hiba;
  EXPECT_FALSE(Irhato(mappa, hiba));
  EXPECT_TRUE(Irhato(mappa / "regi", hiba)) << hiba;
  EXPECT_TRUE(Irhato("/dev/null", hiba)) << hiba;
  std::vector<std::string> nevek;
  for (const auto& elem : fs::directory_iterator(mappa))
    nevek.push_back(elem.path().filename().string());
  std::sort(nevek.begin(), nevek.end());
  EXPECT_EQ(nevek, (std::vector<std::string>{"hurok", "regi"}));
  EXPECT_EQ(FajlTartalma(mappa / "regi"), "régi\n");
  fs::remove_all(mappa);
}
