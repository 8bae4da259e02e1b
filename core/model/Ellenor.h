#pragma once

// The inspector: his moods, and what an inspection costs or earns the
// winemaker.

#include <string>
#include <string_view>

#include "core/model/Ember.h"
#include "core/model/Eredmenyek.h"

class TVinkor;

inline constexpr int cEllenorReszeg = 7; // above this the inspector sees a drunk
inline constexpr int cEllenorHiany = 3;  // below this the inspector sees a shortage

inline constexpr const char* cJokedvu = "Jókedvű";
inline constexpr const char* cHetkoznapi = "Hétköznapi";
inline constexpr const char* cRosszkedvu = "Rosszkedvű";

// The inspector.
class TEllenor : public TEmber {
public:
  TEllenor(std::string nev, THely& seholsem);

  int Megy(THely& hely) override;
  std::string Leiras() const override;

  const std::string& GetHangulat() const { return FHangulat; }
  void SetHangulat(std::string_view hangulat); // only the three moods are taken
  bool GetVegzett() const { return FVegzett; }
  void SetVegzett(bool vegzett) { FVegzett = vegzett; }

  TEllenorzesEredmeny Ellenoriz(TVinkor& vinkor);
  void Buntet(TVinkor& vinkor, int osszeg);
  void Jutalmaz(TVinkor& vinkor, int osszeg);
  void Kiurittet(TVinkor& vinkor);

private:
  std::string FHangulat = cHetkoznapi;
  bool FVegzett = true;
};
