#pragma once

// A world built the way a game's Start builds it, for the model's tests:
// everybody starts at "Seholsem", the bar is made closed and opened by the
// winemaker moving in, the bar's stock is at 0, the supply shop's and the
// cellar's at cKeszlet. Guests are added by the tests that need them.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/Arlista.h"
#include "core/model/Vilag.h"
#include "core/model/VinkorClasses.h"

inline std::unique_ptr<TVilag> UjVilag(int vinkorPenz = 40000) {
  auto v = VilagEpit(
      {"Borivó Zelmár", "Zelmár Borozója", "Vinkorbolt", "Zelmár Pincéje", "Áentéesz Miska"});
  v->gVinkor->Megy(*v->gUzlet);
  v->gVinkor->SetPenz(vinkorPenz);
  KeszletFeltolt(*v);
  return v;
}

inline int ListaAr(std::string_view bor) {
  for (const TArtetel& b : cBorLista)
    if (b.nev == bor)
      return b.ar;
  ADD_FAILURE() << "not a wine: " << bor;
  return 0;
}

using TTetel = std::pair<std::string_view, int>; // wine name, liters

class VilagTeszt : public ::testing::Test {
protected:
  std::unique_ptr<TVilag> vilag = UjVilag();
  THely& seholsem = *vilag->gSeholsem;
  TVinkor& vinkor = *vilag->gVinkor;
  TUzlet& uzlet = *vilag->gUzlet;
  TPince& pince = *vilag->gPince;
  TSzakbolt& szakbolt = *vilag->gSzakbolt;
  TEllenor& ellenor = *vilag->gEllenor;

  // A new guest of the roster, standing at "Seholsem".
  TVendeg& Vendeg(std::string nev = "borszakértô", int penz = 20000) {
    auto& vendeg =
        vilag->gVendegek.emplace_back(std::make_unique<TVendeg>(std::move(nev), seholsem));
    vendeg->SetPenz(penz);
    return *vendeg;
  }

  // A new guest who has walked into the open bar.
  TVendeg& BentiVendeg(std::string nev = "borszakértô", int penz = 20000) {
    TVendeg& vendeg = Vendeg(std::move(nev), penz);
    EXPECT_EQ(vendeg.Megy(uzlet), 1);
    return vendeg;
  }

  // Every supply and wine of the bar set to menny.
  void Keszlet(int menny) {
    for (int i = 0; i < uzlet.KellekSzam(); ++i)
      uzlet.GetKellek(i).SetMenny(menny);
    for (int i = 0; i < uzlet.BorSzam(); ++i)
      uzlet.GetBor(i).SetMenny(menny);
  }

  TDolog& Bor(std::string_view nev) { return *uzlet.KeresBor(nev); }
  TDolog& Kellek(std::string_view nev) { return *uzlet.KeresKellek(nev); }

  // Queues the guest's order of the given lines at list prices.
  TKiszolgal& Rendeles(TVendeg* vendeg, std::initializer_list<TTetel> tetelek) {
    auto rendeles = std::make_unique<TKiszolgal>(1);
    for (const auto& [nev, liter] : tetelek)
      rendeles->AddRendeles(std::string(nev), "liter", liter, ListaAr(nev));
    rendeles->SetVendeg(vendeg);
    return static_cast<TKiszolgal&>(vinkor.AddTennivalo(std::move(rendeles)));
  }

  // The names of the queued tasks, in list order.
  std::vector<std::string> Tennivalok() const {
    std::vector<std::string> nevek;
    for (int i = 0; i < vinkor.TennivaloSzam(); ++i)
      nevek.push_back(vinkor.GetTennivalo(i).GetNev());
    return nevek;
  }
};
