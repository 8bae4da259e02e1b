// The picture of the world: where everybody is, the stock's fill, each
// person's lines of the last step, the clicks, and the same world as the
// runner's state file shows it.

#include "core/scene/Jelenet.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/control/Kepernyo.h"
#include "core/control/Szimulacio.h"
#include "core/model/Arlista.h"
#include "core/model/Random.h"
#include "core/model/Vilag.h"
#include "core/save/Mentes.h"
#include "core/save/MentesFormatum.h"
#include "core/settings/Beallitasok.h"
#include "tests/core/control/TesztJatek.h"

namespace {

using nlohmann::json;

const TAlak& Alak(const TJelenet& j, const std::string& nev) {
  for (const TAlak& a : j.alakok)
    if (a.nev == nev)
      return a;
  throw std::runtime_error("no figure named " + nev);
}

// Three guests: the first in the bar with two orders and drunk, the second
// outside, the third in the bar leaving; the winemaker serving, the
// inspector in the bar.
struct THarmas {
  THarmas() {
    j.beallitasok.Set("ebVSzam", "3");
    j.beallitasok.Set("cbEHangulat", "Rosszkedvű");
    j.Indit();
    TVilag& v = j.Vilag();
    for (std::size_t i : {0u, 2u})
      j.Vendeg(i).Megy(*v.gUzlet);
    j.Vendeg(0).SetAllapot(2);
    j.Vendeg(0).SetAlkohol(8);
    j.Vendeg(2).SetAllapot(0);
    j.Vendeg(1).SetAlkohol(7);
    v.gVinkor->SetTevekenyseg(tvKiszolgal);
    v.gVinkor->NovelHatra(3);
    v.gEllenor->Megy(*v.gUzlet);
  }
  TJatek j{Inditas()};
};

// A started game of a seed's draws with the settings given.
struct TMagosJatek {
  TMagosJatek(std::uint64_t mag,
              std::initializer_list<std::pair<const char*, const char*>> beallitasok)
      : random(mag) {
    TBeallitasTar b;
    for (const auto& [nev, ertek] : beallitasok)
      b.Beallit(nev, ertek);
    sz.SetBeallitasok(b);
    sz.Elindit();
  }
  TGeneratorRandom random;
  TKepernyo a;
  TSzimulacio sz{random, a};
};

} // namespace

