// Reads the saved game's document (see MentesFormatum.h). Every value is
// checked where it is read, the world is built through its own operations,
// which refuse what its rules forbid, and last the whole game is held to the
// invariants every running game keeps.

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/invariants/Invariansok.h"
#include "core/model/Arlista.h"
#include "core/save/MentesFormatum.h"
#include "core/save/MentesNevek.h"
#include "core/text/Szoveg.h"

using nlohmann::json;

namespace {

// Marked [[noreturn]], so callers can use it where a value is due. Every broken value ends here as
// Serult.
[[noreturn]] void Serult(const std::string& ok) { throw TMentesHiba(TMentesHibaFajta::Serult, ok); }

// A value of the document with its path, for messages that point at it.
class TMezo {
public:
  // Holds a reference into the parsed document, so a TMezo must not outlive it. The path grows
  // with each step, e.g. vilag.vendegek[2].nev, and the root's path is empty.
  TMezo(const json& ertek, std::string ut) : FErtek(ertek), FUt(std::move(ut)) {}

  [[noreturn]] void Hiba(const std::string& mi) const { Serult(FUt + ": " + mi); }

  // Unlike operator[], a missing key or a value that is not an object is not an error here; it is
  // used for keys that older files lack.
  bool Van(const char* kulcs) const { return FErtek.is_object() && FErtek.contains(kulcs); }

  TMezo operator[](const char* kulcs) const {
    // A missing key is reported at the child's path, and a value that is not an object at the
    // parent's. Children of the root are named by their bare key.
    const std::string ut = FUt.empty() ? kulcs : FUt + "." + kulcs;
    if (!FErtek.is_object())
      Hiba("nem objektum");
    const auto it = FErtek.find(kulcs);
    if (it == FErtek.end())
      Serult(ut + ": hiányzik");
    return {*it, ut};
  }

  std::vector<TMezo> Lista() const {
    if (!FErtek.is_array())
      Hiba("nem lista");
    std::vector<TMezo> elemek;
    for (std::size_t i = 0; i < FErtek.size(); ++i)
      elemek.emplace_back(FErtek[i], FUt + "[" + std::to_string(i) + "]");
    return elemek;
  }

  std::string Szoveg() const {
    if (!FErtek.is_string())
      Hiba("nem szöveg");
    return FErtek.get<std::string>();
  }

  bool Logikai() const {
    if (!FErtek.is_boolean())
      Hiba("nem igaz/hamis érték");
    return FErtek.get<bool>();
  }

  // Only integers pass, so 1.0 fails. An unsigned value above INT64_MAX cannot be read as int64_t,
  // so it is flagged instead. The message shows the value as written, e.g. 18446744073709551615.
  std::int64_t Egesz(std::int64_t min, std::int64_t max) const {
    if (!FErtek.is_number_integer())
      Hiba("nem egész szám");
    const bool nagy = FErtek.is_number_unsigned() &&
                      FErtek.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX);
    const std::int64_t ertek = nagy ? INT64_MAX : FErtek.get<std::int64_t>();
    if (nagy || ertek < min || ertek > max)
      Hiba("értéke " + FErtek.dump() + ", pedig " + std::to_string(min) + " és " +
           std::to_string(max) + " közé kell esnie");
    return ertek;
  }

  // Callers pass int limits, so a value that passes Egesz fits in int before the cast.
  int Int(int min, int max) const { return static_cast<int>(Egesz(min, max)); }

  // A 64-bit word written as 1 to 16 hexadecimal digits.
  std::uint64_t Szo() const {
    const std::string szoveg = Szoveg();
    std::uint64_t ertek = 0;
    const char* vege = szoveg.data() + szoveg.size();
    const auto [hol, hiba] = std::from_chars(szoveg.data(), vege, ertek, 16);
    // Empty text and more than 16 characters are refused up front, so twenty zeros fail even
    // though they would parse. from_chars in base 16 refuses a sign, a 0x prefix and overflow, and
    // hol != vege refuses trailing characters. "ff" gives 255, while "ff " fails.
    if (szoveg.empty() || szoveg.size() > 16 || hiba != std::errc() || hol != vege)
      Hiba("nem 64 bites hexadecimális szám: " + szoveg);
    return ertek;
  }

  // One of the texts of `lehetosegek`.
  template <std::size_t N>
  std::string Egyike(const std::array<std::string_view, N>& lehetosegek) const {
    const std::string szoveg = Szoveg();
    // Exact, case-sensitive match against the allowed texts; the text itself is returned.
    if (std::find(lehetosegek.begin(), lehetosegek.end(), szoveg) == lehetosegek.end())
      Hiba("ismeretlen érték: " + szoveg);
    return szoveg;
  }

private:
  const json& FErtek;
  std::string FUt;
};

