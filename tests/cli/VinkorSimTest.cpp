// vinkor-sim run as a process: its exit codes, its standard output and its
// state file.

#include "cli/Parancssor.h"
#include "tests/FajlCelok.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

struct TFutas {
  int kod = -1;
  std::string kimenet; // standard output
};

std::string Idezet(const std::string& s) {
  std::string r = "'";
  for (char c : s)
    r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

// Standard error joins the output when `hibaIs`.
TFutas Futtat(const std::vector<std::string>& argumentumok, bool hibaIs = false) {
  std::string parancs = Idezet(VINKOR_SIM);
  for (const std::string& a : argumentumok)
    parancs += " " + Idezet(a);
  parancs += hibaIs ? " 2>&1" : " 2>/dev/null";
  TFutas futas;
  FILE* cso = popen(parancs.c_str(), "r");
  if (!cso)
    return futas;
  char puffer[4096];
  while (const std::size_t n = std::fread(puffer, 1, sizeof puffer, cso))
    futas.kimenet.append(puffer, n);
  const int allapot = pclose(cso);
  futas.kod = WIFEXITED(allapot) ? WEXITSTATUS(allapot) : -1;
  return futas;
}

std::vector<std::string> gFajlok; // removed when the tests end

// Removes the files the tests made.
class TTakarito final : public ::testing::Environment {
public:
  void TearDown() override {
    std::error_code hiba;
    for (const std::string& fajl : gFajlok)
      std::filesystem::remove_all(fajl, hiba);
  }
};

// gtest owns the environment.
::testing::Environment* const cTakarito = ::testing::AddGlobalTestEnvironment(new TTakarito);

// A file of this test process, so that runs side by side do not share it.
std::string Ut(const std::string& nev) {
  gFajlok.push_back(::testing::TempDir() + "vinkor-sim-" + std::to_string(getpid()) + "-" + nev);
  return gFajlok.back();
}

// An empty folder of this test process.
std::filesystem::path Mappa(const std::string& nev) {
  const std::filesystem::path mappa = Ut(nev);
  std::filesystem::remove_all(mappa);
  std::filesystem::create_directories(mappa);
  return mappa;
}

std::vector<std::string> Nevek(const std::filesystem::path& mappa) {
  std::vector<std::string> nevek;
  for (const auto& elem : std::filesystem::directory_iterator(mappa))
    nevek.push_back(elem.path().filename().string());
  std::sort(nevek.begin(), nevek.end());
  return nevek;
}

std::string Fajl(const std::string& nev, const std::string& tartalom = "") {
  const std::string ut = Ut(nev);
  std::ofstream(ut, std::ios::binary) << tartalom;
  return ut;
}

json Allapot(const std::string& ut) {
  std::ifstream be(ut, std::ios::binary);
  return json::parse(be);
}

std::string Tartalom(const std::string& ut) {
  std::ifstream be(ut, std::ios::binary);
  return {std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Sorok(const std::string& kimenet) {
  std::vector<std::string> sorok;
  std::istringstream be(kimenet);
  for (std::string sor; std::getline(be, sor);)
    sorok.push_back(sor);
  return sorok;
}

// Start's 20 shuffle rolls, then the given ones.
std::string Dobasok(const std::string& utana) {
  std::string s;
  for (int i = 0; i < 20; ++i)
    s += "0 ";
  return s + "\n" + utana + "\n";
}

const std::string cUdvozles =
    "-B- >> Üdvözlöm! Borivó Zelmár vagyok, az Ön vinkorja...\n-B- >> Lássunk hát munkához!\n";

} // namespace

TEST(VinkorSim, ExitCodesAndOutput) {
  struct TEset {
    std::vector<std::string> argumentumok;
    int kod;
    const char* kimenet; // null: not compared
  };
  const std::string dobasok = Fajl("dobasok", Dobasok(""));
  const std::string hasznalat = Hasznalat();
  const TEset esetek[] = {
      {{"--steps", "3", "--seed", "7"}, 0, nullptr},
      {{"--steps=0", "--stop"}, 0, nullptr},
      {{"--help"}, 0, hasznalat.c_str()},
      {{"-h"}, 0, hasznalat.c_str()},
      {{"--version"}, 0, "vinkor-sim " VINKOR_VERSION "\n"},
      {{"--set", "ebVPenz=x"}, 1, "MSG: 'x' is not a valid integer value\n"},
      {{"--set", "ebVSzam=7", "--steps", "5"}, 1, "MSG: List index out of bounds (6)\n"},
      {{"--set", "ebBPenz=", "--stop"}, 1, "MSG: '' is not a valid integer value\n"},
      {{"--bogus"}, 2, ""},
      {{"extra"}, 2, ""},
      {{"--set", "ebNincsIlyen=1"}, 2, ""},
      {{"--set", "ebBPenz"}, 2, ""},
      {{"--set", "rbSzaz=0"}, 2, ""},
      {{"--steps", "x"}, 2, ""},
      {{"--steps", "-1"}, 2, ""},
      {{"--steps"}, 2, ""},
      {{"--seed", "18446744073709551616"}, 2, ""},
      {{"--seed", "1", "--rolls", dobasok}, 2, ""},
      {{"--rolls", Ut("nincs-ilyen")}, 2, ""},
      {{"--rolls", ::testing::TempDir()}, 2, ""}, // a directory cannot be read
      {{"--rolls", Fajl("betu", "1 x 2")}, 2, ""},
      {{"--rolls", Fajl("negativ", "1 -1")}, 2, ""},
      {{"--rolls", Fajl("nagy", "18446744073709551616")}, 2, ""},
      {{"--state", Ut("nincs/ilyen/mappa.json")}, 2, ""},
      {{"--games", "1", "--max-steps", "0"}, 0, nullptr},
      {{"--games", "0"}, 2, ""},
      {{"--vary", "ebVSzam=1,2"}, 2, ""},
      {{"--jobs", "2"}, 2, ""},
      {{"--games", "2", "--steps", "5"}, 2, ""},
      {{"--games", "2", "--seed", "5"}, 2, ""},
      {{"--games", "1", "--vary", "ebVSzam"}, 2, ""},
      {{"--games", "1", "--vary", "ebNincs=1,2"}, 2, ""},
      {{"--games", "1", "--vary", "rbSzaz=0"}, 2, ""},
      {{"--games", "1", "--vary", "ebVSzam=1", "--vary", "ebVSzam=2"}, 2, ""},
      {{"--games", "1", "--jobs", "0"}, 2, ""},
      {{"--games", "1", "--shard", "4/4"}, 2, ""},
      {{"--games", "1", "--shard", "1"}, 2, ""},
      {{"--games", "2", "--first-seed", "18446744073709551615"}, 2, ""},
      {{"--games", "1", "--csv", Ut("nincs/ilyen/mappa.csv")}, 2, ""},
      {{"--load", Ut("nincs.vinkor")}, 2, ""},
      {{"--load", Fajl("ures.vinkor"), "--set", "ebVSzam=1"}, 2, ""},
      {{"--load", Fajl("ures.vinkor"), "--seed", "1"}, 2, ""},
      {{"--save", Ut("x.vinkor"), "--rolls", dobasok}, 2, ""},
      {{"--save", Ut("x.vinkor"), "--stop"}, 2, ""},
      {{"--games", "1", "--load", Fajl("ures.vinkor")}, 2, ""},
      {{"--series", Ut("nincs/ilyen/mappa.csv")}, 2, ""},
      {{"--series", Ut("s.csv"), "--every", "0"}, 2, ""},
      {{"--every", "2"}, 2, ""},
      {{"--load", Fajl("ures.vinkor"), "--series", Ut("s.csv")}, 2, ""},
      {{"--games", "1", "--series", Ut("s.csv")}, 2, ""},
      {{"--steps", "3", "--steps", "4"}, 2, ""},
      {{"--set", "rbSzaz=1", "--set", "ebVSzam=2", "--seed", "1", "--seed", "1"}, 2, ""},
      {{"--save", Ut("nincs/ilyen/mappa.vinkor"), "--steps", "100000"}, 2, ""},
      {{"--save", ::testing::TempDir()}, 2, ""},
      {{"--games", "1", "--vary", "ebVSzam=12,-1"}, 2, ""},
  };
  for (const TEset& e : esetek) {
    std::string leiras;
    for (const std::string& a : e.argumentumok)
      leiras += a + " ";
    const TFutas f = Futtat(e.argumentumok);
    EXPECT_EQ(f.kod, e.kod) << leiras;
    if (e.kimenet) {
      EXPECT_EQ(f.kimenet, e.kimenet) << leiras;
    }
  }
}

// Each roll v gives v mod n, the largest 64-bit value included; a step with
// no guests draws G, the inspector's roll and, when idle, the end roll.
TEST(VinkorSim, ReplaysScriptedRolls) {
  const TFutas ut = Futtat({"--rolls", Fajl("ut", Dobasok("18446744073709551615 99")), "--set",
                            "ebVSzam=0", "--steps", "1", "--stop"});
  EXPECT_EQ(ut.kod, 0);
  EXPECT_EQ(ut.kimenet, cUdvozles + " \n-B- >> Elmegyek borért, aki itt van elküldöm...\n"
                                    "-B- >> Borban az igazság! Viszlát!\n");

  // Out of rolls in the middle of the first step: what was printed stays.
  const TFutas elfogy = Futtat({"--rolls", Fajl("elfogy", Dobasok("39")), "--steps", "5"});
  EXPECT_EQ(elfogy.kod, 3);
  EXPECT_EQ(elfogy.kimenet, cUdvozles + " \n-B- >> Elmegyek borért, aki itt van elküldöm...\n");
}

// A run cut short by its rolls writes nothing: the state and series files
// that were there stay as they were, none is made where there was none, and
// no temporary file is left beside them.
TEST(VinkorSim, RollsRunningOutLeaveEveryFileAsItWas) {
  const std::filesystem::path mappa = Mappa("elfogy");
  const std::string dobasok = (mappa / "dobasok").string();
  std::ofstream(dobasok) << Dobasok("39");
  const std::vector<std::string> a{"--rolls",  dobasok,
                                   "--state",  (mappa / "a.json").string(),
                                   "--series", (mappa / "s.csv").string()};
  std::ofstream(mappa / "a.json") << "{\"regi\": true}\n";
  std::ofstream(mappa / "s.csv") << "regi\n";
  EXPECT_EQ(Futtat(a).kod, 3);
  EXPECT_EQ(Nevek(mappa), (std::vector<std::string>{"a.json", "dobasok", "s.csv"}));
  EXPECT_EQ(Tartalom(mappa / "a.json"), "{\"regi\": true}\n");
  EXPECT_EQ(Tartalom(mappa / "s.csv"), "regi\n");

  std::filesystem::remove(mappa / "a.json");
  std::filesystem::remove(mappa / "s.csv");
  EXPECT_EQ(Futtat(a).kod, 3);
  EXPECT_EQ(Nevek(mappa), std::vector<std::string>{"dobasok"});
}

TEST(VinkorSim, TheSameSeedGivesTheSameOutput) {
  const std::vector<std::string> a{"--seed", "12345", "--steps", "300", "--set", "ebVSzam=6"};
  const TFutas elso = Futtat(a);
  const TFutas masodik = Futtat(a);
  EXPECT_EQ(elso.kod, 0);
  EXPECT_GT(Sorok(elso.kimenet).size(), 300u);
  EXPECT_EQ(elso.kimenet, masodik.kimenet);
  EXPECT_NE(Futtat({"--seed", "54321", "--steps", "300", "--set", "ebVSzam=6"}).kimenet,
            elso.kimenet);
}

// A value is kept as the settings dialog keeps a field once it is left.
TEST(VinkorSim, SetKeepsValuesAsALeftField) {
  const std::string ut = Fajl("allapot-beallit.json");
  const TFutas f = Futtat({"--steps", "0", "--state", ut, "--set", "ebBPenz=123456", "--set",
                           "ebVSzam=12", "--set", "ebVPenz=77", "--set", "ebBNev=Pince Péter",
                           "--set", "ebIleltar=x", "--set", "cbEHangulat=Rosszkedvű"});
  ASSERT_EQ(f.kod, 0);
  const json a = Allapot(ut);
  EXPECT_EQ(a["vinkor"]["penz"], 99999);
  EXPECT_EQ(a["vinkor"]["nev"], "Pince Péter");
  EXPECT_EQ(a["vendegek"].size(), 6u);
  EXPECT_EQ(a["vendegek"][0]["penz"], 77);
  EXPECT_EQ(a["ellenor"]["hangulat"], "Rosszkedvű");
}

// The state file holds the log's retained lines, which the mode bounds.
TEST(VinkorSim, TheStateKeepsTheLogByItsMode) {
  struct TEset {
    const char* mod;
    std::size_t megtart; // 0: every line
  };
  for (const TEset& e : {TEset{"rbOldal=1", 19}, TEset{"rbSzaz=1", 100}, TEset{"rbOsszes=1", 0}}) {
    const std::string ut = Fajl("allapot-naplo.json");
    const TFutas f = Futtat({"--seed", "3", "--steps", "200", "--set", e.mod, "--state", ut});
    ASSERT_EQ(f.kod, 0);
    const std::vector<std::string> sorok = Sorok(f.kimenet);
    ASSERT_GT(sorok.size(), 100u);
    const std::size_t megtart = e.megtart ? e.megtart : sorok.size();
    const std::vector<std::string> vart(sorok.end() - static_cast<std::ptrdiff_t>(megtart),
                                        sorok.end());
    EXPECT_EQ(Allapot(ut)["naplo"].get<std::vector<std::string>>(), vart) << e.mod;
  }
}

TEST(VinkorSim, StateWhileAGameRuns) {
  // One guest walks in and orders one liter of Merlot; nothing else happens.
  const std::string ut = Fajl("allapot-fut.json");
  const TFutas f = Futtat({"--rolls", Fajl("rendel", Dobasok("99 0 0 0 0 99 99")), "--set",
                           "ebVSzam=1", "--steps", "1", "--state", ut});
  ASSERT_EQ(f.kod, 0);
  const json a = Allapot(ut);

  std::set<std::string> kulcsok;
  for (const auto& [kulcs, _] : a.items())
    kulcsok.insert(kulcs);
  EXPECT_EQ(kulcsok, (std::set<std::string>{"fut", "statusz", "naplo", "lepes", "vinkor", "uzlet",
                                            "pince", "szakbolt", "vendegek", "ellenor"}));
  EXPECT_EQ(a["fut"], true);
  EXPECT_EQ(a["lepes"], 1);
  EXPECT_EQ(a["statusz"], "Folyamatban...");
  EXPECT_EQ(a["naplo"].size(), 6u);

  const json& v = a["vinkor"];
  EXPECT_EQ(v["nev"], "Borivó Zelmár");
  EXPECT_EQ(v["hely"], "Zelmár Borozója");
  EXPECT_EQ(v["penz"], 40000);
  EXPECT_EQ(v["tevekenyseg"], 0);
  EXPECT_EQ(v["hatra"], 0);
  ASSERT_EQ(v["tennivalok"].size(), 3u);
  EXPECT_EQ(v["tennivalok"][0]["nev"], "Vásárlás");
  EXPECT_EQ(v["tennivalok"][0]["vendeg"], nullptr);
  EXPECT_EQ(v["tennivalok"][0]["tetelek"][0],
            (json{{"nev", "Kanna"}, {"egyseg", "darab"}, {"menny", 50}, {"ar", 220}}));
  EXPECT_EQ(v["tennivalok"][1]["nev"], "Borhozás");
  EXPECT_EQ(v["tennivalok"][1]["tetelek"].size(), 6u);
  const json merlot{{"nev", "Merlot"}, {"egyseg", "liter"}, {"menny", 1}, {"ar", 330}};
  EXPECT_EQ(v["tennivalok"][2], (json{{"nev", "Kiszolgálás"},
                                      {"ido", 1},
                                      {"vendeg", "borszakértô"},
                                      {"tetelek", json::array({merlot})}}));

  const json& u = a["uzlet"];
  EXPECT_EQ(u["nev"], "Zelmár Borozója");
  EXPECT_EQ(u["nyitva"], true);
  EXPECT_EQ(u["ellenorBent"], false);
  EXPECT_EQ(u["kellekek"].size(), 4u);
  EXPECT_EQ(u["borok"][5],
            (json{{"nev", "Szamorodni"}, {"egyseg", "liter"}, {"menny", 0}, {"ar", 270}}));
  EXPECT_EQ(u["vendegek"], (json{"borszakértô"}));
  EXPECT_EQ(a["pince"]["nev"], "Zelmár Pincéje");
  EXPECT_EQ(a["pince"]["borok"][0]["menny"], 9999);
  EXPECT_EQ(a["szakbolt"]["nev"], "Vinkorbolt");
  EXPECT_EQ(a["szakbolt"]["kellekek"][3]["nev"], "Terítô");
  EXPECT_EQ(a["vendegek"], (json{{{"nev", "borszakértô"},
                                  {"hely", "Zelmár Borozója"},
                                  {"penz", 20000},
                                  {"alkohol", 0},
                                  {"allapot", 1}}}));
  EXPECT_EQ(a["ellenor"], (json{{"nev", "Áentéesz Miska"},
                                {"hely", "Seholsem"},
                                {"hangulat", "Hétköznapi"},
                                {"vegzett", true}}));
}

TEST(VinkorSim, StateWithoutAGame) {
  const std::string leallitva = Fajl("allapot-leallitva.json");
  ASSERT_EQ(Futtat({"--seed", "1", "--steps", "2", "--stop", "--state", leallitva}).kod, 0);
  const json a = Allapot(leallitva);
  EXPECT_EQ(a.size(), 3u);
  EXPECT_EQ(a["fut"], false);
  EXPECT_EQ(a["statusz"], "Leállítva...");
  EXPECT_EQ(a["naplo"].back(), "-B- >> Borban az igazság! Viszlát!");

  const std::string elutasitva = Fajl("allapot-elutasitva.json");
  ASSERT_EQ(Futtat({"--set", "ebVSzam=9", "--state", elutasitva}).kod, 1);
  EXPECT_EQ(Allapot(elutasitva),
            (json{{"fut", false}, {"statusz", "Leállítva..."}, {"naplo", json::array()}}));
}

// Saving after N steps and resuming for M more prints, and ends in, exactly
// what N + M steps straight do.
TEST(VinkorSim, LoadResumesASavedRunExactly) {
  const std::vector<std::string> beallitas{"--set", "ebVSzam=6", "--set", "rbSzaz=1"};
  const std::string egyben = Ut("egyben.json");
  std::vector<std::string> a{"--seed", "99", "--steps", "700", "--state", egyben};
  a.insert(a.end(), beallitas.begin(), beallitas.end());
  const TFutas f = Futtat(a);

  const std::string mentes = Ut("futas.vinkor");
  std::vector<std::string> b{"--seed", "99", "--steps", "300", "--save", mentes};
  b.insert(b.end(), beallitas.begin(), beallitas.end());
  const TFutas elotte = Futtat(b);
  const std::string utana = Ut("utana.json");
  const TFutas folytatas = Futtat({"--load", mentes, "--steps", "400", "--state", utana});
  ASSERT_EQ(elotte.kod, 0);
  ASSERT_EQ(folytatas.kod, 0);
  EXPECT_EQ(elotte.kimenet + folytatas.kimenet, f.kimenet);
  EXPECT_EQ(Tartalom(utana), Tartalom(egyben));
  EXPECT_EQ(Allapot(mentes)["formatum"], "vinkor-mentes");

  // Resumed and saved again at once: the same document.
  const std::string ujra = Ut("ujra.vinkor");
  EXPECT_EQ(Futtat({"--load", mentes, "--steps", "0", "--save", ujra}).kod, 0);
  EXPECT_EQ(Tartalom(ujra), Tartalom(mentes));
}

TEST(VinkorSim, AFileThatCannotBeLoadedIsAUsageErrorWithItsReason) {
  const std::string fajl = Fajl("nem-mentes.vinkor", "szia\n");
  const TFutas f = Futtat({"--load", fajl}, true);
  EXPECT_EQ(f.kod, 2);
  EXPECT_NE(f.kimenet.find("vinkor-sim: A fájl nem Vinkor-mentés: " + fajl), std::string::npos)
      << f.kimenet;
}

namespace {

// Runs a shell command line; its standard output.
std::string Parancs(const std::string& parancs) {
  std::string kimenet;
  FILE* cso = popen(parancs.c_str(), "r");
  if (!cso)
    return kimenet;
  char puffer[4096];
  while (const std::size_t n = std::fread(puffer, 1, sizeof puffer, cso))
    kimenet.append(puffer, n);
  pclose(cso);
  return kimenet;
}

// Six guests with much money end most games within the limit.
const std::string cKiserlet = Idezet(VINKOR_SIM) +
                              " --games 3 --first-seed 5 --vary ebVSzam=6,2 --vary "
                              "cbEHangulat=Hétköznapi,Rosszkedvű --set ebVPenz=99999 "
                              "--max-steps 20000";

} // namespace

// The rows come in game order and are the same for any number of threads;
// the summary goes to standard error, without a progress line off a terminal.
TEST(VinkorSim, ExperimentCsvIsTheSameForEveryJobCount) {
  const std::string osszegzes = Ut("osszegzes.txt");
  const std::string egy = Parancs(cKiserlet + " --jobs 1 2>" + Idezet(osszegzes));
  const std::vector<std::string> sorok = Sorok(egy);
  ASSERT_EQ(sorok.size(), 13u);
  EXPECT_EQ(sorok[0], "jatek,ebVSzam,cbEHangulat,mag,lepes,veget_ert,vinkor_penz,vendeg_penz,"
                      "ellenor_latogatas,buntetes_penz,jutalom_penz,kiszolgalt_liter,"
                      "elmaradt_rendeles,hiba");
  EXPECT_TRUE(sorok[1].starts_with("0,6,Hétköznapi,5,3377,1,500060,")) << sorok[1];
  EXPECT_TRUE(sorok[12].starts_with("11,2,Rosszkedvű,7,20000,0,")) << sorok[12];
  EXPECT_EQ(Parancs(cKiserlet + " --jobs 2 2>/dev/null"), egy);
  const std::string csv = Ut("kiserlet.csv");
  EXPECT_EQ(Parancs(cKiserlet + " --jobs 3 --csv " + Idezet(csv) + " 2>/dev/null"), "");
  EXPECT_EQ(Tartalom(csv), egy);

  const std::vector<std::string> tabla = Sorok(Tartalom(osszegzes));
  ASSERT_EQ(tabla.size(), 5u);
  EXPECT_TRUE(tabla[0].starts_with("ebVSzam  cbEHangulat  játék  elutasítva  véget ért"))
      << tabla[0];
  EXPECT_TRUE(tabla[1].starts_with("6        Hétköznapi   3      0           66.7%      4524.5"))
      << tabla[1];
  EXPECT_TRUE(tabla[4].starts_with("2        Rosszkedvű   3      0           0.0%       -"))
      << tabla[4];
  EXPECT_EQ(Tartalom(osszegzes).find('\r'), std::string::npos);
}

// On a terminal the progress line is rewritten in place, then cleared.
TEST(VinkorSim, ExperimentShowsProgressOnATerminal) {
  const std::string terminal = Parancs(
      "script -qec " + Idezet(cKiserlet + " --csv " + Idezet(Ut("terminal.csv"))) + " /dev/null");
  EXPECT_NE(terminal.find("/12 játék, "), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("\r\033[K"), std::string::npos);
}

// Four shards run by GNU parallel, merged by game index under one header,
// give the CSV of the whole experiment (the command the README shows).
TEST(VinkorSim, ShardsThroughGnuParallelMakeTheWholeExperiment) {
  const std::string egesz = Parancs(cKiserlet + " 2>/dev/null");
  std::string reszek;
  for (int i = 0; i < 4; ++i)
    reszek += " " + Idezet(Ut("resz" + std::to_string(i) + ".csv"));
  const std::string minta =
      Idezet(::testing::TempDir() + "vinkor-sim-" + std::to_string(getpid()) + "-resz{}.csv");
  Parancs("parallel --will-cite " + cKiserlet + " --jobs 1 --shard {}/4 --csv " + minta +
          " 2>/dev/null ::: 0 1 2 3");
  const std::string osszefuzve = Parancs("{ head -qn1" + reszek.substr(0, reszek.find(' ', 1)) +
                                         "; tail -qn+2" + reszek + " | sort -t, -k1,1n; }");
  EXPECT_EQ(osszefuzve, egesz);
  EXPECT_EQ(Sorok(Tartalom(gFajlok[gFajlok.size() - 4])).size(), 4u); // header and games 0, 4, 8
}

// A file that is not regular, such as a pipe, is written into, never replaced.
TEST(VinkorSim, ExperimentWritesIntoAPipeWithoutReplacingIt) {
  const std::string cso = Ut("cso");
  const std::string kimenet = Ut("cso-kimenet.csv");
  Parancs("mkfifo " + Idezet(cso) + " && { cat " + Idezet(cso) + " > " + Idezet(kimenet) + " & " +
          cKiserlet + " --csv " + Idezet(cso) + " 2>/dev/null; wait; }");
  EXPECT_EQ(Tartalom(kimenet), Parancs(cKiserlet + " 2>/dev/null"));
  EXPECT_EQ(Parancs("test -p " + Idezet(cso) + " && echo cso"), "cso\n");
}

// One row at step 0, every K steps and at the last step; the rows of a
// sparser file are rows of the full one, but for the inspections they gather.
TEST(VinkorSim, SeriesFileHoldsEveryKthStep) {
  const std::string minden = Ut("sorozat-1.csv");
  const std::string ritka = Ut("sorozat-4.csv");
  ASSERT_EQ(Futtat({"--seed", "5", "--steps", "300", "--series", minden}).kod, 0);
  ASSERT_EQ(Futtat({"--seed", "5", "--steps", "300", "--series", ritka, "--every", "7"}).kod, 0);
  const std::vector<std::string> m = Sorok(Tartalom(minden));
  const std::vector<std::string> r = Sorok(Tartalom(ritka));
  const std::string fejlec = "lépés,vinkor pénze,vendégek pénze,bor az üzletben (liter),"
                             "bor a pincében (liter),ellenőrzés";
  ASSERT_EQ(m.size(), 302u);
  EXPECT_EQ(m[0], fejlec);
  EXPECT_EQ(m[1], "0,40000,80000,0,59994,"); // four guests of 20000
  ASSERT_EQ(r.size(), 1u + 43u + 1u);        // header, 0, 7, ..., 294, then 300
  EXPECT_EQ(r[0], fejlec);
  int ellenorzesek = 0, ritkaEllenorzesek = 0;
  for (std::size_t i = 1; i < m.size(); ++i)
    ellenorzesek += m[i].back() != ',';
  for (std::size_t i = 1; i < r.size(); ++i) {
    const std::size_t lepes = i + 1 < r.size() ? (i - 1) * 7 : 300;
    const std::string& sor = m[lepes + 1];
    EXPECT_EQ(r[i].substr(0, r[i].rfind(',')), sor.substr(0, sor.rfind(','))) << lepes;
    const std::string e = r[i].substr(r[i].rfind(',') + 1);
    ritkaEllenorzesek += e.empty() ? 0 : 1 + static_cast<int>(std::count(e.begin(), e.end(), ' '));
  }
  EXPECT_GT(ellenorzesek, 0);
  EXPECT_EQ(ritkaEllenorzesek, ellenorzesek);
}

// Every diagnostic is Hungarian and says what is wrong.
TEST(VinkorSim, ErrorsSayWhatIsWrongInHungarian) {
  struct TEset {
    std::vector<std::string> argumentumok;
    const char* uzenet;
  };
  const TEset esetek[] = {
      {{"--bogus"}, "vinkor-sim: Ismeretlen kapcsoló: '--bogus'.\n"},
      {{"extra"}, "vinkor-sim: Váratlan argumentum: 'extra'.\n"},
      {{"--steps"}, "vinkor-sim: Hiányzik az érték a(z) '--steps' után.\n"},
      {{"--stop=1"}, "vinkor-sim: Váratlan érték a(z) '--stop' után.\n"},
      {{"--seed", "-1"},
       "A(z) --seed nemnegatív egész számot vár (legfeljebb 64 bites), nem "
       "ezt: '-1'."},
      {{"--seed", "1", "--seed", "2"}, "A(z) --seed kapcsoló többször szerepel."},
      {{"--set", "ebNincs=1"},
       "Ismeretlen beállítás: 'ebNincs'. A beállítások: ebBNev, ebBPenz, ebVSzam, ebVPenz, ebENev, "
       "cbEHangulat, ebUNev, ebPNev, ebSzNev, ebIleltar, ebIkiszolg, ebIborthoz, ebIvasarol, "
       "rbOldal, rbSzaz, rbOsszes.\n"},
      {{"--set", "rbSzaz=0"}, "A(z) rbSzaz választógomb csak az 1 értéket veheti fel"},
      {{"--seed", "1", "--rolls", "x"}, "A(z) --seed és a(z) --rolls kizárja egymást."},
      {{"--vary", "ebVSzam=1,2"}, "A(z) --vary csak a --games mellett adható meg."},
      {{"--games", "1", "--steps", "5"}, "A(z) --steps nem adható meg a --games mellett."},
      {{"--games", "1", "--vary", "ebVSzam=12,-1"},
       "A(z) --vary ebVSzam értékei közül '12' és '-1' ugyanazt adja: '6'."},
      {{"--every", "2"}, "A(z) --every csak a --series mellett adható meg."},
      {{"--rolls", Fajl("betu-h", "1 x")},
       "nem dobások sora: nem 64 bites nemnegatív egész szám: 'x'."},
      {{"--save", Ut("nincs/x.vinkor"), "--steps", "100000"}, "Nem írható: '"},
      {{"--load", ::testing::TempDir()}, "(ez egy mappa, nem fájl)\n"},
  };
  for (const TEset& e : esetek) {
    const TFutas f = Futtat(e.argumentumok, true);
    EXPECT_EQ(f.kod, 2) << e.uzenet;
    // Nothing ran: the message and the pointer to the help are all.
    EXPECT_NE(f.kimenet.find(e.uzenet), std::string::npos) << f.kimenet;
    EXPECT_TRUE(f.kimenet.starts_with("vinkor-sim: ")) << f.kimenet;
    EXPECT_TRUE(f.kimenet.ends_with("\nA kapcsolók leírása: vinkor-sim --help\n")) << f.kimenet;
  }
}

// State, save, series and experiment CSV all write through one routine: a
// file is replaced whole, a link's file replaced under the link, a device or
// a pipe written into, a folder refused.
TEST(VinkorSim, EveryWriterTreatsEveryKindOfTargetAlike) {
  struct TIro {
    const char* opcio;
    std::vector<std::string> elotte;
  };
  const std::vector<std::string> jatek{"--seed", "3", "--steps", "20"};
  const TIro irok[] = {
      {"--state", jatek},
      {"--save", jatek},
      {"--series", jatek},
      {"--csv", {"--games", "2", "--max-steps", "200", "--jobs", "1"}},
  };
  const std::filesystem::path mappa =
      ::testing::TempDir() + "vinkor-sim-" + std::to_string(getpid()) + "-celok";
  for (const TIro& iro : irok) {
    const auto futtat = [&](const std::filesystem::path& ut) {
      std::vector<std::string> a = iro.elotte;
      a.insert(a.end(), {iro.opcio, ut.string()});
      return Futtat(a).kod == 0;
    };
    std::string vart;
    {
      TFajlCel uj(TCelFajta::Uj, mappa);
      ASSERT_TRUE(futtat(uj.Ut())) << iro.opcio;
      vart = FajlTartalma(uj.Ut());
      ASSERT_FALSE(vart.empty());
    }
    for (const TCelFajtaLeiras& leiras : cCelFajtak) {
      SCOPED_TRACE(std::string(iro.opcio) + " into a " + leiras.nev);
      TFajlCel cel(leiras.fajta, mappa);
      const bool sikerult = futtat(cel.Ut());
      EXPECT_EQ(cel.Hibak(sikerult, vart), "");
    }
  }
}

// /dev/stdout is a link to the pipe standard output is (through
// /proc/self/fd/1, whose target names no file): written into by that path,
// never replaced.
TEST(VinkorSim, WritesIntoThePipeALinkLeadsTo) {
  ASSERT_TRUE(std::filesystem::is_symlink("/dev/stdout"));
  for (const char* opcio : {"--state", "--save"}) {
    std::vector<std::string> a{"--seed", "4", "--steps", "3", opcio, Ut("cso-cel")};
    const TFutas fajlba = Futtat(a);
    const std::string vart = fajlba.kimenet + Tartalom(a.back());
    a.back() = "/dev/stdout";
    const TFutas csobe = Futtat(a); // standard output is a pipe to this test
    EXPECT_EQ(csobe.kod, 0) << opcio;
    EXPECT_EQ(csobe.kimenet, vart) << opcio;
  }
}

// A write the system cuts short (at the file size limit, its signal ignored)
// fails the run and is never renamed over the old file, nor left beside it.
TEST(VinkorSim, AFailedWriteLeavesTheOldFileAsItWas) {
  for (const char* opcio : {"--state", "--save", "--series"}) {
    const std::filesystem::path mappa = Mappa("korlat");
    std::ofstream(mappa / "cel") << "régi\n";
    const std::string kimenet =
        Parancs("cd " + Idezet(mappa) + " && trap '' XFSZ && ulimit -f 1 && " + Idezet(VINKOR_SIM) +
                " --seed 1 --steps 300 " + opcio + " cel 2>&1 >/dev/null; echo $?");
    EXPECT_TRUE(kimenet.starts_with("vinkor-sim: ")) << opcio << ": " << kimenet;
    EXPECT_TRUE(kimenet.ends_with("\n2\n")) << opcio << ": " << kimenet;
    EXPECT_EQ(Nevek(mappa), std::vector<std::string>{"cel"}) << opcio;
    EXPECT_EQ(Tartalom(mappa / "cel"), "régi\n") << opcio;
  }
}

// Ctrl+C or SIGTERM: the temporary files go, the old file stays, standard
// error says so, and the exit code is 128 + the signal.
TEST(VinkorSim, ASignalRemovesTheTemporaryFilesAndSaysSo) {
  const std::filesystem::path mappa =
      ::testing::TempDir() + "vinkor-sim-" + std::to_string(getpid()) + "-jel";
  std::filesystem::create_directories(mappa);
  struct TEset {
    const char* jel;
    const char* parancs;
    int kod;
  };
  for (const TEset& e :
       {TEset{"INT", " --seed 1 --steps 100000000 --series s.csv --state a.json", 130},
        TEset{"TERM", " --games 100000 --jobs 1 --csv s.csv", 143}}) {
    std::ofstream(mappa / "s.csv") << "régi\n";
    const std::string kimenet =
        Parancs("cd " + Idezet(mappa) + " && timeout -s " + e.jel + " --preserve-status 1 " +
                Idezet(VINKOR_SIM) + e.parancs + " 2>&1 >/dev/null; echo $?");
    EXPECT_EQ(kimenet, std::string("vinkor-sim: a futás megszakadt (SIG") + e.jel + ")\n" +
                           std::to_string(e.kod) + "\n");
    std::vector<std::string> nevek;
    for (const auto& elem : std::filesystem::directory_iterator(mappa))
      nevek.push_back(elem.path().filename().string());
    EXPECT_EQ(nevek, std::vector<std::string>{"s.csv"});
    EXPECT_EQ(FajlTartalma(mappa / "s.csv"), "régi\n");
  }
  std::filesystem::remove_all(mappa);
}

// A signal the runner was started to ignore stays ignored: the SIGINT of a
// terminal's Ctrl+C does not end a run its shell put in the background.
TEST(VinkorSim, ASignalIgnoredByItsParentStaysIgnored) {
  const std::filesystem::path mappa = Mappa("nem-figyel");
  const std::string kimenet = Parancs(
      "cd " + Idezet(mappa) + " && trap '' INT && { " + Idezet(VINKOR_SIM) +
      " --seed 1 --steps 100000000 --series s.csv >/dev/null 2>hiba & } && "
      // The series' temporary file is made after the handlers are set.
      "i=0; while ! ls s.csv.* >/dev/null 2>&1 && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); "
      "done; "
      "kill -INT $! && sleep 0.3 && kill -0 $! && echo fut && kill -TERM $!; wait $!; echo $?; "
      "cat hiba");
  EXPECT_EQ(kimenet, "fut\n143\nvinkor-sim: a futás megszakadt (SIGTERM)\n");
}

// With the CSV on the terminal the progress line would mix into its rows.
TEST(VinkorSim, NoProgressLineOnTheTerminalTheRowsGoTo) {
  const std::string terminal = Parancs("script -qec " + Idezet(cKiserlet) + " /dev/null");
  EXPECT_EQ(terminal.find("játék/s"), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("jatek,ebVSzam"), std::string::npos) << terminal;
}

// The usage and the manual page name every option of the parser's table.
TEST(VinkorSim, TheUsageAndTheManualPageNameEveryOption) {
  const std::string sugo = Futtat({"--help"}).kimenet;
  std::vector<std::string> cimsorok; // the lines that name an option in the manual
  std::istringstream kezikonyv(Tartalom(VINKOR_MAN));
  for (std::string sor, elozo; std::getline(kezikonyv, sor); elozo = sor)
    if (elozo == ".TP")
      cimsorok.push_back(sor + " ");
  for (const TOpcio& opcio : cOpciok) {
    const std::string nev = opcio.nev;
    EXPECT_NE(sugo.find("\n  " + nev + " "), std::string::npos) << nev;
    std::string roff;
    for (char c : nev)
      roff += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_TRUE(std::any_of(cimsorok.begin(), cimsorok.end(), [&](const std::string& sor) {
      const std::size_t hol = sor.find(roff);
      return hol != std::string::npos &&
             (sor[hol + roff.size()] == ' ' || sor[hol + roff.size()] == '"');
    })) << nev;
  }
}
