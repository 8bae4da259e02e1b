// Runs a fuzz target over kept inputs without libFuzzer: every file named on
// the command line, and every file in a named folder. Fails when there is
// none, so that a mistyped folder does not pass unnoticed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret);

namespace {

std::vector<std::filesystem::path> Fajlok(int argc, char** argv) {
  std::vector<std::filesystem::path> fajlok;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path ut(argv[i]);
    if (!std::filesystem::is_directory(ut)) {
      fajlok.push_back(ut);
      continue;
    }
    for (const auto& elem : std::filesystem::directory_iterator(ut))
      if (elem.is_regular_file())
        fajlok.push_back(elem.path());
  }
  std::sort(fajlok.begin(), fajlok.end());
  return fajlok;
}

} // namespace

int main(int argc, char** argv) {
  const auto fajlok = Fajlok(argc, argv);
  if (fajlok.empty()) {
    std::cerr << "no input to replay\n";
    return 1;
  }
  for (const auto& fajl : fajlok) {
    std::ifstream be(fajl, std::ios::binary);
    if (!be) {
      std::cerr << "cannot read " << fajl << "\n";
      return 1;
    }
    const std::vector<std::uint8_t> adat{std::istreambuf_iterator<char>(be), {}};
    std::cout << fajl.filename().string() << std::endl;
    LLVMFuzzerTestOneInput(adat.data(), adat.size());
  }
  std::cout << fajlok.size() << " inputs replayed\n";
  return 0;
}