// Refuses a key an object holds twice, which the parser would let the last
// one win, naming it by its path. Fed the parser's events in order.
class TKulcsFigyelo {
public:
  // Keeps a stack of open objects and arrays. A key is compared only with the keys already seen in
  // the same object, so one key may appear in many objects. Returning true keeps every value.
  bool operator()(int, json::parse_event_t esemeny, const json& ertek) {
    switch (esemeny) {
    case json::parse_event_t::object_start:
    case json::parse_event_t::array_start:
      // The path is taken before the push, so it is the path of this object or array within its
      // parent.
      FSzintek.push_back({Ut(), esemeny == json::parse_event_t::array_start, 0, {}, {}});
      break;
    case json::parse_event_t::key: {
      TSzint& szint = FSzintek.back();
      szint.kulcs = ertek.get<std::string>();
      if (std::find(szint.kulcsok.begin(), szint.kulcsok.end(), szint.kulcs) != szint.kulcsok.end())
        Serult(Ut() + ": kétszer szerepel");
      szint.kulcsok.push_back(szint.kulcs);
      break;
    }
    case json::parse_event_t::object_end:
    case json::parse_event_t::array_end:
      // Once an object or array closes, it counts as one finished element of an enclosing array,
      // as a plain value does.
      FSzintek.pop_back();
      Kesz();
      break;
    case json::parse_event_t::value:
      Kesz();
      break;
    }
    return true;
  }

private:
  struct TSzint {
    std::string ut;
    bool tomb;
    std::size_t elem; // the array's elements read so far
    std::string kulcs;
    std::vector<std::string> kulcsok;
  };

  // The path of the value being read.
  std::string Ut() const {
    if (FSzintek.empty())
      return {};
    const TSzint& szint = FSzintek.back();
    if (szint.tomb)
      return szint.ut + "[" + std::to_string(szint.elem) + "]";
    return szint.ut.empty() ? szint.kulcs : szint.ut + "." + szint.kulcs;
  }
  void Kesz() {
    if (!FSzintek.empty() && FSzintek.back().tomb)
      ++FSzintek.back().elem;
  }

  std::vector<TSzint> FSzintek;
};

// A TMentesHiba thrown by the callback is not a json exception, so it passes both handlers and
// reaches the caller unchanged.
json Elemez(std::string_view szoveg) {
  try {
    return json::parse(szoveg, TKulcsFigyelo());
  } catch (const json::parse_error& hiba) {
    // A cut-off save still begins like one; anything else is some other file.
    const auto eleje = szoveg.find_first_not_of(" \t\r\n");
    // Whitespace, an empty text or a text that does not start with '{' is taken for some other
    // file, not a damaged save. hiba.byte points the message at the failing place.
    if (eleje == std::string_view::npos || szoveg[eleje] != '{')
      throw TMentesHiba(TMentesHibaFajta::NemMentes, "nem JSON-dokumentum");
    Serult("a JSON-szöveg csonka vagy hibás a(z) " + std::to_string(hiba.byte) + ". bájtnál");
  } catch (const json::exception&) {
    // Well-formed but beyond the parser's range, such as a number too large for any type.
    Serult("a JSON-szöveg olyan számot tartalmaz, amely nem ábrázolható");
  }
}

void Fejlec(const json& gyoker) {
  // value() with a json() default means that a missing or non-string formatum compares unequal
  // instead of throwing. A version above this program's gets its own kind of error, so the message
  // can say that a newer program wrote it.
  if (!gyoker.is_object() || gyoker.value("formatum", json()) != std::string(cMentesFormatum))
    throw TMentesHiba(TMentesHibaFajta::NemMentes, "nincs benne a Vinkor-mentés formátumneve");
  const TMezo verzio = TMezo(gyoker, "")["verzio"];
  const std::int64_t szam = verzio.Egesz(1, INT64_MAX);
  if (szam > cMentesVerzio)
    throw TMentesHiba(TMentesHibaFajta::Ujabb,
                      std::to_string(szam) + ". változat; ez a program a(z) " +
                          std::to_string(cMentesVerzio) + ". változatig olvas");
}

// ------------------------------------------------------------------- world

