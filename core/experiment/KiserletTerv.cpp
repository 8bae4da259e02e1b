/*
 * Reads, writes and checks experiment plans. A plan is stored as ordered JSON carrying a format
 * name and version; TervBetolt bounds the file size, TervSzovegbol checks format and version,
 * Kiolvas fills a fresh plan through TOlvaso, whose checks throw a std::string reason, and
 * TervHiba then validates settings, varied values, game count and seed range, and has the plan
 * built once for any further error. Parancssor renders the same plan as a shell command line, and
 * KimenetErtek picks the value a box plot shows.
 */
#include "core/experiment/KiserletTerv.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/experiment/Terv.h"
#include "core/file/FajlIro.h"

using json = nlohmann::ordered_json;

namespace {

constexpr std::string_view cFormatum = "vinkor-kiserlet";
constexpr std::int64_t cVerzio = 1;
// Far above any plan the window makes; a bound on what is read into memory.
constexpr std::uintmax_t cMaxFajl = 16 << 20;

// Accepts only a whole string of decimal digits that fits in 64 bits: empty, signed, spaced or
// overflowing text, or text such as 12a, fails.
bool Egesz(const std::string& szoveg, std::uint64_t& ertek) {
  const char* vege = szoveg.data() + szoveg.size();
  const auto [hol, hiba] = std::from_chars(szoveg.data(), vege, ertek);
  return !szoveg.empty() && hiba == std::errc() && hol == vege;
}

// Shell-style quoting: text of letters, digits and a few punctuation marks stays bare, anything
// else goes in single quotes with each inner quote written as '\'', so it's becomes 'it'\''s' and
// empty text becomes ''.
std::string Idezett(const std::string& szoveg) {
  const bool sima = !szoveg.empty() && std::all_of(szoveg.begin(), szoveg.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_-+=,./:").find(c) != std::string_view::npos;
  });
  if (sima)
    return szoveg;
  std::string ki = "'";
  for (char c : szoveg)
    ki += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return ki + "'";
}

std::string ValtozoHiba(const std::vector<TValtozo>& valtozok) {
  if (valtozok.size() > cMaxValtozo)
    return "Legfeljebb " + std::to_string(cMaxValtozo) + " beállítás változhat.";
  for (auto it = valtozok.begin(); it != valtozok.end(); ++it) {
    if (std::any_of(valtozok.begin(), it, [&](const TValtozo& v) { return v.nev == it->nev; }))
      return "A(z) --vary " + it->nev + " kétszer szerepel.";
    if (it->ertekek.empty())
      return "A(z) " + it->nev + " változó beállításnak nincs értéke.";
    for (const std::string& ertek : it->ertekek) {
      if (std::string hiba = BeallitasHiba(it->nev, ertek); !hiba.empty())
        return hiba;
      // Parancssor joins a variable's values with commas into one --vary argument, so a comma
      // inside a value would split it.
      if (ertek.find(',') != std::string::npos)
        return "A(z) " + it->nev + " értékei nem tartalmazhatnak vesszőt: '" + ertek + "'.";
    }
  }
  return EgybeesoErtekek(valtozok);
}

// The plan file's fields, each checked for its kind; throws the reason.
class TOlvaso {
public:
  explicit TOlvaso(const json& gyoker) : FGyoker(gyoker) {}

  // The kind is a json member test such as is_string, called on the found field; a missing field
  // and a wrong kind give the same reason.
  const json& Mezo(const char* nev, bool (json::*fajta)() const, const char* leiras) const {
    const auto it = FGyoker.find(nev);
    if (it == FGyoker.end() || !((*it).*fajta)())
      throw std::string("a(z) '") + nev + "' mező hiányzik vagy nem " + leiras;
    return *it;
  }
  std::uint64_t Szam(const char* nev) const {
    // Negative numbers and fractions fail is_number_unsigned, so a value read here is never below
    // zero.
    return Mezo(nev, &json::is_number_unsigned, "nemnegatív egész szám").get<std::uint64_t>();
  }

private:
  const json& FGyoker;
};

