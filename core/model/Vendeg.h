#pragma once

// A guest: what he orders and tastes, and how a visit to the bar changes him.

#include <memory>
#include <string>

#include "core/model/Ember.h"
#include "core/model/Eredmenyek.h"

class TDolog;
class TKiszolgal;
class TRandom;

inline constexpr int cHazaPenz = 1000;
inline constexpr int cHazaJozanodas = 4;
inline constexpr int cSimaEsely = 25;
inline constexpr int cSajtEsely = 25;
inline constexpr int cTeritoEsely = 25;

// A guest. State FAllapot: -1 no order yet on this visit, 0 leaving,
// 1..6 orders waiting (6: leaving without waiting).
class TVendeg : public TEmber {
public:
  TVendeg(std::string nev, THely& seholsem);

  int Megy(THely& hely) override;
  std::string Leiras() const override;

  int GetPenz() const { return FPenz; }
  void SetPenz(int penz); // clamped to 0..99999
  // A saved game's money as it was: above 99999 for a guest who came home
  // with more; negative becomes 0.
  void SetMentettPenz(int penz) { FPenz = penz < 0 ? 0 : penz; }
  int GetAlkohol() const { return FAlkohol; }
  void SetAlkohol(int szint); // clamped to 0..10
  int GetAllapot() const { return FAllapot; }
  void SetAllapot(int allapot); // below -1 becomes 0

  // A new order for the winemaker's list, or null when the guest is not in
  // a bar.
  std::unique_ptr<TKiszolgal> Rendel(TRandom& random);
  TKostolasEredmeny Kostol(const TDolog& bor, TRandom& random);

private:
  int FPenz = 0;
  int FAlkohol = 0;
  int FAllapot = -1;
};
