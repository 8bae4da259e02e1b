// The JavaScript names of an experiment (web/API.md): the plan made from the
// panel's fields or read from its file, its games played a run at a time in
// a worker as the runner's CSV rows, and the summary per combination that
// the core works out from the games' figures as they come back.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/experiment/Eloszlas.h"
#include "core/experiment/KiserletTerv.h"
#include "core/experiment/Osszegzes.h"
#include "core/experiment/Terv.h"
#include "web/JsTomb.h"

using emscripten::val;

namespace {

// A game's figures as a worker hands them over: its combination, whether it
// ended by itself, whether Start was refused, its steps, seven totals.
constexpr std::size_t cMezok = 11;

std::optional<std::uint64_t> SzamSzovegbol(const std::string& szoveg) {
  std::uint64_t szam = 0;
  const char* vege = szoveg.data() + szoveg.size();
  const auto [ut, hiba] = std::from_chars(szoveg.data(), vege, szam);
  if (szoveg.empty() || hiba != std::errc() || ut != vege)
    return std::nullopt;
  return szam;
}

std::vector<std::string> SzovegTomb(const val& tomb) {
  std::vector<std::string> szovegek;
  for (const val& elem : emscripten::vecFromJSArray<val>(tomb))
    szovegek.push_back(elem.as<std::string>());
  return szovegek;
}

std::optional<TKimenet> KimenetNevrol(const std::string& nev) {
  for (const TKimenetNev& k : cKimenetek)
    if (k.nev == nev)
      return k.kimenet;
  return std::nullopt;
}

// {beallitasok: [[nev, ertek]...], valtozok: [{nev, ertekek}...], jatekSzam,
// elsoMag, maxLepes, kimenet}: the numbers as decimal texts, the outcome by
// its column. Empty, or why the fields make no plan.
std::string TervJsbol(const val& o, TKiserletTerv& terv) {
  TKiserlet& k = terv.kiserlet;
  for (const val& par : emscripten::vecFromJSArray<val>(o["beallitasok"]))
    k.beallitasok.emplace_back(par[0].as<std::string>(), par[1].as<std::string>());
  for (const val& v : emscripten::vecFromJSArray<val>(o["valtozok"]))
    k.valtozok.push_back({v["nev"].as<std::string>(), SzovegTomb(v["ertekek"])});
  for (const auto& [mezo, felirat, cel] :
       {std::tuple{"jatekSzam", "Játék kombinációnként", &k.jatekSzam},
        {"elsoMag", "Első mag", &k.elsoMag},
        {"maxLepes", "Legfeljebb lépés", &k.maxLepes}}) {
    const std::string szoveg = o[mezo].as<std::string>();
    const std::optional<std::uint64_t> szam = SzamSzovegbol(szoveg);
    if (!szam)
      return std::string("A(z) „") + felirat +
             "” nemnegatív egész számot vár (legfeljebb 64 bites), nem ezt: '" + szoveg + "'.";
    *cel = *szam;
  }
  terv.kimenet = KimenetNevrol(o["kimenet"].as<std::string>()).value_or(TKimenet::Lepes);
  return TervHiba(terv);
}

val TervJs(const TKiserletTerv& terv) {
  const TKiserlet& k = terv.kiserlet;
  val o = val::object();
  val beallitasok = val::array();
  for (const auto& [nev, ertek] : k.beallitasok)
    beallitasok.call<void>("push", Tomb(std::vector{nev, ertek}));
  o.set("beallitasok", beallitasok);
  val valtozok = val::array();
  for (const TValtozo& v : k.valtozok) {
    val valtozo = val::object();
    valtozo.set("nev", v.nev);
    valtozo.set("ertekek", Tomb(v.ertekek));
    valtozok.call<void>("push", valtozo);
  }
  o.set("valtozok", valtozok);
  o.set("jatekSzam", std::to_string(k.jatekSzam));
  o.set("elsoMag", std::to_string(k.elsoMag));
  o.set("maxLepes", std::to_string(k.maxLepes));
  o.set("kimenet", std::string(KimenetNev(terv.kimenet).nev));
  return o;
}

val Hibaval(const std::string& hiba) {
  val o = val::object();
  o.set("hiba", hiba);
  return o;
}

// A plan file's text: {terv} or {hiba}.
val TervFajlbol(const std::string& szoveg) {
  TKiserletTerv terv;
  std::string hiba;
  if (!TervSzovegbol(szoveg, terv, hiba))
    return Hibaval(hiba);
  val o = val::object();
  o.set("terv", TervJs(terv));
  return o;
}

// From/to/step as values: {ertekek} or {hiba}.
val Tartomany(const std::string& tol, const std::string& ig, const std::string& lepes) {
  std::vector<std::string> ertekek;
  std::string hiba;
  if (!TartomanyErtekek(tol, ig, lepes, ertekek, hiba))
    return Hibaval(hiba);
  val o = val::object();
  o.set("ertekek", Tomb(ertekek));
  return o;
}

val Kimenetek() {
  val tomb = val::array();
  for (const TKimenetNev& k : cKimenetek)
    tomb.call<void>("push", Tomb(std::vector{std::string(k.nev), std::string(k.felirat)}));
  return tomb;
}

// Numbers to the page as a Float64Array, copied whole by the engine.
val Lebegok(const std::vector<double>& szamok) {
  return val::global("Float64Array")
      .new_(emscripten::typed_memory_view(szamok.size(), szamok.data()));
}

std::vector<double> Szamok(const val& tomb) {
  std::vector<double> szamok(tomb["length"].as<std::size_t>());
  val(emscripten::typed_memory_view(szamok.size(), szamok.data())).call<void>("set", tomb);
  return szamok;
}

// A plan that can run, or why not.
class TLapTerv {
public:
  explicit TLapTerv(const val& o) {
    FHiba = TervJsbol(o, FTerv);
    if (FHiba.empty())
      FFutas = TTerv::Keszit(FTerv.kiserlet, {}, FHiba);
  }

