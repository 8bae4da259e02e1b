// Files that hold no game to resume are refused with a message naming the
// file and the fault, and change nothing; saving replaces files atomically.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "core/save/MentesFormatum.h"
#include "tests/core/save/TesztJatekok.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Fixture for the load and save tests: each test gets a folder of its own, a good save document
// `alap` taken from `forras` right after Start, and two programs of one seed, `cel` and `iker`,
// with the same history, so any change a load attempt makes in `cel` shows as a difference from
// `iker`.
class RosszFajl : public testing::Test {
protected:
  void SetUp() override {
    // The process id in the folder name keeps test processes that run at once out of each other's
    // files.
    mappa = fs::path(testing::TempDir()) / ("vinkor_mentes_" + std::to_string(::getpid()));
    fs::create_directories(mappa);
    forras.Elindit(); // right after Start: the winemaker in his bar, two tasks queued
    // Each bad case edits a copy of this parsed document, so every case starts from the same good
    // save.
    alap = json::parse(forras.Mentes());
    // Both twins get the same settings, 30 steps and a stop; `iker` never loads, so it stays the
    // reference for the draws.
    Elozmeny(cel);
    Elozmeny(iker);
  }
  // The program that loads has played and stopped a game of its own.
  static void Elozmeny(TFelvettJatek& j) {
    j.beallitasok.Beallit("ebBNev", "Előző Elek");
    j.beallitasok.Beallit("rbOsszes", "1");
    j.Elindit();
    j.Lep(30);
    j.menet.Leallit();
  }
  // Removes the folder with everything the test wrote, including files left by failed saves.
  void TearDown() override { fs::remove_all(mappa); }

  // Writes the text unchanged in binary mode, replacing any file of that name; the temporary
  // stream is closed and flushed when the statement ends, before the path is returned and read.
  fs::path Fajl(const std::string& nev, const std::string& tartalom) const {
    const fs::path ut = mappa / nev;
    std::ofstream(ut, std::ios::binary) << tartalom;
    return ut;
  }

  fs::path mappa;
  TFelvettJatek forras{3};
  TFelvettJatek cel{8};
  TFelvettJatek iker{8}; // cel's twin, which loads nothing
  json alap;
};

// What the idle program shows and holds, which a failed load must keep.
std::string Pillanatkep(const TFelvettJatek& j) {
  // The snapshot holds the running flag, the status, every log line, every setting's text and the
  // log mode, so a failed load that changed any of them shows as a different string.
  std::string kep = j.olvaso.Fut() ? "fut\n" : "all\n";
  kep += j.olvaso.Statusz() + "\n";
  for (int i = 0; i < j.olvaso.NaploSorSzam(); ++i)
    kep += j.olvaso.NaploSor(i) + "\n";
  const TBeallitasTar& b = j.olvaso.Beallitasok();
  // Each index of `cBeallitasok` is cast to a key, so every setting listed there is part of the
  // snapshot.
  for (std::size_t i = 0; i < cBeallitasok.size(); ++i)
    kep += b.Szoveg(static_cast<TBeallitasKulcs>(i)) + "\n";
  return kep + std::to_string(b.NaploMod());
}

// The next game it plays, which shows its draws.
std::string KovetkezoJatek(TFelvettJatek& j) {
  // Clearing the earlier output leaves only this game's 50 steps, so two programs with equal draw
  // states return equal texts.
  j.menet.KimenetUrit();
  j.Elindit();
  j.Lep(50);
  return j.Kimenet();
}

// One refused file: a name for the trace, a function that turns the good document into the bad
// text, and fragments that must all appear in the message.
struct TEset {
  const char* nev;
  std::function<std::string(json)> tartalom; // from the good save's document
  std::vector<const char*> uzenet;           // parts of the message
};

// Builds a task holding one wine line of 2 liters at 330; the guest key is written only when a
// non-null value is passed, so `nullptr` leaves a task with no guest.
json Tennivalo(const char* nev, json vendeg, const char* bor) {
  json t{{"nev", nev}, {"ido", 1}, {"tetelek", json::array()}};
  t["tetelek"].push_back({{"nev", bor}, {"egyseg", "liter"}, {"menny", 2}, {"ar", 330}});
  if (!vendeg.is_null())
    t["vendeg"] = vendeg;
  return t;
}

