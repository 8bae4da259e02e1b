// The plan as a value: its file round-trips and bad files are refused with
// the reason, its command line, its ranges and its checks.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/experiment/KiserletTerv.h"

namespace fs = std::filesystem;

namespace {

// A plan with a name holding an apostrophe and a space, two varied settings and VinkorPenz output,
// used as the known-good value throughout.
TKiserletTerv Terv() {
  TKiserletTerv t;
  t.kiserlet.beallitasok = {{"ebBNev", "O'Brien Zelmár"}, {"rbSzaz", "1"}};
  t.kiserlet.valtozok = {{"ebVSzam", {"2", "4", "6"}}, {"cbEHangulat", {"Jókedvű", "Rosszkedvű"}}};
  t.kiserlet.jatekSzam = 25;
  t.kiserlet.elsoMag = 7;
  t.kiserlet.maxLepes = 5000;
  t.kimenet = TKimenet::VinkorPenz;
  return t;
}

} // namespace

TEST(KiserletTerv, TheFileRoundTripsThroughDisk) {
  // The process id in the name keeps parallel test processes from sharing the file.
  const fs::path fajl =
      fs::path(testing::TempDir()) / ("vinkor-terv-" + std::to_string(getpid()) + ".json");
  std::string hiba;
  // Every output kind must survive save and load unchanged.
  for (TKimenet kimenet : {TKimenet::Lepes, TKimenet::VegetErt, TKimenet::VinkorPenz}) {
    TKiserletTerv terv = Terv();
    terv.kimenet = kimenet;
    ASSERT_TRUE(TervMent(fajl, terv, hiba)) << hiba;
    TKiserletTerv vissza;
    ASSERT_TRUE(TervBetolt(fajl, vissza, hiba)) << hiba;
    EXPECT_EQ(vissza, terv);
  }
  TKiserletTerv ures;
  // A default plan also round-trips through text alone, without a file.
  ASSERT_TRUE(TervSzovegbol(TervSzoveg(TKiserletTerv{}), ures, hiba)) << hiba;
  EXPECT_EQ(ures, TKiserletTerv{});
  // The file is removed so the next load meets a missing file.
  fs::remove(fajl);

  TKiserletTerv terv = Terv();
  EXPECT_FALSE(TervBetolt(fajl, terv, hiba));
  EXPECT_EQ(hiba, "Nem olvasható: '" + fajl.string() + "'.");
  // A failed load leaves the target plan untouched.
  EXPECT_EQ(terv, Terv());
}

TEST(KiserletTerv, BadFilesAreRefusedWithTheReason) {
  std::string jo = TervSzoveg(Terv());
  // csere replaces the first occurrence of mit in the valid text; mit must occur, since find
  // returning npos would make replace throw std::out_of_range.
  const auto csere = [&](const std::string& mit, const std::string& mire) {
    std::string s = jo;
    s.replace(s.find(mit), mit.size(), mire);
    return s;
  };
  struct TEset {
    std::string szoveg;
    std::string hiba;
  };
  // Each row changes one thing in a valid text. In the last, 18446744073709551600 plus 25 games
  // passes the 64-bit maximum of 18446744073709551615.
  const TEset esetek[] = {
      {"", "Nem Vinkor-kísérletterv: nem JSON-szöveg."},
      {jo.substr(0, jo.size() / 2), "Nem Vinkor-kísérletterv: nem JSON-szöveg."},
      {"[1, 2]", "Nem Vinkor-kísérletterv: nincs benne a formátumneve."},
      {csere("vinkor-kiserlet", "vinkor-mentes"),
       "Nem Vinkor-kísérletterv: nincs benne a formátumneve."},
      {csere("\"verzio\": 1", "\"verzio\": 2"),
       "A kísérletterv 2. változatú; ez a program a(z) 1. változatig olvas."},
      {csere("\"verzio\": 1", "\"verzio\": \"1\""),
       "Sérült kísérletterv: a változata nem pozitív egész szám."},
      {csere("\"jatekok\": 25", "\"jatekok\": -25"),
       "Sérült kísérletterv: a(z) 'jatekok' mező hiányzik vagy nem nemnegatív egész szám."},
      {csere("\"max_lepes\"", "\"maxLepes\""),
       "Sérült kísérletterv: a(z) 'max_lepes' mező hiányzik vagy nem nemnegatív egész szám."},
      {csere("\"Jókedvű\"", "5"), "Sérült kísérletterv: a(z) cbEHangulat egyik értéke nem szöveg."},
      {csere("\"vinkor_penz\"", "\"penz\""), "Sérült kísérletterv: ismeretlen kimenet: 'penz'."},
      {csere("\"jatekok\": 25", "\"jatekok\": 0"), "A játékok száma kombinációnként legalább 1."},
      {csere("rbSzaz", "rbSok"), "Ismeretlen beállítás: 'rbSok'. A beállítások: ebBNev, ebBPenz, "
                                 "ebVSzam, ebVPenz, ebENev, cbEHangulat, ebUNev, ebPNev, ebSzNev, "
                                 "ebIleltar, ebIkiszolg, ebIborthoz, ebIvasarol, rbOldal, rbSzaz, "
                                 "rbOsszes."},
      {csere("\"4\"", "\"12\""),
       "A(z) --vary ebVSzam értékei közül '12' és '6' ugyanazt adja: '6'."},
      {csere("\"Rosszkedvű\"", "\"Jó, rossz\""),
       "A(z) cbEHangulat értékei nem tartalmazhatnak vesszőt: 'Jó, rossz'."},
      {csere("\"nev\": \"cbEHangulat\"", "\"nev\": \"ebVSzam\""),
       "A(z) --vary ebVSzam kétszer szerepel."},
      {csere("\"elso_mag\": 7", "\"elso_mag\": 18446744073709551600"),
       "A --first-seed és a --games magjai túllépik a 64 bitet."},
  };
  for (const TEset& eset : esetek) {
    TKiserletTerv terv = Terv();
    std::string hiba;
    EXPECT_FALSE(TervSzovegbol(eset.szoveg, terv, hiba)) << eset.szoveg;
    EXPECT_EQ(hiba, eset.hiba) << eset.szoveg;
    // No refusal may leave any part of the bad text in the plan.
    EXPECT_EQ(terv, Terv());
  }
  // A third varied setting is refused by TervHiba, since at most two may vary.
  TKiserletTerv harom = Terv();
  harom.kiserlet.valtozok.push_back({"ebIleltar", {"1"}});
  EXPECT_EQ(TervHiba(harom), "Legfeljebb 2 beállítás változhat.");
}

