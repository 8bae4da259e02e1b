#pragma once

// The picture of the world as one plain value, worked out from a game for
// every front-end that draws it: the four places, every person with where he
// is and how he is, the stock's fill, each person's lines of the last step,
// the step number and the last inspection. Where a figure stands (a guest's
// seat, the order of the figures) is decided here, once, so the desktop and
// the page draw the same scene for the same game. A painter only draws it; a
// click on a figure or a stock item comes back through Valaszt.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/control/Statisztika.h"

class TSzimulacio;

// The places, in the order of TJelenet::helyek: the wide world holds the
// guests who are not in the bar and the inspector between his visits.
enum class THelyFajta { Nagyvilag, Uzlet, Pince, Szakbolt };

enum class TAlakFajta { Vinkor, Vendeg, Ellenor };

// The inspector's mood as the picture colours it and draws his face.
enum class THangulatFajta { Hetkoznapi, Jo, Rossz };

// What a click opens: the info window a press on that row of the main
// window's lists opens (Tennivalok, Vendegek, Borok, Kellekek); a guest
// outside the bar by his roster position (Nevsor); the inspector's window.
enum class TJelenetCelFajta { Nincs, Tennivalok, Vendegek, Borok, Kellekek, Nevsor, Ellenor };

struct TJelenetCel {
  TJelenetCelFajta fajta = TJelenetCelFajta::Nincs;
  int index = -1;

  friend bool operator==(const TJelenetCel&, const TJelenetCel&) = default;
};

struct TJelenetHely {
  THelyFajta fajta = THelyFajta::Nagyvilag;
  std::string nev;
  bool nyitva = false;
  int ulesek = 0; // the bar's seats: one for every guest of the game
};

// A person. The fields from `tevekenyseg` on describe one kind each.
struct TAlak {
  TAlakFajta fajta = TAlakFajta::Vinkor;
  std::string nev;
  THelyFajta hely = THelyFajta::Nagyvilag;
  int ules = -1; // a guest's seat, his roster position; -1 for the others
  int penz = 0;
  std::string tevekenyseg; // the winemaker's activity as his pane writes it
  int hatra = 0;           // the steps it still takes
  std::string munka;       // the activity with the steps it still takes, as his note says it
  int rendelesek = 0;      // a guest's orders still waiting
  int alkohol = 0;         // 0..10
  bool reszeg = false;     // the inspector would count him drunk
  bool tavozik = false;    // he leaves the bar at his next turn
  std::string hangulat;    // the inspector's mood
  THangulatFajta hangulatFajta = THangulatFajta::Hetkoznapi;
  // What a guest's orders badge and alcohol gauge mean, for a tooltip or an
  // accessible description on them.
  std::string rendelesLeiras, alkoholLeiras;
  // His lines of the last step, each without its actor tag, a wrapped or
  // listed continuation joined to it and runs of blanks made one.
  std::vector<std::string> beszed;
  TJelenetCel cel;
};

// A bottle of the bar's counter, one of its supplies, a barrel of the cellar
// or a shelf of the supply shop.
struct TKeszletSzint {
  std::string nev, egyseg;
  int menny = 0;
  std::string mennyiseg; // with its unit, as the picture writes it: "12 l"
  double toltes = 0;     // 0..1 of a full stock
  bool hiany = false;    // the inspector would count it short
  TJelenetCel cel;
};

struct TJelenet {
  bool fut = false;         // without a game the scene holds only the step number
  std::int64_t lepes = 0;   // of the current or the last game
  std::string lepesFelirat; // "Lépés: N"
  std::vector<TJelenetHely> helyek;
  std::string tabla; // the bar's sign: open or closed
  // The winemaker, the roster's guests in roster order, the inspector.
  std::vector<TAlak> alakok;
  // The order the figures are drawn in: the guests first, then the winemaker
  // and the inspector, whom the step moves over those who sit.
  std::vector<std::size_t> sorrend;
  std::vector<TKeszletSzint> borok, kellekek; // the bar's, in its lists' order
  std::vector<TKeszletSzint> hordok;          // the cellar's wines
  std::vector<TKeszletSzint> bolt;            // the supply shop's stock
  std::optional<TEllenorzesKimenet> ellenorzes;
  std::string kimenet; // the last inspection's outcome as the picture says it
};

// The marks the picture's key explains, each with its text.
enum class TJel { Rendeles, Alkohol, Halvany, Tavozik, Hiany, Jokedvu, Hetkoznapi, Rosszkedvu };

struct TJelmagyarazat {
  TJel jel;
  const char* szoveg;
};

inline constexpr const char* cJelmagyarazatCim = "Jelmagyarázat";
inline constexpr TJelmagyarazat cJelmagyarazat[] = {
    {TJel::Rendeles, "rendelései, amelyek kiszolgálásra várnak"},
    {TJel::Alkohol, "alkoholszint: zöld, sárga, piros ha részeg"},
    {TJel::Halvany, "halvány alak: a vendég nincs a borozóban"},
    {TJel::Tavozik, "nyíl: a következő lépésben távozik"},
    {TJel::Hiany, "piros készlet: az ellenőr hiányt találna"},
    {TJel::Jokedvu, "az ellenőr jókedvű"},
    {TJel::Hetkoznapi, "az ellenőr hétköznapi kedvű"},
    {TJel::Rosszkedvu, "az ellenőr rosszkedvű"},
};

// What a full stock holds, for the fill: a bar's wine after three fetches,
// a supply after two purchases, the cellar what it refills to.
inline constexpr int cBorTele = 60;
inline constexpr int cKannaTele = 100;
inline constexpr int cKellekTele = 40;

// The name the scene gives the nowhere place.
inline constexpr const char* cNagyvilag = "A nagyvilág";

TJelenet JelenetKiszamol(const TSzimulacio& szimulacio);

// Opens what a click on `cel` opens, as a press on a list's row does;
// nothing where it names no object.
void Valaszt(TSzimulacio& szimulacio, const TJelenetCel& cel);
