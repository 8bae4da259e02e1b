/*
 * Runs the phases of one step on the world and turns each result into event lines from the tables
 * below. The winemaker's countdown gates his work: an activity completes when it falls to 0, and a
 * new one starts only while it is 0. Trips are also held back while two guests or the inspector
 * are inside. Guests each take a turn to enter, leave, order or taste, and the inspector arrives,
 * inspects or leaves, each by a roll against the chance constants. Served liters, dropped orders,
 * visits, fines and rewards go into the statistics, and the inspector window receives the
 * findings.
 */
#include "core/control/Lepes.h"

#include <array>
#include <memory>
#include <utility>

#include "core/control/EsemenyNaplo.h"
#include "core/control/InfoAblakok.h"
#include "core/control/Kepernyo.h"
#include "core/control/Statisztika.h"
#include "core/labels/Feliratok.h"
#include "core/model/Arlista.h"
#include "core/model/Random.h"
#include "core/model/Vilag.h"
#include "core/settings/Beallitasok.h"
#include "core/text/Szoveg.h"

namespace {

// Text after the guest's name, by wine (in wine-number order) and result
// Kifogyott, Sima, Sajt, Pohar, Terito.
constexpr std::array<std::array<const char*, 5>, 6> cKostolasSorok{{
    {{
        "] >> Merlot-t kóstoltam volna, de sajnos épp kifogyott... :o(",
        "] >> Merlot-t kóstoltam. Egészen zamatos!",
        "] >> Merlot-t kóstoltam. A sajt kihozza az aromáit!",
        "] >> Merlot-t kóstoltam, de sajnos eltörtem a poharamat. Kaphatok egy másikat?",
        "] >> Merlot-t kóstoltam miközben véletlenül leöntöttem a terítôt. Elnézést!",
    }},
    {{
        "] >> Bikavért kóstoltam volna, de sajnos épp kifogyott... :o(",
        "] >> Bikavért kóstoltam. Nekem kissé száraz! :o(",
        "] >> Bikavért kóstoltam egy kis sajttal kísérve.",
        "] >> Bikavért kóstoltam, de sajnos eltörtem a poharamat. Kaphatok egy másikat?",
        "] >> Bikavért kóstoltam miközben véletlenül leöntöttem a terítôt. Elnézést! :o)",
    }},
    {{
        "] >> Kékfrankost kóstoltam volna, de sajnos épp kifogyott... :o(",
        "] >> Kékfrankost kóstoltam. Nem rossz!",
        "] >> Kékfrankost kóstoltam egy kis sajttal. :o)",
        "] >> Kékfrankost kóstoltam, de sajnos eltörtem a poharamat. Kaphatok egy másikat?",
        "] >> Kékfrankost kóstoltam miközben véletlenül leöntöttem a terítôt. Elnézést!",
    }},
    {{
        "] >> Aszút kóstoltam volna, de sajnos épp kifogyott... :o(",
        "] >> Aszút kóstoltam. Túl édes nem gondolja?!",
        "] >> Aszút kóstoltam, így sajttal nem volt olyan jó.",
        "] >> Aszút kóstoltam, de sajnos eltörtem a poharamat. Kaphatok egy másikat? :o)",
        "] >> Aszút kóstoltam miközben véletlenül leöntöttem a terítôt. Elnézést!",
    }},
    {{
        "] >> Olaszrizlinget kóstoltam volna, de sajnos épp kifogyott... :o(",
        "] >> Olaszrizlinget kóstoltam. Ez a legjobb! :o)",
        "] >> Olaszrizlinget kóstoltam, kérhetek hozzá egy kis sajtot? :o)",
        "] >> Olaszrizlinget kóstoltam, de sajnos eltörtem a poharamat. Kaphatok egy másikat?",
        "] >> Olaszrizlinget kóstoltam miközben véletlenül leöntöttem a terítôt. Elnézést!",
    }},
    {{
        "] >> Szamorodnit kóstoltam volna, de sajnos épp kifogyott... :o(",
        "] >> Szamorodnit kóstoltam. Ez is finom!",
        "] >> Szamorodnit kóstoltam és meg is ettem hozzá jó sok sajtot. :o)",
        "] >> Szamorodnit kóstoltam, de sajnos eltörtem a poharamat. Kaphatok egy másikat?",
        "] >> Szamorodnit kóstoltam miközben véletlenül leöntöttem a terítôt. Elnézést! :o)",
    }},
}};

// Findings and action of each inspection outcome, in the order of TEllenorzesEredmeny.
constexpr std::array<std::pair<const char*, const char*>, 12> cEllenorzesSzovegek{{
    {"hiányosságokat és ittas egyént is", "KIÜRÍTTET és BÜNTET 1000 pénzre"},
    {"néhány részeget", "BÜNTET 4500 pénzre"},
    {"csak hiányosságokat", "BÜNTET 500 pénzre"},
    {"semmit az ég világon", "JUTALMAZ 1500 pénzt"},
    {"hiányosságokat és ittas egyént is", "KIÜRÍTTET és BÜNTET 2000 pénzre"},
    {"ittas egyéneket", "KIÜRÍTTET"},
    {"hiányosságokat", "BÜNTET 2000 pénzre"},
    {"semmit, de semmit", "JUTALMAZ 1000 pénzt"},
    {"részegeket és hiányosságokat", "KIÜRÍTTET és BÜNTET 3000 pénzre"},
    {"részegeket", "KIÜRÍTTET"},
    {"hiányosságokat", "BÜNTET 2500 pénzre"},
    {"semmit szerencsére", "JUTALMAZ 500 pénzt"},
}};

// Picks the column of cKostolasSorok: Kifogyott always takes column 0, and every other result uses
// its own code, so those codes must lie in 1..4 to stay inside the five columns. NemBorozo never
// reaches here, since Kostol drops it first.
std::size_t KostolasIndex(TKostolasEredmeny eredmeny) {
  return eredmeny == TKostolasEredmeny::Kifogyott ? 0 : static_cast<std::size_t>(Kod(eredmeny));
}

// Total quantity of every wine in the shop; Kiszolgal subtracts two readings of it to learn what a
// serving poured.
std::int64_t BorLiter(const TUzlet& uzlet) {
  std::int64_t liter = 0;
  for (int i = 0; i < uzlet.BorSzam(); ++i)
    liter += uzlet.GetBor(i).GetMenny();
  return liter;
}

// Opens a guest's line; the tasting and order texts begin with "]" to close the bracket around the
// name.
constexpr std::string_view cVendegSzol = "-V- >> [";

// The lines of a trip's outcomes: done, an empty task dropped, a code outside
// the table.
struct TMunkaSorok {
  std::string_view kesz;
  std::string_view ures;
  std::string_view hiba;
};

constexpr TMunkaSorok cBorhozasSorok{
    "-B- >> Hoztam egy nagy adag bort a pincémből! Ez elég lesz egy ideig.",
    "-B-ERROR >> Furcsamód üres borhozás került a tennivalólistába!",
    "-B-ERROR >> Valami nagyon elszállt borhozás közben!"};

constexpr TMunkaSorok cVasarlasSorok{
    "-B- >> Vásároltam amit kellett. Amennyire a pénzembôl futotta.",
    "-B-ERROR >> Furcsamód üres vásárlás került a tennivalólistába!",
    "-B-ERROR >> Valami nagyon elszállt vásárlás közben!"};

// The line of a serving's outcome; an order dropped for want of wine is counted.
void KiszolgalasVege(TKiszolgalasEredmeny eredmeny, TEsemenyNaplo& naplo,
                     TStatisztika& statisztika) {
  // Nincs writes no line, and the default branch catches any code outside the named results. Only
  // KevesBor is counted, as an order left unserved.
  switch (eredmeny) {
  case TKiszolgalasEredmeny::Kiszolgalva:
    naplo.AddEsemeny("-B- >> Váljék egészségére! Köszönöm a vásárlást!");
    break;
  case TKiszolgalasEredmeny::KevesBor:
    ++statisztika.elmaradtRendeles;
    naplo.AddEsemeny("-B- >> Sajnos nincs elég bor a raktáron! Ideje lenne elmennem a pincémbe...");
    break;
  case TKiszolgalasEredmeny::Elutasitva:
    naplo.AddEsemeny("-B- >> Részegeket nem szolgálunk ki! Ha pedig nem vagy részeg, "
                     "legyen elég pénzed! Nnna kifelé! :o)");
    break;
  case TKiszolgalasEredmeny::Nincs:
    break;
  case TKiszolgalasEredmeny::Torolve:
    naplo.AddEsemeny("-B-ERROR >> Furcsamód csak olyan rendeléseket találtam, amelyekhez "
                     "már nincs itt a vendég.");
    break;
  default:
    naplo.AddEsemeny("-B-ERROR >> Valami nagyon elszállt kiszolgálás közben!");
  }
}

// As in KiszolgalasVege, Nincs is silent and a code outside the enum gets the table's error line.
void MunkaVege(TMunkaEredmeny eredmeny, const TMunkaSorok& sorok, TEsemenyNaplo& naplo) {
  switch (eredmeny) {
  case TMunkaEredmeny::Kesz:
    naplo.AddEsemeny(sorok.kesz);
    break;
  case TMunkaEredmeny::Nincs:
    break;
  case TMunkaEredmeny::Torolve:
    naplo.AddEsemeny(sorok.ures);
    break;
  default:
    naplo.AddEsemeny(sorok.hiba);
  }
}

} // namespace

