#include "core/text/Szoveg.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>

namespace {
bool Folytatas(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

std::size_t KarakterHossz(std::string_view szoveg) {
  std::size_t hossz = 0;
  for (std::size_t i = 0; i < szoveg.size(); ++i)
    if (i == 0 || !Folytatas(szoveg[i]))
      ++hossz;
  return hossz;
}

// Skips whole eight-byte words while the characters they start all lie
// before the one sought: a byte that continues a character has its top bit
// set and the next one clear.
std::size_t BajtPozicio(std::string_view szoveg, std::size_t karakter) {
  if (szoveg.empty() || karakter == 0)
    return 0;
  std::size_t szamlalo = 1; // characters started before byte i
  std::size_t i = 1;
  for (; i + 8 <= szoveg.size(); i += 8) {
    std::uint64_t szo = 0;
    std::memcpy(&szo, szoveg.data() + i, 8);
    const std::uint64_t jelek = szo & ~(szo << 1) & 0x8080808080808080ULL;
    const std::size_t kezdet = 8 - (((jelek >> 7) * 0x0101010101010101ULL) >> 56);
    if (szamlalo + kezdet > karakter)
      break;
    szamlalo += kezdet;
  }
  for (; i < szoveg.size(); ++i) {
    if (!Folytatas(szoveg[i])) {
      if (szamlalo == karakter)
        return i;
      ++szamlalo;
    }
  }
  return szoveg.size();
}

bool StrToInt(std::string_view szoveg, int& ertek) {
  std::string_view szamjegyek = szoveg;
  bool negativ = false;
  if (!szamjegyek.empty() && (szamjegyek.front() == '+' || szamjegyek.front() == '-')) {
    negativ = szamjegyek.front() == '-';
    szamjegyek.remove_prefix(1);
  }
  if (szamjegyek.empty())
    return false;
  for (char c : szamjegyek)
    if (c < '0' || c > '9')
      return false;
  // Parse the magnitude wide so that "-2147483648" fits.
  long long nagysag = 0;
  const auto [vege, hiba] =
      std::from_chars(szamjegyek.data(), szamjegyek.data() + szamjegyek.size(), nagysag);
  if (hiba != std::errc() || vege != szamjegyek.data() + szamjegyek.size())
    return false;
  const long long eredmeny = negativ ? -nagysag : nagysag;
  if (eredmeny < INT_MIN || eredmeny > INT_MAX)
    return false;
  ertek = static_cast<int>(eredmeny);
  return true;
}

void SzamHozzafuz(std::string& szoveg, long long szam) { szoveg.append(TSzamJegyek(szam)); }

std::string NemEgeszSzam(std::string_view szoveg) {
  return "'" + std::string(szoveg) + "' is not a valid integer value";
}