// Compact output; the cases that splice text by position use `dump(2)` instead, whose indented
// layout their searches depend on.
std::string Dump(const json& j) { return j.dump(); }

const std::vector<TEset> cEsetek = {
    {"not JSON",
     [](json) { return std::string("Kedves Naplóm!\n"); },
     {"A fájl nem Vinkor-mentés: "}},
    {"empty file", [](json) { return std::string(); }, {"A fájl nem Vinkor-mentés: "}},
    {"other JSON",
     [](json) { return std::string(R"({"nev": "valami"})"); },
     {"A fájl nem Vinkor-mentés: ", "formátumneve"}},
    {"truncated",
     [](json j) {
       // Cutting the indented text at half its length stops it in the middle of the document, so
       // the parse fails as truncated rather than as some other JSON.
       const std::string s = j.dump(2);
       return s.substr(0, s.size() / 2);
     },
     {"A mentés sérült: ", "csonka"}},
    {"newer version",
     [](json j) {
       j["verzio"] = 2;
       return Dump(j);
     },
     {"újabb változatával", "2. változat"}},
    {"version not a number",
     [](json j) {
       j["verzio"] = "1";
       return Dump(j);
     },
     {"A mentés sérült: ", "verzio: nem egész szám"}},
    {"missing part",
     [](json j) {
       j["vilag"].erase("ellenor");
       return Dump(j);
     },
     {"vilag.ellenor: hiányzik"}},
    {"wrong type",
     [](json j) {
       j["statusz"] = 5;
       return Dump(j);
     },
     {"statusz: nem szöveg"}},
    {"negative money",
     [](json j) {
       j["vilag"]["vinkor"]["penz"] = -1;
       return Dump(j);
     },
     {"vilag.vinkor.penz: értéke -1"}},
    {"money past 32 bits",
     [](json j) {
       // 4294967296 is 2^32, one past the largest 32-bit unsigned value.
       j["vilag"]["vinkor"]["penz"] = 4294967296LL;
       return Dump(j);
     },
     {"vilag.vinkor.penz: értéke 4294967296"}},
    {"fractional money",
     [](json j) {
       j["vilag"]["vinkor"]["penz"] = 1.5;
       return Dump(j);
     },
     {"vilag.vinkor.penz: nem egész szám"}},
    {"negative stock",
     [](json j) {
       j["vilag"]["pince"]["borok"][2]["menny"] = -20;
       return Dump(j);
     },
     {"vilag.pince.borok[2].menny"}},
    {"unknown wine",
     [](json j) {
       j["vilag"]["uzlet"]["borok"][1]["nev"] = "Tokaji";
       return Dump(j);
     },
     {"vilag.uzlet.borok[1]: ismeretlen bor: Tokaji"}},
    {"wrong price",
     [](json j) {
       j["vilag"]["szakbolt"]["kellekek"][0]["ar"] = 1;
       return Dump(j);
     },
     {"Kanna egysége vagy ára"}},
    {"stock missing an item",
     [](json j) {
       // Removing index 3 leaves three supplies where the message asks for four.
       j["vilag"]["uzlet"]["kellekek"].erase(3);
       return Dump(j);
     },
     {"vilag.uzlet.kellekek: 4 tétel kell"}},
    {"seven guests",
     [](json j) {
       // The save holds four guests, as the guest-count case's message shows, so three more make
       // seven.
       auto& v = j["vilag"]["vendegek"];
       for (const char* nev : {"a", "b", "c"})
         v.push_back(
             {{"nev", nev}, {"hely", "seholsem"}, {"penz", 0}, {"alkohol", 0}, {"allapot", -1}});
       return Dump(j);
     },
     {"hatnál több vendég"}},
    {"guest count unlike the setting",
     [](json j) {
       j["beallitasok"]["ebVSzam"] = "5";
       return Dump(j);
     },
     {"a vendégek száma (4) nem egyezik"}},
    {"two guests of one name",
     [](json j) {
       // Copies the first guest's name onto the second, giving two guests one name.
       j["vilag"]["vendegek"][1]["nev"] = j["vilag"]["vendegek"][0]["nev"];
       return Dump(j);
     },
     {"két vendég neve"}},
    {"guest in two places",
     [](json j) {
       // The first guest is added to the bar's list while his own place still names somewhere
       // else.
       j["vilag"]["uzlet"]["vendegek"].push_back(j["vilag"]["vendegek"][0]["nev"]);
       return Dump(j);
     },
     {"két helyen"}},
    {"guest twice in the bar",
     [](json j) {
       // The guest is put in the bar and listed there twice, so the place agrees and only the
       // repeat is wrong.
       const json nev = j["vilag"]["vendegek"][0]["nev"];
       j["vilag"]["vendegek"][0]["hely"] = "uzlet";
       j["vilag"]["uzlet"]["vendegek"] = {nev, nev};
       return Dump(j);
     },
     {"kétszer áll az üzlet vendéglistáján"}},
    {"guest in the cellar",
     [](json j) {
       j["vilag"]["vendegek"][0]["hely"] = "pince";
       return Dump(j);
     },
     {"vilag.vendegek[0].hely: ismeretlen érték: pince"}},
    {"inspector in the closed bar",
     [](json j) {
       // The winemaker in the cellar leaves the bar closed, and the inspector is then placed
       // inside it.
       j["vilag"]["vinkor"]["hely"] = "pince";
       j["vilag"]["ellenor"]["hely"] = "uzlet";
       return Dump(j);
     },
     {"az ellenőr a zárt üzletben van"}},
    {"winemaker nowhere",
     [](json j) {
       j["vilag"]["vinkor"]["hely"] = "seholsem";
       return Dump(j);
     },
     {"a vinkor nem lehet sehol"}},
    {"alcohol past 10",
     [](json j) {
       j["vilag"]["vendegek"][3]["alkohol"] = 11;
       return Dump(j);
     },
     {"vilag.vendegek[3].alkohol: értéke 11"}},
    {"unknown mood",
     [](json j) {
       j["vilag"]["ellenor"]["hangulat"] = "jókedvű";
       return Dump(j);
     },
     {"ismeretlen érték: jókedvű"}},
    {"unknown activity",
     [](json j) {
       j["vilag"]["vinkor"]["tevekenyseg"] = 5;
       return Dump(j);
     },
     {"vilag.vinkor.tevekenyseg"}},
    {"log line over 95 characters",
     [](json j) {
       // 96 characters, one over the 95 the case names.
       j["naplo"].push_back(std::string(96, 'x'));
       return Dump(j);
     },
     {"96 karakteres naplósor"}},
    {"log longer than its mode keeps",
     [](json j) {
       // The log already holds lines after Start, so 18 more push it past the 20 its mode keeps.
       for (int i = 0; i < 18; ++i)
         j["naplo"].push_back("-B- >> sor");
       return Dump(j);
     },
     {"a napló 20 sort tart"}},
    {"order of a guest who is not in the game",
     [](json j) {
       j["vilag"]["vinkor"]["tennivalok"].push_back(Tennivalo("Kiszolgálás", "Senki", "Merlot"));
       return Dump(j);
     },
     {"a rendelő Senki nem vendége a játéknak"}},
    {"unknown task",
     [](json j) {
       j["vilag"]["vinkor"]["tennivalok"].push_back(Tennivalo("Pihenés", nullptr, "Merlot"));
       return Dump(j);
     },
     {"ismeretlen tennivaló: Pihenés"}},
    {"more than three fetch tasks",
     [](json j) {
       // Three more fetch tasks on top of what Start queued are enough to pass the limit of three.
       for (int i = 0; i < 3; ++i)
         j["vilag"]["vinkor"]["tennivalok"].push_back(Tennivalo("Borhozás", nullptr, "Merlot"));
       return Dump(j);
     },
     {"háromnál több borhozás"}},
    {"more than three shopping tasks",
     [](json j) {
       // Four shopping tasks, which the message counts together with fetch tasks.
       json vasarlas{{"nev", "Vásárlás"}, {"ido", 1}, {"tetelek", json::array()}};
       vasarlas["tetelek"].push_back(
           {{"nev", "Kanna"}, {"egyseg", "darab"}, {"menny", 2}, {"ar", 220}});
       for (int i = 0; i < 4; ++i)
         j["vilag"]["vinkor"]["tennivalok"].push_back(vasarlas);
       return Dump(j);
     },
     {"háromnál több borhozás vagy vásárlás"}},
    {"the bar's first wine a second Bikavér",
     [](json j) {
       // Copies the Bikavér entry over slot 0, where the message says Merlot must stand, so the
       // wines are checked by position as well as by name.
       auto& borok = j["vilag"]["uzlet"]["borok"];
       for (const json& bor : borok)
         if (bor["nev"] == "Bikavér")
           borok[0] = bor;
       return Dump(j);
     },
     {"vilag.uzlet.borok[0]: itt Merlot áll a készletben"}},
    {"a key given twice",
     [](json j) {
       // A JSON object cannot hold a key twice, so the duplicate is spliced into the text, right
       // after the first text matching the winemaker's money pair.
       std::string s = j.dump(2);
       const std::string penz = "\"penz\": " + j["vilag"]["vinkor"]["penz"].dump();
       s.insert(s.find(penz) + penz.size(), ",\n      \"penz\": 999999");
       return s;
     },
     {"A mentés sérült: ", "vilag.vinkor.penz: kétszer szerepel"}},
    {"a key given twice in the third guest",
     [](json j) {
       std::string s = j.dump(2);
       // The first match plus two more finds the third `"alkohol": `, the third guest's, and the
       // duplicate goes in front of it.
       const std::string kulcs = "\"alkohol\": ";
       std::size_t hol = s.find(kulcs);
       for (int i = 0; i < 2; ++i)
         hol = s.find(kulcs, hol + 1);
       s.insert(hol, kulcs + "1, ");
       return s;
     },
     {"A mentés sérült: ", "vilag.vendegek[2].alkohol: kétszer szerepel"}},
    {"a key given twice in an array's object after two texts",
     [](json j) {
       // The object sits after two texts, so the reported path `naplo[2].x` shows that array
       // indexes count the texts too.
       j["naplo"] = json::array({"a", "b", {{"x", 1}}});
       std::string s = Dump(j);
       // Inserting after the opening brace gives `{"x":2,"x":1}`.
       s.insert(s.find(R"({"x":1})") + 1, R"("x":2,)");
       return s;
     },
     {"A mentés sérült: ", "naplo[2].x: kétszer szerepel"}},
    {"a second format name",
     [](json j) {
       std::string s = j.dump(2);
       // Inserted right after the document's opening brace, so the format name now appears twice.
       s.insert(1, "\n  \"formatum\": \"vinkor-mentes\",");
       return s;
     },
     {"A mentés sérült: ", "formatum: kétszer szerepel"}},
    {"random state cut short",
     [](json j) {
       // Erasing the first element leaves three of the four words.
       j["veletlen"]["allapot"].erase(0);
       return Dump(j);
     },
     {"veletlen.allapot: négy szó kell"}},
    {"negative step number",
     [](json j) {
       j["lepes"] = -1;
       return Dump(j);
     },
     {"lepes: értéke -1"}},
    {"step number as text",
     [](json j) {
       j["lepes"] = "12";
       return Dump(j);
     },
     {"lepes: nem egész szám"}},
    {"unknown log mode",
     [](json j) {
       j["beallitasok"]["naploMod"] = "rbMind";
       return Dump(j);
     },
     {"beallitasok.naploMod: ismeretlen érték: rbMind"}},
};

