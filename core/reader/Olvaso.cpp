/*
 * Gives the user interface read-only answers about a running session. It keeps references to the
 * session's simulation, screen state and bucket series, so every query sees their current values.
 * Row and index queries are range-checked and return an empty string or default picture when out
 * of range. Info queries return a default picture when there is no world yet.
 */
#include "core/reader/Olvaso.h"

#include "core/control/Szimulacio.h"
#include "core/model/Vilag.h"
#include "core/session/Munkamenet.h"
#include "core/settings/Beallitasok.h"

namespace {

bool Benne(int index, std::size_t meret) {
  return index >= 0 && static_cast<std::size_t>(index) < meret;
}

} // namespace

// Only references are kept, so the reader must not outlive the session it was built from.
TOlvaso::TOlvaso(const TMunkamenet& menet)
    : FMenet(menet), FSzimulacio(menet.FSzimulacio), FKepernyo(menet.FKepernyo),
      FSorozat(menet.FSorozat) {}

bool TOlvaso::Fut() const { return FSzimulacio.Fut(); }

std::string TOlvaso::Statusz() const {
  // Continuous stepping replaces whatever status text is stored.
  return FKepernyo.folyamatos ? "Folyamatos léptetés..." : std::string(FKepernyo.statusz);
}

TParancsok TOlvaso::Parancsok() const { return FKepernyo.parancsok; }

bool TOlvaso::VanUzenet() const { return FMenet.VanUzenet(); }

// Reads the front of the message list unchecked, so the list must not be empty.
const std::string& TOlvaso::Uzenet() const { return FKepernyo.uzenetek.front(); }

bool TOlvaso::Kilepett() const { return FKepernyo.bezarva; }

const TBeallitasTar& TOlvaso::Beallitasok() const { return FMenet.Beallitasok(); }

// The name is tried first as a setting key, then as a log mode name, which gives "1" when it is
// the current mode and "0" otherwise. An unknown name yields an empty string.
std::string TOlvaso::Beallitas(std::string_view nev) const {
  if (const auto kulcs = BeallitasKulcs(nev))
    return Beallitasok().Szoveg(*kulcs);
  if (const auto mod = NaploModNevrol(nev))
    return Beallitasok().NaploMod() == *mod ? "1" : "0";
  return {};
}

const std::string& TOlvaso::Kimenet() const { return FKepernyo.naplo.kimenet; }

std::int64_t TOlvaso::LepesSzam() const { return FSzimulacio.LepesSzam(); }

bool TOlvaso::Folyamatos() const { return FKepernyo.folyamatos; }

// The third number adds up the four info windows' counters, so a change in any one of them changes
// the sum.
TValtozatok TOlvaso::Valtozatok() const {
  const TKepernyo& k = FKepernyo;
  return {k.naplo.valtozat, k.panelValtozat,
          k.tennivalo.valtozat + k.dolog.valtozat + k.vendeg.valtozat + k.ellenor.valtozat,
          SorozatValtozat()};
}

int TOlvaso::NaploFelso() const { return FKepernyo.naplo.felsoSor; }

std::uint64_t TOlvaso::NaploElvetett() const { return FKepernyo.naplo.elvetett; }

std::uint64_t TOlvaso::NaploTorlesek() const { return FKepernyo.naplo.torlesek; }

const TNaploSorok& TOlvaso::NaploSorok() const { return FSzimulacio.Naplo().Sorok(); }

int TOlvaso::NaploSorSzam() const { return static_cast<int>(NaploSorok().size()); }

std::string TOlvaso::NaploSor(int index) const {
  const TNaploSorok& sorok = FSzimulacio.Naplo().Sorok();
  // An out-of-range index gives an empty string, which looks the same as an empty row.
  return Benne(index, sorok.size()) ? sorok[static_cast<std::size_t>(index)] : std::string();
}

TPanelek TOlvaso::Panelek() const { return FKepernyo.panelek.Panelek(); }

const std::vector<std::string>& TOlvaso::Lista(TLista lista) const {
  const TPanelek& p = FKepernyo.panelek.Panelek();
  switch (lista) {
  case TLista::Tennivalok:
    return p.tennivalok;
  case TLista::Vendegek:
    return p.vendegek;
  case TLista::Borok:
    return p.borok;
  case TLista::Kellekek:
    break;
  }
  // Kellekek and any value outside the enum both fall through to the supplies list.
  return p.kellekek;
}

int TOlvaso::SorSzam(TLista lista) const { return static_cast<int>(Lista(lista).size()); }