TEST(Jelenet, ShowsAHandBuiltWorld) {
  THarmas h;
  const TJelenet s = h.j.olvaso.Jelenet();
  ASSERT_TRUE(s.fut);
  EXPECT_EQ(s.lepes, 0);
  ASSERT_EQ(s.helyek.size(), 4u);
  EXPECT_EQ(s.helyek[0].nev, "A nagyvilág");
  EXPECT_EQ(s.helyek[1].fajta, THelyFajta::Uzlet);
  EXPECT_EQ(s.helyek[1].nev, "Zelmár Borozója");
  EXPECT_TRUE(s.helyek[1].nyitva);
  EXPECT_EQ(s.helyek[1].ulesek, 3);
  EXPECT_EQ(s.helyek[2].nev, "Zelmár Pincéje");
  EXPECT_EQ(s.helyek[3].nev, "Vinkorbolt");

  ASSERT_EQ(s.alakok.size(), 5u);
  const TAlak& vinkor = s.alakok.front();
  EXPECT_EQ(vinkor.fajta, TAlakFajta::Vinkor);
  EXPECT_EQ(vinkor.nev, "Borivó Zelmár");
  EXPECT_EQ(vinkor.hely, THelyFajta::Uzlet);
  EXPECT_EQ(vinkor.tevekenyseg, "Kiszolgál...");
  EXPECT_EQ(vinkor.hatra, 3);
  EXPECT_EQ(vinkor.penz, 40000);
  EXPECT_EQ(vinkor.cel, (TJelenetCel{TJelenetCelFajta::Tennivalok, 0}));

  const TAlak& elso = s.alakok[1];
  EXPECT_EQ(elso.nev, "borszakértô");
  EXPECT_EQ(elso.hely, THelyFajta::Uzlet);
  EXPECT_EQ(elso.ules, 0);
  EXPECT_EQ(elso.rendelesek, 2);
  EXPECT_EQ(elso.alkohol, 8);
  EXPECT_TRUE(elso.reszeg);
  EXPECT_FALSE(elso.tavozik);
  EXPECT_EQ(elso.cel, (TJelenetCel{TJelenetCelFajta::Vendegek, 0}));
  const TAlak& kint = s.alakok[2];
  EXPECT_EQ(kint.hely, THelyFajta::Nagyvilag);
  EXPECT_EQ(kint.ules, -1);
  EXPECT_FALSE(kint.reszeg);
  EXPECT_EQ(kint.cel, (TJelenetCel{TJelenetCelFajta::Nevsor, 1}));
  const TAlak& megy = s.alakok[3];
  EXPECT_EQ(megy.ules, 2);
  EXPECT_EQ(megy.rendelesek, 0);
  EXPECT_TRUE(megy.tavozik);
  EXPECT_EQ(megy.cel, (TJelenetCel{TJelenetCelFajta::Vendegek, 1}));

  const TAlak& ellenor = s.alakok.back();
  EXPECT_EQ(ellenor.fajta, TAlakFajta::Ellenor);
  EXPECT_EQ(ellenor.hely, THelyFajta::Uzlet);
  EXPECT_EQ(ellenor.hangulat, "Rosszkedvű");
  EXPECT_EQ(ellenor.cel, (TJelenetCel{TJelenetCelFajta::Ellenor, 0}));

  // Start's greeting is the winemaker's; nobody else has spoken.
  EXPECT_EQ(vinkor.beszed,
            (std::vector<std::string>{"Üdvözlöm! Borivó Zelmár vagyok, az Ön vinkorja...",
                                      "Lássunk hát munkához!"}));
  for (std::size_t i = 1; i < s.alakok.size(); ++i)
    EXPECT_TRUE(s.alakok[i].beszed.empty()) << s.alakok[i].nev;
  EXPECT_FALSE(s.ellenorzes);
  EXPECT_EQ(s.kimenet, "");
}

// What both painters write, worked out once: the step, the sign, the
// winemaker's work, what a guest's marks mean, the mood's kind, the amounts
// and the figures' order.
TEST(Jelenet, TheTextsAndTheOrderArePicturesOwn) {
  THarmas h;
  h.j.Vilag().gUzlet->SetNyitva(false);
  const TJelenet s = h.j.olvaso.Jelenet();
  EXPECT_EQ(s.lepesFelirat, "Lépés: 0");
  EXPECT_EQ(s.tabla, "Zárva");
  EXPECT_EQ(s.alakok.front().munka, "Kiszolgál... még 3 lépésig");
  EXPECT_EQ(s.alakok[1].rendelesLeiras, "2 rendelés vár");
  EXPECT_EQ(s.alakok[1].alkoholLeiras, "Alkoholszint: 8/10, részeg");
  EXPECT_EQ(s.alakok[2].alkoholLeiras, "Alkoholszint: 7/10");
  EXPECT_EQ(s.alakok[2].rendelesLeiras, "");
  EXPECT_EQ(s.alakok.back().hangulatFajta, THangulatFajta::Rossz);
  EXPECT_EQ(s.sorrend, (std::vector<std::size_t>{1, 2, 3, 0, 4}));
  EXPECT_EQ(s.borok[0].mennyiseg, "0 l");
  EXPECT_EQ(s.kellekek[1].mennyiseg, "0 kg");
  ASSERT_EQ(s.bolt.size(), 4u);
  EXPECT_EQ(s.bolt[0].nev, "Kanna");
  EXPECT_EQ(s.bolt[0].mennyiseg, "9999 db");
  EXPECT_DOUBLE_EQ(s.bolt[0].toltes, 1.0);

  h.j.Vilag().gEllenor->SetHangulat(cJokedvu);
  EXPECT_EQ(h.j.olvaso.Jelenet().alakok.back().hangulatFajta, THangulatFajta::Jo);
}