// Every case reuses one file name, so each write replaces the last case's file.
TEST_F(RosszFajl, EveryBadFileIsRefusedWithItsReasonAndChangesNothing) {
  const std::string elotte = Pillanatkep(cel);
  for (const TEset& eset : cEsetek) {
    SCOPED_TRACE(eset.nev);
    const fs::path fajl = Fajl("rossz.vinkor", eset.tartalom(alap));
    std::string hiba;
    EXPECT_FALSE(cel.menet.Betolt(fajl, hiba));
    // The message must name the exact path that was given, as well as each of the case's
    // fragments.
    EXPECT_NE(hiba.find(fajl.string()), std::string::npos) << hiba;
    for (const char* resz : eset.uzenet)
      EXPECT_NE(hiba.find(resz), std::string::npos) << hiba;
    EXPECT_EQ(Pillanatkep(cel), elotte);
  }
  // Nor did any of them touch the draws.
  EXPECT_EQ(KovetkezoJatek(cel), KovetkezoJatek(iker));
}

TEST_F(RosszFajl, TheGoodSaveLoadsAndSoDoesItsOwnText) {
  std::string hiba;
  // A load followed by a save must give back the same document, so no field is lost or changed on
  // the way through.
  ASSERT_TRUE(cel.menet.Betolt(Fajl("jo.vinkor", alap.dump(2)), hiba)) << hiba;
  EXPECT_EQ(json::parse(cel.Mentes()), alap);
}

