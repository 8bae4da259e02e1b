/*
 * Builds a plan from an experiment and runs one shard of it. Keszit checks the values and bounds,
 * works out every combination's settings up front and counts the shard's games. Futtat plays those
 * games through the scheduler, writes each CSV row, feeds one summarizer per combination, then
 * returns the table.
 */
#include "core/experiment/Terv.h"

#include <algorithm>
#include <limits>

#include "core/experiment/Csv.h"
#include "core/experiment/Osszegzes.h"
#include "core/experiment/Utemezo.h"

namespace {

// The product of the value counts, stopped just above the bound.
std::uint64_t KombinacioSzam(const std::vector<TValtozo>& valtozok) {
  // Capping after each factor avoids overflow yet still exceeds the bound: factors 1000, 1000 and
  // 1000 give 100001.
  std::uint64_t szam = 1;
  for (const TValtozo& valtozo : valtozok)
    szam = std::min<std::uint64_t>(szam * valtozo.ertekek.size(), TTerv::cMaxKombinacio + 1);
  return szam;
}

} // namespace

std::optional<TTerv> TTerv::Keszit(const TKiserlet& kiserlet, TSzelet szelet, std::string& hiba) {
  if (hiba = EgybeesoErtekek(kiserlet.valtozok); !hiba.empty())
    return std::nullopt;
  if (KombinacioSzam(kiserlet.valtozok) > cMaxKombinacio) {
    hiba = "Több mint " + std::to_string(cMaxKombinacio) + " kombináció.";
    return std::nullopt;
  }
  TTerv terv;
  terv.FKiserlet = kiserlet;
  terv.FSzelet = szelet;
  terv.FKombinaciok = ::Kombinaciok(kiserlet.valtozok);
  const std::size_t kombinaciok = terv.FKombinaciok.size();
  // Guards the multiplication below against 64-bit overflow.
  if (kiserlet.jatekSzam > std::numeric_limits<std::uint64_t>::max() / kombinaciok) {
    hiba = "Túl sok játék.";
    return std::nullopt;
  }
  terv.FBeallitasok.resize(kombinaciok);
  for (std::size_t k = 0; k < kombinaciok; ++k)
    if (!KombinacioBeallitasok(kiserlet, terv.FKombinaciok[k], terv.FBeallitasok[k], hiba))
      return std::nullopt;
  const std::uint64_t osszes = kiserlet.jatekSzam * static_cast<std::uint64_t>(kombinaciok);
  terv.FDb = osszes > szelet.index ? (osszes - szelet.index - 1) / szelet.szam + 1 : 0;
  return terv;
}

std::string TTerv::CsvFejlec() const { return ::CsvFejlec(FKiserlet.valtozok); }

std::uint64_t TTerv::Index(std::uint64_t j) const { return FSzelet.index + j * FSzelet.szam; }

std::optional<TEredmeny> TTerv::Jatek(std::uint64_t index, TVezerlo* vezerlo) const {
  // Below the combinations' count, which fits a size.
  const auto kombinacio = static_cast<std::size_t>(index / FKiserlet.jatekSzam);
  // Games are laid out combination by combination: with 50 games per combination, index 120 plays
  // combination 2.
  return CsendesJatek(FBeallitasok[kombinacio], index, FKiserlet, vezerlo);
}

std::string TTerv::CsvSor(const TEredmeny& eredmeny) const {
  return ::CsvSor(FKombinaciok[static_cast<std::size_t>(eredmeny.kombinacio)], eredmeny);
}

std::string TTerv::Futtat(unsigned szalak, const std::function<void(const std::string&)>& sor,
                          const std::function<void(std::uint64_t)>& halad) const {
  std::vector<TOsszegzo> osszegzok(FKombinaciok.size());
  // Results arrive on this thread in game order, so the rows come out ordered and the summarizers
  // need no lock.
  Utemez({FDb, szalak, [&](std::uint64_t j) { return Jatek(Index(j)); },
          [&](const TEredmeny& eredmeny) {
            sor(CsvSor(eredmeny));
            osszegzok[static_cast<std::size_t>(eredmeny.kombinacio)].Hozzaad(eredmeny);
          },
          halad});
  std::vector<TOsszegzes> osszegzesek;
  for (const TOsszegzo& osszegzo : osszegzok)
    osszegzesek.push_back(osszegzo.Osszegzes());
  return OsszegzesTabla(FKiserlet.valtozok, FKombinaciok, osszegzesek);
}