TEST(KiserletTerv, TheCommandLineQuotesWhatTheShellWouldSplit) {
  // The value with a space and an apostrophe is single-quoted, the inner apostrophe written as
  // quote, backslash, quote, quote; rbSzaz=1 and ebVSzam=2,4,6 stay bare.
  EXPECT_EQ(Parancssor(Terv()),
            "vinkor-sim --games 25 --first-seed 7 --max-steps 5000 --set 'ebBNev=O'\\''Brien "
            "Zelmár' --set rbSzaz=1 --vary ebVSzam=2,4,6 --vary 'cbEHangulat=Jókedvű,Rosszkedvű'");
  // A default plan prints only its three numeric options, with no --set or --vary.
  EXPECT_EQ(Parancssor(TKiserletTerv{}), "vinkor-sim --games 1 --first-seed 1 --max-steps 1000000");
}

TEST(KiserletTerv, FixedSettingsAreThoseTheDialogChanged) {
  TBeallitasTar tar;
  // A fresh store has nothing changed, so there are no fixed settings.
  EXPECT_TRUE(ElteroBeallitasok(tar).empty());
  tar.Beallit("ebVPenz", "123");
  tar.Beallit("rbOsszes", "1");
  const std::vector<std::pair<std::string, std::string>> vart{{"ebVPenz", "123"},
                                                              {"rbOsszes", "1"}};
  EXPECT_EQ(ElteroBeallitasok(tar), vart);
}

TEST(KiserletTerv, RangesOfWholeNumbers) {
  std::vector<std::string> ertekek;
  std::string hiba;
  // The end is included: 1000 to 2500 by 500 gives four values.
  ASSERT_TRUE(TartomanyErtekek("1000", "2500", "500", ertekek, hiba));
  EXPECT_EQ(ertekek, (std::vector<std::string>{"1000", "1500", "2000", "2500"}));
  // A step past the end still yields the start alone.
  ASSERT_TRUE(TartomanyErtekek("2", "2", "3", ertekek, hiba));
  EXPECT_EQ(ertekek, std::vector<std::string>{"2"});
  // Start after end, a zero step, a negative, a non-number and an empty field all give the same
  // message.
  for (const auto& [tol, ig, lepes] : {std::tuple{"5", "1", "1"},
                                       {"1", "5", "0"},
                                       {"-1", "5", "1"},
                                       {"1", "x", "1"},
                                       {"", "5", "1"}}) {
    EXPECT_FALSE(TartomanyErtekek(tol, ig, lepes, ertekek, hiba)) << tol << ig << lepes;
    EXPECT_EQ(hiba, "A tartomány nemnegatív egész számokat vár, a kezdete legfeljebb a vége, a "
                    "lépése pozitív.");
  }
  // 0 to 100000 by 1 would be 100001 values, one over the limit.
  EXPECT_FALSE(TartomanyErtekek("0", "100000", "1", ertekek, hiba));
  EXPECT_EQ(hiba, "Több mint 100000 érték.");
}
