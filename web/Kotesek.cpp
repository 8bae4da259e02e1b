// The JavaScript names of the game (web/API.md): each call hands plain
// values over, so nothing on the page refers into the module's memory.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "help/Szovegek.h"
#include "model/VinkorClasses.h"
#include "series/Minta.h"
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
  const TNaploSorok& sorok = j.NaploSorok();
  val tomb = val::array();
  for (std::size_t i = static_cast<std::size_t>(std::max(tol, 0)); i < sorok.size() && db > 0;
       ++i, --db)
    tomb.call<void>("push", sorok[i]);
  return tomb;
}

std::string NaploSor(const TWebJatek& j, int i) {
  const TNaploSorok& sorok = j.NaploSorok();
  return i >= 0 && static_cast<std::size_t>(i) < sorok.size() ? sorok[static_cast<std::size_t>(i)]
                                                              : std::string();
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

val Panelek(TWebJatek& j) {
  const TPanelek& p = j.Panelek();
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

val TennivaloInfo(const TWebJatek& j) {
  const THeadlessTennivalo& a = j.Tennivalo();
  val o = val::object();
  o.set("latszik", a.latszik);
  o.set("nev", a.kep.nev);
  o.set("ido", a.kep.ido);
  o.set("vendeg", a.kep.vendeg);
  o.set("lista", Tomb(a.kep.lista));
  o.set("vendegEngedve", a.kep.vendegEngedve);
  o.set("bListLathato", a.kep.bListLathato);
  o.set("kListLathato", a.kep.kListLathato);
  o.set("kListEngedve", a.kep.kListEngedve);
  return o;
}

val DologInfo(const TWebJatek& j) {
  const THeadlessDolog& a = j.Dolog();
  val o = val::object();
  o.set("latszik", a.latszik);
  o.set("nev", a.kep.nev);
  o.set("egyseg", a.kep.egyseg);
  o.set("ar", a.kep.ar);
  o.set("menny", a.kep.menny);
  return o;
}

val VendegInfo(const TWebJatek& j) {
  const THeadlessVendeg& a = j.Vendeg();
  val o = val::object();
  o.set("latszik", a.latszik);
  o.set("nev", a.kep.nev);
  o.set("holvan", a.kep.holvan);
  o.set("aszint", a.kep.aszint);
  o.set("penz", a.kep.penz);
  o.set("allapot", a.kep.allapot);
  return o;
}

val EllenorInfo(const TWebJatek& j) {
  const THeadlessEllenor& a = j.Ellenor();
  val o = val::object();
  o.set("latszik", a.latszik);
  o.set("nev", a.nev);
  o.set("holvan", a.holvan);
  o.set("hangulat", a.hangulat);
  o.set("talalt", a.talalt);
  o.set("csinal", a.csinal);
  return o;
}

// 13 numbers a bucket: its steps, the minima, the maxima, the inspections.
val Sorozat(const TWebJatek& j) {
  std::vector<double> adat;
  adat.reserve(j.Sorozat().Vodrok().size() * 13);
  for (const TVodor& v : j.Sorozat().Vodrok()) {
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

val Ment(const TWebJatek& j, const std::string& fajl) {
  std::string szoveg, hiba;
  j.Ment(fajl, szoveg, hiba);
  val o = val::object();
  o.set("szoveg", szoveg);
  o.set("hiba", hiba);
  return o;
}

std::string Betolt(TWebJatek& j, const std::string& szoveg, const std::string& fajl) {
  return j.Betolt(szoveg, fajl);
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
      .function("statusz", &TWebJatek::Statusz)
      .function("uzenetek", &Uzenetek)
      .function("kimenetGyujt", &TWebJatek::KimenetGyujt)
      .function("kimenet", &Kimenet)
      .function(
          "naploSzam",
          +[](const TWebJatek& j) { return static_cast<double>(j.NaploSorok().size()); })
      .function("naploSor", &NaploSor)
      .function("naploSorok", &NaploSorok)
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
      .function(
          "mennyisegek", +[](const TWebJatek&) { return Mennyisegek(); })
      .function(
          "sorozatValtozat", +[](const TWebJatek& j) { return Szam(j.Sorozat().Valtozat()); })
      .function("sorozat", &Sorozat)
      .function("sorozatCsv", &SorozatCsv)
      .function("ment", &Ment)
      .function("betolt", &Betolt)
      .function("csendes", &TWebJatek::Csendes);
}
