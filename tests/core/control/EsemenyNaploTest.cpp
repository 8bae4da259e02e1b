/*
 * Checks how the event log breaks long lines, finds where a character starts, caps its lines by
 * mode, scrolls its view and gives lines back unchanged, including after a restore. Each case
 * builds a fresh TNaplo whose view gathers every line the log sends. A test can then compare what
 * the log keeps (Sorok) with everything the view was given (Kapott). The mode is set before lines
 * are added.
 */
#include "core/control/EsemenyNaplo.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/control/Kepernyo.h"
#include "core/text/Szoveg.h"
#include "tests/core/control/TesztJatek.h"

namespace {

// Repeats s n times, giving an empty string for n zero; used to build runs of multi-byte letters
// such as 95 copies of a two-byte ő.
std::string Ism(std::size_t n, const std::string& s) {
  std::string r;
  for (std::size_t i = 0; i < n; ++i)
    r += s;
  return r;
}

std::string X(std::size_t n) { return std::string(n, 'x'); }

// A log whose view gathers every line it receives.
struct TNaplo {
  // Gathering is switched on in the body, after both members are built and before any line is
  // added, so the view misses none.
  TNaplo() { nezet.gyujt = true; }

  // Adds "sor 1" up to "sor n", numbered from one, so a kept range can be checked by its first and
  // last number.
  void Sorok(int n) {
    for (int i = 1; i <= n; ++i)
      naplo.AddEsemeny("sor " + std::to_string(i));
  }
  std::vector<std::string> Kapott() const {
    std::vector<std::string> sorok;
    // Splits the gathered output at each newline, and text after the last newline is not returned,
    // so only finished lines count; e.g. "a\nb\n" gives {a, b}.
    for (std::size_t eleje = 0, vege; (vege = nezet.kimenet.find('\n', eleje)) != std::string::npos;
         eleje = vege + 1)
      sorok.push_back(nezet.kimenet.substr(eleje, vege - eleje));
    return sorok;
  }
  // The log's own line count, as an int for comparison with the mode bounds.
  int SorSzam() const { return static_cast<int>(naplo.Sorok().size()); }

  TNaploKep nezet;
  // Declared after nezet so the view already exists when the log is built around it; swapping the
  // two members would hand the log a view not yet constructed.
  TEsemenyNaplo naplo{nezet};
};

} // namespace

// A piece holds at most 95 characters. In a longer line, a blank at character 45 through 95 ends
// the piece and stays with it. With no blank there, the cut falls at exactly 95. Counting is by
// UTF-8 character. A stray continuation byte joins the character before it, or counts as a
// character of its own when it comes first.
TEST(EsemenyNaplo, BreaksLongLinesAtABlank) {
  struct TEset {
    const char* mi;
    std::string sor;
    std::vector<std::string> darabok;
  };
  const std::string ora = "-B- >> Részegeket nem szolgálunk ki! Ha pedig nem vagy részeg, legyen "
                          "elég pénzed! Nnna kifelé! :o)";
  const TEset esetek[] = {
      {"95 characters stay whole", X(95), {X(95)}},
      {"96 without a blank", X(96), {X(95), "x"}},
      {"blanks only below 45", X(43) + " " + X(52), {X(43) + " " + X(51), "x"}},
      {"a blank at 45", X(44) + " " + X(55), {X(44) + " ", X(55)}},
      {"a blank at 95", X(94) + " yy", {X(94) + " ", "yy"}},
      {"a blank at 96 is not looked at", X(95) + " y", {X(95), " y"}},
      {"the rest is broken again", X(200), {X(95), X(95), X(10)}},
      {"characters, not bytes", Ism(96, "ő"), {Ism(95, "ő"), "ő"}},
      {"95 accented letters stay whole", Ism(95, "ő"), {Ism(95, "ő")}},
      {"95 characters in 96 bytes stay whole", X(94) + "ő", {X(94) + "ő"}},
      {"a stray byte first is a character", "\x80" + X(95), {"\x80" + X(94), "x"}},
      {"a stray byte stays with the character before it",
       X(44) + " \x80" + X(55),
       {X(44) + " \x80", X(55)}},
      {"the refusal line",
       ora,
       {"-B- >> Részegeket nem szolgálunk ki! Ha pedig nem vagy részeg, legyen elég pénzed! Nnna ",
        "kifelé! :o)"}},
  };
  for (const TEset& e : esetek) {
    TNaplo n;
    n.naplo.SetMod(nmOsszes);
    n.naplo.AddEsemeny(e.sor);
    EXPECT_EQ(n.Kapott(), e.darabok) << e.mi;
    EXPECT_EQ(std::vector<std::string>(n.naplo.Sorok().begin(), n.naplo.Sorok().end()), e.darabok)
        << e.mi;
  }
}