// Reads the four durations in the struct's field order; a setting StrToInt rejects yields 0 rather
// than an error.
TIdotartamok Idotartamok(const TBeallitasTar& beallitasok) {
  const auto ido = [&](TBeallitasKulcs mezo) {
    int ertek = 0;
    return StrToInt(beallitasok.Szoveg(mezo), ertek) ? ertek : 0;
  };
  return {ido(TBeallitasKulcs::Ileltar), ido(TBeallitasKulcs::Ikiszolg),
          ido(TBeallitasKulcs::Iborthoz), ido(TBeallitasKulcs::Ivasarol)};
}

// ------------------------------------------------------------- the winemaker

void TLepes::VinkorFazis(int lepesDobas) {
  TVinkor& vinkor = *FVilag.gVinkor;
  const TUzlet& uzlet = *FVilag.gUzlet;
  // Counts down one step; the rest of the phase runs only when the countdown is 0 after the
  // decrement.
  vinkor.CsokkentHatra(1);
  if (vinkor.GetHatra() != 0)
    return;
  if (vinkor.GetTevekenyseg() != tvPihen) // idle most steps: nothing to complete
    Befejez(vinkor);
  // Trips leave the bar and close it, so none starts while two or more guests or the inspector are
  // inside; the completion above has still happened.
  if (uzlet.VendegSzam() >= 2 || uzlet.GetEllenorBent())
    return;
  // The bands split at cBorthozEsely: a roll below 40 fetches wine, one from 41 to 79 goes
  // shopping, and exactly 40 starts neither. Each also needs its kind of task queued.
  if (lepesDobas < cBorthozEsely && vinkor.BorhozasSzam() > 0)
    KezdBorthoz(vinkor);
  if (lepesDobas > cBorthozEsely && lepesDobas < cBorthozEsely + cVasarolSav &&
      vinkor.VasarlasSzam() > 0)
    KezdVasarol(vinkor);
}

