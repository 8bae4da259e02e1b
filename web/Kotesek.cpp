// The JavaScript names of the game (web/API.md): the page drives one game
// session and reads it through the reader; each call hands plain values
// over, so nothing on the page refers into the module's memory.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/labels/Szovegek.h"
#include "core/model/VinkorClasses.h"
#include "core/reader/Olvaso.h"
#include "core/scene/Jelenet.h"
#include "core/series/CsvIro.h"
#include "core/series/Minta.h"
#include "core/session/Munkamenet.h"
#include "core/settings/Beallitasok.h"
#include "web/JelenetJs.h"
#include "web/JsTomb.h"

using emscripten::val;

namespace {

// The page's game: a session whose message boxes are taken over as soon as
// a command raised them, so the game goes on at once; the page shows them
// as its own dialogs after the command.
struct TLapJatek {
  TMunkamenet menet;
  TOlvaso olvaso{menet};
  std::vector<std::string> uzenetek;

  const TOlvaso& Olvaso() const { return olvaso; }
  void UzenetekAtvesz() {
    for (; olvaso.VanUzenet(); menet.UzenetNyugtaz())
      uzenetek.push_back(olvaso.Uzenet());
  }
};

// "" once the game runs; a refusal comes back here, not as a message box too.
std::string Elindit(TLapJatek& j) {
  if (j.olvaso.Fut())
    return {};
  j.menet.Elindit();
  if (j.olvaso.Fut() || !j.olvaso.VanUzenet())
    return {};
  std::string uzenet = j.olvaso.Uzenet();
  j.menet.UzenetNyugtaz();
  return uzenet;
}

void Leptet(TLapJatek& j) {
  j.menet.Leptet();
  j.UzenetekAtvesz();
}

int LeptetTobb(TLapJatek& j, int n) {
  const auto kesz = j.menet.LeptetTobb(static_cast<std::uint64_t>(std::max(n, 0)));
  j.UzenetekAtvesz();
  return static_cast<int>(kesz);
}

void Leallit(TLapJatek& j) {
  j.menet.Leallit();
  j.UzenetekAtvesz();
}

// The lines gathered as the runner prints them, one a string.
std::vector<std::string> Sorok(const std::string& kimenet) {
  std::vector<std::string> sorok;
  for (std::size_t eleje = 0, vege; (vege = kimenet.find('\n', eleje)) != std::string::npos;
       eleje = vege + 1)
    sorok.emplace_back(kimenet, eleje, vege - eleje);
  return sorok;
}

double Szam(std::uint64_t ertek) { return static_cast<double>(ertek); }

val NaploSorok(const TLapJatek& j, int tol, int db) {
  const TOlvaso& o = j.Olvaso();
  val tomb = val::array();
  for (int i = std::max(tol, 0); i < o.NaploSorSzam() && db > 0; ++i, --db)
    tomb.call<void>("push", o.NaploSor(i));
  return tomb;
}

// Bytes to and from the page as Uint8Array, copied whole by the engine.
val Bajtok(std::string_view bajtok) {
  return val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(bajtok.size(),
                                          reinterpret_cast<const unsigned char*>(bajtok.data())));
}

std::string Bajtokbol(const val& tomb) {
  std::string bajtok(tomb["length"].as<std::size_t>(), '\0');
  val(emscripten::typed_memory_view(bajtok.size(), reinterpret_cast<unsigned char*>(bajtok.data())))
      .call<void>("set", tomb);
  return bajtok;
}

// Of `meret` lines, those from `tol`, at most `db` of them, as [first, end).
std::pair<std::size_t, std::size_t> Tartomany(std::size_t meret, int tol, int db) {
  const auto elso = std::min(static_cast<std::size_t>(std::max(tol, 0)), meret);
  return {elso, elso + std::min(static_cast<std::size_t>(std::max(db, 0)), meret - elso)};
}

// Up to `db` kept lines from `tol`, each ended by '\n', in UTF-8.
val NaploBajtok(const TLapJatek& j, int tol, int db) {
  const TNaploSorok& sorok = j.olvaso.NaploSorok();
  const auto [elso, vege] = Tartomany(sorok.size(), tol, db);
  std::size_t hossz = 0;
  for (std::size_t i = elso; i < vege; ++i)
    hossz += sorok[i].size() + 1;
  std::string bajtok;
  bajtok.reserve(hossz);
  for (std::size_t i = elso; i < vege; ++i) {
    bajtok += sorok[i];
    bajtok += '\n';
  }
  return Bajtok(bajtok);
}