// A bottle, a supply or a barrel is full at its stock's full amount, and
// short where the inspector would say so.
TEST(Jelenet, TheFillsFollowTheStock) {
  struct TEset {
    const char* nev;
    int menny;
    double toltes;
    bool hiany;
  };
  const TEset esetek[] = {
      {"Merlot", 0, 0.0, true},   {"Merlot", 2, 2.0 / 60, true}, {"Aszú", 3, 3.0 / 60, false},
      {"Aszú", 30, 0.5, false},   {"Bikavér", 60, 1.0, false},   {"Bikavér", 75, 1.0, false},
      {"Kanna", 50, 0.5, false},  {"Kanna", 100, 1.0, false},    {"Sajt", 10, 0.25, false},
      {"Terítô", 41, 1.0, false}, {"Pohár", 2, 2.0 / 40, true},
  };
  for (const TEset& e : esetek) {
    THarmas h;
    TVilag& v = h.j.Vilag();
    TUzlet& uzlet = *v.gUzlet;
    const bool bor = uzlet.KeresBor(e.nev) != nullptr;
    (bor ? uzlet.KeresBor(e.nev) : uzlet.KeresKellek(e.nev))->SetMenny(e.menny);
    v.gPince->KeresBor("Merlot")->SetMenny(4999);
    const TJelenet s = h.j.olvaso.Jelenet();
    const std::vector<TKeszletSzint>& lista = bor ? s.borok : s.kellekek;
    ASSERT_EQ(lista.size(), bor ? 6u : 4u);
    const auto it = std::find_if(lista.begin(), lista.end(),
                                 [&](const TKeszletSzint& k) { return k.nev == e.nev; });
    ASSERT_NE(it, lista.end()) << e.nev;
    EXPECT_EQ(it->menny, e.menny) << e.nev;
    EXPECT_DOUBLE_EQ(it->toltes, e.toltes) << e.nev << " " << e.menny;
    EXPECT_EQ(it->hiany, e.hiany) << e.nev << " " << e.menny;
    EXPECT_EQ(it->cel, (TJelenetCel{bor ? TJelenetCelFajta::Borok : TJelenetCelFajta::Kellekek,
                                    static_cast<int>(it - lista.begin())}));
  }
  THarmas h;
  h.j.Vilag().gPince->KeresBor("Aszú")->SetMenny(4999);
  const TJelenet s = h.j.olvaso.Jelenet();
  ASSERT_EQ(s.hordok.size(), 6u);
  for (const TKeszletSzint& hordo : s.hordok) {
    const bool aszu = hordo.nev == "Aszú";
    EXPECT_EQ(hordo.menny, aszu ? 4999 : cKeszlet) << hordo.nev;
    EXPECT_DOUBLE_EQ(hordo.toltes, aszu ? 4999.0 / cKeszlet : 1.0) << hordo.nev;
    EXPECT_EQ(hordo.cel.fajta, TJelenetCelFajta::Nincs);
  }
}

