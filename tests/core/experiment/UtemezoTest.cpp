// The scheduler hands results over in game order for any number of threads,
// with a ring far smaller than the games, and passes a game's failure on.

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/experiment/Utemezo.h"

namespace {

// Later games finish sooner, so the threads complete them out of order.
TEredmeny KesoJatek(std::uint64_t index) {
  std::this_thread::sleep_for(std::chrono::microseconds(50 * ((index * 7) % 11)));
  TEredmeny e;
  e.index = index;
  e.lepes = index * index;
  return e;
}

} // namespace

TEST(Utemezo, ResultsInGameOrderForEveryThreadCount) {
  for (unsigned szalak : {1u, 2u, 3u, 8u}) {
    std::vector<std::uint64_t> sorrend;
    std::uint64_t utolsoKesz = 0;
    Utemez({500, szalak, KesoJatek,
            [&](const TEredmeny& e) {
              EXPECT_EQ(e.lepes, e.index * e.index);
              sorrend.push_back(e.index);
            },
            [&](std::uint64_t kesz) {
              EXPECT_GE(kesz, utolsoKesz);
              utolsoKesz = kesz;
            }});
    ASSERT_EQ(sorrend.size(), 500u) << szalak;
    for (std::uint64_t i = 0; i < sorrend.size(); ++i)
      ASSERT_EQ(sorrend[i], i) << szalak;
    EXPECT_EQ(utolsoKesz, 500u);
  }
  Utemez({0, 2, KesoJatek, [](const TEredmeny&) { ADD_FAILURE(); }});
}

TEST(Utemezo, AFailingGameStopsTheRunAndIsRethrown) {
  std::uint64_t kiadva = 0;
  const auto hibas = [](std::uint64_t index) {
    if (index == 40)
      throw std::runtime_error("elromlott");
    return KesoJatek(index);
  };
  EXPECT_THROW(Utemez({100000, 2, hibas, [&](const TEredmeny&) { ++kiadva; }}), std::runtime_error);
  EXPECT_LE(kiadva, 40u);
}