  const std::string& Hiba() const { return FHiba; }
  const TKiserletTerv& Terv() const { return FTerv; }
  const TTerv& Futas() const { return *FFutas; }
  double JatekSzam() const { return FFutas ? static_cast<double>(FFutas->JatekSzam()) : 0; }
  std::string CsvFejlec() const { return FFutas ? FFutas->CsvFejlec() : std::string(); }
  std::string Szoveg() const { return TervSzoveg(FTerv); }
  std::string ParancssorJs() const { return Parancssor(FTerv); }
  val Kombinaciok() const {
    val tomb = val::array();
    if (FFutas)
      for (const TKombinacio& k : FFutas->Kombinaciok())
        tomb.call<void>("push", Tomb(k));
    return tomb;
  }

  // Games `tol` to `tol + db - 1`: {sorok, adat}, cMezok figures a game.
  val Jatszik(double tol, int db) const {
    val sorok = val::array();
    std::vector<double> adat;
    adat.reserve(static_cast<std::size_t>(std::max(db, 0)) * cMezok);
    for (int i = 0; i < db; ++i) {
      const TEredmeny e =
          *FFutas->Jatek(static_cast<std::uint64_t>(tol) + static_cast<std::uint64_t>(i));
      sorok.call<void>("push", FFutas->CsvSor(e));
      const TStatisztika& s = e.statisztika;
      for (const double x :
           {static_cast<double>(e.kombinacio), e.vege ? 1.0 : 0.0, e.hiba.empty() ? 0.0 : 1.0,
            static_cast<double>(e.lepes), static_cast<double>(s.vinkorPenz),
            static_cast<double>(s.vendegPenz), static_cast<double>(s.ellenorLatogatas),
            static_cast<double>(s.buntetesPenz), static_cast<double>(s.jutalomPenz),
            static_cast<double>(s.kiszolgaltLiter), static_cast<double>(s.elmaradtRendeles)})
        adat.push_back(x);
    }
    val o = val::object();
    o.set("sorok", sorok);
    o.set("adat", Lebegok(adat));
    return o;
  }

private:
  TKiserletTerv FTerv;
  std::optional<TTerv> FFutas;
  std::string FHiba;
};

// The games back so far, by combination, for one outcome.
class TLapEloszlas {
public:
  TLapEloszlas(const TLapTerv& terv, const std::string& kimenet)
      : FTerv(terv.Terv()), FKombinaciok(terv.Futas().Kombinaciok()),
        FEloszlas(FKombinaciok.size(), KimenetNevrol(kimenet).value_or(TKimenet::Lepes)) {}

  // The figures of the games from `tol` on, as a worker packed them.
  void Hozzaad(double tol, const val& adatJs) {
    const std::vector<double> adat = Szamok(adatJs);
    const TKiserlet& k = FTerv.kiserlet;
    for (std::size_t i = 0; i + cMezok <= adat.size(); i += cMezok) {
      TEredmeny e;
      e.index = static_cast<std::uint64_t>(tol) + i / cMezok;
      e.kombinacio = static_cast<std::uint64_t>(adat[i]);
      e.mag = k.elsoMag + e.index % k.jatekSzam;
      e.vege = adat[i + 1] != 0;
      if (adat[i + 2] != 0)
        e.hiba = "-";
      e.lepes = static_cast<std::uint64_t>(adat[i + 3]);
      TStatisztika& s = e.statisztika;
      std::int64_t* osszegek[] = {&s.vinkorPenz,      &s.vendegPenz,  &s.ellenorLatogatas,
                                  &s.buntetesPenz,    &s.jutalomPenz, &s.kiszolgaltLiter,
                                  &s.elmaradtRendeles};
      for (std::size_t m = 0; m < std::size(osszegek); ++m)
        *osszegek[m] = static_cast<std::int64_t>(adat[i + 4 + m]);
      FEloszlas.Hozzaad(e);
    }
  }