std::string TOlvaso::Sor(TLista lista, int index) const {
  const std::vector<std::string>& sorok = Lista(lista);
  return Benne(index, sorok.size()) ? sorok[static_cast<std::size_t>(index)] : std::string();
}

// Returns a copy of the list rather than a reference.
std::vector<std::string> TOlvaso::Sorok(TLista lista) const { return Lista(lista); }

// The rows name the objects by the same index the presses use.
TTennivaloKep TOlvaso::TennivaloInfo(int sor) const {
  const TVilag* vilag = FSzimulacio.Vilag();
  // The row is checked against the winemaker's live task count, so a row taken from an older panel
  // yields an empty picture instead of the throw that GetTennivalo would raise.
  if (!vilag || !Benne(sor, static_cast<std::size_t>(vilag->gVinkor->TennivaloSzam())))
    return {};
  return TennivaloKep(vilag->gVinkor->GetTennivalo(sor));
}

TDologKep TOlvaso::BorInfo(int sor) const {
  const TVilag* vilag = FSzimulacio.Vilag();
  if (!vilag || !Benne(sor, static_cast<std::size_t>(vilag->gUzlet->BorSzam())))
    return {};
  return DologKep(vilag->gUzlet->GetBor(sor));
}

TDologKep TOlvaso::KellekInfo(int sor) const {
  const TVilag* vilag = FSzimulacio.Vilag();
  if (!vilag || !Benne(sor, static_cast<std::size_t>(vilag->gUzlet->KellekSzam())))
    return {};
  return DologKep(vilag->gUzlet->GetKellek(sor));
}

TVendegKep TOlvaso::VendegInfo(int sor) const {
  const TVilag* vilag = FSzimulacio.Vilag();
  if (!vilag || !Benne(sor, static_cast<std::size_t>(vilag->gUzlet->VendegSzam())))
    return {};
  const TVendeg* vendeg = vilag->gUzlet->GetVendeg(sor);
  // A roster slot can hold null, since Bezar clears slots before packing, so an empty picture is
  // returned for it.
  return vendeg ? VendegKep(*vendeg, *vilag->gSeholsem) : TVendegKep{};
}

TEllenorKep TOlvaso::EllenorInfo() const {
  const TVilag* vilag = FSzimulacio.Vilag();
  return vilag ? EllenorKep(*vilag->gEllenor) : TEllenorKep{};
}

TTennivaloKep TOlvaso::TennivaloAblak() const {
  const TVilag* vilag = FSzimulacio.Vilag();
  return vilag ? FSzimulacio.TennivaloInfo().Kep(*vilag->gVinkor) : TTennivaloKep{};
}

TDologKep TOlvaso::DologAblak() const {
  // This window is tested with Fut instead of world presence, unlike the other windows.
  return FSzimulacio.Fut() ? FSzimulacio.DologInfo().Kep() : TDologKep{};
}

TVendegKep TOlvaso::VendegAblak() const {
  const TVilag* vilag = FSzimulacio.Vilag();
  return vilag ? FSzimulacio.VendegInfo().Kep(*vilag->gSeholsem) : TVendegKep{};
}

TEllenorAblakKep TOlvaso::EllenorAblak() const { return FKepernyo.ellenor.kep; }

bool TOlvaso::Latszik(TInfo info) const {
  switch (info) {
  case TInfo::Tennivalo:
    return FKepernyo.tennivalo.latszik;
  case TInfo::Dolog:
    return FKepernyo.dolog.latszik;
  case TInfo::Vendeg:
    return FKepernyo.vendeg.latszik;
  case TInfo::Ellenor:
    break;
  }
  // Ellenor and any value outside the enum read the inspector window's visibility.
  return FKepernyo.ellenor.latszik;
}

const TVodrosSorozat& TOlvaso::Sorozat() const { return FSorozat; }

const TGrafikonFeliratok& TOlvaso::GrafikonFeliratok() const { return cGrafikonFeliratok; }

std::vector<TVodor> TOlvaso::Vodrok() const { return FSorozat.Vodrok(); }

std::int64_t TOlvaso::VodorSzelesseg() const { return FSorozat.Szelesseg(); }

std::uint64_t TOlvaso::SorozatValtozat() const { return FSorozat.Valtozat(); }

TJelenet TOlvaso::Jelenet() const { return JelenetKiszamol(FSzimulacio); }

const TVilag* TOlvaso::Vilag() const { return FSzimulacio.Vilag(); }

const TStatisztika& TOlvaso::Statisztika() const { return FSzimulacio.Statisztika(); }

std::size_t TOlvaso::MaradtDobas() const { return FMenet.MaradtDobas(); }
