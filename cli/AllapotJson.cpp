/*
 * Builds the runner's state file from a TOlvaso. AllapotJson always writes "fut", "statusz" and
 * every log line. Only when the reader has a world does it add the step count and the parts built
 * by the Vinkor, Uzlet and Vendeg helpers, plus the cellar, gSzakbolt and gEllenor objects inline.
 * Every part is an ordered_json, so keys come out in the order they are inserted. AllapotSzoveg
 * dumps the whole document on one line.
 */
#include "cli/AllapotJson.h"

#include "core/model/Vilag.h"
#include "core/reader/Olvaso.h"
#include "core/save/JsonReszek.h"

using nlohmann::ordered_json;

namespace {

// A task's name tells its class.
ordered_json Tennivalo(const TTennivalo& t) {
  // "vendeg" starts as null so every task carries the key; only a TKiszolgal that has a guest
  // replaces it with the guest's name.
  ordered_json json{{"nev", t.GetNev()}, {"ido", t.GetIdo()}, {"vendeg", nullptr}};
  ordered_json tetelek = ordered_json::array();
  // The static_casts rest on the name alone: a task named cKiszolgalasNev is read as a TKiszolgal,
  // cBorhozasNev as a TBorthoz, cVasarlasNev as a TVasarol. Any other name keeps an empty
  // "tetelek" array.
  if (t.GetNev() == cKiszolgalasNev) {
    const auto& rendeles = static_cast<const TKiszolgal&>(t);
    if (const TVendeg* vendeg = rendeles.GetVendeg())
      json["vendeg"] = vendeg->GetNev();
    tetelek = TetelekJson(rendeles.GetRendelesTetelek());
  } else if (t.GetNev() == cBorhozasNev) {
    const auto& borhozas = static_cast<const TBorthoz&>(t);
    tetelek = TetelekJson(borhozas.GetBorok());
  } else if (t.GetNev() == cVasarlasNev) {
    const auto& vasarlas = static_cast<const TVasarol&>(t);
    tetelek = TetelekJson(vasarlas.GetKellekek());
  }
  // "tetelek" is set after the branches, so its key always follows "vendeg".
  json["tetelek"] = std::move(tetelek);
  return json;
}

ordered_json Vinkor(const TVinkor& v) {
  ordered_json tennivalok = ordered_json::array();
  // Tasks are read by index from 0 to TennivaloSzam()-1, so the array keeps the vinkor's own
  // order.
  for (int i = 0; i < v.TennivaloSzam(); ++i)
    tennivalok.push_back(Tennivalo(v.GetTennivalo(i)));
  return {{"nev", v.GetNev()},     {"hely", v.GetHely().GetNev()},
          {"penz", v.GetPenz()},   {"tevekenyseg", v.GetTevekenyseg()},
          {"hatra", v.GetHatra()}, {"tennivalok", std::move(tennivalok)}};
}

ordered_json Uzlet(const TUzlet& u) {
  return {{"nev", u.GetNev()},
          {"nyitva", u.GetNyitva()},
          {"ellenorBent", u.GetEllenorBent()},
          {"kellekek", TetelekJson(u.GetKellekek())},
          {"borok", TetelekJson(u.GetBorok())},
          {"vendegek", UzletVendegekJson(u)}};
}

ordered_json Vendeg(const TVendeg& v) {
  return {{"nev", v.GetNev()},
          {"hely", v.GetHely().GetNev()},
          {"penz", v.GetPenz()},
          {"alkohol", v.GetAlkohol()},
          {"allapot", v.GetAllapot()}};
}

ordered_json AllapotJson(const TOlvaso& olvaso) {
  ordered_json naplo = ordered_json::array();
  for (int i = 0; i < olvaso.NaploSorSzam(); ++i)
    naplo.push_back(olvaso.NaploSor(i));
  ordered_json json{
      {"fut", olvaso.Fut()}, {"statusz", olvaso.Statusz()}, {"naplo", std::move(naplo)}};
  const TVilag* vilag = olvaso.Vilag();
  // With no world the file holds only fut, statusz and naplo; every key below reads through the
  // world's pointers.
  if (!vilag)
    return json;
  json["lepes"] = olvaso.LepesSzam();
  json["vinkor"] = Vinkor(*vilag->gVinkor);
  json["uzlet"] = Uzlet(*vilag->gUzlet);
  json["pince"] = {{"nev", vilag->gPince->GetNev()},
                   {"borok", TetelekJson(vilag->gPince->GetBorok())}};
  json["szakbolt"] = {{"nev", vilag->gSzakbolt->GetNev()},
                      {"kellekek", TetelekJson(vilag->gSzakbolt->GetKellekek())}};
  ordered_json vendegek = ordered_json::array();
  // Guests appear in the order gVendegek holds them.
  for (const auto& vendeg : vilag->gVendegek)
    vendegek.push_back(Vendeg(*vendeg));
  json["vendegek"] = std::move(vendegek);
  const TEllenor& e = *vilag->gEllenor;
  json["ellenor"] = {{"nev", e.GetNev()},
                     {"hely", e.GetHely().GetNev()},
                     {"hangulat", e.GetHangulat()},
                     {"vegzett", e.GetVegzett()}};
  return json;
}

} // namespace

// Text that is not valid UTF-8 is written with replacement characters rather
// than refused: the state file is for reading, and losing it helps nobody.
std::string AllapotSzoveg(const TOlvaso& olvaso) {
  // An indent of -1 gives the most compact form, one line with no line breaks; the added '\n' ends
  // that line.
  return AllapotJson(olvaso).dump(-1, ' ', false, ordered_json::error_handler_t::replace) + '\n';
}