// Stock items must be the price list's: name, unit and price as it gives them.
template <std::size_t N>
const TArtetel& Artetel(const TMezo& tetel, const std::array<TArtetel, N>& lista) {
  // The price list, not the file, supplies the name, unit and price that are used; the file's unit
  // and price must equal the list's. The word for the kind is chosen by comparing N with
  // cBorLista's size.
  const std::string nev = tetel["nev"].Szoveg();
  const auto it =
      std::find_if(lista.begin(), lista.end(), [&](const TArtetel& a) { return a.nev == nev; });
  if (it == lista.end())
    tetel.Hiba("ismeretlen " + std::string(N == cBorLista.size() ? "bor" : "kellék") + ": " + nev);
  if (tetel["egyseg"].Szoveg() != it->egyseg || tetel["ar"].Int(0, INT_MAX) != it->ar)
    tetel.Hiba(nev + " egysége vagy ára nem az árlistáé");
  return *it;
}

// Calls add(name, unit, quantity, price) for every item of a task's list.
template <std::size_t N, typename TAdd>
void Tetelek(const TMezo& mezo, const std::array<TArtetel, N>& lista, TAdd add) {
  for (const TMezo& tetel : mezo.Lista()) {
    const TArtetel& a = Artetel(tetel, lista);
    add(std::string(a.nev), std::string(a.egyseg), tetel["menny"].Int(0, INT_MAX), a.ar);
  }
}

// A place's stock is the whole list, in the order Start stocks it.
template <std::size_t N, typename TAdd>
void Keszlet(const TMezo& mezo, const std::array<TArtetel, N>& lista, TAdd add) {
  const std::vector<TMezo> tetelek = mezo.Lista();
  // The count and the order must both match: item i must resolve to entry i, compared by address
  // within the list. The quantities are read afterwards, when Tetelek reads each item again.
  if (tetelek.size() != N)
    mezo.Hiba(std::to_string(N) + " tétel kell, nem " + std::to_string(tetelek.size()));
  for (std::size_t i = 0; i < N; ++i)
    if (&Artetel(tetelek[i], lista) != &lista[i])
      tetelek[i].Hiba("itt " + std::string(lista[i].nev) + " áll a készletben");
  Tetelek(mezo, lista, add);
}

// Linear search by exact name; null when no guest has it.
TVendeg* Vendeg(TVilag& v, std::string_view nev) {
  for (auto& vendeg : v.gVendegek)
    if (vendeg->GetNev() == nev)
      return vendeg.get();
  return nullptr;
}

std::unique_ptr<TTennivalo> Tennivalo(const TMezo& mezo, TVilag& v) {
  const std::string nev = mezo["nev"].Szoveg();
  std::unique_ptr<TTennivalo> tennivalo;
  if (nev == cKiszolgalasNev) {
    auto rendeles = std::make_unique<TKiszolgal>(1);
    // The guest is looked up among the guests already built, so Vendegek must run before any task
    // is read.
    const std::string vendeg = mezo["vendeg"].Szoveg();
    rendeles->SetVendeg(Vendeg(v, vendeg));
    if (!rendeles->GetVendeg())
      mezo.Hiba("a rendelő " + vendeg + " nem vendége a játéknak");
    Tetelek(mezo["tetelek"], cBorLista, [&](auto... t) { rendeles->AddRendeles(std::move(t)...); });
    tennivalo = std::move(rendeles);
  } else if (nev == cBorhozasNev) {
    auto borhozas = std::make_unique<TBorthoz>(1);
    Tetelek(mezo["tetelek"], cBorLista, [&](auto... t) { borhozas->AddBor(std::move(t)...); });
    tennivalo = std::move(borhozas);
  } else if (nev == cVasarlasNev) {
    auto vasarlas = std::make_unique<TVasarol>(1);
    Tetelek(mezo["tetelek"], cKellekLista,
            [&](auto... t) { vasarlas->AddKellek(std::move(t)...); });
    tennivalo = std::move(vasarlas);
  } else {
    // Hiba never returns, so tennivalo is set by the time SetIdo runs.
    mezo["nev"].Hiba("ismeretlen tennivaló: " + nev);
  }
  tennivalo->SetIdo(mezo["ido"].Int(0, INT_MAX));
  return tennivalo;
}

