#include "core/reader/Olvaso.h"

#include "core/control/HeadlessAblakok.h"
#include "core/control/Panelek.h"
#include "core/control/Szimulacio.h"
#include "core/model/Vilag.h"
#include "core/session/Munkamenet.h"

namespace {

bool Benne(int index, std::size_t meret) {
  return index >= 0 && static_cast<std::size_t>(index) < meret;
}

} // namespace

TOlvaso::TOlvaso(const TMunkamenet& menet)
    : FMenet(menet), FSzimulacio(menet.Szimulacio()), FAblakok(menet.Ablakok()),
      FSorozat(menet.Sorozat()) {}

bool TOlvaso::Fut() const { return FSzimulacio.Fut(); }

std::string TOlvaso::Statusz() const {
  return FMenet.Folyamatos() ? "Folyamatos léptetés..." : FSzimulacio.Statusz();
}

std::int64_t TOlvaso::LepesSzam() const { return FSzimulacio.LepesSzam(); }

bool TOlvaso::Folyamatos() const { return FMenet.Folyamatos(); }

TValtozatok TOlvaso::Valtozatok() const {
  const THeadlessAblakok& a = FAblakok;
  return {a.naplo.valtozat, a.fo.panelValtozat,
          a.tennivalo.valtozat + a.dolog.valtozat + a.vendeg.valtozat + a.ellenor.valtozat,
          SorozatValtozat()};
}

int TOlvaso::NaploFelso() const { return FAblakok.naplo.felsoSor; }

std::uint64_t TOlvaso::NaploElvetett() const { return FAblakok.naplo.elvetett; }

std::uint64_t TOlvaso::NaploTorlesek() const { return FAblakok.naplo.torlesek; }

int TOlvaso::NaploSorSzam() const { return static_cast<int>(FSzimulacio.Naplo().Sorok().size()); }

std::string TOlvaso::NaploSor(int index) const {
  const TNaploSorok& sorok = FSzimulacio.Naplo().Sorok();
  return Benne(index, sorok.size()) ? sorok[static_cast<std::size_t>(index)] : std::string();
}

TPanelek TOlvaso::Panelek() const { return FSzimulacio.PanelForras().Panelek(); }

const std::vector<std::string>& TOlvaso::Lista(TLista lista) const {
  const TPanelek& p = FSzimulacio.PanelForras().Panelek();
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
  return p.kellekek;
}

int TOlvaso::SorSzam(TLista lista) const { return static_cast<int>(Lista(lista).size()); }

std::string TOlvaso::Sor(TLista lista, int index) const {
  const std::vector<std::string>& sorok = Lista(lista);
  return Benne(index, sorok.size()) ? sorok[static_cast<std::size_t>(index)] : std::string();
}

std::vector<std::string> TOlvaso::Sorok(TLista lista) const { return Lista(lista); }

// The rows name the objects by the same index the presses use.
TTennivaloKep TOlvaso::TennivaloInfo(int sor) const {
  const TVilag* vilag = FSzimulacio.Vilag();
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
  return FSzimulacio.Fut() ? FSzimulacio.DologInfo().Kep() : TDologKep{};
}

TVendegKep TOlvaso::VendegAblak() const {
  const TVilag* vilag = FSzimulacio.Vilag();
  return vilag ? FSzimulacio.VendegInfo().Kep(*vilag->gSeholsem) : TVendegKep{};
}

TEllenorAblakKep TOlvaso::EllenorAblak() const {
  const THeadlessEllenor& e = FAblakok.ellenor;
  return {e.nev, e.holvan, e.hangulat, e.talalt, e.csinal};
}

bool TOlvaso::Latszik(TInfo info) const {
  switch (info) {
  case TInfo::Tennivalo:
    return FAblakok.tennivalo.latszik;
  case TInfo::Dolog:
    return FAblakok.dolog.latszik;
  case TInfo::Vendeg:
    return FAblakok.vendeg.latszik;
  case TInfo::Ellenor:
    break;
  }
  return FAblakok.ellenor.latszik;
}

std::vector<TVodor> TOlvaso::Vodrok() const { return FSorozat.Vodrok(); }

std::int64_t TOlvaso::VodorSzelesseg() const { return FSorozat.Szelesseg(); }

std::uint64_t TOlvaso::SorozatValtozat() const { return FSorozat.Valtozat(); }

TJelenet TOlvaso::Jelenet() const { return JelenetKiszamol(FSzimulacio); }
