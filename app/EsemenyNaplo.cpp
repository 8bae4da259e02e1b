#include "app/EsemenyNaplo.h"

#include "app/Nezetek.h"
#include "text/Szoveg.h"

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

TEsemenyNaplo::TEsemenyNaplo(const IBeallitasok& beallitasok, INaploNezet& nezet)
    : FBeallitasok(beallitasok), FNezet(nezet) {}

void TEsemenyNaplo::AddSor(std::string_view sor) {
  // A line of at most 95 bytes has at most 95 characters: no need to count.
  while (sor.size() > cMaxHossz) {
    const std::size_t vege = BajtPozicio(sor, cMaxHossz);
    if (vege == sor.size())
      break;
    const std::size_t fej = FejVege(sor, vege);
    Hozzaad(sor.substr(0, fej));
    if (FBeallitasok.NaploMod() != nmOldal)
      Gorget();
    sor.remove_prefix(fej);
  }
  switch (FBeallitasok.NaploMod()) {
  case nmOldal:
    Vag(cOldalSor);
    Hozzaad(sor);
    break;
  case nmSzaz:
    Vag(cSzazSor);
    Hozzaad(sor);
    Gorget();
    break;
  case nmOsszes:
    Hozzaad(sor);
    Gorget();
    break;
  }
}

void TEsemenyNaplo::AddOsszerakott(std::initializer_list<std::string_view> reszek) {
  FOsszerakott.clear();
  for (std::string_view resz : reszek)
    FOsszerakott.append(resz);
  AddEsemeny(std::string_view(FOsszerakott));
}

void TEsemenyNaplo::Torol() {
  FSorok.clear();
  FNezet.Torol();
}

void TEsemenyNaplo::Visszaallit(std::deque<std::string> sorok) {
  Torol();
  FSorok = std::move(sorok);
  for (const std::string& sor : FSorok)
    FNezet.SorHozzaad(sor);
  Gorget();
}

void TEsemenyNaplo::Hozzaad(std::string_view sor) {
  FTartalek.assign(sor);
  FSorok.push_back(std::move(FTartalek));
  FTartalek.clear();
  FNezet.SorHozzaad(FSorok.back());
}

// Keeps the last 19 lines in view once there are more.
void TEsemenyNaplo::Gorget() {
  if (FSorok.size() > cOldalSor)
    FNezet.SetFelsoSor(static_cast<int>(FSorok.size() - cOldalSor));
}

// Drops the oldest lines until fewer than `megtart` remain.
void TEsemenyNaplo::Vag(std::size_t megtart) {
  while (FSorok.size() >= megtart) {
    FTartalek = std::move(FSorok.front());
    FSorok.pop_front();
    FNezet.ElsoTorol();
  }
}
