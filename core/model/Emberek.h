#pragma once

// The persons: the winemaker, the guests and the inspector, and what each
// does when the step asks.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Eredmenyek.h"
#include "core/model/Helyek.h"
#include "core/model/Tennivalok.h"

class TRandom;

// The winemaker's activity codes; an activity lasts while FHatra is above 0.
enum TTevekenyseg : int {
  tvPihen = 0,
  tvLeltar = 1,
  tvKiszolgal = 2,
  tvBorthoz = 3,
  tvVasarol = 4
};

// A person, always at exactly one place. Persons start at their world's
// nowhere place, which must outlive them.
class TEmber {
public:
  TEmber(std::string nev, THely& seholsem);
  virtual ~TEmber() = default;
  TEmber(const TEmber&) = delete;
  TEmber& operator=(const TEmber&) = delete;

  // 0 when already there, 1 when moved, negative when refused.
  virtual int Megy(THely& hely);
  virtual std::string Leiras() const;

  const std::string& GetNev() const { return FNev; }
  const THely& GetHely() const { return *FHely; }
  THely& GetHely() { return *FHely; }

protected:
  THely& Seholsem() const { return *FSeholsem; }

private:
  std::string FNev;
  THely* FHely;
  THely* FSeholsem;
};

// The winemaker. Owns his queued tasks; his bar, cellar and supply shop are
// links to places the game owns.
class TVinkor : public TEmber {
public:
  TVinkor(std::string nev, THely& seholsem);
  ~TVinkor() override;

  int Megy(THely& hely) override;
  std::string Leiras() const override;

  int GetPenz() const { return FPenz; }
  void SetPenz(int penz); // negative becomes 0

  int TennivaloSzam() const { return static_cast<int>(FTennivalok.size()); }
  // Both throw std::out_of_range.
  const TTennivalo& GetTennivalo(int index) const {
    return *FTennivalok.at(static_cast<std::size_t>(index));
  }
  TTennivalo& GetTennivalo(int index) { return *FTennivalok.at(static_cast<std::size_t>(index)); }
  // The queued task with that serial number, or null: unlike an address, a
  // serial number is never reused by a later task.
  const TTennivalo* KeresTennivalo(std::uint64_t azonosito) const;
  TTennivalo* KeresTennivalo(std::uint64_t azonosito);
  TTennivalo& AddTennivalo(std::unique_ptr<TTennivalo> tennivalo);
  void TorolTennivalo(int index);                       // the task is destroyed
  bool VanTennivalo(const TTennivalo& tennivalo) const; // the very object, not a like one

  const TUzlet* GetUzlet() const { return FUzlet; }
  TUzlet* GetUzlet() { return FUzlet; }
  void SetUzlet(TUzlet& uzlet) { FUzlet = &uzlet; }
  void SetPince(TPince& pince) { FPince = &pince; }
  void SetSzakbolt(TSzakbolt& szakbolt) { FSzakbolt = &szakbolt; }

  int GetHatra() const { return FHatra; }
  void NovelHatra(int n);
  void CsokkentHatra(int n);
  int GetTevekenyseg() const { return FTevekenyseg; }
  void SetTevekenyseg(int kod); // negative becomes tvPihen
  void Nyit();

  int VasarlasSzam() const;
  int BorhozasSzam() const;
  int KiszolgalasSzam() const;
  const TVasarol* ElsoVasarlas() const;
  TVasarol* ElsoVasarlas();
  const TBorthoz* ElsoBorhozas() const;
  TBorthoz* ElsoBorhozas();

  void Leltaroz();
  TKiszolgalasEredmeny Kiszolgal();
  TMunkaEredmeny Borthoz();
  TMunkaEredmeny Vasarol();
  void TorolKiszolgalasok();
  void Bezar();

private:
  int FajtaSzam(TTennivaloFajta fajta) const;
  const TTennivalo* ElsoFajta(TTennivaloFajta fajta) const;
  void TorolTennivalo(const TTennivalo& tennivalo);
  bool ElegBor(const TKiszolgal& rendeles) const;
  bool Fogyott(const TKiszolgal& rendeles, std::string_view bor) const;
  void BorhozastTervez(const TKiszolgal* rendeles);
  void Kiszolgal(TKiszolgal& rendeles, TVendeg& vendeg, long long osszeg);

  int FPenz = 0;
  std::vector<std::unique_ptr<TTennivalo>> FTennivalok;
  std::uint64_t FUtolsoAzonosito = 0; // the serial number given last
  TUzlet* FUzlet = nullptr;
  TPince* FPince = nullptr;
  TSzakbolt* FSzakbolt = nullptr;
  int FHatra = 0;
  int FTevekenyseg = tvPihen;
};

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

  // Queues a new order with the winemaker and returns it (he owns it), or
  // null when the guest is not in a bar.
  TKiszolgal* Rendel(TVinkor& vinkor, TRandom& random);
  TKostolasEredmeny Kostol(const TDolog& bor, TRandom& random);

private:
  int FPenz = 0;
  int FAlkohol = 0;
  int FAllapot = -1;
};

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