// Each person's lines of the step just played, without their tags: a line
// the log broke goes on whole, an order's items go with it, blanks made one.
TEST(Jelenet, SpeechIsTheLastStepsLinesOfEachSpeaker) {
  // A guest walks in and orders 5 liters of Aszú; in the next step the
  // winemaker refuses a drunk guest's order, and the guest leaves.
  TJatek j(Inditas({99, 0, 0, 3, 4, 99, 99, 99, 99, 99, 99, 99, 99}));
  j.beallitasok.Set("ebVSzam", "2");
  j.Indit();
  TVilag& v = j.Vilag();
  TVendeg& reszeg = j.Vendeg(1);
  reszeg.Megy(*v.gUzlet);
  reszeg.SetAlkohol(9);
  reszeg.SetAllapot(1);
  auto rendeles = std::make_unique<TKiszolgal>(1);
  rendeles->AddRendeles("Merlot", "liter", 1, 330);
  rendeles->SetVendeg(&reszeg);
  v.gVinkor->AddTennivalo(std::move(rendeles));
  ASSERT_EQ(j.Lep().size(), 4u);
  TJelenet s = j.olvaso.Jelenet();
  EXPECT_EQ(s.lepes, 1);
  EXPECT_EQ(Alak(s, "Borivó Zelmár").beszed,
            std::vector<std::string>{"Egy borszakértô lépett a borozóba."});
  EXPECT_EQ(Alak(s, "borszakértô").beszed,
            std::vector<std::string>{
                "Nagyon finomak a borai! A következôkbôl rendelnék: 1. Aszúból 5 litert."});
  EXPECT_TRUE(Alak(s, "vendégmunkás").beszed.empty());

  v.gVinkor->SetTevekenyseg(tvKiszolgal);
  v.gVinkor->NovelHatra(1);
  ASSERT_EQ(j.Lep().size(), 4u);
  ASSERT_EQ(j.olvaso.MaradtDobas(), 0u);
  s = j.olvaso.Jelenet();
  EXPECT_EQ(s.lepes, 2);
  EXPECT_EQ(Alak(s, "Borivó Zelmár").beszed,
            (std::vector<std::string>{"Részegeket nem szolgálunk ki! Ha pedig nem vagy részeg, "
                                      "legyen elég pénzed! Nnna kifelé! :o)",
                                      "A vendégmunkás távozik az üzletbôl."}));
  EXPECT_TRUE(Alak(s, "borszakértô").beszed.empty());
}

namespace {

// A game resumed with the log given, its guests "borszakértô" and
// "borszakértô úr".
struct TFolytatott {
  explicit TFolytatott(const std::deque<std::string>& naplo) {
    TBeallitasTar beallitasok;
    beallitasok.Beallit("ebVSzam", "1");
    beallitasok.Beallit("rbOsszes", "1");
    sz.SetBeallitasok(beallitasok);
    sz.Elindit();
    TMentettJatek jatek = MentesOlvas(MentesSzoveg(sz, random.GetAllapot()));
    sz.Leallit();
    jatek.naplo = naplo;
    jatek.vilag->gVendegek.push_back(
        std::make_unique<TVendeg>("borszakértô úr", *jatek.vilag->gSeholsem));
    TMentes(sz, random).Folytat(std::move(jatek));
  }

  TGeneratorRandom random{1};
  TKepernyo a;
  TSzimulacio sz{random, a};
};

} // namespace

// A step that writes more lines than a page of the log keeps still speaks
// them all: the speech is the same whatever the log keeps.
TEST(Jelenet, SpeechOutlivesTheKeptLog) {
  const auto jatek = [](const char* mod) {
    return TMagosJatek(2872593, {{"ebUNev", "ÜUXÚbKEUBGrYqSlDGW"},
                                 {"ebIborthoz", "2"},
                                 {"ebVPenz", "00959"},
                                 {"ebBPenz", "00838"},
                                 {"ebIleltar", "5"},
                                 {"ebVSzam", "5"},
                                 {"ebIvasarol", "3"},
                                 {mod, "1"}});
  };
  TMagosJatek oldalJatek = jatek("rbOldal"), szazJatek = jatek("rbSzaz");
  TSzimulacio &oldal = oldalJatek.sz, &szaz = szazJatek.sz;
  bool hosszu = false;
  for (int lepes = 1; lepes <= 190 && oldal.Fut(); ++lepes) {
    oldal.Leptet();
    szaz.Leptet();
    const TJelenet o = JelenetKiszamol(oldal), t = JelenetKiszamol(szaz);
    ASSERT_EQ(o.alakok.size(), t.alakok.size());
    for (std::size_t i = 0; i < o.alakok.size(); ++i)
      ASSERT_EQ(o.alakok[i].beszed, t.alakok[i].beszed)
          << "step " << lepes << ", " << o.alakok[i].nev;
    hosszu = hosszu || !oldal.Naplo().Elejtett().empty();
    if (lepes == 186) {
      const std::vector<std::string>& vinkor = o.alakok.front().beszed;
      EXPECT_TRUE(std::any_of(vinkor.begin(), vinkor.end(), [](const std::string& sor) {
        return sor.starts_with("Hoztam egy nagy adag bort");
      }));
    }
  }
  EXPECT_TRUE(hosszu);
}

