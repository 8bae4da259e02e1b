#include "core/control/NaploSorok.h"

#include <algorithm>

TNaploSorok::TNaploSorok(const std::deque<std::string>& sorok, bool mindet) {
  SetMindet(mindet);
  for (const std::string& sor : sorok)
    push_back(sor);
}

// The slots go too: a new game would otherwise keep the last one's memory.
void TNaploSorok::clear() {
  FTar = std::vector<std::string>();
  FElso = 0;
  FDb = 0;
  FSzotar.clear();
  FIndexek.clear();
  FMindet = FMindetKell;
}

const std::string& TNaploSorok::Indexel(std::string_view sor) {
  const std::uint32_t index = FSzotar.Index(sor);
  FIndexek.push_back(index);
  ++FDb;
  return FSzotar[index];
}

std::size_t TNaploSorok::Bajtok() const {
  std::size_t bajtok = FTar.capacity() * sizeof(std::string) + FSzotar.Bajtok();
  for (const std::string& sor : FTar)
    bajtok += KulsoBajtok(sor);
  // The deque's blocks, with their headers and its map, add about 6% to the
  // indexes in libstdc++ (about 1% in libc++, whose blocks are larger).
  const std::size_t indexek = FIndexek.size() * sizeof(std::uint32_t);
  return bajtok + indexek + indexek / 16;
}

void TNaploSorok::Bovit() {
  Tomorit();
  FTar.emplace_back();
}

void TNaploSorok::Ritkit() {
  Tomorit();
  FTar.shrink_to_fit();
}

void TNaploSorok::Tomorit() {
  std::rotate(FTar.begin(), FTar.begin() + static_cast<std::ptrdiff_t>(FElso), FTar.end());
  FElso = 0;
  FTar.resize(FDb);
}

bool operator==(const TNaploSorok& a, const TNaploSorok& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}