// Texts across the eight-byte words the search skips at a time.
TEST(EsemenyNaplo, FindsWhereACharacterStarts) {
  struct TEset {
    std::string szoveg;
    std::size_t karakter, bajt;
  };
  // Byte offset of the given character, where a stray 0x80 belongs to the character before it and
  // asking for the character count returns the text's size; e.g. X(3), nine ű, 0x80, X(4):
  // character 12 is the x after the stray byte, at byte 3 + 18 + 1 = 22.
  const TEset esetek[] = {
      {"", 0, 0},
      {"\x80\x80x", 1, 2},
      {X(9) + "ő" + X(7), 10, 11},
      {X(9) + "ő" + X(7), 17, 18},
      {Ism(13, "ő"), 12, 24},
      {Ism(7, "€"), 6, 18},
      {X(3) + Ism(9, "ű") + "\x80" + X(4), 12, 22},
      {X(3) + Ism(9, "ű") + "\x80" + X(4), 15, 25},
      {X(3) + Ism(9, "ű") + "\x80" + X(4), 16, 26},
  };
  for (const TEset& e : esetek)
    EXPECT_EQ(BajtPozicio(e.szoveg, e.karakter), e.bajt) << e.szoveg << " " << e.karakter;
}

TEST(EsemenyNaplo, KeepsLinesByModeAndScrollsTheView) {
  struct TEset {
    TNaploMod mod;
    int sorok;
    int megmarad;
    int felsoSor;
  };
  // nmOldal keeps 19 lines, nmSzaz 100 and nmOsszes all of them. The view's top line is the kept
  // count less 19, never below zero. E.g. 25 lines in nmOsszes give 25 - 19 = 6, and 250 in nmSzaz
  // keep 100 with the top line at 81.
  const TEset esetek[] = {
      {nmOldal, 19, 19, 0},      {nmOldal, 20, 19, 0},   {nmOldal, 40, 19, 0},
      {nmSzaz, 20, 20, 1},       {nmSzaz, 100, 100, 81}, {nmSzaz, 101, 100, 81},
      {nmSzaz, 250, 100, 81},    {nmOsszes, 19, 19, 0},  {nmOsszes, 25, 25, 6},
      {nmOsszes, 500, 500, 481},
  };
  for (const TEset& e : esetek) {
    TNaplo n;
    n.naplo.SetMod(e.mod);
    n.Sorok(e.sorok);
    const auto& sorok = n.naplo.Sorok();
    const auto leiras = ::testing::Message() << "mode " << e.mod << ", " << e.sorok << " lines";
    ASSERT_EQ(static_cast<int>(sorok.size()), e.megmarad) << leiras;
    // The oldest lines go first, so the first kept one is number sorok - megmarad + 1.
    EXPECT_EQ(sorok.front(), "sor " + std::to_string(e.sorok - e.megmarad + 1)) << leiras;
    EXPECT_EQ(sorok.back(), "sor " + std::to_string(e.sorok)) << leiras;
    EXPECT_EQ(n.SorSzam(), e.megmarad) << leiras;
    EXPECT_EQ(n.nezet.felsoSor, e.felsoSor) << leiras;
  }
}

