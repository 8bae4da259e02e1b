// The strict whole-number conversion against a plain reference: an optional
// sign, then only ASCII digits, the value within the 32-bit range.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/Szoveg.h"
#include "fuzz/Kovetel.h"

namespace {

// Refuses the empty text, a lone sign, any byte outside '0'..'9' (spaces and non-ASCII included)
// and values beyond int; leading zeros pass, so "007" gives 7.
std::optional<int> Referencia(std::string_view szoveg) {
  std::size_t i = 0;
  bool negativ = false;
  if (!szoveg.empty() && (szoveg[0] == '+' || szoveg[0] == '-')) {
    negativ = szoveg[0] == '-';
    i = 1;
  }
  // A sign with no digits after it, such as "-", is refused here, as is the empty text.
  if (i == szoveg.size())
    return std::nullopt;
  long long nagysag = 0;
  for (; i < szoveg.size(); ++i) {
    if (szoveg[i] < '0' || szoveg[i] > '9')
      return std::nullopt;
    // Past 2^31 the exact magnitude no longer matters.
    nagysag = std::min(nagysag * 10 + (szoveg[i] - '0'), 1LL << 32);
  }
  // The clamp at 2^32 keeps the negation exact: "-2147483648" yields INT_MIN and is accepted,
  // while "2147483648" exceeds INT_MAX.
  const long long ertek = negativ ? -nagysag : nagysag;
  if (ertek < INT_MIN || ertek > INT_MAX)
    return std::nullopt;
  return static_cast<int>(ertek);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  const std::string_view szoveg(reinterpret_cast<const char*>(adat), meret);
  const std::optional<int> vart = Referencia(szoveg);
  int ertek = 0;
  const bool sikerult = StrToInt(szoveg, ertek);
  Kovetel(sikerult == vart.has_value(), "accepted and refused texts differ from the reference");
  if (sikerult) {
    Kovetel(ertek == *vart, "the value differs from the reference");
    int vissza = 0;
    // Any accepted value must also survive the round trip through its own decimal text.
    Kovetel(StrToInt(std::to_string(ertek), vissza) && vissza == ertek,
            "the value does not read back from its decimal text");
  }
  return 0;
}
