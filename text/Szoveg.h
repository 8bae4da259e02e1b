#pragma once

// Text helpers. Texts are UTF-8; lengths and positions count characters, one
// per accented letter. A stray byte that starts no character is counted with
// the character before it, so no text is ever cut inside a character.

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

// "'<text>' is not a valid integer value".
std::string NemEgeszSzam(std::string_view szoveg);