void Helyek(TVilag& v, const TMezo& vilag) {
  const TMezo vinkor = vilag["vinkor"];
  // The vinkor moves first because his move opens the bar. A guest's move into a closed bar
  // returns a negative result, and a move that returns 0 is taken as a name listed twice.
  THely* hely = HelyKulcsbol(v, vinkor["hely"].Egyike(cHelyKulcsok));
  if (v.gVinkor->Megy(*hely) < 0) // opens the bar when he is in it
    vinkor["hely"].Hiba("a vinkor nem lehet sehol");
  const TMezo uzletVendegek = vilag["uzlet"]["vendegek"];
  for (const TMezo& nev : uzletVendegek.Lista()) {
    TVendeg* vendeg = Vendeg(v, nev.Szoveg());
    if (!vendeg)
      nev.Hiba("nem vendége a játéknak: " + nev.Szoveg());
    const int eredmeny = vendeg->Megy(*v.gUzlet);
    if (eredmeny < 0)
      nev.Hiba(vendeg->GetNev() + " a zárt üzletben van");
    if (eredmeny == 0)
      nev.Hiba(vendeg->GetNev() + " kétszer áll az üzlet vendéglistáján");
  }
  const std::vector<TMezo> vendegek = vilag["vendegek"].Lista();
  // Each guest's own hely must agree with whether the bar's list named him. Guests are matched by
  // index, since Vendegek built them in the document's order.
  for (std::size_t i = 0; i < vendegek.size(); ++i) {
    const TMezo vendegHely = vendegek[i]["hely"];
    const bool bent =
        vendegHely.Egyike(std::array<std::string_view, 2>{"seholsem", "uzlet"}) == "uzlet";
    if (bent != (&v.gVendegek[i]->GetHely() == v.gUzlet.get()))
      vendegHely.Hiba(v.gVendegek[i]->GetNev() +
                      " helye nem egyezik az üzlet vendéglistájával: két helyen volna");
  }
  const TMezo ellenor = vilag["ellenor"];
  const TMezo ellenorHely = ellenor["hely"];
  // The inspector is moved only when the document places him in the bar.
  if (ellenorHely.Egyike(std::array<std::string_view, 2>{"seholsem", "uzlet"}) == "uzlet" &&
      v.gEllenor->Megy(*v.gUzlet) < 0)
    ellenorHely.Hiba("az ellenőr a zárt üzletben van");
}

void Vendegek(TVilag& v, const TMezo& mezo) {
  const std::vector<TMezo> vendegek = mezo.Lista();
  // Every guest starts at seholsem; Helyek later moves the ones that the bar lists.
  if (vendegek.size() > cVendegKapacitas)
    mezo.Hiba("hatnál több vendég");
  for (const TMezo& vendeg : vendegek) {
    const std::string nev = vendeg["nev"].Szoveg();
    if (Vendeg(v, nev))
      vendeg["nev"].Hiba("két vendég neve " + nev);
    v.gVendegek.push_back(std::make_unique<TVendeg>(nev, *v.gSeholsem));
  }
}

// The values of the persons, set once everyone is in place: a guest's move
// changes his state and money.
void Ertekek(TVilag& v, const TMezo& vilag) {
  const TMezo vinkor = vilag["vinkor"];
  v.gVinkor->SetPenz(vinkor["penz"].Int(0, INT_MAX));
  v.gVinkor->SetTevekenyseg(vinkor["tevekenyseg"].Int(tvPihen, tvVasarol));
  v.gVinkor->NovelHatra(vinkor["hatra"].Int(0, INT_MAX));
  const std::vector<TMezo> vendegek = vilag["vendegek"].Lista();
  for (std::size_t i = 0; i < vendegek.size(); ++i) {
    TVendeg& vendeg = *v.gVendegek[i];
    vendeg.SetMentettPenz(vendegek[i]["penz"].Int(0, INT_MAX));
    vendeg.SetAlkohol(vendegek[i]["alkohol"].Int(0, 10));
    vendeg.SetAllapot(vendegek[i]["allapot"].Int(-1, 6));
  }
  const TMezo ellenor = vilag["ellenor"];
  const TMezo hangulat = ellenor["hangulat"];
  // Egyike only checks the text here; its result is dropped and the text is read again for
  // SetHangulat.
  hangulat.Egyike(std::array<std::string_view, 3>{cJokedvu, cHetkoznapi, cRosszkedvu});
  v.gEllenor->SetHangulat(hangulat.Szoveg());
  v.gEllenor->SetVegzett(ellenor["vegzett"].Logikai());
}

