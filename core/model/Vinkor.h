#pragma once

// The winemaker: his queued tasks, and what he does with them when the step
// asks.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Ember.h"
#include "core/model/Eredmenyek.h"
#include "core/model/Helyek.h"
#include "core/model/Tennivalok.h"

class TVendeg;

// The winemaker's activity codes; an activity lasts while FHatra is above 0.
enum TTevekenyseg : int {
  tvPihen = 0,
  tvLeltar = 1,
  tvKiszolgal = 2,
  tvBorthoz = 3,
  tvVasarol = 4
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