// Completes the current activity, whose countdown has just run out.
void TLepes::Befejez(TVinkor& vinkor) {
  // Only inventory and serving reset every queued task's duration afterwards; the two trips leave
  // durations as they are.
  switch (vinkor.GetTevekenyseg()) {
  case tvLeltar:
    vinkor.Leltaroz();
    IdokFrissit(vinkor);
    break;
  case tvKiszolgal:
    KiszolgalasVege(Kiszolgal(vinkor), FNaplo, FStatisztika);
    IdokFrissit(vinkor);
    break;
  case tvBorthoz:
    MunkaVege(vinkor.Borthoz(), cBorhozasSorok, FNaplo);
    break;
  case tvVasarol:
    MunkaVege(vinkor.Vasarol(), cVasarlasSorok, FNaplo);
    break;
  // Returning here skips the reset to tvPihen, so an unknown code stays set.
  default:
    return; // idle, or an unknown code: nothing to complete
  }
  vinkor.SetTevekenyseg(tvPihen);
}

// Serves the first queued order and counts the wine it poured.
TKiszolgalasEredmeny TLepes::Kiszolgal(TVinkor& vinkor) {
  // The liters poured are the shop's wine total before minus after, added only when the order was
  // served; e.g. 120 before and 115 after adds 5.
  const std::int64_t elotte = BorLiter(*FVilag.gUzlet);
  const TKiszolgalasEredmeny eredmeny = vinkor.Kiszolgal();
  if (eredmeny == TKiszolgalasEredmeny::Kiszolgalva)
    FStatisztika.kiszolgaltLiter += elotte - BorLiter(*FVilag.gUzlet);
  return eredmeny;
}