std::unique_ptr<TVilag> Vilag(const TMezo& mezo) {
  const TMezo uzlet = mezo["uzlet"];
  const TMezo szakbolt = mezo["szakbolt"];
  const TMezo pince = mezo["pince"];
  // The build order is: names, stocks, guests, then tasks (which refer to guests), then places
  // (which move guests), then the values that those moves would change.
  auto v =
      VilagEpit({mezo["vinkor"]["nev"].Szoveg(), uzlet["nev"].Szoveg(), szakbolt["nev"].Szoveg(),
                 pince["nev"].Szoveg(), mezo["ellenor"]["nev"].Szoveg()});
  Keszlet(uzlet["kellekek"], cKellekLista, [&](auto... t) { v->gUzlet->AddKellek(t...); });
  Keszlet(uzlet["borok"], cBorLista, [&](auto... t) { v->gUzlet->AddBor(t...); });
  Keszlet(szakbolt["kellekek"], cKellekLista, [&](auto... t) { v->gSzakbolt->AddKellek(t...); });
  Keszlet(pince["borok"], cBorLista, [&](auto... t) { v->gPince->AddBor(t...); });
  Vendegek(*v, mezo["vendegek"]);
  for (const TMezo& tennivalo : mezo["vinkor"]["tennivalok"].Lista())
    v->gVinkor->AddTennivalo(Tennivalo(tennivalo, *v));
  Helyek(*v, mezo);
  Ertekek(*v, mezo);
  return v;
}

// ----------------------------------------------------------- the rest

void Beallitasok(TMentettJatek& jatek, const TMezo& mezo) {
  for (std::size_t i = 0; i < cBeallitasok.size(); ++i)
    jatek.beallitasok[i] = mezo[std::string(cBeallitasok[i].nev).c_str()].Szoveg();
  const TMezo mod = mezo[cNaploModKulcs];
  jatek.naploMod = *NaploModNevrol(mod.Egyike(
      std::array<std::string_view, 3>{cNaploModok[0].nev, cNaploModok[1].nev, cNaploModok[2].nev}));
}

TGeneratorRandom::TAllapot Veletlen(const TMezo& mezo) {
  TGeneratorRandom::TAllapot a;
  a.fix = mezo["rogzitett"].Logikai();
  a.alap = mezo["alap"].Szo();
  a.szamlalo = mezo["szamlalo"].Szo();
  const std::vector<TMezo> szavak = mezo["allapot"].Lista();
  // The list must have exactly as many words as the state holds; each word is read with Szo.
  if (szavak.size() != a.szavak.size())
    mezo["allapot"].Hiba("négy szó kell");
  for (std::size_t i = 0; i < a.szavak.size(); ++i)
    a.szavak[i] = szavak[i].Szo();
  return a;
}

TStatisztika Statisztika(const TMezo& mezo) {
  TStatisztika s;
  for (const auto& [nev, tag] : cStatisztikaMezok)
    s.*tag = mezo[nev].Egesz(0, INT64_MAX);
  return s;
}

// A game starts with as many guests as the guest count says.
void VendegSzam(const TMentettJatek& jatek) {
  const auto index = Index(TBeallitasKulcs::VSzam);
  const std::string& szoveg = jatek.beallitasok[index];
  int szam = 0;
  // The guest count setting must parse as an int equal to the number of guests built. For example,
  // "3" with four guests is refused, and so is a text that StrToInt cannot read.
  if (!StrToInt(szoveg, szam) || szam != static_cast<int>(jatek.vilag->gVendegek.size()))
    Serult("a vendégek száma (" + std::to_string(jatek.vilag->gVendegek.size()) +
           ") nem egyezik a beállított '" + szoveg + "' értékkel");
}

} // namespace

TMentettJatek MentesOlvas(std::string_view szoveg) {
  // The header is checked before anything else, so a file that is not a save gets NemMentes rather
  // than a path-based error. The log is checked before the world is built, and the guest count and
  // VilagHiba come last because they need the built world. Any throw discards the partly built
  // game.
  const json gyoker = Elemez(szoveg);
  Fejlec(gyoker);
  const TMezo mezo(gyoker, "");
  TMentettJatek jatek;
  Beallitasok(jatek, mezo["beallitasok"]);
  jatek.veletlen = Veletlen(mezo["veletlen"]);
  jatek.statusz = mezo["statusz"].Szoveg();
  // Files saved before steps were counted lack it; they count from 0.
  if (mezo.Van("lepes"))
    jatek.lepes = mezo["lepes"].Egesz(0, INT64_MAX);
  jatek.statisztika = Statisztika(mezo["statisztika"]);
  for (const TMezo& sor : mezo["naplo"].Lista())
    jatek.naplo.push_back(sor.Szoveg());
  if (const std::string hiba = NaploHiba(jatek.naplo, jatek.naploMod); !hiba.empty())
    Serult(hiba);
  jatek.vilag = Vilag(mezo["vilag"]);
  VendegSzam(jatek);
  if (const std::string hiba = VilagHiba(*jatek.vilag); !hiba.empty())
    Serult(hiba);
  return jatek;
}