  // {jatek, elutasitott, vegeArany, and, for games that started, min, q1,
  // median, q3, max, atlag, alsoBajusz, felsoBajusz; the outliers' values
  // and games as kilogoErtekek and kilogoJatekok}: arrays, as they can be many.
  val Doboz(int kombinacio) {
    const TDoboz& d = FEloszlas[static_cast<std::size_t>(kombinacio)].Doboz();
    val o = val::object();
    o.set("jatek", static_cast<double>(d.jatek));
    o.set("elutasitott", static_cast<double>(d.elutasitott));
    o.set("vegeArany", d.vegeArany ? val(*d.vegeArany) : val::null());
    const std::optional<TDobozAbra>& a = d.abra;
    for (const auto& [nev, ertek] : {std::pair{"min", &TDobozAbra::min},
                                     {"q1", &TDobozAbra::also},
                                     {"median", &TDobozAbra::median},
                                     {"q3", &TDobozAbra::felso},
                                     {"max", &TDobozAbra::max},
                                     {"atlag", &TDobozAbra::atlag},
                                     {"alsoBajusz", &TDobozAbra::bajuszAlso},
                                     {"felsoBajusz", &TDobozAbra::bajuszFelso}})
      o.set(nev, a ? val((*a).*ertek) : val::null());
    std::vector<double> ertekek, jatekok;
    for (const TPont& p : d.kiugrok) {
      ertekek.push_back(p.ertek);
      jatekok.push_back(static_cast<double>(p.index));
    }
    o.set("kilogoErtekek", Lebegok(ertekek));
    o.set("kilogoJatekok", Lebegok(jatekok));
    return o;
  }

  // The outcomes of the combination's games that started, by value: all,
  // or `db` of them at evenly spaced ranks, the first and the last among them.
  val Pontok(int kombinacio, int db) {
    const std::vector<TPont>& pontok = FEloszlas[static_cast<std::size_t>(kombinacio)].Pontok();
    const std::size_t n = std::min(pontok.size(), static_cast<std::size_t>(std::max(db, 2)));
    std::vector<double> ertekek;
    ertekek.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
      ertekek.push_back(pontok[n > 1 ? i * (pontok.size() - 1) / (n - 1) : 0].ertek);
    return Lebegok(ertekek);
  }

  std::string Tabla() const { return FEloszlas.Tabla(FTerv.kiserlet.valtozok, FKombinaciok); }

private:
  TKiserletTerv FTerv;
  std::vector<TKombinacio> FKombinaciok;
  TKiserletEloszlas FEloszlas;
};

std::string Haladas(double kesz, double osszes, double masodperc) {
  return HaladasSor(static_cast<std::uint64_t>(kesz), static_cast<std::uint64_t>(osszes),
                    masodperc);
}

} // namespace

EMSCRIPTEN_BINDINGS(vinkor_kiserlet) {
  using emscripten::function;
  function("kiserletKimenetek", &Kimenetek);
  function("kiserletTartomany", &Tartomany);
  function("kiserletTervFajlbol", &TervFajlbol);
  function("kiserletHaladas", &Haladas);
  emscripten::class_<TLapTerv>("KiserletTerv")
      .constructor<val>()
      .function("hiba", &TLapTerv::Hiba)
      .function("jatekSzam", &TLapTerv::JatekSzam)
      .function("csvFejlec", &TLapTerv::CsvFejlec)
      .function("kombinaciok", &TLapTerv::Kombinaciok)
      .function("szoveg", &TLapTerv::Szoveg)
      .function("parancssor", &TLapTerv::ParancssorJs)
      .function("jatszik", &TLapTerv::Jatszik);
  emscripten::class_<TLapEloszlas>("KiserletEloszlas")
      .constructor<const TLapTerv&, std::string>()
      .function("hozzaad", &TLapEloszlas::Hozzaad)
      .function("doboz", &TLapEloszlas::Doboz)
      .function("pontok", &TLapEloszlas::Pontok)
      .function("tabla", &TLapEloszlas::Tabla);
}