void TLepes::KovetkezoTevekenyseg() {
  TVinkor& vinkor = *FVilag.gVinkor;
  const TUzlet& uzlet = *FVilag.gUzlet;
  // Only a free winemaker starts inventory or serving.
  if (vinkor.GetHatra() != 0)
    return;
  // One roll decides both choices. Inventory needs an empty bar with no inspector and a roll under
  // 10; serving needs at least one guest, a roll under 75 and a queued order. The guest count
  // makes the two exclusive.
  const int dobas = FRandom.Random(100);
  const int vendegek = uzlet.VendegSzam();
  if (vendegek == 0 && !uzlet.GetEllenorBent() && dobas < cLeltarEsely)
    KezdLeltar(vinkor);
  if (vendegek > 0 && dobas < cKiszolgalEsely && vinkor.KiszolgalasSzam() > 0)
    KezdKiszolgal(vinkor);
}

void TLepes::KezdLeltar(TVinkor& vinkor) {
  Kezd(vinkor, "-B- >> Körülnézek mibôl vagyok fogytán. Úgysincs itt senki...", FIdotartamok.leltar,
       tvLeltar, nullptr);
}

void TLepes::KezdKiszolgal(TVinkor& vinkor) {
  Kezd(vinkor, "-B- >> Kiszolgálok...", FIdotartamok.kiszolgal, tvKiszolgal, nullptr);
}

void TLepes::KezdBorthoz(TVinkor& vinkor) {
  Kezd(vinkor, "-B- >> Elmegyek borért, aki itt van elküldöm...", FIdotartamok.borthoz, tvBorthoz,
       FVilag.gPince.get());
}

void TLepes::KezdVasarol(TVinkor& vinkor) {
  Kezd(vinkor, "-B- >> Elmegyek vásárolni, aki itt van elküldöm...", FIdotartamok.vasarol,
       tvVasarol, FVilag.gSzakbolt.get());
}

void TLepes::Kezd(TVinkor& vinkor, const char* sor, int ido, int tevekenyseg, THely* cel) {
  // Every start passes this guard, so once one start has set a nonzero countdown, any further
  // start in the same step is ignored.
  if (vinkor.GetHatra() != 0)
    return;
  FNaplo.AddEsemeny(sor);
  vinkor.NovelHatra(ido);
  vinkor.SetTevekenyseg(tevekenyseg);
  if (cel)
    vinkor.Megy(*cel); // leaving the bar closes it
}

void TLepes::IdokFrissit(TVinkor& vinkor) {
  for (int i = 0; i < vinkor.TennivaloSzam(); ++i) {
    TTennivalo& tennivalo = vinkor.GetTennivalo(i);
    // Each task kind takes its duration from the settings; Semmilyen tasks keep theirs. Inventory
    // has no task kind, so its duration is never written here.
    switch (tennivalo.GetFajta()) {
    case TTennivaloFajta::Kiszolgalas:
      tennivalo.SetIdo(FIdotartamok.kiszolgal);
      break;
    case TTennivaloFajta::Borhozas:
      tennivalo.SetIdo(FIdotartamok.borthoz);
      break;
    case TTennivaloFajta::Vasarlas:
      tennivalo.SetIdo(FIdotartamok.vasarol);
      break;
    case TTennivaloFajta::Semmilyen:
      break;
    }
  }
}

// ------------------------------------------------------------------ guests

void TLepes::VendegFazis() {
  // Guests take their turns in the world's list order, each drawing its own roll in VendegKor.
  for (auto& vendeg : FVilag.gVendegek)
    VendegKor(*vendeg);
}

