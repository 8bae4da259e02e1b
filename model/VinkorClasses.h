#pragma once

// The simulated world: stock items, places, persons and the winemaker's
// tasks. Nothing here writes event lines, reads settings or touches a window;
// the simulation control drives these objects and reports their results. Numbers are 32-bit; where
// the world adds without a bound the sum saturates at the 32-bit limit instead of overflowing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Eredmenyek.h"

class TRandom;
class TVendeg;
class TTennivalo;
class TBorthoz;
class TVasarol;
class TKiszolgal;

// A task's kind, which its name tells: each class's constructor sets both,
// and the kind is the cheaper to compare.
enum class TTennivaloFajta { Semmilyen, Kiszolgalas, Borhozas, Vasarlas };

inline constexpr int cBorKapacitas = 6;
inline constexpr int cKellekKapacitas = 4;
inline constexpr int cVendegKapacitas = 6;

// The winemaker's activity codes; an activity lasts while FHatra is above 0.
enum TTevekenyseg : int {
  tvPihen = 0,
  tvLeltar = 1,
  tvKiszolgal = 2,
  tvBorthoz = 3,
  tvVasarol = 4
};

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
  int NevSzam(std::string_view nev) const; // entries of that name
  void Add(std::string_view nev, std::string_view egyseg, int menny, int ar);

private:
  std::vector<TDolog> FElemek;
};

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

protected:
  THely(std::string nev, bool nyitva, bool borozo);

private:
  std::string FNev;
  bool FNyitva;
  bool FBorozo;
};

// The wine bar. Owns its supplies and wines; the guests in it belong to the
// game's roster, so its guest list only refers to them.
class TUzlet : public THely {
public:
  TUzlet(std::string nev, bool nyitva);

  int KellekSzam() const { return FKellekek.Szam(); }
  const TDolog& GetKellek(int index) const { return FKellekek.Get(index); }
  TDolog& GetKellek(int index) { return FKellekek.Get(index); }
  const TDolog* KeresKellek(std::string_view nev) const { return FKellekek.Keres(nev); }
  TDolog* KeresKellek(std::string_view nev) { return FKellekek.Keres(nev); }
  void AddKellek(std::string_view nev, std::string_view egyseg, int menny, int ar);
  int KannaSzam() const;
  int SajtSzam() const;
  int TeritoSzam() const;
  int PoharSzam() const;
  const TDolog* ElsoKanna() const;
  TDolog* ElsoKanna();
  const TDolog* ElsoSajt() const;
  TDolog* ElsoSajt();
  const TDolog* ElsoTerito() const;
  TDolog* ElsoTerito();
  const TDolog* ElsoPohar() const;
  TDolog* ElsoPohar();

  int BorSzam() const { return FBorok.Szam(); }
  const TDolog& GetBor(int index) const { return FBorok.Get(index); }
  TDolog& GetBor(int index) { return FBorok.Get(index); }
  const TDolog* KeresBor(std::string_view nev) const { return FBorok.Keres(nev); }
  TDolog* KeresBor(std::string_view nev) { return FBorok.Keres(nev); }
  void AddBor(std::string_view nev, std::string_view egyseg, int menny, int ar);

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
  TDologLista FKellekek{cKellekKapacitas};
  TDologLista FBorok{cBorKapacitas};
  std::vector<TVendeg*> FVendegek;
  bool FEllenorBent = false;
};

// The cellar.
class TPince : public THely {
public:
  TPince(std::string nev, bool nyitva);

  int BorSzam() const { return FBorok.Szam(); }
  const TDolog& GetBor(int index) const { return FBorok.Get(index); }
  TDolog& GetBor(int index) { return FBorok.Get(index); }
  const TDolog* KeresBor(std::string_view nev) const { return FBorok.Keres(nev); }
  TDolog* KeresBor(std::string_view nev) { return FBorok.Keres(nev); }
  void AddBor(std::string_view nev, std::string_view egyseg, int menny, int ar);

private:
  TDologLista FBorok{cBorKapacitas};
};

// The supply shop.
class TSzakbolt : public THely {
public:
  TSzakbolt(std::string nev, bool nyitva);

  int KellekSzam() const { return FKellekek.Szam(); }
  const TDolog& GetKellek(int index) const { return FKellekek.Get(index); }
  TDolog& GetKellek(int index) { return FKellekek.Get(index); }
  const TDolog* KeresKellek(std::string_view nev) const { return FKellekek.Keres(nev); }
  TDolog* KeresKellek(std::string_view nev) { return FKellekek.Keres(nev); }
  void AddKellek(std::string_view nev, std::string_view egyseg, int menny, int ar);

private:
  TDologLista FKellekek{cKellekKapacitas};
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
  bool VanTennivalo(const TTennivalo& tennivalo) const;
  // The queued task with that serial number, or null: unlike an address, a
  // serial number is never reused by a later task.
  const TTennivalo* KeresTennivalo(std::uint64_t azonosito) const;
  TTennivalo* KeresTennivalo(std::uint64_t azonosito);
  TTennivalo& AddTennivalo(std::unique_ptr<TTennivalo> tennivalo);
  void TorolTennivalo(int index); // the task is destroyed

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

inline constexpr const char* cKiszolgalasNev = "Kiszolgálás";
inline constexpr const char* cBorhozasNev = "Borhozás";
inline constexpr const char* cVasarlasNev = "Vásárlás";
inline constexpr const char* cSemmilyenNev = "Semmilyen";

// A piece of the winemaker's work. Its kind is told by its name alone. A task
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
class TBorthoz : public TTennivalo {
public:
  explicit TBorthoz(int ido);

  int BorSzam() const { return FBorok.Szam(); }
  const TDolog& GetBor(int index) const { return FBorok.Get(index); }
  TDolog& GetBor(int index) { return FBorok.Get(index); }
  void AddBor(std::string_view nev, std::string_view egyseg, int menny, int ar);

private:
  TDologLista FBorok{cBorKapacitas};
};

// Buy supplies in the supply shop for the bar.
class TVasarol : public TTennivalo {
public:
  explicit TVasarol(int ido);

  int KellekSzam() const { return FKellekek.Szam(); }
  const TDolog& GetKellek(int index) const { return FKellekek.Get(index); }
  TDolog& GetKellek(int index) { return FKellekek.Get(index); }
  void AddKellek(std::string_view nev, std::string_view egyseg, int menny, int ar);

private:
  TDologLista FKellekek{cKellekKapacitas};
};

// Serve one guest's order. The guest belongs to the roster.
class TKiszolgal : public TTennivalo {
public:
  explicit TKiszolgal(int ido);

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
