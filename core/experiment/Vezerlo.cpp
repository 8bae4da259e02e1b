/*
 * Keeps pause and cancel under one mutex. Folytat and Megszakit wake the workers waiting in
 * Tovabb, and a cancel overrides a pause, also in what Szunetel reports.
 */
#include "core/experiment/Vezerlo.h"

void TVezerlo::Szunet() {
  std::lock_guard zar(FZar);
  FSzunet = true;
}

void TVezerlo::Folytat() {
  std::lock_guard zar(FZar);
  FSzunet = false;
  FValt.notify_all();
}

void TVezerlo::Megszakit() {
  std::lock_guard zar(FZar);
  FMegszakit = true;
  FValt.notify_all();
}

bool TVezerlo::Szunetel() const {
  std::lock_guard zar(FZar);
  return FSzunet && !FMegszakit;
}

bool TVezerlo::Megszakitva() const {
  std::lock_guard zar(FZar);
  return FMegszakit;
}

bool TVezerlo::Tovabb() {
  std::unique_lock zar(FZar);
  FValt.wait(zar, [&] { return !FSzunet || FMegszakit; });
  return !FMegszakit;
}