val BeallitasLista() {
  static constexpr const char* cFajtak[] = {"Nev", "Penz", "Jegy", "Hangulat"};
  val tomb = val::array();
  for (const TBeallitas& b : cBeallitasok) {
    val mezo = val::object();
    mezo.set("nev", std::string(b.nev));
    mezo.set("alap", std::string(b.alap));
    mezo.set("fajta", std::string(cFajtak[static_cast<int>(b.fajta)]));
    tomb.call<void>("push", mezo);
  }
  return tomb;
}

val Hangulatok() { return Tomb(std::vector<std::string>{cJokedvu, cHetkoznapi, cRosszkedvu}); }

// A field's kind by its control name; an unknown name refuses every key and
// keeps its text.
TMezoFajta Fajta(const std::string& nev) {
  const auto kulcs = BeallitasKulcs(nev);
  return kulcs ? Beallitas(*kulcs).fajta : TMezoFajta::Hangulat;
}

val Billentyu(const TLapJatek&, const std::string& nev, int hossz, int kod) {
  const TBillentyuDontes d = MezoBillentyu(Fajta(nev), static_cast<std::size_t>(std::max(hossz, 0)),
                                           static_cast<char32_t>(kod));
  val dontes = val::object();
  dontes.set("elfogad", d.elfogad);
  dontes.set("sipol", d.sipol);
  dontes.set("ujSzoveg", d.ujSzoveg ? val(*d.ujSzoveg) : val::null());
  return dontes;
}

std::string KilepesUtanJs(const TLapJatek&, const std::string& nev, const std::string& szoveg) {
  return BeallitasKulcs(nev) ? KilepesUtan(Fajta(nev), szoveg) : szoveg;
}

val Panelek(const TLapJatek& j) {
  const TPanelek p = j.Olvaso().Panelek();
  val o = val::object();
  for (const auto& [nev, ertek] : {std::pair{"bNev", &p.bNev},
                                   {"bHolvan", &p.bHolvan},
                                   {"bPenz", &p.bPenz},
                                   {"bCsinal", &p.bCsinal},
                                   {"bLepes", &p.bLepes},
                                   {"uNev", &p.uNev},
                                   {"uNyitva", &p.uNyitva},
                                   {"ellenor", &p.ellenor},
                                   {"uvSzam", &p.uvSzam}})
    o.set(nev, *ertek);
  o.set("tennivalok", Tomb(p.tennivalok));
  o.set("vendegek", Tomb(p.vendegek));
  o.set("borok", Tomb(p.borok));
  o.set("kellekek", Tomb(p.kellekek));
  return o;
}

val Kep(const TTennivaloKep& k) {
  val o = val::object();
  o.set("nev", k.nev);
  o.set("ido", k.ido);
  o.set("vendeg", k.vendeg);
  o.set("lista", Tomb(k.lista));
  o.set("vendegEngedve", k.vendegEngedve);
  o.set("bListLathato", k.bListLathato);
  o.set("kListLathato", k.kListLathato);
  o.set("kListEngedve", k.kListEngedve);
  return o;
}

val Kep(const TDologKep& k) {
  val o = val::object();
  o.set("nev", k.nev);
  o.set("egyseg", k.egyseg);
  o.set("ar", k.ar);
  o.set("menny", k.menny);
  return o;
}

val Kep(const TVendegKep& k) {
  val o = val::object();
  o.set("nev", k.nev);
  o.set("holvan", k.holvan);
  o.set("aszint", k.aszint);
  o.set("penz", k.penz);
  o.set("allapot", k.allapot);
  return o;
}

val Kep(const TEllenorKep& k) {
  val o = val::object();
  o.set("nev", k.nev);
  o.set("holvan", k.holvan);
  o.set("hangulat", k.hangulat);
  return o;
}

// An info window's texts, with whether it is open.
template <class TKep> val Ablak(const TLapJatek& j, TInfo info, const TKep& kep) {
  val o = Kep(kep);
  o.set("latszik", j.Olvaso().Latszik(info));
  return o;
}

val TennivaloInfo(const TLapJatek& j) {
  return Ablak(j, TInfo::Tennivalo, j.Olvaso().TennivaloAblak());
}
val DologInfo(const TLapJatek& j) { return Ablak(j, TInfo::Dolog, j.Olvaso().DologAblak()); }
val VendegInfo(const TLapJatek& j) { return Ablak(j, TInfo::Vendeg, j.Olvaso().VendegAblak()); }

