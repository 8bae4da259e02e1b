#pragma once

// The kinds of place a file writer meets, for one table over every writer:
// a new file, an old one, a symbolic link, a character device, a named pipe
// and a folder. Each is made in a folder of its own, and checked afterwards:
// replaced or written as it should be, or refused and left, and no other
// file left beside it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

enum class TCelFajta { Uj, Regi, Link, Eszkoz, Cso, Mappa };

struct TCelFajtaLeiras {
  TCelFajta fajta;
  const char* nev;
};

inline constexpr TCelFajtaLeiras cCelFajtak[] = {
    {TCelFajta::Uj, "new file"},        {TCelFajta::Regi, "old file"},
    {TCelFajta::Link, "symbolic link"}, {TCelFajta::Eszkoz, "character device"},
    {TCelFajta::Cso, "named pipe"},     {TCelFajta::Mappa, "folder"},
};

inline std::string FajlTartalma(const std::filesystem::path& ut) {
  std::ifstream be(ut, std::ios::binary);
  return {std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
}

class TFajlCel {
public:
  TFajlCel(TCelFajta fajta, const std::filesystem::path& mappa) : FFajta(fajta), FMappa(mappa) {
    namespace fs = std::filesystem;
    fs::remove_all(FMappa);
    fs::create_directories(FMappa);
    FUt = FMappa / "cel";
    switch (fajta) {
    case TCelFajta::Uj:
      break;
    case TCelFajta::Regi:
      std::ofstream(FUt) << "régi\n";
      break;
    case TCelFajta::Link:
      std::ofstream(FMappa / "igazi") << "régi\n";
      fs::create_symlink("igazi", FUt);
      break;
    case TCelFajta::Eszkoz:
      FUt = "/dev/null";
      break;
    case TCelFajta::Cso:
      EXPECT_EQ(mkfifo(FUt.c_str(), 0600), 0);
      FOlvaso = std::thread([this] { FOlvasott = FajlTartalma(FUt); });
      break;
    case TCelFajta::Mappa:
      fs::create_directory(FUt);
      break;
    }
  }
  ~TFajlCel() {
    if (FOlvaso.joinable()) {
      // A writer that never opened the pipe leaves its reader waiting.
      const int fd = ::open(FUt.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0)
        ::close(fd);
      FOlvaso.join();
    }
    std::filesystem::remove_all(FMappa);
  }
  TFajlCel(const TFajlCel&) = delete;
  TFajlCel& operator=(const TFajlCel&) = delete;

  const std::filesystem::path& Ut() const { return FUt; }

  // After the writer: `sikerult` tells whether it reported success, `vart`
  // is what a new file would hold.
  void Ellenoriz(bool sikerult, const std::string& vart) {
    namespace fs = std::filesystem;
    if (FOlvaso.joinable()) {
      if (!sikerult) // never opened: the pipe's reader is let go
        ::close(::open(FUt.c_str(), O_WRONLY | O_NONBLOCK));
      FOlvaso.join();
    }
    std::vector<std::string> nevek;
    for (const auto& elem : fs::directory_iterator(FMappa))
      nevek.push_back(elem.path().filename().string());
    std::sort(nevek.begin(), nevek.end());
    switch (FFajta) {
    case TCelFajta::Uj:
    case TCelFajta::Regi:
      EXPECT_TRUE(sikerult);
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(FUt)));
      EXPECT_EQ(FajlTartalma(FUt), vart);
      EXPECT_EQ(nevek, std::vector<std::string>{"cel"});
      break;
    case TCelFajta::Link:
      EXPECT_TRUE(sikerult);
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(FUt)));
      EXPECT_EQ(FajlTartalma(FMappa / "igazi"), vart);
      EXPECT_EQ(nevek, (std::vector<std::string>{"cel", "igazi"}));
      break;
    case TCelFajta::Eszkoz:
      EXPECT_TRUE(sikerult);
      EXPECT_TRUE(fs::is_character_file(fs::symlink_status(FUt)));
      break;
    case TCelFajta::Cso:
      EXPECT_TRUE(sikerult);
      EXPECT_TRUE(fs::is_fifo(fs::symlink_status(FUt)));
      EXPECT_EQ(FOlvasott, vart);
      EXPECT_EQ(nevek, std::vector<std::string>{"cel"});
      break;
    case TCelFajta::Mappa:
      EXPECT_FALSE(sikerult);
      EXPECT_TRUE(fs::is_directory(fs::symlink_status(FUt)));
      EXPECT_EQ(nevek, std::vector<std::string>{"cel"});
      break;
    }
  }

private:
  TCelFajta FFajta;
  std::filesystem::path FMappa;
  std::filesystem::path FUt;
  std::thread FOlvaso;
  std::string FOlvasott;
};