std::string Szoveg(const json& ertek, const std::string& hol) {
  if (!ertek.is_string())
    throw hol + " nem szöveg";
  return ertek.get<std::string>();
}

void Kiolvas(const json& gyoker, TKiserletTerv& terv) {
  const TOlvaso olvaso(gyoker);
  // ordered_json keeps the file's key order, so fixed settings are applied in the order written.
  for (const auto& [nev, ertek] : olvaso.Mezo("beallitasok", &json::is_object, "objektum").items())
    terv.kiserlet.beallitasok.emplace_back(nev, Szoveg(ertek, "a(z) '" + nev + "' beállítás"));
  for (const json& valtozo : olvaso.Mezo("valtozok", &json::is_array, "tömb")) {
    if (!valtozo.is_object())
      throw std::string("a 'valtozok' eleme nem objektum");
    const TOlvaso v(valtozo);
    TValtozo uj{Szoveg(v.Mezo("nev", &json::is_string, "szöveg"), "a név"), {}};
    for (const json& ertek : v.Mezo("ertekek", &json::is_array, "tömb"))
      uj.ertekek.push_back(Szoveg(ertek, "a(z) " + uj.nev + " egyik értéke"));
    terv.kiserlet.valtozok.push_back(std::move(uj));
  }
  terv.kiserlet.jatekSzam = olvaso.Szam("jatekok");
  terv.kiserlet.elsoMag = olvaso.Szam("elso_mag");
  terv.kiserlet.maxLepes = olvaso.Szam("max_lepes");
  // The field is already known to be text, so this never throws and needs no place name.
  const std::string kimenet = Szoveg(olvaso.Mezo("kimenet", &json::is_string, "szöveg"), "");
  const auto it = std::find_if(cKimenetek.begin(), cKimenetek.end(),
                               [&](const TKimenetNev& k) { return k.nev == kimenet; });
  if (it == cKimenetek.end())
    throw "ismeretlen kimenet: '" + kimenet + "'";
  terv.kimenet = it->kimenet;
}

} // namespace

const TKimenetNev& KimenetNev(TKimenet kimenet) {
  // Indexes by the enumerator's value, so cKimenetek must list the outcomes in the enum's order.
  return cKimenetek[static_cast<std::size_t>(kimenet)];
}

std::optional<double> KimenetErtek(const TEredmeny& eredmeny, TKimenet kimenet) {
  // A refused start has no statistics, so it gives no value.
  if (!eredmeny.hiba.empty())
    return std::nullopt;
  const TStatisztika& s = eredmeny.statisztika;
  switch (kimenet) {
  case TKimenet::Lepes:
    return static_cast<double>(eredmeny.lepes);
  case TKimenet::VinkorPenz:
    return static_cast<double>(s.vinkorPenz);
  case TKimenet::VendegPenz:
    return static_cast<double>(s.vendegPenz);
  case TKimenet::EllenorLatogatas:
    return static_cast<double>(s.ellenorLatogatas);
  case TKimenet::BuntetesPenz:
    return static_cast<double>(s.buntetesPenz);
  case TKimenet::JutalomPenz:
    return static_cast<double>(s.jutalomPenz);
  case TKimenet::KiszolgaltLiter:
    return static_cast<double>(s.kiszolgaltLiter);
  case TKimenet::ElmaradtRendeles:
    return static_cast<double>(s.elmaradtRendeles);
  case TKimenet::VegetErt:
    return eredmeny.vege ? 1.0 : 0.0;
  }
  return std::nullopt;
}

// Lists what differs from a fresh store: each text setting whose value is not its default, by
// name, then a log mode other than nmOldal as its radio button's name set to 1.
std::vector<std::pair<std::string, std::string>> ElteroBeallitasok(const TBeallitasTar& tar) {
  std::vector<std::pair<std::string, std::string>> parok;
  for (std::size_t i = 0; i < cBeallitasok.size(); ++i) {
    const std::string& szoveg = tar.Szoveg(static_cast<TBeallitasKulcs>(i));
    if (szoveg != cBeallitasok[i].alap)
      parok.emplace_back(cBeallitasok[i].nev, szoveg);
  }
  if (tar.NaploMod() != nmOldal)
    parok.emplace_back(NaploModNev(tar.NaploMod()), "1");
  return parok;
}

