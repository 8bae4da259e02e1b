/*
 * Checks, after each command, that the log and the world still keep their rules, and returns the
 * first broken rule as text instead of asserting. SorJott keeps the first over-long log line it
 * sees. Hiba returns that line first and clears it, then checks the retained line count against
 * the mode's bound, and only while a world exists checks people, the bar and stocks, in that
 * order. Each check returns empty when all holds, and the first non-empty message wins.
 */
#include "Invariansok.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/EsemenyNaplo.h"
#include "app/Szimulacio.h"
#include "text/Szoveg.h"
#include "model/Vilag.h"

namespace {

// The message in KeszletHiba spells out 3, so a change here needs the text changed too.
constexpr int cTervMax = 3; // queued fetch tasks, and shopping tasks, at most

std::string SorokHiba(const TEsemenyNaplo& naplo, TNaploMod mod) {
  const std::size_t sorok = naplo.Sorok().size();
  // Any mode other than page or hundred takes the line count as its own bound, so no count can
  // fail there.
  const std::size_t max = mod == nmOldal  ? TEsemenyNaplo::cOldalSor
                          : mod == nmSzaz ? TEsemenyNaplo::cSzazSor
                                          : sorok;
  if (sorok > max)
    return "the log holds " + std::to_string(sorok) + " lines";
  return {};
}

std::string EmberekHiba(const TVilag& v) {
  if (v.gVinkor->GetPenz() < 0)
    return "the winemaker's money is negative";
  for (const auto& vendeg : v.gVendegek) {
    if (vendeg->GetPenz() < 0)
      return vendeg->GetNev() + "'s money is negative";
    // Alcohol must lie in 0..10 and state in -1..6, both ends allowed.
    if (vendeg->GetAlkohol() < 0 || vendeg->GetAlkohol() > 10)
      return vendeg->GetNev() + "'s alcohol is " + std::to_string(vendeg->GetAlkohol());
    if (vendeg->GetAllapot() < -1 || vendeg->GetAllapot() > 6)
      return vendeg->GetNev() + "'s state is " + std::to_string(vendeg->GetAllapot());
  }
  return {};
}

std::string UzletHiba(const TVilag& v) {
  const TUzlet& uzlet = *v.gUzlet;
  // The bar must be open exactly when the winemaker's place is this very bar object, compared by
  // address.
  if (uzlet.GetNyitva() != (&v.gVinkor->GetHely() == &uzlet))
    return "the bar is open while the winemaker is away, or closed while he is in";
  const bool ellenorBent = &v.gEllenor->GetHely() == &uzlet;
  // The inspector's presence must match the bar's flag, and he may be inside only while the bar is
  // open.
  if (ellenorBent != uzlet.GetEllenorBent() || (ellenorBent && !uzlet.GetNyitva()))
    return "the inspector's presence and the bar's flag or open state disagree";
  // Guests seen so far, to catch one listed twice; a null entry counts as a guest who is
  // elsewhere.
  std::vector<const TVendeg*> bent;
  for (int i = 0; i < uzlet.VendegSzam(); ++i) {
    const TVendeg* vendeg = uzlet.GetVendeg(i);
    if (!vendeg || &vendeg->GetHely() != &uzlet)
      return "the bar's guest list holds a guest who is elsewhere";
    if (std::find(bent.begin(), bent.end(), vendeg) != bent.end())
      return vendeg->GetNev() + " is twice in the bar's guest list";
    bent.push_back(vendeg);
  }
  // The reverse direction: every guest standing in the bar must also be on its list.
  for (const auto& vendeg : v.gVendegek)
    if (&vendeg->GetHely() == &uzlet && !uzlet.VanVendeg(*vendeg))
      return vendeg->GetNev() + " is in the bar but not in its guest list";
  return {};
}

// Calls the member getter (hely.*get)(i) for each index below szam; true once any quantity is
// below zero, so zero stays allowed.
template <typename THelyTipus, typename TGet>
bool VanNegativ(const THelyTipus& hely, int szam, TGet get) {
  for (int i = 0; i < szam; ++i)
    if ((hely.*get)(i).GetMenny() < 0)
      return true;
  return false;
}

std::string KeszletHiba(const TVilag& v) {
  const TVinkor& vinkor = *v.gVinkor;
  if (vinkor.BorhozasSzam() > cTervMax || vinkor.VasarlasSzam() > cTervMax)
    return "more than 3 fetch or shopping tasks are queued";
  if (VanNegativ(*v.gUzlet, v.gUzlet->BorSzam(), &TUzlet::GetBor) ||
      VanNegativ(*v.gUzlet, v.gUzlet->KellekSzam(), &TUzlet::GetKellek) ||
      VanNegativ(*v.gPince, v.gPince->BorSzam(), &TPince::GetBor) ||
      VanNegativ(*v.gSzakbolt, v.gSzakbolt->KellekSzam(), &TSzakbolt::GetKellek))
    return "a stock is negative";
  return {};
}

} // namespace

void TInvariansok::SorJott(std::string_view sor) {
  // Counted in characters, so an accented letter counts as one.
  const std::size_t hossz = KarakterHossz(sor);
  // Only the first over-long line is kept until Hiba takes it.
  if (FSorHiba.empty() && hossz > TEsemenyNaplo::cMaxHossz)
    FSorHiba = "a log line of " + std::to_string(hossz) + " characters: " + std::string(sor);
}

std::string TInvariansok::Hiba(const TSzimulacio& szimulacio, TNaploMod mod) {
  // std::exchange returns the stored line error and empties it, so each one is reported once.
  std::string hiba = std::exchange(FSorHiba, {});
  if (hiba.empty())
    hiba = SorokHiba(szimulacio.Naplo(), mod);
  // With no world, only the log rules apply.
  if (const TVilag* v = szimulacio.Vilag()) {
    // This order decides which message wins when several rules break at once.
    for (auto resz : {EmberekHiba, UzletHiba, KeszletHiba})
      if (hiba.empty())
        hiba = resz(*v);
  }
  return hiba;
}
