#pragma once

// The phases of one simulation step, on a running game's world: the
// winemaker's completion and trip, the guests' turns, the inspector's visit
// and the winemaker's next activity. Each phase turns the world's results into
// event lines.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/control/Statisztika.h"
#include "core/model/Eredmenyek.h"

class TBeallitasTar;
class TEllenorInfo;
class TEsemenyNaplo;
class THely;
class TKiszolgal;
class TRandom;
class TVendeg;
class TVinkor;
struct TVilag;

inline constexpr int cBorthozEsely = 40;
inline constexpr int cVasarolSav = 40;
inline constexpr int cLeltarEsely = 10;
inline constexpr int cKiszolgalEsely = 75;
inline constexpr int cBelepEsely = 8;
inline constexpr int cRendelEsely = 6;
inline constexpr int cKostolEsely = 75;
inline constexpr int cEllenorEsely = 5;

// The durations of the four activities. The settings cannot change while a
// game runs, so they are read once, when it starts or resumes.
struct TIdotartamok {
  int leltar = 0;
  int kiszolgal = 0;
  int borthoz = 0;
  int vasarol = 0;
};

// A duration field that holds no whole number counts as 0.
TIdotartamok Idotartamok(const TBeallitasTar& beallitasok);

class TLepes {
public:
  // Made at every step, so kept where the step can inline it.
  TLepes(TVilag& vilag, TEsemenyNaplo& naplo, const TIdotartamok& idotartamok, TRandom& random,
         TEllenorInfo& ellenorInfo, TStatisztika& statisztika)
      : FVilag(vilag), FNaplo(naplo), FIdotartamok(idotartamok), FRandom(random),
        FEllenorInfo(ellenorInfo), FStatisztika(statisztika) {}

  void VinkorFazis(int lepesDobas); // the roll G drawn at the step's start
  void VendegFazis();
  void EllenorFazis();
  void KovetkezoTevekenyseg();

  // Each starts its activity only when the countdown is 0.
  void KezdLeltar(TVinkor& vinkor);
  void KezdKiszolgal(TVinkor& vinkor);
  void KezdBorthoz(TVinkor& vinkor);
  void KezdVasarol(TVinkor& vinkor);
  // Sets every queued task's duration from the settings.
  void IdokFrissit(TVinkor& vinkor);

  // The inspection of this step, if he inspected; its step is left 0.
  const std::optional<TEllenorzesKimenet>& Ellenorzes() const { return FEllenorzes; }

private:
  void Befejez(TVinkor& vinkor);
  TKiszolgalasEredmeny Kiszolgal(TVinkor& vinkor);
  void Kezd(TVinkor& vinkor, const char* sor, int ido, int tevekenyseg, THely* cel);
  void VendegKor(TVendeg& vendeg);
  void Rendel(TVendeg& vendeg);
  void RendelesSorok(const TVendeg& vendeg, const TKiszolgal& rendeles);
  void Kostol(TVendeg& vendeg);
  void Ellenoriz();
  void Szamol(TEllenorzesEredmeny eredmeny,
              std::int64_t valtozas); // an inspection and its money change
  void EllenorErkezik();

  TVilag& FVilag;
  TEsemenyNaplo& FNaplo;
  const TIdotartamok& FIdotartamok;
  TRandom& FRandom;
  TEllenorInfo& FEllenorInfo;
  TStatisztika& FStatisztika;
  std::optional<TEllenorzesKimenet> FEllenorzes;
};