// The inspector's window: his name, place and mood, and the findings of his
// last visit.
val EllenorInfo(const TLapJatek& j) {
  val o = Ablak(j, TInfo::Ellenor, j.Olvaso().EllenorInfo());
  const TEllenorAblakKep ablak = j.Olvaso().EllenorAblak();
  o.set("talalt", ablak.talalt);
  o.set("csinal", ablak.csinal);
  return o;
}

// What a press on a list's row would show: "tennivalok", "vendegek",
// "borok" or "kellekek"; null for another name.
val SorInfo(const TLapJatek& j, const std::string& lista, int sor) {
  const TOlvaso& o = j.Olvaso();
  if (lista == "tennivalok")
    return Kep(o.TennivaloInfo(sor));
  if (lista == "vendegek")
    return Kep(o.VendegInfo(sor));
  if (lista == "borok")
    return Kep(o.BorInfo(sor));
  if (lista == "kellekek")
    return Kep(o.KellekInfo(sor));
  return val::null();
}

// 13 numbers a bucket: its steps, the minima, the maxima, the inspections.
val Sorozat(const TLapJatek& j) {
  const std::vector<TVodor> vodrok = j.Olvaso().Vodrok();
  std::vector<double> adat;
  adat.reserve(vodrok.size() * 13);
  for (const TVodor& v : vodrok) {
    adat.push_back(static_cast<double>(v.tol));
    adat.push_back(static_cast<double>(v.ig));
    for (const auto* tomb : {&v.min, &v.max})
      for (std::int64_t ertek : *tomb)
        adat.push_back(static_cast<double>(ertek));
    for (std::int64_t db : v.ellenorzesek)
      adat.push_back(static_cast<double>(db));
  }
  return val::global("Float64Array").new_(emscripten::typed_memory_view(adat.size(), adat.data()));
}

val GrafikonFeliratok(const TLapJatek& j) {
  const TGrafikonFeliratok& f = j.Olvaso().GrafikonFeliratok();
  val o = val::object();
  o.set("tengelyek", Tomb(f.tengelyek));
  o.set("vonalak", Tomb(f.vonalak));
  o.set("jelek", Tomb(f.jelek));
  return o;
}

std::string SorozatCsv(const TLapJatek& j) { return VodrokCsv(j.olvaso.Sorozat()); }

val Ment(const TLapJatek& j, const std::string& fajl, bool naploval) {
  std::string szoveg, hiba;
  j.menet.MentSzoveg(fajl, szoveg, hiba, naploval);
  val o = val::object();
  o.set("szoveg", szoveg);
  o.set("hiba", hiba);
  return o;
}

// "" once the game in `szoveg` runs, else the refusal's message.
std::string Betolt(TLapJatek& j, const std::string& szoveg, const std::string& fajl) {
  std::string hiba;
  const bool betoltve = j.menet.BetoltSzoveg(szoveg, fajl, hiba);
  j.UzenetekAtvesz();
  return betoltve ? std::string() : hiba;
}

bool InfoBezar(TLapJatek& j, const std::string& melyik) { return j.menet.InfoBezar(melyik); }
bool Beallit(TLapJatek& j, const std::string& nev, const std::string& ertek) {
  return j.menet.Beallit(nev, ertek);
}
// The dialog has closed, handing over its fields as they hold them
// (`{nev: szoveg}`, the log mode's radio button by its name): a field the
// user never left keeps its text unbounded, as on the desktop.
void BeallitasokBezart(TLapJatek& j, const val& mezok, const std::string& naploMod) {
  TBeallitasTar beallitasok = j.olvaso.Beallitasok();
  for (const TBeallitas& b : cBeallitasok) {
    const std::string nev(b.nev);
    if (mezok.hasOwnProperty(nev.c_str()))
      beallitasok.SetSzoveg(*BeallitasKulcs(nev), mezok[nev].as<std::string>());
  }
  if (const auto mod = NaploModNevrol(naploMod))
    beallitasok.SetNaploMod(*mod);
  j.menet.BeallitasokBezart(beallitasok);
}

std::string BeallitasJs(const TLapJatek& j, const std::string& nev) {
  return j.olvaso.Beallitas(nev);
}
val Uzenetek(TLapJatek& j) { return Tomb(std::exchange(j.uzenetek, {})); }
val Kimenet(TLapJatek& j) {
  val sorok = Tomb(Sorok(j.olvaso.Kimenet()));
  j.menet.KimenetUrit();
  return sorok;
}

