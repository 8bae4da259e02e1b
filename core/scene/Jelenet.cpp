#include "core/scene/Jelenet.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/control/Panelek.h"
#include "core/control/Szimulacio.h"
#include "core/model/Arlista.h"
#include "core/model/Vilag.h"

namespace {

// A step writes a few dozen lines at most: the search for its first line
// stops this far back, however many lines a log keeps.
constexpr std::size_t cLegtobbSor = 256;

constexpr std::string_view cVinkorTagok[] = {"-B- >> ", "-B-ERROR >> "};
constexpr std::string_view cEllenorTagok[] = {"-E- >> ", "-E-ERROR >> "};
constexpr std::string_view cVendegTagok[] = {"-V- >> [", "-V-ERROR >> ["};
constexpr std::string_view cVendegVege = "] >> ";

// What Szolo finds besides a figure's index.
constexpr int cFolytatas = -1; // no actor tag: the line goes on the one before
constexpr int cSenki = -2;     // a tag naming nobody of the scene

THelyFajta HelyFajta(const TVilag& v, const THely& hely) {
  if (&hely == v.gUzlet.get())
    return THelyFajta::Uzlet;
  if (&hely == v.gPince.get())
    return THelyFajta::Pince;
  if (&hely == v.gSzakbolt.get())
    return THelyFajta::Szakbolt;
  return THelyFajta::Nagyvilag;
}

std::vector<TJelenetHely> Helyek(const TVilag& v) {
  return {{THelyFajta::Nagyvilag, cNagyvilag, true, 0},
          {THelyFajta::Uzlet, v.gUzlet->GetNev(), v.gUzlet->GetNyitva(),
           static_cast<int>(v.gVendegek.size())},
          {THelyFajta::Pince, v.gPince->GetNev(), v.gPince->GetNyitva(), 0},
          {THelyFajta::Szakbolt, v.gSzakbolt->GetNev(), v.gSzakbolt->GetNyitva(), 0}};
}

TAlak Vinkor(const TVilag& v) {
  const TVinkor& vinkor = *v.gVinkor;
  TAlak a;
  a.fajta = TAlakFajta::Vinkor;
  a.nev = vinkor.GetNev();
  a.hely = HelyFajta(v, vinkor.GetHely());
  a.penz = vinkor.GetPenz();
  a.tevekenyseg = TevekenysegSzoveg(vinkor.GetTevekenyseg());
  a.hatra = vinkor.GetHatra();
  a.munka =
      a.hatra > 0 ? a.tevekenyseg + " még " + std::to_string(a.hatra) + " lépésig" : a.tevekenyseg;
  // He has no row of his own: his first task is what he works towards.
  if (vinkor.TennivaloSzam() > 0)
    a.cel = {TJelenetCelFajta::Tennivalok, 0};
  return a;
}

// The guest's row in the bar's list, or -1.
int UzletSor(const TUzlet& uzlet, const TVendeg& vendeg) {
  for (int i = 0; i < uzlet.VendegSzam(); ++i)
    if (uzlet.GetVendeg(i) == &vendeg)
      return i;
  return -1;
}

// The roster holds exactly as many guests as the bar has seats, so a guest's
// roster position is a seat nobody else takes.
TAlak Vendeg(const TVilag& v, const TVendeg& vendeg, int nevsor) {
  TAlak a;
  a.fajta = TAlakFajta::Vendeg;
  a.nev = vendeg.GetNev();
  a.hely = HelyFajta(v, vendeg.GetHely());
  a.penz = vendeg.GetPenz();
  a.alkohol = vendeg.GetAlkohol();
  a.reszeg = vendeg.GetAlkohol() > cEllenorReszeg;
  a.alkoholLeiras =
      "Alkoholszint: " + std::to_string(a.alkohol) + "/10" + (a.reszeg ? ", részeg" : "");
  const int sor = UzletSor(*v.gUzlet, vendeg);
  if (sor >= 0) {
    a.ules = nevsor;
    a.rendelesek = std::max(vendeg.GetAllapot(), 0);
    a.rendelesLeiras = std::to_string(a.rendelesek) + " rendelés vár";
    a.tavozik = vendeg.GetAllapot() == 0 || vendeg.GetAllapot() == 6;
    a.cel = {TJelenetCelFajta::Vendegek, sor};
  } else {
    a.cel = {TJelenetCelFajta::Nevsor, nevsor};
  }
  return a;
}

TAlak Ellenor(const TVilag& v) {
  const TEllenor& ellenor = *v.gEllenor;
  TAlak a;
  a.fajta = TAlakFajta::Ellenor;
  a.nev = ellenor.GetNev();
  a.hely = HelyFajta(v, ellenor.GetHely());
  a.hangulat = ellenor.GetHangulat();
  a.hangulatFajta = a.hangulat == cJokedvu      ? THangulatFajta::Jo
                    : a.hangulat == cRosszkedvu ? THangulatFajta::Rossz
                                                : THangulatFajta::Hetkoznapi;
  if (a.hely == THelyFajta::Uzlet)
    a.cel = {TJelenetCelFajta::Ellenor, 0};
  return a;
}

std::string_view Egyseg(const std::string& egyseg) {
  if (egyseg == "liter")
    return "l";
  return egyseg == "kiló" ? "kg" : "db";
}

TKeszletSzint Szint(const TDolog& dolog, int tele, TJelenetCel cel) {
  return {dolog.GetNev(),
          dolog.GetEgyseg(),
          dolog.GetMenny(),
          std::to_string(dolog.GetMenny()) + " " + std::string(Egyseg(dolog.GetEgyseg())),
          std::clamp(static_cast<double>(dolog.GetMenny()) / tele, 0.0, 1.0),
          dolog.GetMenny() < cEllenorHiany,
          cel};
}

void Keszletek(const TVilag& v, TJelenet& j) {
  const TUzlet& uzlet = *v.gUzlet;
  for (int i = 0; i < uzlet.BorSzam(); ++i)
    j.borok.push_back(Szint(uzlet.GetBor(i), cBorTele, {TJelenetCelFajta::Borok, i}));
  for (int i = 0; i < uzlet.KellekSzam(); ++i) {
    const TDolog& kellek = uzlet.GetKellek(i);
    j.kellekek.push_back(Szint(kellek, kellek.GetNev() == cKanna ? cKannaTele : cKellekTele,
                               {TJelenetCelFajta::Kellekek, i}));
  }
  const TPince& pince = *v.gPince;
  for (int i = 0; i < pince.BorSzam(); ++i)
    j.hordok.push_back(Szint(pince.GetBor(i), cKeszlet, {}));
  const TSzakbolt& bolt = *v.gSzakbolt;
  for (int i = 0; i < bolt.KellekSzam(); ++i)
    j.bolt.push_back(Szint(bolt.GetKellek(i), cKeszlet, {}));
}

std::vector<std::size_t> Sorrend(const std::vector<TAlak>& alakok) {
  std::vector<std::size_t> sorrend;
  sorrend.reserve(alakok.size());
  for (const bool vendeg : {true, false})
    for (std::size_t i = 0; i < alakok.size(); ++i)
      if ((alakok[i].fajta == TAlakFajta::Vendeg) == vendeg)
        sorrend.push_back(i);
  return sorrend;
}

std::string KimenetSzoveg(const TEllenorzesKimenet& k) {
  switch (k.fajta) {
  case TEllenorzesFajta::Buntetes:
    return "Büntetés: " + std::to_string(k.osszeg);
  case TEllenorzesFajta::Jutalom:
    return "Jutalom: " + std::to_string(k.osszeg);
  case TEllenorzesFajta::Semmi:
    break;
  }
  return "Ellenőrzés: kiüríttette az üzletet";
}

// The first kept line of the last command: after the one-blank line a step
// begins with; the first kept line when there is none (Start's lines, or a
// step whose first lines a one-page log has dropped).
std::size_t UtolsoLepesEleje(const TNaploSorok& sorok) {
  const std::size_t hatar = sorok.size() > cLegtobbSor ? sorok.size() - cLegtobbSor : 0;
  for (std::size_t i = sorok.size(); i > hatar; --i)
    if (sorok[i - 1] == " ")
      return i;
  return hatar;
}

bool Kezdete(std::string_view sor, std::string_view eleje, std::string_view& maradek) {
  if (sor.substr(0, eleje.size()) != eleje)
    return false;
  maradek = sor.substr(eleje.size());
  return true;
}

// The guest a line's text after "-V- >> [" names, by the longest name that
// fits, as an index of the figures; cSenki when it names none.
int Vendegszolo(std::string_view sor, const TVilag& v, std::string_view& szoveg) {
  int ki = cSenki;
  std::size_t hossz = 0;
  for (std::size_t i = 0; i < v.gVendegek.size(); ++i) {
    const std::string& nev = v.gVendegek[i]->GetNev();
    std::string_view utana, maradek;
    if (nev.size() >= hossz && Kezdete(sor, nev, utana) && Kezdete(utana, cVendegVege, maradek)) {
      ki = static_cast<int>(i) + 1;
      hossz = nev.size();
      szoveg = maradek;
    }
  }
  return ki;
}

// The figure whose actor tag begins the line, with the text after the tag.
int Szolo(std::string_view sor, const TVilag& v, std::string_view& szoveg) {
  for (std::string_view tag : cVinkorTagok)
    if (Kezdete(sor, tag, szoveg))
      return 0;
  for (std::string_view tag : cEllenorTagok)
    if (Kezdete(sor, tag, szoveg))
      return static_cast<int>(v.gVendegek.size()) + 1;
  std::string_view maradek;
  for (std::string_view tag : cVendegTagok)
    if (Kezdete(sor, tag, maradek))
      return Vendegszolo(maradek, v, szoveg);
  return cFolytatas;
}

// Runs of blanks become one, and none is left at the ends.
void Egyszeroz(std::string& szoveg) {
  std::string::size_type hova = 0;
  for (const char c : szoveg)
    if (c != ' ' || (hova > 0 && szoveg[hova - 1] != ' '))
      szoveg[hova++] = c;
  if (hova > 0 && szoveg[hova - 1] == ' ')
    --hova;
  szoveg.resize(hova);
}

// Adds a line of the last command to its speaker's words.
class TBeszedek {
public:
  TBeszedek(const TVilag& v, std::vector<TAlak>& alakok) : FVilag(v), FAlakok(alakok) {}

