#include "core/experiment/Utemezo.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Results wait in a ring of slots, so memory stays bounded however many
// games there are: a worker takes a game only once its slot is free.
class TGyujto {
public:
  explicit TGyujto(const TUtemezes& u) : FU(u), FGyuru(std::size_t{std::max(u.szalak, 1u)} * 16) {}

  void Dolgozik() {
    for (;;) {
      if (FU.vezerlo && !FU.vezerlo->Tovabb())
        return;
      std::unique_lock zar(FZar);
      FValt.wait(zar, [&] { return FLeall || FKovetkezo < FKiadott + FGyuru.size(); });
      if (FLeall || FKovetkezo >= FU.db)
        return;
      const std::uint64_t index = FKovetkezo++;
      ++FFolyik;
      zar.unlock();
      std::optional<TEredmeny> eredmeny;
      std::exception_ptr hiba;
      try {
        eredmeny = FU.jatek(index);
      } catch (...) {
        hiba = std::current_exception();
      }
      zar.lock();
      --FFolyik;
      if (hiba) {
        FHiba = hiba;
        FLeall = true;
      } else if (eredmeny) {
        FGyuru[index % FGyuru.size()] = std::move(eredmeny);
        ++FKeszDb;
      }
      FValt.notify_all();
    }
  }

  // Hands the results over in order on this thread; once cancelled, those
  // finished when the last game in play stopped, in order, gaps skipped.
  void Kiad() {
    std::unique_lock zar(FZar);
    while (FKiadott < FU.db && !FHiba) {
      if (Megszakitva() && FFolyik == 0) {
        for (; FKiadott < FKovetkezo; ++FKiadott)
          if (std::optional<TEredmeny>& hely = FGyuru[FKiadott % FGyuru.size()]; hely)
            Atad(zar, hely);
        return;
      }
      std::optional<TEredmeny>& hely = FGyuru[FKiadott % FGyuru.size()];
      FValt.wait_for(zar, 200ms,
                     [&] { return hely.has_value() || FHiba || (Megszakitva() && FFolyik == 0); });
      if (hely) {
        ++FKiadott;
        Atad(zar, hely);
      } else if (FU.halad) {
        const std::uint64_t keszDb = FKeszDb;
        zar.unlock();
        FU.halad(keszDb);
        zar.lock();
      }
    }
  }

  void Leallit() {
    std::lock_guard zar(FZar);
    FLeall = true;
    FValt.notify_all();
  }

  std::exception_ptr Hiba() const { return FHiba; }

private:
  bool Megszakitva() const { return FU.vezerlo && FU.vezerlo->Megszakitva(); }

  // Empties the slot and hands its result over with the lock released.
  void Atad(std::unique_lock<std::mutex>& zar, std::optional<TEredmeny>& hely) {
    const std::uint64_t keszDb = FKeszDb;
    TEredmeny eredmeny = std::move(*hely);
    hely.reset();
    FValt.notify_all();
    zar.unlock();
    FU.kesz(eredmeny);
    if (FU.halad)
      FU.halad(keszDb);
    zar.lock();
  }

  const TUtemezes& FU;
  std::vector<std::optional<TEredmeny>> FGyuru;
  std::mutex FZar;
  std::condition_variable FValt;
  std::uint64_t FKovetkezo = 0;
  std::uint64_t FKiadott = 0;
  std::uint64_t FKeszDb = 0;
  unsigned FFolyik = 0; // games being played
  bool FLeall = false;
  std::exception_ptr FHiba;
};

// Threads joined when they go; std::jthread would do, but the web build's
// standard library has none.
class TMunkasok {
public:
  TMunkasok() = default;
  TMunkasok(const TMunkasok&) = delete;
  TMunkasok& operator=(const TMunkasok&) = delete;
  ~TMunkasok() { Bevar(); }

  template <class F> void Indit(F&& munka) { FSzalak.emplace_back(std::forward<F>(munka)); }
  void Bevar() {
    for (std::thread& szal : FSzalak)
      szal.join();
    FSzalak.clear();
  }

private:
  std::vector<std::thread> FSzalak;
};

} // namespace

void Utemez(const TUtemezes& utemezes) {
  TGyujto gyujto(utemezes);
  TMunkasok munkasok;
  for (unsigned i = 0; i < std::max(utemezes.szalak, 1u); ++i)
    munkasok.Indit([&] { gyujto.Dolgozik(); });
  try {
    gyujto.Kiad();
  } catch (...) {
    gyujto.Leallit();
    throw;
  }
  gyujto.Leallit();
  munkasok.Bevar();
  if (gyujto.Hiba())
    std::rethrow_exception(gyujto.Hiba());
}