// The commands offered now, by their desktop names.
val ParancsokJs(const TLapJatek& j) {
  const TParancsok p = j.olvaso.Parancsok();
  val o = val::object();
  o.set("elindit", p.elindit);
  o.set("beallitasok", p.beallitasok);
  o.set("kilep", p.kilep);
  o.set("betolt", p.betolt);
  o.set("leptet", p.leptet);
  o.set("leallit", p.leallit);
  o.set("ment", p.ment);
  o.set("folyamatos", p.folyamatos);
  return o;
}

double PanelValtozat(const TLapJatek& j) {
  const TValtozatok v = j.Olvaso().Valtozatok();
  return Szam(v.panelek + v.ablakok);
}

// Presses on a list's rows: the info window follows that row's object.
template <void (TMunkamenet::*valaszt)(int)> void Valaszt(TLapJatek& j, int sor) {
  (j.menet.*valaszt)(sor);
}

// The picture of the world (web/API.md).
val Jelenet(const TLapJatek& j) { return JelenetJs(j.Olvaso().Jelenet()); }

// A click on a scene's `cel`: its fajta's name and index; nothing for
// another name.
void CelValaszt(TLapJatek& j, const std::string& fajta, int index) {
  if (const auto f = CelFajta(fajta))
    j.menet.JelenetValaszt({*f, index});
}

std::string BetoltNaploval(TLapJatek& j, const std::string& szoveg, const val& sorok,
                           const std::string& fajl) {
  std::string hiba;
  const bool betoltve = j.menet.BetoltNaploval(szoveg, Bajtokbol(sorok), fajl, hiba);
  j.UzenetekAtvesz();
  return betoltve ? std::string() : hiba;
}

// The log as it is kept by index, for the page's store: the count of its
// distinct lines (-1 for a log kept otherwise), up to `db` of those lines
// from `tol` in NaploBajtok's form, and the lines' indexes among them.
int NaploSzotarSzam(const TLapJatek& j) {
  const TNaploSorok& sorok = j.olvaso.NaploSorok();
  return sorok.Mindet() ? static_cast<int>(sorok.SzotarDb()) : -1;
}

val NaploSzotar(const TLapJatek& j, int tol, int db) {
  const TNaploSorok& sorok = j.olvaso.NaploSorok();
  const auto [elso, vege] = Tartomany(sorok.Mindet() ? sorok.SzotarDb() : 0, tol, db);
  std::string bajtok;
  for (auto i = static_cast<std::uint32_t>(elso); i < vege; ++i) {
    bajtok += sorok.SzotarSor(i);
    bajtok += '\n';
  }
  return Bajtok(bajtok);
}

val NaploIndexek(const TLapJatek& j, int tol, int db) {
  const TNaploSorok& sorok = j.olvaso.NaploSorok();
  const auto [elso, vege] = Tartomany(sorok.Mindet() ? sorok.size() : 0, tol, db);
  std::vector<std::uint32_t> indexek;
  indexek.reserve(vege - elso);
  for (std::size_t i = elso; i < vege; ++i)
    indexek.push_back(sorok.Index(i));
  return val::global("Uint32Array")
      .new_(emscripten::typed_memory_view(indexek.size(), indexek.data()));
}

// "" once the game in `szoveg` (saved without its lines) runs with the log
// its distinct lines (strings) and its indexes make, these in pieces (an
// array of Uint32Array), copied a piece at a time so that the module never
// holds them twice.
std::string BetoltSorokkal(TLapJatek& j, const std::string& szoveg, const val& szotar,
                           const val& darabok, const std::string& fajl) {
  TNaploSorok sorok;
  for (const std::string& sor : emscripten::vecFromJSArray<std::string>(szotar))
    sorok.SzotarFelvesz(sor);
  std::vector<std::uint32_t> darab;
  const auto db = darabok["length"].as<std::size_t>();
  for (std::size_t d = 0; d < db; ++d) {
    const val resz = darabok[d];
    darab.resize(resz["length"].as<std::size_t>());
    val(emscripten::typed_memory_view(darab.size(), darab.data())).call<void>("set", resz);
    for (const std::uint32_t index : darab)
      sorok.IndexFelvesz(index);
  }
  std::string hiba;
  const bool betoltve = j.menet.BetoltSorokkal(szoveg, std::move(sorok), fajl, hiba);
  j.UzenetekAtvesz();
  return betoltve ? std::string() : hiba;
}

val Nevjegy() {
  val o = val::object();
  o.set("termek", std::string(cTermekSor));
  o.set("keszitok", std::string(cKeszitok));
  return o;
}

val Mennyisegek() { return Tomb(cMennyisegNevek); }

} // namespace