void TLepes::VendegKor(TVendeg& vendeg) {
  TUzlet& uzlet = *FVilag.gUzlet;
  // This one roll serves both for entering and for the order-or-taste choice, so a guest who
  // enters with a roll of 3 may also order in the same turn.
  const int dobas = FRandom.Random(100);
  if (&vendeg.GetHely() == FVilag.gSeholsem.get() && dobas < cBelepEsely) {
    const int eredmeny = vendeg.Megy(uzlet);
    // Megy reports -1 for a closed bar and 1 for an entry; any other result writes no line.
    if (eredmeny == -1)
      FNaplo.AddEsemeny({cVendegSzol, vendeg.GetNev(), "] >> Zárva találtam a borozót..."});
    else if (eredmeny == 1)
      FNaplo.AddEsemeny({"-B- >> Egy ", vendeg.GetNev(), " lépett a borozóba."});
  }
  if (&vendeg.GetHely() != &uzlet)
    return;
  // States 0 and 6 end the visit: the guest goes nowhere, is dropped from the shop's list by name
  // if present, and is set to -1, the state Rendel counts up from.
  if (vendeg.GetAllapot() == 0 || vendeg.GetAllapot() == 6) {
    vendeg.Megy(*FVilag.gSeholsem);
    const int index = uzlet.VendegIndex(vendeg.GetNev());
    if (index >= 0)
      uzlet.TorolVendeg(index);
    vendeg.SetAllapot(-1);
    FNaplo.AddEsemeny({"-B- >> A ", vendeg.GetNev(), " távozik az üzletbôl."});
    return;
  }
  // Order below 6, taste from 7 to 80 (cRendelEsely + cKostolEsely is 81); a roll of exactly 6, or
  // above 80, does nothing.
  if (dobas < cRendelEsely)
    Rendel(vendeg);
  else if (dobas > cRendelEsely && dobas < cRendelEsely + cKostolEsely)
    Kostol(vendeg);
}

void TLepes::Rendel(TVendeg& vendeg) {
  TVinkor& vinkor = *FVilag.gVinkor;
  std::unique_ptr<TKiszolgal> uj = vendeg.Rendel(FRandom);
  // A guest may have nothing to order; then neither the state nor the task list changes.
  if (!uj)
    return;
  // uj is moved into the task list, so the order is read back through the reference AddTennivalo
  // returns; it is a TKiszolgal because uj held one.
  const auto* rendeles = static_cast<const TKiszolgal*>(&vinkor.AddTennivalo(std::move(uj)));
  // The new task needs its duration too, so every duration is reset.
  IdokFrissit(vinkor);
  // The state counts orders: -1 becomes 1 and each later order adds one, so an order that lifts it
  // to 6 makes the guest leave on his next turn.
  vendeg.SetAllapot(vendeg.GetAllapot() == -1 ? 1 : vendeg.GetAllapot() + 1);
  // The order's lines are built only when Olvassak holds; the order is queued either way.
  if (FNaplo.Olvassak())
    RendelesSorok(vendeg, *rendeles);
}

void TLepes::RendelesSorok(const TVendeg& vendeg, const TKiszolgal& rendeles) {
  FNaplo.AddEsemeny(
      {cVendegSzol, vendeg.GetNev(), "] >> Nagyon finomak a borai! A következôkbôl rendelnék: "});
  for (int k = 0; k < rendeles.RendelesSzam(); ++k) {
    const TDolog& tetel = rendeles.GetRendeles(k);
    // Items are numbered from 1; the first reads "1. ", the wine's label, its quantity, a space,
    // its unit and "t.".
    FNaplo.AddEsemeny({"            ", TSzamJegyek(k + 1), ". ", BorFelirat(tetel.GetNev()),
                       TSzamJegyek(tetel.GetMenny()), " ", tetel.GetEgyseg(), "t."});
  }
}

void TLepes::Kostol(TVendeg& vendeg) {
  // The same wine number indexes cBorLista and the row of cKostolasSorok, so both must keep
  // wine-number order. A wine the shop does not stock ends the turn with no tasting.
  const auto bor = static_cast<std::size_t>(FRandom.Random(6));
  const TDolog* keszlet = FVilag.gUzlet->KeresBor(cBorLista[bor].nev);
  if (!keszlet)
    return;
  const TKostolasEredmeny eredmeny = vendeg.Kostol(*keszlet, FRandom);
  // The tasting has already happened; NemBorozo writes no line, and no line is built unless
  // Olvassak holds.
  if (FNaplo.Olvassak() && eredmeny != TKostolasEredmeny::NemBorozo)
    FNaplo.AddEsemeny({cVendegSzol, vendeg.GetNev(), cKostolasSorok[bor][KostolasIndex(eredmeny)]});
}