// Lines as the game makes them, joined or whole, with accents, empty names
// and empty lines, broken or not, every one repeated: the kept lines and the
// view's give them back byte for byte, and a saved game's lines come back.
TEST(EsemenyNaplo, GivesBackEveryLineAsItCame) {
  // The joined line with an empty name keeps both blanks, the long order breaks after "kérem ",
  // and 200 ő letters give pieces of 95, 95 and 10.
  const std::vector<std::string> vart1 = {"-B- >> Egy  lépett a borozóba.",
                                          "",
                                          "-V- >> [Árvíztűrő tükörfúrógép] >> Nagyon finomak a "
                                          "borai! A következôkbôl rendelnék: kérem ",
                                          "szépen.",
                                          Ism(95, "ő"),
                                          Ism(95, "ő"),
                                          Ism(10, "ő"),
                                          " "};
  std::vector<std::string> vart;
  for (int kor = 0; kor < 5; ++kor)
    vart.insert(vart.end(), vart1.begin(), vart1.end());
  for (TNaploMod mod : {nmOldal, nmSzaz, nmOsszes}) {
    TNaplo n;
    n.naplo.SetMod(mod);
    for (int kor = 0; kor < 5; ++kor) {
      n.naplo.AddEsemeny({"-B- >> Egy ", "", " lépett a borozóba."});
      n.naplo.AddEsemeny("");
      n.naplo.AddEsemeny({"-V- >> [", "Árvíztűrő tükörfúrógép", "] >> ",
                          "Nagyon finomak a borai! A következôkbôl rendelnék: kérem szépen."});
      n.naplo.AddEsemeny(Ism(200, "ő"));
      n.naplo.AddEsemeny(" ");
    }
    // nmOldal keeps only the last cOldalSor lines and the other modes all 40 made here, while the
    // view has received every one of them.
    const std::size_t megmarad = mod == nmOldal ? TEsemenyNaplo::cOldalSor : vart.size();
    const std::vector<std::string> marad(vart.end() - static_cast<std::ptrdiff_t>(megmarad),
                                         vart.end());
    const auto& sorok = n.naplo.Sorok();
    EXPECT_EQ(std::vector<std::string>(sorok.begin(), sorok.end()), marad) << "mode " << mod;
    EXPECT_EQ(n.Kapott(), vart) << "mode " << mod;

    TNaplo masik;
    masik.naplo.SetMod(mod);
    // Restoring the kept lines into a second log must give them back as they were.
    masik.naplo.Visszaallit(
        TNaploSorok(std::deque<std::string>(sorok.begin(), sorok.end()), false));
    EXPECT_EQ(masik.naplo.Sorok(), sorok) << "mode " << mod;
  }
}

// Only the last, short piece trims, so the heads stand before it.
TEST(EsemenyNaplo, ALongLineOnAFullLogKeepsTheBound) {
  struct TEset {
    TNaploMod mod;
    int elotte;
    std::string sor;
    std::size_t megmarad;
  };
  // Each case starts at the bound or one below, so the pieces push old lines out; e.g. 18 lines
  // plus X(200) make 18 + 3 pieces, of which 19 stay.
  const TEset esetek[] = {
      {nmOldal, 19, X(96), 19},
      {nmOldal, 18, X(200), 19},
      {nmSzaz, 99, X(96), 100},
      {nmSzaz, 100, X(200), 100},
  };
  for (const TEset& e : esetek) {
    TNaplo n;
    n.naplo.SetMod(e.mod);
    n.Sorok(e.elotte);
    n.naplo.AddEsemeny(e.sor);
    const auto& sorok = n.naplo.Sorok();
    ASSERT_EQ(sorok.size(), e.megmarad) << e.mod << ", " << e.elotte;
    EXPECT_EQ(sorok.back(), X(e.sor.size() % 95));
    EXPECT_EQ(sorok[sorok.size() - 2], X(95));
    EXPECT_EQ(n.SorSzam(), static_cast<int>(e.megmarad));
  }
}

// The mode is read at every append; the log keeps no copy of it.
TEST(EsemenyNaplo, ReadsTheModeAtEveryAppend) {
  TNaplo n;
  n.naplo.SetMod(nmOsszes);
  n.Sorok(30);
  // Switching to nmOldal after 30 lines trims to 19 at the next append, the new line included.
  n.naplo.SetMod(nmOldal);
  n.naplo.AddEsemeny("uj");
  EXPECT_EQ(n.naplo.Sorok().size(), 19u);
  EXPECT_EQ(n.naplo.Sorok().back(), "uj");
  EXPECT_EQ(n.SorSzam(), 19);
}

TEST(EsemenyNaplo, TorolEmptiesTheLogAndItsView) {
  TNaplo n;
  n.naplo.SetMod(nmOsszes);
  n.Sorok(30);
  // Torol also brings the view back to its first line, and the next append starts the log anew.
  n.naplo.Torol();
  EXPECT_TRUE(n.naplo.Sorok().empty());
  EXPECT_EQ(n.SorSzam(), 0);
  EXPECT_EQ(n.nezet.felsoSor, 0);
  n.naplo.AddEsemeny("elso");
  EXPECT_EQ(n.naplo.Sorok().front(), "elso");
}
