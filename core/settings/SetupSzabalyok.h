#pragma once

// The settings dialog's field rules: what a typed character does to a field,
// and how a field's text is bounded when the field is left. The dialog and
// the headless runner both keep their values by these rules.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr char32_t cBackspace = 8;

// The decision of a key filter about one typed character.
struct TBillentyuDontes {
  bool elfogad = true;                 // the character is applied to the field
  bool sipol = false;                  // the system beep sounds
  std::optional<std::string> ujSzoveg; // replaces the field's text first
};

// `hossz` is the field's length in characters before the key is applied.
TBillentyuDontes NevBillentyu(std::size_t hossz, char32_t c);  // the five name fields
TBillentyuDontes SzamBillentyu(std::size_t hossz, char32_t c); // the two money fields
TBillentyuDontes JegyBillentyu(std::size_t hossz, char32_t c); // the five one-digit fields
TBillentyuDontes HangulatBillentyu();                          // the mood box: every key refused

// A money field that is left keeps at most 5 characters: longer becomes "99999".
std::string SzamKorlatoz(std::string_view szoveg);
// A one-digit field that is left keeps 1 character: longer becomes "6".
std::string JegyKorlatoz(std::string_view szoveg);
