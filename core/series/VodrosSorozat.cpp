/*
 * Samples go into buckets one at a time. Hozzaad widens the last bucket until it spans the current
 * width. When a new bucket is needed and the count has reached its limit, Osszevon first merges
 * the buckets in pairs and doubles the width. Uj turns one sample into a one-step bucket and Bovit
 * folds a later bucket into an earlier one, so a single sample and a merged pair follow the same
 * min, max and inspection-count rules. VodrokCsv then writes the buckets out in step order.
 */
#include "core/series/VodrosSorozat.h"

#include <algorithm>

namespace {

// The CSV's column order for the inspection counts; the counts themselves stay indexed by the
// enum's value.
constexpr std::array<TEllenorzesFajta, 3> cFajtak{
    TEllenorzesFajta::Semmi, TEllenorzesFajta::Buntetes, TEllenorzesFajta::Jutalom};

TVodor Uj(const TMinta& minta) {
  // A one-step bucket starts with its minimum and maximum both equal to the sample's values.
  TVodor vodor{minta.lepes, minta.lepes, minta.ertekek, minta.ertekek, {}};
  if (minta.ellenorzes)
    ++vodor.ellenorzesek[static_cast<std::size_t>(*minta.ellenorzes)];
  return vodor;
}

void Bovit(TVodor& vodor, const TVodor& utana) {
  // Assumes `utana` comes after `vodor`, so only the end step moves and `tol` keeps the earlier
  // start.
  vodor.ig = utana.ig;
  for (std::size_t i = 0; i < vodor.min.size(); ++i) {
    vodor.min[i] = std::min(vodor.min[i], utana.min[i]);
    vodor.max[i] = std::max(vodor.max[i], utana.max[i]);
  }
  for (std::size_t i = 0; i < vodor.ellenorzesek.size(); ++i)
    vodor.ellenorzesek[i] += utana.ellenorzesek[i];
}

} // namespace

TVodrosSorozat::TVodrosSorozat(int vodorMax)
    : FVodorMax(static_cast<std::size_t>(std::max(2, vodorMax))) {
  FVodrok.reserve(FVodorMax);
}

void TVodrosSorozat::Torol() {
  FVodrok.clear();
  FSzelesseg = 1;
  ++FValtozat;
}

void TVodrosSorozat::Hozzaad(const TMinta& minta) {
  ++FValtozat;
  // With width 2, a bucket covering steps 4 to 4 spans 1, which is less than 2, so step 5 joins
  // it; a bucket covering 4 to 5 spans 2, so step 6 opens a new one.
  if (!FVodrok.empty() && FVodrok.back().ig - FVodrok.back().tol + 1 < FSzelesseg) {
    Bovit(FVodrok.back(), Uj(minta));
    return;
  }
  // A merge happens only here, when a new bucket must open and the list is full.
  if (FVodrok.size() == FVodorMax)
    Osszevon();
  FVodrok.push_back(Uj(minta));
}

// Only full buckets are merged, so every bucket but the last covers the width.
void TVodrosSorozat::Osszevon() {
  std::size_t hova = 0;
  // With 512 buckets this leaves 256. With an odd count, the last bucket moves alone into the
  // final slot.
  for (std::size_t i = 0; i < FVodrok.size(); i += 2, ++hova) {
    FVodrok[hova] = FVodrok[i];
    if (i + 1 < FVodrok.size())
      Bovit(FVodrok[hova], FVodrok[i + 1]);
  }
  FVodrok.resize(hova);
  FSzelesseg *= 2;
}

std::string VodrokCsv(const TVodrosSorozat& sorozat) {
  std::string csv = "lépéstől,lépésig";
  for (std::string_view nev : cMennyisegNevek)
    csv.append(",").append(nev).append(" min,").append(nev).append(" max");
  for (TEllenorzesFajta fajta : cFajtak)
    csv.append(",").append(EllenorzesNev(fajta));
  csv += '\n';
  for (const TVodor& vodor : sorozat.Vodrok()) {
    csv += std::to_string(vodor.tol) + ',' + std::to_string(vodor.ig);
    for (std::size_t i = 0; i < vodor.min.size(); ++i)
      csv += ',' + std::to_string(vodor.min[i]) + ',' + std::to_string(vodor.max[i]);
    for (TEllenorzesFajta fajta : cFajtak)
      csv += ',' + std::to_string(vodor.ellenorzesek[static_cast<std::size_t>(fajta)]);
    csv += '\n';
  }
  return csv;
}