// Logs a game could be resumed with: every tag, lines of persons the game
// does not have, a log without a step's one-blank line.
TEST(Jelenet, SpeechByActorTag) {
  struct TEset {
    const char* mi;
    std::deque<std::string> naplo;
    std::vector<std::string> vinkor, vendeg, ellenor; // vendeg: "borszakértô"
  };
  const TEset esetek[] = {
      {"only after the last one-blank line",
       {"-B- >> régi", " ", "-B- >> új", "-E- >> Jónapot!", "-V- >> [borszakértô] >> Egészség!"},
       {"új"},
       {"Egészség!"},
       {"Jónapot!"}},
      {"error tags, and two lines of one person",
       {" ", "-B-ERROR >> baj", "-V-ERROR >> [borszakértô] >> hiba", "-E-ERROR >> préri",
        "-B- >> még egy"},
       {"baj", "még egy"},
       {"hiba"},
       {"préri"}},
      {"a guest the game does not have, and what follows him",
       {" ", "-V- >> [idegen] >> ki vagyok?", "   folytatás", "-V- >> [borszakértô]>> rossz tag"},
       {},
       {},
       {}},
      {"no one-blank line: every line, a continuation with nobody before it dropped",
       {"félbe maradt", "-B- >> egy  két   három ", "  négy"},
       {"egy két három négy"},
       {},
       {}},
      {"a name that begins another's",
       {" ", "-V- >> [borszakértô] >> én", "-V- >> [borszakértô úr] >> nem én"},
       {},
       {"én"},
       {}},
  };
  for (const TEset& e : esetek) {
    TFolytatott f(e.naplo);
    const TJelenet s = JelenetKiszamol(f.sz);
    EXPECT_EQ(Alak(s, "Borivó Zelmár").beszed, e.vinkor) << e.mi;
    EXPECT_EQ(Alak(s, "borszakértô").beszed, e.vendeg) << e.mi;
    EXPECT_EQ(Alak(s, "Áentéesz Miska").beszed, e.ellenor) << e.mi;
  }
  TFolytatott f({" ", "-V- >> [borszakértô úr] >> nem én"});
  EXPECT_EQ(Alak(JelenetKiszamol(f.sz), "borszakértô úr").beszed,
            std::vector<std::string>{"nem én"});
}

// A loaded game starts without the inspection of the game played before it.
TEST(Jelenet, ALoadForgetsThePreviousInspection) {
  TMagosJatek j(21, {{"ebVSzam", "6"}});
  TSzimulacio& sz = j.sz;
  const std::string mentes = MentesSzoveg(sz, j.random.GetAllapot());
  while (sz.Fut() && !sz.UtolsoEllenorzes())
    sz.Leptet();
  ASSERT_FALSE(JelenetKiszamol(sz).kimenet.empty());
  sz.Leallit();
  TMentes(sz, j.random).Folytat(MentesOlvas(mentes));
  const TJelenet s = JelenetKiszamol(sz);
  EXPECT_EQ(s.lepes, 0);
  EXPECT_FALSE(s.ellenorzes);
  EXPECT_EQ(s.kimenet, "");
}

