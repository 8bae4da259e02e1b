/*
 * Turns one combination's game results into a summary and the summaries into an aligned text
 * table, and formats the progress line. TOsszegzo counts games and refusals, keeps the steps of
 * games that ended by themselves and sums the money of started games. Osszegzes then derives the
 * share, the percentiles and the mean from those counts.
 */
#include "core/experiment/Osszegzes.h"

#include <algorithm>
#include <cstdio>

#include "core/text/Szoveg.h"

// Example: 7, 3, 5 sort to 3, 5, 7; p = 90 gives rank 1.8, so 5 + 0.8 * (7 - 5) = 6.6.
std::optional<double> Percentilis(std::vector<std::uint64_t>& ertekek, double p) {
  if (ertekek.empty())
    return std::nullopt;
  std::sort(ertekek.begin(), ertekek.end());
  return RendezettPercentilis(ertekek.size(), p,
                              [&](std::size_t i) { return static_cast<double>(ertekek[i]); });
}

void TOsszegzo::Hozzaad(const TEredmeny& eredmeny) {
  ++FJatek;
  // A refused game adds neither steps nor money, so the money mean divides by started games only.
  if (!eredmeny.hiba.empty()) {
    ++FElutasitott;
    return;
  }
  if (eredmeny.vege)
    FVegeLepesek.push_back(eredmeny.lepes);
  FPenzOsszeg += static_cast<double>(eredmeny.statisztika.vinkorPenz);
}

TOsszegzes TOsszegzo::Osszegzes() const {
  TOsszegzes o;
  o.jatek = FJatek;
  o.elutasitott = FElutasitott;
  // The share counts refused games too: 10 games, 2 refused and 4 ended give 0.4.
  if (FJatek > 0)
    o.vegeArany = static_cast<double>(FVegeLepesek.size()) / static_cast<double>(FJatek);
  // A copy, because Osszegzes is const and Percentilis sorts its argument.
  std::vector<std::uint64_t> lepesek = FVegeLepesek;
  o.median = Percentilis(lepesek, 50);
  o.p90 = Percentilis(lepesek, 90);
  // No mean when every game was refused, which also keeps this from dividing by zero.
  if (FJatek > FElutasitott)
    o.atlagPenz = FPenzOsszeg / static_cast<double>(FJatek - FElutasitott);
  return o;
}

namespace {

std::string Tized(std::optional<double> ertek) {
  if (!ertek)
    return "-";
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%.1f", *ertek);
  return puffer;
}

using TTablaSor = std::vector<std::string>;

// Left-aligned columns two blanks apart, widths counted in characters.
std::string Igazit(const std::vector<TTablaSor>& sorok) {
  std::vector<std::size_t> szelesseg(sorok.front().size(), 0);
  for (const TTablaSor& sor : sorok)
    for (std::size_t i = 0; i < sor.size(); ++i)
      szelesseg[i] = std::max(szelesseg[i], KarakterHossz(sor[i]));
  std::string tabla;
  for (const TTablaSor& sor : sorok) {
    std::string vonal;
    for (std::size_t i = 0; i < sor.size(); ++i) {
      vonal += sor[i];
      if (i + 1 < sor.size())
        vonal.append(szelesseg[i] - KarakterHossz(sor[i]) + 2, ' ');
    }
    tabla += vonal + '\n';
  }
  return tabla;
}

} // namespace

std::string OsszegzesTabla(const std::vector<TValtozo>& valtozok,
                           const std::vector<TKombinacio>& kombinaciok,
                           const std::vector<TOsszegzes>& osszegzesek) {
  std::vector<TTablaSor> sorok(1);
  for (const TValtozo& valtozo : valtozok)
    sorok[0].push_back(valtozo.nev);
  for (const char* fejlec :
       {"játék", "elutasítva", "véget ért", "medián lépés", "90% lépés", "átlagos pénz"})
    sorok[0].emplace_back(fejlec);
  for (std::size_t k = 0; k < kombinaciok.size(); ++k) {
    const TOsszegzes& o = osszegzesek[k];
    TTablaSor sor = kombinaciok[k];
    sor.push_back(std::to_string(o.jatek));
    sor.push_back(std::to_string(o.elutasitott));
    sor.push_back(o.vegeArany ? Tized(*o.vegeArany * 100) + "%" : "-");
    sor.push_back(Tized(o.median));
    sor.push_back(Tized(o.p90));
    sor.push_back(Tized(o.atlagPenz));
    sorok.push_back(std::move(sor));
  }
  return Igazit(sorok);
}

std::string HaladasSor(std::uint64_t kesz, std::uint64_t osszes, double masodperc) {
  // With no time elapsed the rate is 0, and the time left shows as a question mark.
  const double sebesseg = masodperc > 0 ? static_cast<double>(kesz) / masodperc : 0;
  std::string sor = std::to_string(kesz) + "/" + std::to_string(osszes) + " játék, " +
                    Tized(sebesseg) + " játék/s, hátra ";
  if (sebesseg <= 0)
    return sor + "?";
  // Time left at the rate so far, as minutes:seconds: 388 games at 35.2 games/s is 11 s, shown as
  // 0:11.
  const auto hatra = static_cast<std::uint64_t>(static_cast<double>(osszes - kesz) / sebesseg);
  char ido[32];
  std::snprintf(ido, sizeof ido, "%llu:%02llu", static_cast<unsigned long long>(hatra / 60),
                static_cast<unsigned long long>(hatra % 60));
  return sor + ido;
}