EMSCRIPTEN_BINDINGS(vinkor) {
  using emscripten::class_;
  using emscripten::function;
  function("nevjegy", &Nevjegy);
  class_<TLapJatek>("Jatek")
      .constructor<>()
      .function(
          "magBeallit",
          +[](TLapJatek& j, const std::string& mag) { return j.menet.MagBeallit(mag); })
      .function("elindit", &Elindit)
      .function("leptet", &Leptet)
      .function("leptetTobb", &LeptetTobb)
      .function("leallit", &Leallit)
      .function(
          "fut", +[](const TLapJatek& j) { return j.olvaso.Fut(); })
      .function("parancsok", &ParancsokJs)
      .function(
          "statusz", +[](const TLapJatek& j) { return j.Olvaso().Statusz(); })
      .function("uzenetek", &Uzenetek)
      .function(
          "kimenetGyujt", +[](TLapJatek& j, bool gyujt) { j.menet.SetKimenet(gyujt); })
      .function("kimenet", &Kimenet)
      .function(
          "naploSzam", +[](const TLapJatek& j) { return j.Olvaso().NaploSorSzam(); })
      .function(
          "naploSor", +[](const TLapJatek& j, int i) { return j.Olvaso().NaploSor(i); })
      .function("naploSorok", &NaploSorok)
      .function("naploBajtok", &NaploBajtok)
      .function(
          "naploValtozat", +[](const TLapJatek& j) { return Szam(j.Olvaso().Valtozatok().naplo); })
      .function(
          "naploFelso", +[](const TLapJatek& j) { return j.Olvaso().NaploFelso(); })
      .function(
          "beallitasok", +[](const TLapJatek&) { return BeallitasLista(); })
      .function(
          "hangulatok", +[](const TLapJatek&) { return Hangulatok(); })
      .function("beallitas", &BeallitasJs)
      .function("beallit", &Beallit)
      .function(
          "beallitasokNyit", +[](TLapJatek& j) { j.menet.BeallitasokNyit(); })
      .function("beallitasokBezart", &BeallitasokBezart)
      .function("billentyu", &Billentyu)
      .function("kilepesUtan", &KilepesUtanJs)
      .function("panelek", &Panelek)
      .function("panelValtozat", &PanelValtozat)
      .function("tennivaloValaszt", &Valaszt<&TMunkamenet::TennivaloValaszt>)
      .function("borValaszt", &Valaszt<&TMunkamenet::BorValaszt>)
      .function("kellekValaszt", &Valaszt<&TMunkamenet::KellekValaszt>)
      .function("vendegValaszt", &Valaszt<&TMunkamenet::VendegValaszt>)
      .function("tennivaloInfo", &TennivaloInfo)
      .function("dologInfo", &DologInfo)
      .function("vendegInfo", &VendegInfo)
      .function("ellenorInfo", &EllenorInfo)
      .function("infoBezar", &InfoBezar)
      .function("sorInfo", &SorInfo)
      .function("jelenet", &Jelenet)
      .function("celValaszt", &CelValaszt)
      .function(
          "mennyisegek", +[](const TLapJatek&) { return Mennyisegek(); })
      .function(
          "sorozatValtozat", +[](const TLapJatek& j) { return Szam(j.Olvaso().SorozatValtozat()); })
      .function("sorozat", &Sorozat)
      .function("sorozatCsv", &SorozatCsv)
      .function("grafikonFeliratok", &GrafikonFeliratok)
      .function(
          "ment", +[](const TLapJatek& j, const std::string& fajl) { return Ment(j, fajl, true); })
      .function(
          "mentNaploNelkul",
          +[](const TLapJatek& j, const std::string& fajl) { return Ment(j, fajl, false); })
      .function("betolt", &Betolt)
      .function(
          "csendes", +[](TLapJatek& j, bool csendes) { j.menet.SetCsendes(csendes); })
      .function(
          "folyamatos", +[](TLapJatek& j, bool be) { j.menet.SetFolyamatos(be); })
      .function(
          "naploKorlat",
          +[](TLapJatek& j, double bajt) {
            j.menet.SetNaploKorlat(bajt > 0 ? static_cast<std::uint64_t>(bajt) : 0);
          })
      .function("betoltNaploval", &BetoltNaploval)
      .function("naploSzotarSzam", &NaploSzotarSzam)
      .function("naploSzotar", &NaploSzotar)
      .function("naploIndexek", &NaploIndexek)
      .function("betoltSorokkal", &BetoltSorokkal);
}
