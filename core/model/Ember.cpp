/*
 * Base person: starts at the given nowhere place, and a move replaces the place pointer.
 */
#include "core/model/Ember.h"

#include <utility>

TEmber::TEmber(std::string nev, THely& seholsem)
    : FNev(std::move(nev)), FHely(&seholsem), FSeholsem(&seholsem) {}

int TEmber::Megy(THely& hely) {
  if (&hely == FHely)
    return 0;
  FHely = &hely;
  return 1;
}

std::string TEmber::Leiras() const { return "Ez egy sima TEmber"; }
