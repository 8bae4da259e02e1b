#pragma once

// The winemaker's tasks: fetching wine, shopping and serving an order.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/Dolog.h"

class TVendeg;

// A task's kind, which its name tells: each class's constructor sets both,
// and the kind is the cheaper to compare.
enum class TTennivaloFajta { Semmilyen, Kiszolgalas, Borhozas, Vasarlas };

inline constexpr const char* cKiszolgalasNev = "Kiszolgálás";
inline constexpr const char* cBorhozasNev = "Borhozás";
inline constexpr const char* cVasarlasNev = "Vásárlás";
inline constexpr const char* cSemmilyenNev = "Semmilyen";

// A piece of the winemaker's work, of the kind its constructor sets. A task
// gets its serial number when it joins a winemaker's list, and no other task
// of that list ever has it; it is 0 before. The winemaker counts, so games
// played side by side share nothing.
class TTennivalo {
public:
  explicit TTennivalo(int ido);
  virtual ~TTennivalo() = default;
  TTennivalo(const TTennivalo&) = delete;
  TTennivalo& operator=(const TTennivalo&) = delete;

  const std::string& GetNev() const { return FNev; }
  TTennivaloFajta GetFajta() const { return FFajta; }
  int GetIdo() const { return FIdo; }
  void SetIdo(int ido); // negative stores 1
  std::uint64_t GetAzonosito() const { return FAzonosito; }

protected:
  TTennivalo(TTennivaloFajta fajta, const char* nev, int ido);

private:
  friend class TVinkor; // numbers the tasks it takes

  std::string FNev;
  TTennivaloFajta FFajta;
  int FIdo;
  std::uint64_t FAzonosito = 0;
};

// Fetch wine from the cellar into the bar.
class TBorthoz : public TTennivalo, public TBorKeszlet {
public:
  explicit TBorthoz(int ido);
};

// Buy supplies in the supply shop for the bar.
class TVasarol : public TTennivalo, public TKellekKeszlet {
public:
  explicit TVasarol(int ido);
};

// Serve one guest's order. The guest belongs to the roster.
class TKiszolgal : public TTennivalo {
public:
  explicit TKiszolgal(int ido);

  const TDologLista& GetRendelesTetelek() const { return FRendeles; }
  int RendelesSzam() const { return FRendeles.Szam(); }
  const TDolog& GetRendeles(int index) const { return FRendeles.Get(index); }
  TDolog& GetRendeles(int index) { return FRendeles.Get(index); }
  void AddRendeles(std::string_view nev, std::string_view egyseg, int menny, int ar);
  const TVendeg* GetVendeg() const { return FVendeg; }
  TVendeg* GetVendeg() { return FVendeg; }
  void SetVendeg(TVendeg* vendeg) { FVendeg = vendeg; }

private:
  TVendeg* FVendeg = nullptr;
  TDologLista FRendeles{cBorKapacitas};
};
