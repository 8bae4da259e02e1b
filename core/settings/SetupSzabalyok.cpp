/*
 * Each key filter returns a default TBillentyuDontes (accepted, no beep, no replacement) unless a
 * rule fires. The bounding functions cap a left field's text by its character count, not by its
 * bytes.
 */
#include "core/settings/SetupSzabalyok.h"

#include "core/text/Szoveg.h"

namespace {

constexpr std::size_t cNevHossz = 20;
constexpr std::size_t cSzamGepelesHossz = 7;
constexpr std::size_t cSzamHossz = 5;

TBillentyuDontes Elutasit(bool sipol) {
  TBillentyuDontes dontes;
  dontes.elfogad = false;
  dontes.sipol = sipol;
  return dontes;
}

} // namespace

TBillentyuDontes NevBillentyu(std::size_t hossz, char32_t c) {
  // A backspace always passes, even at 20 characters.
  if (hossz >= cNevHossz && c != cBackspace)
    return Elutasit(true);
  return {};
}

TBillentyuDontes SzamBillentyu(std::size_t hossz, char32_t c) {
  if (c != cBackspace && (c < U'0' || c > U'9'))
    return Elutasit(true);
  // From 7 characters on, the key is dropped silently and the text becomes "999999", even for a
  // backspace.
  if (hossz >= cSzamGepelesHossz) {
    TBillentyuDontes dontes = Elutasit(false);
    dontes.ujSzoveg = "999999";
    return dontes;
  }
  return {};
}

TBillentyuDontes JegyBillentyu(std::size_t hossz, char32_t c) {
  TBillentyuDontes dontes;
  if (c != cBackspace && (c < U'0' || c > U'6'))
    dontes = Elutasit(true);
  // Unlike the other filters, this length rule applies after a refusal too: a "7" typed into a
  // two-character field beeps, is refused, and the text still becomes "6".
  if (hossz > 1)
    dontes.ujSzoveg = "6";
  return dontes;
}

TBillentyuDontes HangulatBillentyu() { return Elutasit(false); }

std::string SzamKorlatoz(std::string_view szoveg) {
  return KarakterHossz(szoveg) > cSzamHossz ? "99999" : std::string(szoveg);
}

std::string JegyKorlatoz(std::string_view szoveg) {
  return KarakterHossz(szoveg) > 1 ? "6" : std::string(szoveg);
}