std::string BeallitasHiba(const std::string& nev, const std::string& ertek) {
  // A fresh store is probed with 1: a name refused even that is unknown; one that takes 1 but not
  // the value is reported as a radio button.
  if (!TBeallitasTar().Beallit(nev, "1")) {
    std::string hiba = "Ismeretlen beállítás: '" + nev + "'. A beállítások:";
    for (const TBeallitas& b : cBeallitasok)
      hiba += " " + std::string(b.nev) + ",";
    return hiba + " rbOldal, rbSzaz, rbOsszes.";
  }
  if (!TBeallitasTar().Beallit(nev, ertek))
    return "A(z) " + nev + " választógomb csak az 1 értéket veheti fel, nem ezt: '" + ertek + "'.";
  return {};
}

bool TartomanyErtekek(const std::string& tol, const std::string& ig, const std::string& lepes,
                      std::vector<std::string>& ertekek, std::string& hiba) {
  std::uint64_t a = 0, b = 0, d = 0;
  if (!Egesz(tol, a) || !Egesz(ig, b) || !Egesz(lepes, d) || d == 0 || a > b) {
    hiba = "A tartomány nemnegatív egész számokat vár, a kezdete legfeljebb a vége, a lépése "
           "pozitív.";
    return false;
  }
  // (b - a) / d is one less than the count: 10 to 20 by 5 gives 2, so three values 10, 15, 20;
  // more than cMaxKombinacio values are refused.
  if ((b - a) / d >= TTerv::cMaxKombinacio) {
    hiba = "Több mint " + std::to_string(TTerv::cMaxKombinacio) + " érték.";
    return false;
  }
  ertekek.clear();
  // a + i * d never passes b here, so the loop cannot overflow.
  for (std::uint64_t i = 0; i <= (b - a) / d; ++i)
    ertekek.push_back(std::to_string(a + i * d));
  return true;
}

std::string TervHiba(const TKiserletTerv& terv) {
  const TKiserlet& k = terv.kiserlet;
  for (const auto& [nev, ertek] : k.beallitasok)
    if (std::string hiba = BeallitasHiba(nev, ertek); !hiba.empty())
      return hiba;
  if (std::string hiba = ValtozoHiba(k.valtozok); !hiba.empty())
    return hiba;
  if (k.jatekSzam == 0)
    return "A játékok száma kombinációnként legalább 1.";
  // The last seed is elsoMag + jatekSzam - 1; the test is rearranged so it cannot wrap itself, and
  // jatekSzam - 1 does not wrap since zero was refused above.
  if (k.jatekSzam - 1 > std::numeric_limits<std::uint64_t>::max() - k.elsoMag)
    return "A --first-seed és a --games magjai túllépik a 64 bitet.";
  std::string hiba;
  // The plan is built only for the error it may report; the built plan is discarded.
  TTerv::Keszit(k, {}, hiba);
  return hiba;
}

std::string TervSzoveg(const TKiserletTerv& terv) {
  json beallitasok = json::object();
  for (const auto& [nev, ertek] : terv.kiserlet.beallitasok)
    beallitasok[nev] = ertek;
  json valtozok = json::array();
  for (const TValtozo& v : terv.kiserlet.valtozok)
    valtozok.push_back({{"nev", v.nev}, {"ertekek", v.ertekek}});
  // ordered_json writes the keys in this order; dump(2) indents by two spaces, and the text ends
  // with a line break.
  const json gyoker{{"formatum", cFormatum},
                    {"verzio", cVerzio},
                    {"beallitasok", beallitasok},
                    {"valtozok", valtozok},
                    {"jatekok", terv.kiserlet.jatekSzam},
                    {"elso_mag", terv.kiserlet.elsoMag},
                    {"max_lepes", terv.kiserlet.maxLepes},
                    {"kimenet", KimenetNev(terv.kimenet).nev}};
  return gyoker.dump(2) + "\n";
}

