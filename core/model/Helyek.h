#pragma once

// The places a person can be at: the nowhere place, the wine bar, the cellar
// and the supply shop.

#include <string>
#include <string_view>
#include <vector>

#include "core/model/Dolog.h"

class TUzlet;
class TVendeg;

inline constexpr int cVendegKapacitas = 6;

// A place a person can be at. The plain THely is the nowhere place.
class THely {
public:
  THely(std::string nev, bool nyitva);
  virtual ~THely() = default;
  THely(const THely&) = delete;
  THely& operator=(const THely&) = delete;

  const std::string& GetNev() const { return FNev; }
  bool GetNyitva() const { return FNyitva; }
  void SetNyitva(bool nyitva) { FNyitva = nyitva; }
  // Whether this place is a wine bar: the persons ask at nearly every move,
  // and a flag answers cheaper than a dynamic_cast.
  bool Borozo() const { return FBorozo; }
  // This place as a wine bar, or null when it is none.
  TUzlet* MintUzlet();

protected:
  THely(std::string nev, bool nyitva, bool borozo);

private:
  std::string FNev;
  bool FNyitva;
  bool FBorozo;
};

// The wine bar. Owns its supplies and wines; the guests in it belong to the
// game's roster, so its guest list only refers to them.
class TUzlet : public THely, public TKellekKeszlet, public TBorKeszlet {
public:
  TUzlet(std::string nev, bool nyitva);

  // The first supply of that name, or null.
  const TDolog* ElsoKanna() const;
  TDolog* ElsoKanna();
  const TDolog* ElsoSajt() const;
  TDolog* ElsoSajt();
  const TDolog* ElsoTerito() const;
  TDolog* ElsoTerito();
  const TDolog* ElsoPohar() const;
  TDolog* ElsoPohar();
  // Supply entries of that name, not quantities.
  int KannaSzam() const;
  int SajtSzam() const;
  int TeritoSzam() const;
  int PoharSzam() const;

  int VendegSzam() const { return static_cast<int>(FVendegek.size()); } // empty entries too
  // Both throw std::out_of_range.
  const TVendeg* GetVendeg(int index) const {
    return FVendegek.at(static_cast<std::size_t>(index));
  }
  TVendeg* GetVendeg(int index) { return FVendegek.at(static_cast<std::size_t>(index)); }
  bool VanVendeg(const TVendeg& vendeg) const;
  int VendegIndex(std::string_view nev) const; // -1 when absent
  void AddVendeg(TVendeg& vendeg);
  void TorolVendeg(int index);
  void SetVendeg(int index, TVendeg* vendeg);
  void PackVendegek();

  bool GetEllenorBent() const { return FEllenorBent; }
  void SetEllenorBent(bool bent) { FEllenorBent = bent; }

private:
  std::vector<TVendeg*> FVendegek;
  bool FEllenorBent = false;
};

inline TUzlet* THely::MintUzlet() { return FBorozo ? static_cast<TUzlet*>(this) : nullptr; }

// The cellar.
class TPince : public THely, public TBorKeszlet {
public:
  TPince(std::string nev, bool nyitva);
};

// The supply shop.
class TSzakbolt : public THely, public TKellekKeszlet {
public:
  TSzakbolt(std::string nev, bool nyitva);
};