// A click opens what a press on the object's row opens; a guest outside
// opens the guest window on him, the winemaker his first task, the
// inspector his window while he is in the bar; a barrel nothing.
TEST(Jelenet, AClickOpensTheWindowOfItsObject) {
  THarmas h;
  TMunkamenet& menet = h.j.menet;
  const TOlvaso& o = h.j.olvaso;
  const TJelenet s = o.Jelenet();

  menet.JelenetValaszt(Alak(s, "szegedi tanár").cel);
  EXPECT_TRUE(o.Latszik(TInfo::Vendeg));
  EXPECT_EQ(o.VendegAblak().nev, "szegedi tanár");
  const TVendegKep kint = o.VendegAblak();
  menet.JelenetValaszt(Alak(s, "vendégmunkás").cel);
  EXPECT_EQ(o.VendegAblak().nev, "vendégmunkás");
  EXPECT_EQ(o.VendegAblak().allapot, "Dolgát intézi vhol a nagyvilágban...");
  menet.VendegValaszt(1);
  EXPECT_EQ(o.VendegAblak(), kint);

  menet.JelenetValaszt(s.borok[4].cel);
  EXPECT_TRUE(o.Latszik(TInfo::Dolog));
  EXPECT_EQ(o.DologAblak().nev, "Olaszrizling");
  menet.JelenetValaszt(s.kellekek[3].cel);
  EXPECT_EQ(o.DologAblak().nev, "Terítô");

  menet.JelenetValaszt(s.alakok.front().cel);
  EXPECT_TRUE(o.Latszik(TInfo::Tennivalo));
  EXPECT_EQ(o.TennivaloAblak().nev, h.j.Vilag().gVinkor->GetTennivalo(0).GetNev());

  menet.InfoBezar("ellenor");
  menet.JelenetValaszt(s.alakok.back().cel);
  EXPECT_TRUE(o.Latszik(TInfo::Ellenor));
  menet.InfoBezar("ellenor");
  h.j.Vilag().gEllenor->Megy(*h.j.Vilag().gSeholsem);
  menet.JelenetValaszt(o.Jelenet().alakok.back().cel);
  menet.JelenetValaszt({TJelenetCelFajta::Ellenor, 0});
  EXPECT_FALSE(o.Latszik(TInfo::Ellenor));

  menet.InfoBezar("dolog");
  menet.JelenetValaszt(s.hordok[0].cel);
  EXPECT_FALSE(o.Latszik(TInfo::Dolog));
  // A scene's click after its game has ended opens nothing.
  menet.Leallit();
  menet.JelenetValaszt(s.borok[0].cel);
  menet.JelenetValaszt(Alak(s, "vendégmunkás").cel);
  EXPECT_FALSE(o.Latszik(TInfo::Dolog) || o.Latszik(TInfo::Vendeg));
}

namespace {

std::string HelyNev(const TJelenet& s, THelyFajta hely) {
  return hely == THelyFajta::Nagyvilag ? "Seholsem" : s.helyek[static_cast<std::size_t>(hely)].nev;
}

void Keszlet(const std::vector<TKeszletSzint>& szintek, const json& tetelek) {
  ASSERT_EQ(szintek.size(), tetelek.size());
  for (std::size_t i = 0; i < szintek.size(); ++i) {
    EXPECT_EQ(szintek[i].nev, tetelek[i]["nev"]);
    EXPECT_EQ(szintek[i].menny, tetelek[i]["menny"]);
  }
}

// What the scene and the state file both show of a game.
void Egyezik(const TJelenet& s, const json& a) {
  ASSERT_EQ(s.fut, a["fut"]);
  if (!s.fut)
    return;
  EXPECT_EQ(s.lepes, a["lepes"]);
  EXPECT_EQ(s.helyek[1].nev, a["uzlet"]["nev"]);
  EXPECT_EQ(s.helyek[1].nyitva, a["uzlet"]["nyitva"]);
  EXPECT_EQ(s.helyek[1].ulesek, static_cast<int>(a["vendegek"].size()));
  ASSERT_EQ(s.alakok.size(), a["vendegek"].size() + 2);
  const TAlak& vinkor = s.alakok.front();
  EXPECT_EQ(vinkor.nev, a["vinkor"]["nev"]);
  EXPECT_EQ(HelyNev(s, vinkor.hely), a["vinkor"]["hely"]);
  EXPECT_EQ(vinkor.penz, a["vinkor"]["penz"]);
  EXPECT_EQ(vinkor.hatra, a["vinkor"]["hatra"]);
  EXPECT_EQ(vinkor.tevekenyseg, TevekenysegSzoveg(a["vinkor"]["tevekenyseg"].get<int>()));
  json bent = json::array();
  for (std::size_t i = 0; i < a["vendegek"].size(); ++i) {
    const json& v = a["vendegek"][i];
    const TAlak& alak = s.alakok[i + 1];
    const bool uzletben = alak.hely == THelyFajta::Uzlet;
    EXPECT_EQ(alak.nev, v["nev"]);
    EXPECT_EQ(HelyNev(s, alak.hely), v["hely"]);
    EXPECT_EQ(alak.penz, v["penz"]);
    EXPECT_EQ(alak.alkohol, v["alkohol"]);
    EXPECT_EQ(alak.ules, uzletben ? static_cast<int>(i) : -1);
    EXPECT_EQ(alak.rendelesek, uzletben ? std::max(v["allapot"].get<int>(), 0) : 0);
    EXPECT_EQ(alak.tavozik, uzletben && (v["allapot"] == 0 || v["allapot"] == 6));
    if (uzletben) {
      EXPECT_EQ(alak.cel.fajta, TJelenetCelFajta::Vendegek);
      EXPECT_EQ(a["uzlet"]["vendegek"].at(static_cast<std::size_t>(alak.cel.index)), v["nev"]);
      bent.push_back(v["nev"]);
    }
  }
  EXPECT_EQ(bent.size(), a["uzlet"]["vendegek"].size());
  const TAlak& ellenor = s.alakok.back();
  EXPECT_EQ(ellenor.nev, a["ellenor"]["nev"]);
  EXPECT_EQ(HelyNev(s, ellenor.hely), a["ellenor"]["hely"]);
  EXPECT_EQ(ellenor.hangulat, a["ellenor"]["hangulat"]);
  EXPECT_EQ(ellenor.hely == THelyFajta::Uzlet, a["uzlet"]["ellenorBent"]);
  Keszlet(s.borok, a["uzlet"]["borok"]);
  Keszlet(s.kellekek, a["uzlet"]["kellekek"]);
  Keszlet(s.hordok, a["pince"]["borok"]);
  Keszlet(s.bolt, a["szakbolt"]["kellekek"]);
}

} // namespace

