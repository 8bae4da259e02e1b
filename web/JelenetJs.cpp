// The scene's values for the page: names instead of enums, doubles for the
// 64-bit counts.

#include "web/JelenetJs.h"

#include <cstddef>
#include <iterator>
#include <vector>

#include "web/JsTomb.h"

using emscripten::val;

namespace {

// The scene's names for JavaScript, by the enums' order.
constexpr const char* cHelyFajtak[] = {"nagyvilag", "uzlet", "pince", "szakbolt"};
constexpr const char* cAlakFajtak[] = {"vinkor", "vendeg", "ellenor"};
// Index 0 holds an empty name, so the kind whose value is 0 goes to the page as "" and CelFajta
// never maps a name back to it.
constexpr const char* cCelFajtak[] = {"",         "tennivalok", "vendegek", "borok",
                                      "kellekek", "nevsor",     "ellenor"};
constexpr const char* cEllenorzesFajtak[] = {"semmi", "buntetes", "jutalom"};
constexpr const char* cHangulatFajtak[] = {"hetkoznapi", "jo", "rossz"};
constexpr const char* cJelek[] = {"rendeles", "alkohol", "halvany",    "tavozik",
                                  "hiany",    "jokedvu", "hetkoznapi", "rosszkedvu"};

// Looks up an enum's name by its underlying value, so each table must list names in the enum's
// order and every value passed must be below the table's count N.
template <std::size_t N, class E> std::string Nev(const char* const (&nevek)[N], E ertek) {
  return nevek[static_cast<std::size_t>(ertek)];
}

// A clickable target as {fajta, index}; the page sends these two back through CelValaszt to pick
// the same target.
val Cel(const TJelenetCel& c) {
  val o = val::object();
  o.set("fajta", Nev(cCelFajtak, c.fajta));
  o.set("index", c.index);
  return o;
}

val Alak(const TAlak& a) {
  val o = val::object();
  o.set("fajta", Nev(cAlakFajtak, a.fajta));
  o.set("nev", a.nev);
  o.set("hely", Nev(cHelyFajtak, a.hely));
  o.set("ules", a.ules);
  o.set("penz", a.penz);
  o.set("tevekenyseg", a.tevekenyseg);
  o.set("hatra", a.hatra);
  o.set("munka", a.munka);
  o.set("rendelesek", a.rendelesek);
  o.set("alkohol", a.alkohol);
  o.set("reszeg", a.reszeg);
  o.set("tavozik", a.tavozik);
  o.set("hangulat", a.hangulat);
  o.set("hangulatFajta", Nev(cHangulatFajtak, a.hangulatFajta));
  o.set("rendelesLeiras", a.rendelesLeiras);
  o.set("alkoholLeiras", a.alkoholLeiras);
  // Tomb copies each speech line into a fresh JavaScript string array, so the page keeps no
  // reference into module memory.
  o.set("beszed", Tomb(a.beszed));
  o.set("cel", Cel(a.cel));
  return o;
}

// One object per stock level, in vector order; an empty vector gives an empty array, never null.
val Szintek(const std::vector<TKeszletSzint>& szintek) {
  val tomb = val::array();
  for (const TKeszletSzint& k : szintek) {
    val o = val::object();
    o.set("nev", k.nev);
    o.set("egyseg", k.egyseg);
    o.set("menny", k.menny);
    o.set("mennyiseg", k.mennyiseg);
    o.set("toltes", k.toltes);
    o.set("hiany", k.hiany);
    o.set("cel", Cel(k.cel));
    tomb.call<void>("push", o);
  }
  return tomb;
}

// The picture's key: its title and each mark with its text.
val Jelmagyarazat() {
  // The legend is built from the constant table cJelmagyarazat, so every scene carries the same
  // legend.
  val sorok = val::array();
  for (const TJelmagyarazat& j : cJelmagyarazat) {
    val sor = val::object();
    sor.set("jel", Nev(cJelek, j.jel));
    sor.set("szoveg", std::string(j.szoveg));
    sorok.call<void>("push", sor);
  }
  val o = val::object();
  o.set("cim", std::string(cJelmagyarazatCim));
  o.set("sorok", sorok);
  return o;
}

} // namespace

// The picture of the world (web/API.md).
val JelenetJs(const TJelenet& s) {
  val o = val::object();
  o.set("fut", s.fut);
  // JavaScript numbers are doubles, so step counts stay exact only up to 2^53; a larger count is
  // rounded to the nearest representable value.
  o.set("lepes", static_cast<double>(s.lepes));
  o.set("lepesFelirat", s.lepesFelirat);
  val helyek = val::array();
  for (const TJelenetHely& h : s.helyek) {
    val hely = val::object();
    hely.set("fajta", Nev(cHelyFajtak, h.fajta));
    hely.set("nev", h.nev);
    hely.set("nyitva", h.nyitva);
    hely.set("ulesek", h.ulesek);
    helyek.call<void>("push", hely);
  }
  o.set("helyek", helyek);
  o.set("tabla", s.tabla);
  val alakok = val::array();
  for (const TAlak& a : s.alakok)
    alakok.call<void>("push", Alak(a));
  o.set("alakok", alakok);
  val sorrend = val::array();
  // Indexes into alakok, converted to double like the other 64-bit counts.
  for (const std::size_t i : s.sorrend)
    sorrend.call<void>("push", static_cast<double>(i));
  o.set("sorrend", sorrend);
  o.set("borok", Szintek(s.borok));
  o.set("kellekek", Szintek(s.kellekek));
  o.set("hordok", Szintek(s.hordok));
  o.set("bolt", Szintek(s.bolt));
  // Without an inspection the page gets null rather than an object, so it can test the field
  // directly.
  val ellenorzes = val::null();
  if (s.ellenorzes) {
    ellenorzes = val::object();
    ellenorzes.set("fajta", Nev(cEllenorzesFajtak, s.ellenorzes->fajta));
    ellenorzes.set("osszeg", static_cast<double>(s.ellenorzes->osszeg));
    ellenorzes.set("lepes", static_cast<double>(s.ellenorzes->lepes));
  }
  o.set("ellenorzes", ellenorzes);
  o.set("kimenet", s.kimenet);
  o.set("jelmagyarazat", Jelmagyarazat());
  return o;
}

std::optional<TJelenetCelFajta> CelFajta(const std::string& nev) {
  // Starts at 1 to skip the empty name; for example "borok" matches at i = 3 and returns the kind
  // whose value is 3, while an unknown or empty name gives nullopt.
  for (std::size_t i = 1; i < std::size(cCelFajtak); ++i)
    if (nev == cCelFajtak[i])
      return static_cast<TJelenetCelFajta>(i);
  return std::nullopt;
}