// --------------------------------------------------------------- inspector

void TLepes::EllenorFazis() {
  TEllenor& ellenor = *FVilag.gEllenor;
  // The roll is drawn every step, also while he is inside and it goes unused.
  const int dobas = FRandom.Random(100);
  if (&ellenor.GetHely() == FVilag.gUzlet.get()) {
    if (ellenor.GetVegzett()) {
      // His window is closed only if it shows, so a closed window is not marked changed again.
      ellenor.Megy(*FVilag.gSeholsem);
      if (FEllenorInfo.Ablak().latszik)
        FEllenorInfo.Ablak().Bezar();
      FNaplo.AddEsemeny("-E- >> Megyek is. A Viszontlátásra!");
    } else {
      Ellenoriz();
    }
  } else if (dobas < cEllenorEsely && FVilag.gUzlet->GetNyitva()) {
    // Arrival alone takes the step. He comes only to an open bar, on a roll under 5.
    EllenorErkezik();
  }
}

void TLepes::Ellenoriz() {
  // Money before and after the inspection gives its fine or reward; the difference is taken in 64
  // bits.
  const int penzElotte = FVilag.gVinkor->GetPenz();
  const TEllenorzesEredmeny eredmeny = FVilag.gEllenor->Ellenoriz(*FVilag.gVinkor);
  // Kint writes an error line and records nothing: no statistics, no findings and no FEllenorzes.
  if (eredmeny == TEllenorzesEredmeny::Kint) {
    FNaplo.AddEsemeny("-E-ERROR >> Ellenôriznék én szíves-örömest, de itt nincs mit! Kint "
                      "vagyok a prérin! :o)");
    return;
  }
  Szamol(eredmeny, FVilag.gVinkor->GetPenz() - static_cast<std::int64_t>(penzElotte));
  FNaplo.AddEsemeny("-E- >> Végeztem a vizsgálattal. Az eredményét négyszemközt közölném önnel...");
  // Codes 1 to 12 pick rows 0 to 11 of cEllenorzesSzovegek; Kint returned above and never indexes
  // the table.
  const auto& [talalt, csinal] = cEllenorzesSzovegek[static_cast<std::size_t>(Kod(eredmeny) - 1)];
  FEllenorInfo.SetEredmeny(talalt, csinal);
}

void TLepes::Szamol(TEllenorzesEredmeny eredmeny, std::int64_t valtozas) {
  // Counts every inspection that reaches here, whatever its kind.
  ++FStatisztika.ellenorzes;
  const TEllenorzesFajta fajta = EllenorzesFajta(eredmeny);
  switch (fajta) {
  case TEllenorzesFajta::Buntetes:
    ++FStatisztika.buntetesSzam;
    // A fine lowers the money, so valtozas is negative and subtracting it grows the total: a 2000
    // fine gives -2000 and adds 2000. A reward adds its positive change as it is.
    FStatisztika.buntetesPenz -= valtozas;
    break;
  case TEllenorzesFajta::Jutalom:
    ++FStatisztika.jutalomSzam;
    FStatisztika.jutalomPenz += valtozas;
    break;
  case TEllenorzesFajta::Semmi:
    break;
  }
  // The outcome keeps the amount as a positive number, e.g. 2000 for that fine.
  FEllenorzes = TEllenorzesKimenet{fajta, valtozas < 0 ? -valtozas : valtozas, 0};
}

void TLepes::EllenorErkezik() {
  ++FStatisztika.ellenorLatogatas;
  TEllenor& ellenor = *FVilag.gEllenor;
  // He moves in and his done flag is cleared, so his next step inside inspects rather than leaves.
  ellenor.Megy(*FVilag.gUzlet);
  ellenor.SetVegzett(false);
  // The window is shown before it is written, so one that was hidden opens with no old findings
  // and then gets his name, place and mood.
  FEllenorInfo.Megjelenit();
  FEllenorInfo.FrissitEllenor(ellenor);
  FNaplo.AddEsemeny({"-E- >> Jónapot! Ugye maga a tulajdonos? ", ellenor.GetNev(),
                     " vagyok. A borozót jöttem ellenôrizni..."});
}
