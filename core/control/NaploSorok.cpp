#include "core/control/NaploSorok.h"

#include <algorithm>

void TNaploSorok::clear() {
  FTar.clear();
  FElso = 0;
  FDb = 0;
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
