/*
 * Checks a simulation against rules its state must keep, returning the first broken one as a
 * Hungarian message or an empty string. TInvariansok checks log lines as Kimenet passes them and
 * keeps the first fault. Hiba then adds the line-count check and the world checks, clearing the
 * held fault.
 */
#include "core/invariants/Invariansok.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/control/EsemenyNaplo.h"
#include "core/control/Szimulacio.h"
#include "core/model/Vilag.h"
#include "core/text/Szoveg.h"

namespace {

// KeszletHiba reports more waiting fetch or shopping tasks than this.
constexpr int cTervMax = 3; // queued fetch tasks, and shopping tasks, at most

std::string EmberekHiba(const TVilag& v) {
  if (v.gVinkor->GetPenz() < 0)
    return "a vinkor pénze negatív";
  for (const auto& vendeg : v.gVendegek) {
    if (vendeg->GetPenz() < 0)
      return vendeg->GetNev() + " pénze negatív";
    // Alcohol must stay within 0..10 and state within -1..6; the message carries the value found.
    if (vendeg->GetAlkohol() < 0 || vendeg->GetAlkohol() > 10)
      return vendeg->GetNev() + " alkoholszintje " + std::to_string(vendeg->GetAlkohol());
    if (vendeg->GetAllapot() < -1 || vendeg->GetAllapot() > 6)
      return vendeg->GetNev() + " állapota " + std::to_string(vendeg->GetAllapot());
  }
  return {};
}

std::string UzletHiba(const TVilag& v) {
  const TUzlet& uzlet = *v.gUzlet;
  // The shop is open exactly when the winemaker's place is this shop, compared by address.
  if (uzlet.GetNyitva() != (&v.gVinkor->GetHely() == &uzlet))
    return "az üzlet nyitva van, pedig a vinkor nincs bent, vagy zárva, pedig bent van";
  const bool ellenorBent = &v.gEllenor->GetHely() == &uzlet;
  // The inspector may be inside only while the shop is open, and the shop's flag must agree with
  // where he is.
  if (ellenorBent != uzlet.GetEllenorBent() || (ellenorBent && !uzlet.GetNyitva()))
    return "az ellenőr jelenléte nem egyezik az üzlet jelzőjével vagy nyitvatartásával";
  std::vector<const TVendeg*> bent;
  // Each listed guest must exist, be in the shop and be listed only once.
  for (int i = 0; i < uzlet.VendegSzam(); ++i) {
    const TVendeg* vendeg = uzlet.GetVendeg(i);
    if (!vendeg || &vendeg->GetHely() != &uzlet)
      return "az üzlet vendéglistáján máshol tartózkodó vendég áll";
    if (std::find(bent.begin(), bent.end(), vendeg) != bent.end())
      return vendeg->GetNev() + " kétszer áll az üzlet vendéglistáján";
    bent.push_back(vendeg);
  }
  // Conversely, every guest whose place is the shop must be on its list.
  for (const auto& vendeg : v.gVendegek)
    if (&vendeg->GetHely() == &uzlet && !uzlet.VanVendeg(*vendeg))
      return vendeg->GetNev() + " az üzletben van, de nincs a vendéglistáján";
  return {};
}

// `get` gives the item at an index.
template <typename TGet> bool VanNegativ(int szam, TGet get) {
  for (int i = 0; i < szam; ++i)
    if (get(i).GetMenny() < 0)
      return true;
  return false;
}

std::string KeszletHiba(const TVilag& v) {
  const TVinkor& vinkor = *v.gVinkor;
  if (vinkor.BorhozasSzam() > cTervMax || vinkor.VasarlasSzam() > cTervMax)
    return "háromnál több borhozás vagy vásárlás vár";
  const TUzlet& uzlet = *v.gUzlet;
  const TPince& pince = *v.gPince;
  const TSzakbolt& szakbolt = *v.gSzakbolt;
  if (VanNegativ(uzlet.BorSzam(), [&](int i) -> const TDolog& { return uzlet.GetBor(i); }) ||
      VanNegativ(uzlet.KellekSzam(), [&](int i) -> const TDolog& { return uzlet.GetKellek(i); }) ||
      VanNegativ(pince.BorSzam(), [&](int i) -> const TDolog& { return pince.GetBor(i); }) ||
      VanNegativ(szakbolt.KellekSzam(),
                 [&](int i) -> const TDolog& { return szakbolt.GetKellek(i); }))
    return "egy készlet negatív";
  return {};
}

std::string SorSzamHiba(std::size_t sorok, TNaploMod mod) {
  // nmOldal and nmSzaz cap the line count; other modes set no cap.
  const std::size_t max = mod == nmOldal  ? TEsemenyNaplo::cOldalSor
                          : mod == nmSzaz ? TEsemenyNaplo::cSzazSor
                                          : sorok;
  if (sorok > max)
    return "a napló " + std::to_string(sorok) + " sort tart";
  return {};
}

} // namespace

