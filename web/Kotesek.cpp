// The JavaScript names of the game (web/API.md): each call hands plain
// values over, so nothing on the page refers into the module's memory.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/labels/Szovegek.h"
#include "core/model/VinkorClasses.h"
#include "core/series/Minta.h"
#include "web/WebJatek.h"

using emscripten::val;

namespace {

val Tomb(const std::vector<std::string>& sorok) {
  val tomb = val::array();
  for (const std::string& sor : sorok)
    tomb.call<void>("push", sor);
  return tomb;
}

template <class TSorok> val TombBol(const TSorok& sorok) {
  val tomb = val::array();
  for (const auto& sor : sorok)
    tomb.call<void>("push", std::string(sor));
  return tomb;
}

double Szam(std::uint64_t ertek) { return static_cast<double>(ertek); }

val NaploSorok(const TWebJatek& j, int tol, int db) {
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

// Up to `db` kept lines from `tol`, each ended by '\n', in UTF-8.
val NaploBajtok(const TWebJatek& j, int tol, int db) {
  const TNaploSorok& sorok = j.NaploSorok();
  const auto elso = std::min(static_cast<std::size_t>(std::max(tol, 0)), sorok.size());
  const std::size_t vege =
      elso + std::min(static_cast<std::size_t>(std::max(db, 0)), sorok.size() - elso);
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

val Hangulatok() { return TombBol(std::vector<std::string>{cJokedvu, cHetkoznapi, cRosszkedvu}); }

val Billentyu(const TWebJatek&, const std::string& nev, int hossz, int kod) {
  const TBillentyuDontes d =
      MezoBillentyu(nev, static_cast<std::size_t>(std::max(hossz, 0)), static_cast<char32_t>(kod));
  val dontes = val::object();
  dontes.set("elfogad", d.elfogad);
  dontes.set("sipol", d.sipol);
  dontes.set("ujSzoveg", d.ujSzoveg ? val(*d.ujSzoveg) : val::null());
  return dontes;
}

std::string KilepesUtanJs(const TWebJatek&, const std::string& nev, const std::string& szoveg) {
  return MezoKilepesUtan(nev, szoveg);
}

val Panelek(const TWebJatek& j) {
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
template <class TKep> val Ablak(const TWebJatek& j, const char* melyik, const TKep& kep) {
  val o = Kep(kep);
  o.set("latszik", j.InfoLatszik(melyik));
  return o;
}

val TennivaloInfo(const TWebJatek& j) { return Ablak(j, "tennivalo", j.Olvaso().TennivaloAblak()); }
val DologInfo(const TWebJatek& j) { return Ablak(j, "dolog", j.Olvaso().DologAblak()); }
val VendegInfo(const TWebJatek& j) { return Ablak(j, "vendeg", j.Olvaso().VendegAblak()); }

// The inspector's window: his name, place and mood, and the findings of his
// last visit.
val EllenorInfo(const TWebJatek& j) {
  val o = Ablak(j, "ellenor", j.Olvaso().EllenorInfo());
  o.set("talalt", j.Ellenor().talalt);
  o.set("csinal", j.Ellenor().csinal);
  return o;
}

// What a press on a list's row would show: "tennivalok", "vendegek",
// "borok" or "kellekek"; null for another name.
val SorInfo(const TWebJatek& j, const std::string& lista, int sor) {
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
val Sorozat(const TWebJatek& j) {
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

std::string SorozatCsv(const TWebJatek& j) { return VodrokCsv(j.Sorozat()); }

val Ment(const TWebJatek& j, const std::string& fajl, bool naploval) {
  std::string szoveg, hiba;
  j.Ment(fajl, szoveg, hiba, naploval);
  val o = val::object();
  o.set("szoveg", szoveg);
  o.set("hiba", hiba);
  return o;
}

std::string Betolt(TWebJatek& j, const std::string& szoveg, const std::string& fajl) {
  return j.Betolt(szoveg, fajl);
}

std::string BetoltNaploval(TWebJatek& j, const std::string& szoveg, const val& sorok,
                           const std::string& fajl) {
  return j.BetoltNaploval(szoveg, Bajtokbol(sorok), fajl);
}

bool InfoBezar(TWebJatek& j, const std::string& melyik) { return j.InfoBezar(melyik); }
bool Beallit(TWebJatek& j, const std::string& nev, const std::string& ertek) {
  return j.Beallit(nev, ertek);
}
std::string BeallitasJs(const TWebJatek& j, const std::string& nev) { return j.Beallitas(nev); }
val Uzenetek(TWebJatek& j) { return Tomb(j.Uzenetek()); }
val Kimenet(TWebJatek& j) { return Tomb(j.Kimenet()); }

val Nevjegy() {
  val o = val::object();
  o.set("termek", std::string(cTermekSor));
  o.set("keszitok", std::string(cKeszitok));
  return o;
}

val Mennyisegek() { return TombBol(cMennyisegNevek); }

} // namespace

EMSCRIPTEN_BINDINGS(vinkor) {
  using emscripten::class_;
  using emscripten::function;
  function("nevjegy", &Nevjegy);
  class_<TWebJatek>("Jatek")
      .constructor<>()
      .function("magBeallit", &TWebJatek::MagBeallit)
      .function("elindit", &TWebJatek::Elindit)
      .function("leptet", &TWebJatek::Leptet)
      .function("leptetTobb", &TWebJatek::LeptetTobb)
      .function("leallit", &TWebJatek::Leallit)
      .function("fut", &TWebJatek::Fut)
      .function(
          "statusz", +[](const TWebJatek& j) { return j.Olvaso().Statusz(); })
      .function("uzenetek", &Uzenetek)
      .function("kimenetGyujt", &TWebJatek::KimenetGyujt)
      .function("kimenet", &Kimenet)
      .function(
          "naploSzam", +[](const TWebJatek& j) { return j.Olvaso().NaploSorSzam(); })
      .function(
          "naploSor", +[](const TWebJatek& j, int i) { return j.Olvaso().NaploSor(i); })
      .function("naploSorok", &NaploSorok)
      .function("naploBajtok", &NaploBajtok)
      .function(
          "naploValtozat", +[](const TWebJatek& j) { return Szam(j.NaploValtozat()); })
      .function("naploFelso", &TWebJatek::NaploFelso)
      .function(
          "beallitasok", +[](const TWebJatek&) { return BeallitasLista(); })
      .function(
          "hangulatok", +[](const TWebJatek&) { return Hangulatok(); })
      .function("beallitas", &BeallitasJs)
      .function("beallit", &Beallit)
      .function("billentyu", &Billentyu)
      .function("kilepesUtan", &KilepesUtanJs)
      .function("panelek", &Panelek)
      .function(
          "panelValtozat", +[](const TWebJatek& j) { return Szam(j.PanelValtozat()); })
      .function("tennivaloValaszt", &TWebJatek::TennivaloValaszt)
      .function("borValaszt", &TWebJatek::BorValaszt)
      .function("kellekValaszt", &TWebJatek::KellekValaszt)
      .function("vendegValaszt", &TWebJatek::VendegValaszt)
      .function("tennivaloInfo", &TennivaloInfo)
      .function("dologInfo", &DologInfo)
      .function("vendegInfo", &VendegInfo)
      .function("ellenorInfo", &EllenorInfo)
      .function("infoBezar", &InfoBezar)
      .function("sorInfo", &SorInfo)
      .function(
          "mennyisegek", +[](const TWebJatek&) { return Mennyisegek(); })
      .function(
          "sorozatValtozat", +[](const TWebJatek& j) { return Szam(j.Olvaso().SorozatValtozat()); })
      .function("sorozat", &Sorozat)
      .function("sorozatCsv", &SorozatCsv)
      .function(
          "ment", +[](const TWebJatek& j, const std::string& fajl) { return Ment(j, fajl, true); })
      .function(
          "mentNaploNelkul",
          +[](const TWebJatek& j, const std::string& fajl) { return Ment(j, fajl, false); })
      .function("betolt", &Betolt)
      .function("betoltNaploval", &BetoltNaploval)
      .function("csendes", &TWebJatek::Csendes);
}
