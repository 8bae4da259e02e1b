#pragma once

// Text helpers. Texts are UTF-8; lengths and positions count characters, one
// per accented letter. A stray byte that starts no character is counted with
// the character before it, so no text is ever cut inside a character.

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

// Number of characters.
std::size_t KarakterHossz(std::string_view szoveg);

// Byte offset where character number `karakter` (0-based) starts; the byte
// length when the text is shorter.
std::size_t BajtPozicio(std::string_view szoveg, std::size_t karakter);

// Strict whole-number conversion: an optional sign and one or more ASCII
// digits, within the signed 32-bit range. False for anything else.
bool StrToInt(std::string_view szoveg, int& ertek);

// Appends the number's decimal digits, without allocating a string of its own.
void SzamHozzafuz(std::string& szoveg, long long szam);

// A number's decimal digits held in place, for a line made of parts.
class TSzamJegyek {
public:
  explicit TSzamJegyek(long long szam)
      : FHossz(static_cast<std::size_t>(std::to_chars(FJegyek, FJegyek + sizeof FJegyek, szam).ptr -
                                        FJegyek)) {}
  operator std::string_view() const { return {FJegyek, FHossz}; }

private:
  char FJegyek[20]; // "-9223372036854775808"
  std::size_t FHossz;
};

// "'<text>' is not a valid integer value".
std::string NemEgeszSzam(std::string_view szoveg);