std::string VilagHiba(const TVilag& vilag) {
  std::string hiba;
  // Later checks run only while none has failed, so the message is the first fault in the order
  // people, shop, stocks.
  for (auto resz : {EmberekHiba, UzletHiba, KeszletHiba})
    if (hiba.empty())
      hiba = resz(vilag);
  return hiba;
}

std::string NaploHiba(const std::deque<std::string>& sorok, TNaploMod mod) {
  if (std::string hiba = SorSzamHiba(sorok.size(), mod); !hiba.empty())
    return hiba;
  for (const std::string& sor : sorok)
    if (std::string hiba = SorHiba(sor); !hiba.empty())
      return hiba;
  return {};
}

std::string NaploHiba(const TNaploSorok& sorok, TNaploMod mod) {
  // Unless Mindet() holds, the lines are copied out and checked as plain lines.
  if (!sorok.Mindet())
    return NaploHiba(std::deque<std::string>(sorok.begin(), sorok.end()), mod);
  if (std::string hiba = SorSzamHiba(sorok.size(), mod); !hiba.empty())
    return hiba;
  for (std::uint32_t i = 0; i < sorok.SzotarDb(); ++i)
    if (std::string hiba = SorHiba(sorok.SzotarSor(i)); !hiba.empty())
      return hiba;
  for (std::size_t i = 0; i < sorok.size(); ++i)
    if (sorok.Index(i) >= sorok.SzotarDb())
      return "a napló " + std::to_string(i + 1) + ". sora nem létező sorra utal (" +
             std::to_string(sorok.Index(i)) + ", csak " + std::to_string(sorok.SzotarDb()) +
             " különböző sor van)";
  return {};
}

std::string SorHiba(std::string_view sor) {
  const std::size_t hossz = KarakterHossz(sor);
  if (hossz > TEsemenyNaplo::cMaxHossz)
    return "egy " + std::to_string(hossz) + " karakteres naplósor: " + std::string(sor);
  return {};
}

void TInvariansok::Kimenet(std::string& kimenet) {
  for (std::size_t eleje = 0, vege; (vege = kimenet.find('\n', eleje)) != std::string::npos;
       eleje = vege + 1) {
    const std::string_view sor = std::string_view(kimenet).substr(eleje, vege - eleje);
    // Lines starting with "MSG: " are skipped, and the buffer is emptied afterwards so no output
    // is checked twice.
    if (!sor.starts_with("MSG: "))
      SorJott(sor);
  }
  kimenet.clear();
}

void TInvariansok::SorJott(std::string_view sor) {
  // Only the first faulty line is kept, until Hiba takes it.
  if (FSorHiba.empty())
    FSorHiba = SorHiba(sor);
}

std::string TInvariansok::Hiba(const TSzimulacio& szimulacio, TNaploMod mod) {
  // Taking the fault clears it, so the next call starts fresh.
  std::string hiba = std::exchange(FSorHiba, {});
  // The lines themselves were checked as they came.
  if (hiba.empty())
    hiba = SorSzamHiba(szimulacio.Naplo().Sorok().size(), mod);
  // The world is checked only if the simulation has one and no earlier check failed.
  if (const TVilag* v = szimulacio.Vilag(); v && hiba.empty())
    hiba = VilagHiba(*v);
  return hiba;
}