bool TervSzovegbol(const std::string& szoveg, TKiserletTerv& terv, std::string& hiba) {
  json gyoker;
  try {
    gyoker = json::parse(szoveg);
  } catch (const json::exception&) {
    hiba = "Nem Vinkor-kísérletterv: nem JSON-szöveg.";
    return false;
  }
  // value returns null for a missing key, so a text without the format name fails here rather than
  // throwing.
  if (!gyoker.is_object() || gyoker.value("formatum", json()) != cFormatum) {
    hiba = "Nem Vinkor-kísérletterv: nincs benne a formátumneve.";
    return false;
  }
  const json verzio = gyoker.value("verzio", json());
  if (!verzio.is_number_integer() || verzio.get<std::int64_t>() < 1) {
    hiba = "Sérült kísérletterv: a változata nem pozitív egész szám.";
    return false;
  }
  // A plan of a newer version is refused with both version numbers rather than read in part.
  if (verzio.get<std::int64_t>() > cVerzio) {
    hiba = "A kísérletterv " + std::to_string(verzio.get<std::int64_t>()) +
           ". változatú; ez a program a(z) " + std::to_string(cVerzio) + ". változatig olvas.";
    return false;
  }
  // Read into a fresh plan, so terv is left untouched on every failure.
  TKiserletTerv uj;
  try {
    Kiolvas(gyoker, uj);
  } catch (const std::string& ok) {
    hiba = "Sérült kísérletterv: " + ok + ".";
    return false;
  }
  // On success this leaves hiba empty.
  if (hiba = TervHiba(uj); !hiba.empty())
    return false;
  terv = std::move(uj);
  return true;
}

bool TervMent(const std::filesystem::path& fajl, const TKiserletTerv& terv, std::string& hiba) {
  if (AtomiIras(fajl, TervSzoveg(terv), hiba))
    return true;
  hiba = "Nem írható: '" + fajl.string() + "' (" + hiba + ").";
  return false;
}

bool TervBetolt(const std::filesystem::path& fajl, TKiserletTerv& terv, std::string& hiba) {
  std::error_code hibakod;
  // The size is checked before reading; a file of 17.5 MiB is refused and shown as 17 MB, since
  // the shift truncates.
  const std::uintmax_t meret = std::filesystem::file_size(fajl, hibakod);
  std::ifstream be(fajl, std::ios::binary);
  if (hibakod || !be) {
    hiba = "Nem olvasható: '" + fajl.string() + "'.";
    return false;
  }
  if (meret > cMaxFajl) {
    hiba = "Nem Vinkor-kísérletterv: túl nagy (" + std::to_string(meret >> 20) + " MB).";
    return false;
  }
  std::ostringstream szoveg;
  szoveg << be.rdbuf();
  return TervSzovegbol(szoveg.str(), terv, hiba);
}

// Each --set and --vary argument is quoted as one name=value word, the varied values joined by
// commas: values 1, 2 and 3 give name=1,2,3.
std::string Parancssor(const TKiserletTerv& terv) {
  const TKiserlet& k = terv.kiserlet;
  std::string sor = "vinkor-sim --games " + std::to_string(k.jatekSzam) + " --first-seed " +
                    std::to_string(k.elsoMag) + " --max-steps " + std::to_string(k.maxLepes);
  for (const auto& [nev, ertek] : k.beallitasok)
    sor += " --set " + Idezett(nev + "=" + ertek);
  for (const TValtozo& v : k.valtozok) {
    std::string lista;
    for (const std::string& ertek : v.ertekek)
      lista += (lista.empty() ? "" : ",") + ertek;
    sor += " --vary " + Idezett(v.nev + "=" + lista);
  }
  return sor;
}
