#pragma once

// The kinds of place a file writer meets, for one table over every writer:
// a new file, an old one, a symbolic link, a character device, a named pipe
// and a folder. Each is made in a folder of its own, and checked afterwards:
// replaced or written as it should be, or refused and left, and no other
// file left beside it.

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
      mkfifo(FUt.c_str(), 0600);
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
  // is what a new file would hold. What is amiss, or empty.
  std::string Hibak(bool sikerult, const std::string& vart) {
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
    const fs::file_status allapot = fs::symlink_status(FUt);
    const bool egyedul = nevek == std::vector<std::string>{"cel"};
    switch (FFajta) {
    case TCelFajta::Uj:
    case TCelFajta::Regi:
      return Hiba(sikerult, "not reported written") +
             Hiba(fs::is_regular_file(allapot), "not a regular file") +
             Hiba(FajlTartalma(FUt) == vart, "content differs") +
             Hiba(egyedul, "other files beside it");
    case TCelFajta::Link:
      return Hiba(sikerult, "not reported written") +
             Hiba(fs::is_symlink(allapot), "the link is gone") +
             Hiba(FajlTartalma(FMappa / "igazi") == vart, "the linked file's content differs") +
             Hiba(nevek == std::vector<std::string>{"cel", "igazi"}, "other files beside it");
    case TCelFajta::Eszkoz:
      return Hiba(sikerult, "not reported written") +
             Hiba(fs::is_character_file(allapot), "the device was replaced");
    case TCelFajta::Cso:
      return Hiba(sikerult, "not reported written") +
             Hiba(fs::is_fifo(allapot), "the pipe was replaced") +
             Hiba(FOlvasott == vart, "the pipe's reader got other content") +
             Hiba(egyedul, "other files beside it");
    case TCelFajta::Mappa:
      return Hiba(!sikerult, "reported written") +
             Hiba(fs::is_directory(allapot), "the folder is gone") +
             Hiba(egyedul, "other files beside it");
    }
    return {};
  }

private:
  static std::string Hiba(bool jo, const char* mi) { return jo ? "" : std::string(mi) + "; "; }

  TCelFajta FFajta;
  std::filesystem::path FMappa;
  std::filesystem::path FUt;
  std::thread FOlvaso;
  std::string FOlvasott;
};