  void Sor(const std::string& sor) {
    std::string_view szoveg;
    const int ki = Szolo(sor, FVilag, szoveg);
    if (ki == cFolytatas) {
      if (FUtolso >= 0)
        FAlakok[static_cast<std::size_t>(FUtolso)].beszed.back() += sor;
      return;
    }
    FUtolso = ki;
    if (ki >= 0)
      FAlakok[static_cast<std::size_t>(ki)].beszed.emplace_back(szoveg);
  }

private:
  const TVilag& FVilag;
  std::vector<TAlak>& FAlakok;
  int FUtolso = cSenki;
};

// The step's own lines: those the kept log has already dropped, then the kept ones.
void Beszed(const TSzimulacio& sz, const TVilag& v, std::vector<TAlak>& alakok) {
  const TEsemenyNaplo& naplo = sz.Naplo();
  const TNaploSorok& sorok = naplo.Sorok();
  TBeszedek beszedek(v, alakok);
  for (const std::string& sor : naplo.Elejtett())
    beszedek.Sor(sor);
  const std::size_t eleje = naplo.Elejtett().empty() ? UtolsoLepesEleje(sorok) : 0;
  for (std::size_t i = eleje; i < sorok.size(); ++i)
    beszedek.Sor(sorok[i]);
  for (TAlak& alak : alakok)
    for (std::string& sor : alak.beszed)
      Egyszeroz(sor);
}

} // namespace

