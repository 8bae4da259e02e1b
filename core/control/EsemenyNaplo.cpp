#include "core/control/EsemenyNaplo.h"

#include <algorithm>
#include <utility>

#include "core/control/Kepernyo.h"
#include "core/text/Szoveg.h"

namespace {

// A blank found below this position (1-based) is too early to break at.
constexpr std::size_t cLegkorabbiTores = 45;

// Byte length of a long line's head, given `vege`, the byte where its 96th
// character starts: up to and including the last blank in positions 45..95
// (1-based), or the first 95 characters when there is none.
std::size_t FejVege(std::string_view sor, std::size_t vege) {
  std::size_t pozicio = TEsemenyNaplo::cMaxHossz; // of the character starting at byte i
  std::size_t kovetkezo = vege;                   // where the character after it starts
  for (std::size_t i = vege; i-- > 0;) {
    if ((static_cast<unsigned char>(sor[i]) & 0xC0) == 0x80)
      continue;
    if (sor[i] == ' ')
      return pozicio >= cLegkorabbiTores ? kovetkezo : vege;
    kovetkezo = i;
    --pozicio;
  }
  return vege;
}

} // namespace

TEsemenyNaplo::TEsemenyNaplo(TNaploKep& nezet) : FNezet(nezet) {}

// Keeps the last 19 lines in view once there are more.
inline void TEsemenyNaplo::Gorget() {
  if (FSorok.size() > cOldalSor)
    FNezet.felsoSor = static_cast<int>(FSorok.size() - cOldalSor);
}

// Drops the oldest lines until fewer than `megtart` remain.
inline void TEsemenyNaplo::Vag(std::size_t megtart) {
  while (FSorok.size() >= megtart) {
    if (FElotte > 0)
      --FElotte;
    else
      FElejtett.push_back(FSorok.front());
    FSorok.pop_front();
    FNezet.ElsoTorol();
  }
}

// Drops the oldest lines the mode keeps no room for, before a line comes.
inline void TEsemenyNaplo::Helyet(TNaploMod mod) {
  if (mod == nmOldal)
    Vag(cOldalSor);
  else if (mod == nmSzaz)
    Vag(cSzazSor);
}

inline void TEsemenyNaplo::Mutat(TNaploMod mod, const std::string& sor) {
  FNezet.SorHozzaad(sor);
  if (mod != nmOldal)
    Gorget();
}

void TEsemenyNaplo::AddSor(std::string_view sor) {
  const TNaploMod mod = FMod;
  if (sor == " ") [[unlikely]]
    LepesKezdodik();
  if (sor.size() > cMaxHossz)
    sor = FejekHozzaad(sor, mod);
  Helyet(mod);
  Mutat(mod, FSorok.push_back(sor));
}

// A joined line short enough to stay whole moves into the store instead of
// being copied; the string it leaves behind takes the next line.
void TEsemenyNaplo::AddOsszerakott(std::initializer_list<std::string_view> reszek) {
  std::size_t hossz = 0;
  for (std::string_view resz : reszek)
    hossz += resz.size();
  // Sized once and filled in place: an append per part cost more than its bytes.
  FOsszerakott.resize(hossz);
  char* hova = FOsszerakott.data();
  for (std::string_view resz : reszek)
    hova = std::copy(resz.begin(), resz.end(), hova);
  if (FOsszerakott.size() > cMaxHossz) {
    AddSor(FOsszerakott);
    return;
  }
  const TNaploMod mod = FMod;
  Helyet(mod);
  Mutat(mod, FSorok.Atvesz(FOsszerakott));
}

// Appends the heads a long line breaks into and returns its last piece.
// A line of at most 95 bytes has at most 95 characters: no need to count.
std::string_view TEsemenyNaplo::FejekHozzaad(std::string_view sor, TNaploMod mod) {
  while (sor.size() > cMaxHossz) {
    const std::size_t vege = BajtPozicio(sor, cMaxHossz);
    if (vege == sor.size())
      break;
    const std::size_t fej = FejVege(sor, vege);
    FNezet.SorHozzaad(FSorok.push_back(sor.substr(0, fej)));
    if (mod != nmOldal)
      Gorget();
    sor.remove_prefix(fej);
  }
  return sor;
}

// A step begins with a one-blank line: what was kept before it is no longer
// the last command's.
void TEsemenyNaplo::LepesKezdodik() {
  FElotte = FSorok.size();
  FElejtett.clear();
}

void TEsemenyNaplo::Torol() {
  FSorok.clear();
  FElotte = 0;
  FElejtett.clear();
  FNezet.Torol();
}

void TEsemenyNaplo::Visszaallit(TNaploSorok sorok) {
  Torol();
  FSorok = std::move(sorok);
  FSorok.SetMindet(FMod == nmOsszes);
  for (const std::string& sor : FSorok)
    FNezet.SorHozzaad(sor);
  FElotte = FSorok.size();
  Gorget();
}