// The scene of a seeded game against the state file vinkor-sim writes for
// the same seed and settings, at several steps.
TEST(Jelenet, MatchesTheStateTheRunnerWrites) {
  const std::string ut =
      ::testing::TempDir() + "vinkor-jelenet-" + std::to_string(::getpid()) + ".json";
  TMagosJatek j(21, {{"ebVSzam", "6"}});
  TSzimulacio& sz = j.sz;
  sz.SetNezetlen(true);
  int lejatszott = 0;
  int ellenorzesek = 0;
  for (const int lepesek : {0, 1, 60, 700, 3000}) {
    for (; lejatszott < lepesek && sz.Fut(); ++lejatszott) {
      sz.Leptet();
      ellenorzesek += sz.UtolsoEllenorzes() && sz.UtolsoEllenorzes()->lepes == sz.LepesSzam();
    }
    const std::string parancs = std::string(VINKOR_SIM) + " --seed 21 --set ebVSzam=6 --steps " +
                                std::to_string(lepesek) + " --state '" + ut + "' > /dev/null";
    ASSERT_EQ(std::system(parancs.c_str()), 0);
    std::ifstream be(ut);
    SCOPED_TRACE(lepesek);
    Egyezik(JelenetKiszamol(sz), json::parse(be));
  }
  std::remove(ut.c_str());
  EXPECT_TRUE(sz.Fut());
  // The scene's inspections are the game's.
  EXPECT_GT(ellenorzesek, 0);
  EXPECT_EQ(ellenorzesek, sz.Statisztika().ellenorzes);
}

// Without a game the scene holds only the last game's step number.
TEST(Jelenet, IdleShowsOnlyTheStepNumber) {
  TJatek j(Inditas({99, 99, 99}));
  EXPECT_FALSE(j.olvaso.Jelenet().fut);
  j.beallitasok.Set("ebVSzam", "0");
  j.Indit();
  j.Lep();
  j.menet.Leallit();
  const TJelenet s = j.olvaso.Jelenet();
  EXPECT_FALSE(s.fut);
  EXPECT_EQ(s.lepes, 1);
  EXPECT_TRUE(s.helyek.empty() && s.alakok.empty() && s.borok.empty() && s.hordok.empty());
}