TEST_F(RosszFajl, UnreadableFileAndLoadDuringAGameAreRefused) {
  std::string hiba;
  // A file that does not exist is refused as unreadable and named by its path.
  EXPECT_FALSE(cel.menet.Betolt(mappa / "nincs.vinkor", hiba));
  EXPECT_NE(hiba.find("A fájl nem olvasható: " + (mappa / "nincs.vinkor").string()),
            std::string::npos)
      << hiba;
  // A folder opens but does not read; it is named as the writer names it.
  EXPECT_FALSE(cel.menet.Betolt(mappa, hiba));
  EXPECT_EQ(hiba, "A fájl nem olvasható: " + mappa.string() + " (ez egy mappa, nem fájl)");
  // With a game running, a good file is refused too, and the save afterwards is still the running
  // game's, not the loaded one.
  cel.Elindit();
  const std::string fajl = Fajl("jo.vinkor", alap.dump()).string();
  EXPECT_FALSE(cel.menet.Betolt(fajl, hiba));
  EXPECT_NE(json::parse(cel.Mentes()), alap);
}

TEST_F(RosszFajl, SaveReplacesAFileWholeAndAFailedSaveLeavesNoTrace) {
  // The old content is not JSON, so the parse below succeeds only if the save replaced the whole
  // file.
  const fs::path fajl = Fajl("jatek.vinkor", "régi tartalom");
  std::string hiba;
  ASSERT_TRUE(forras.menet.Ment(fajl, hiba)) << hiba;
  std::ifstream be(fajl, std::ios::binary);
  EXPECT_EQ(json::parse(be), alap);

  // A folder in the file's place cannot be replaced: it stays, and so does
  // every other file of the folder, with no temporary file left behind.
  const fs::path foglalt = mappa / "foglalt.vinkor";
  fs::create_directory(foglalt);
  EXPECT_FALSE(forras.menet.Ment(foglalt, hiba));
  EXPECT_NE(hiba.find("A mentés nem sikerült: " + foglalt.string()), std::string::npos) << hiba;
  // The parent folder does not exist, so this save fails as well.
  EXPECT_FALSE(forras.menet.Ment(mappa / "nincs" / "x.vinkor", hiba));
  EXPECT_TRUE(fs::is_directory(foglalt));
  // Listing the folder after both failed saves shows only the two entries made on purpose, so no
  // temporary file is left behind.
  std::vector<std::string> nevek;
  for (const auto& elem : fs::directory_iterator(mappa))
    nevek.push_back(elem.path().filename().string());
  std::sort(nevek.begin(), nevek.end());
  EXPECT_EQ(nevek, (std::vector<std::string>{"foglalt.vinkor", "jatek.vinkor"}));

  forras.menet.Leallit();
  EXPECT_FALSE(forras.menet.Ment(fajl, hiba)); // no game to save
}

} // namespace
