#pragma once

// The event log: the running story of a game. Long lines are broken into
// pieces of at most 95 characters; the retention mode, set when a game starts
// or resumes, keeps 19 lines, 100 lines or all of them.

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/control/NaploSorok.h"
#include "core/settings/Beallitasok.h"

struct TNaploKep;

class TEsemenyNaplo {
public:
  static constexpr std::size_t cMaxHossz = 95;
  static constexpr std::size_t cOldalSor = 19;
  static constexpr std::size_t cSzazSor = 100;

  explicit TEsemenyNaplo(TNaploKep& nezet);

  // Appends the line, broken where it is too long; nothing when quiet.
  void AddEsemeny(std::string_view sor) {
    if (!FCsendes)
      AddSor(sor);
  }
  // Appends the line the parts make together, joined in storage the log
  // keeps for it; nothing is joined when quiet.
  void AddEsemeny(std::initializer_list<std::string_view> reszek) {
    if (!FCsendes)
      AddOsszerakott(reszek);
  }
  void Torol();
  // Puts a saved game's lines in place of the current ones.
  void Visszaallit(TNaploSorok sorok);

  // Whether anyone reads the lines; callers build a line only then.
  bool Olvassak() const { return !FCsendes; }
  void SetCsendes(bool csendes) { FCsendes = csendes; }
  void SetMod(TNaploMod mod) {
    FMod = mod;
    FSorok.SetMindet(mod == nmOsszes);
  }

  const TNaploSorok& Sorok() const { return FSorok; }
  // The lines of the last command that the kept lines have already dropped,
  // oldest first: a step may write more lines than a page keeps.
  const std::vector<std::string>& Elejtett() const { return FElejtett; }
  // The memory the kept lines take, by estimate.
  std::size_t Bajtok() const { return FSorok.Bajtok(); }

private:
  void AddSor(std::string_view sor);
  void AddOsszerakott(std::initializer_list<std::string_view> reszek);
  std::string_view FejekHozzaad(std::string_view sor, TNaploMod mod);
  void Helyet(TNaploMod mod);
  void LepesKezdodik();
  void Mutat(TNaploMod mod, const std::string& sor);
  void Gorget();
  void Vag(std::size_t megtart);

  TNaploKep& FNezet;
  TNaploMod FMod = nmOldal;
  TNaploSorok FSorok;
  std::size_t FElotte = 0; // kept lines before the last command's first
  std::vector<std::string> FElejtett;
  std::string FOsszerakott;
  bool FCsendes = false;
};
