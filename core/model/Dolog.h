#pragma once

// Stock items: a quantity of one wine or one supply, and the ordered list a
// place or a task keeps them in.

#include <string>
#include <string_view>
#include <vector>

// The room a wine list and a supply list reserve.
inline constexpr int cBorKapacitas = 6;
inline constexpr int cKellekKapacitas = 4;

// a + b clamped to the signed 32-bit range.
int TelitettOsszeg(int a, long long b);

// A quantity of one wine or one supply.
class TDolog {
public:
  TDolog(std::string_view nev, std::string_view egyseg, int menny, int ar);

  const std::string& GetNev() const { return FNev; }
  const std::string& GetEgyseg() const { return FEgyseg; }
  int GetMenny() const { return FMenny; }
  int GetAr() const { return FAr; }
  void SetMenny(int menny); // negative becomes 0

private:
  std::string FNev;
  std::string FEgyseg;
  int FMenny;
  int FAr;
};

// Takes menny off the item, if there is one.
inline void Csokkent(TDolog* dolog, int menny) {
  if (dolog)
    dolog->SetMenny(TelitettOsszeg(dolog->GetMenny(), -static_cast<long long>(menny)));
}

// An owning, ordered list of stock items, held by value: a task's list is
// made and dropped many times a game. The room given at construction is
// only reserved; the list grows beyond it, moving its items. A place is
// stocked to its room when a game is built and never added to afterwards, so
// a window may keep referring to a place's item.
class TDologLista {
public:
  explicit TDologLista(int hely);

  int Szam() const { return static_cast<int>(FElemek.size()); }
  // Both throw std::out_of_range outside 0..Szam()-1.
  const TDolog& Get(int index) const { return FElemek.at(static_cast<std::size_t>(index)); }
  TDolog& Get(int index) { return FElemek.at(static_cast<std::size_t>(index)); }
  // The first item of that name, or null.
  const TDolog* Keres(std::string_view nev) const;
  TDolog* Keres(std::string_view nev);
  int NevSzam(std::string_view nev) const; // items of that name: entries, not quantities
  void Add(std::string_view nev, std::string_view egyseg, int menny, int ar);

private:
  std::vector<TDolog> FElemek;
};

// The wine list of a place or a task, with the operations every holder of
// one offers; the holders inherit it.
class TBorKeszlet {
public:
  const TDologLista& GetBorok() const { return FBorok; }
  int BorSzam() const { return FBorok.Szam(); }
  // Both throw std::out_of_range.
  const TDolog& GetBor(int index) const { return FBorok.Get(index); }
  TDolog& GetBor(int index) { return FBorok.Get(index); }
  const TDolog* KeresBor(std::string_view nev) const { return FBorok.Keres(nev); }
  TDolog* KeresBor(std::string_view nev) { return FBorok.Keres(nev); }
  void AddBor(std::string_view nev, std::string_view egyseg, int menny, int ar) {
    FBorok.Add(nev, egyseg, menny, ar);
  }

private:
  TDologLista FBorok{cBorKapacitas};
};

// The supply list of a place or a task, as TBorKeszlet is for wines.
class TKellekKeszlet {
public:
  const TDologLista& GetKellekek() const { return FKellekek; }
  int KellekSzam() const { return FKellekek.Szam(); }
  // Both throw std::out_of_range.
  const TDolog& GetKellek(int index) const { return FKellekek.Get(index); }
  TDolog& GetKellek(int index) { return FKellekek.Get(index); }
  const TDolog* KeresKellek(std::string_view nev) const { return FKellekek.Keres(nev); }
  TDolog* KeresKellek(std::string_view nev) { return FKellekek.Keres(nev); }
  void AddKellek(std::string_view nev, std::string_view egyseg, int menny, int ar) {
    FKellekek.Add(nev, egyseg, menny, ar);
  }

private:
  TDologLista FKellekek{cKellekKapacitas};
};
