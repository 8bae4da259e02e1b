/*
 * Runs a plan's games on a background thread through Utemez and lets a window poll it. Worker
 * callbacks append finished rows and progress to FUj and FHaladas under FZar; Atvesz drains the
 * rows, Haladas copies the progress with the running time, and Szunet, Folytat and Megszakit act
 * on the shared TVezerlo, with pauses timed so they drop out of the elapsed time.
 */
#include "core/experiment/Futas.h"

#include "core/experiment/Utemezo.h"

#include <utility>

double THaladas::JatekPerMasodperc() const {
  return masodperc > 0 ? static_cast<double>(kesz) / masodperc : 0;
}

std::optional<double> THaladas::HatraMasodperc() const {
  if (kesz == 0 || masodperc <= 0)
    return std::nullopt;
  return static_cast<double>(osszes - kesz) / JatekPerMasodperc();
}

TFutas::TFutas(TTerv terv, unsigned szalak) : FTerv(std::move(terv)) {
  FHaladas.osszes = FTerv.JatekSzam();
  // FSzal is declared last, so it is built after every member the thread uses at once.
  FSzal = std::thread([this, szalak] { Fut(szalak); });
}

TFutas::~TFutas() {
  FVezerlo.Megszakit();
  FSzal.join();
}

void TFutas::Fut(unsigned szalak) {
  std::string hiba;
  try {
    Utemez({FTerv.JatekSzam(), szalak,
            [&](std::uint64_t j) { return FTerv.Jatek(FTerv.Index(j), &FVezerlo); },
            [&](const TEredmeny& eredmeny) {
              std::lock_guard zar(FZar);
              FUj.push_back(eredmeny);
              ++FKiadott;
            },
            [&](std::uint64_t kesz) {
              std::lock_guard zar(FZar);
              FHaladas.kesz = kesz;
            },
            &FVezerlo});
  } catch (const std::exception& e) {
    hiba = e.what();
  }
  std::lock_guard zar(FZar);
  FVeg = TOra::now();
  FHaladas.vege = true;
  // A cancel or an error leaves fewer rows handed over than games planned, which marks the run
  // partial.
  FHaladas.reszleges = FKiadott < FHaladas.osszes;
  FHaladas.hiba = hiba;
}

void TFutas::Szunet() {
  std::lock_guard zar(FZar);
  if (FHaladas.vege || FSzunetKezdet)
    return;
  FVezerlo.Szunet();
  FSzunetKezdet = TOra::now();
}

void TFutas::Folytat() {
  std::lock_guard zar(FZar);
  if (!FSzunetKezdet)
    return;
  FSzunetek += TOra::now() - *FSzunetKezdet;
  FSzunetKezdet.reset();
  FVezerlo.Folytat();
}

void TFutas::Megszakit() { FVezerlo.Megszakit(); }

double TFutas::FutasIdo() const {
  const TOra::time_point most = FVeg.value_or(TOra::now());
  // A pause still open counts up to now, or up to the end once the run has finished.
  const TOra::duration szunet =
      FSzunetek + (FSzunetKezdet ? most - *FSzunetKezdet : TOra::duration{});
  return std::chrono::duration<double>(most - FKezdet - szunet).count();
}

THaladas TFutas::Haladas() const {
  std::lock_guard zar(FZar);
  THaladas h = FHaladas;
  h.masodperc = FutasIdo();
  h.szunetel = FSzunetKezdet.has_value() && !h.vege;
  return h;
}

std::vector<TEredmeny> TFutas::Atvesz() {
  std::lock_guard zar(FZar);
  return std::exchange(FUj, {});
}