TJelenet JelenetKiszamol(const TSzimulacio& szimulacio) {
  TJelenet j;
  j.lepes = szimulacio.LepesSzam();
  j.lepesFelirat = "Lépés: " + std::to_string(j.lepes);
  const TVilag* v = szimulacio.Vilag();
  if (!v)
    return j;
  j.fut = true;
  j.helyek = Helyek(*v);
  j.tabla = v->gUzlet->GetNyitva() ? "Nyitva" : "Zárva";
  j.alakok.reserve(v->gVendegek.size() + 2);
  j.alakok.push_back(Vinkor(*v));
  for (std::size_t i = 0; i < v->gVendegek.size(); ++i)
    j.alakok.push_back(Vendeg(*v, *v->gVendegek[i], static_cast<int>(i)));
  j.alakok.push_back(Ellenor(*v));
  j.sorrend = Sorrend(j.alakok);
  Beszed(szimulacio, *v, j.alakok);
  Keszletek(*v, j);
  j.ellenorzes = szimulacio.UtolsoEllenorzes();
  if (j.ellenorzes)
    j.kimenet = KimenetSzoveg(*j.ellenorzes);
  return j;
}

void Valaszt(TSzimulacio& szimulacio, const TJelenetCel& cel) {
  switch (cel.fajta) {
  case TJelenetCelFajta::Tennivalok:
    return szimulacio.TennivaloValaszt(cel.index);
  case TJelenetCelFajta::Vendegek:
    return szimulacio.VendegValaszt(cel.index);
  case TJelenetCelFajta::Borok:
    return szimulacio.BorValaszt(cel.index);
  case TJelenetCelFajta::Kellekek:
    return szimulacio.KellekValaszt(cel.index);
  case TJelenetCelFajta::Nevsor:
    return szimulacio.NevsorVendegValaszt(cel.index);
  case TJelenetCelFajta::Ellenor:
    return szimulacio.EllenorValaszt();
  case TJelenetCelFajta::Nincs:
    break;
  }
}
