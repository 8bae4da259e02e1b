#pragma once

// A fuzz target's check. A broken rule aborts with its message, which
// libFuzzer and the replay test both report as a failure.

#include <cstdio>
#include <cstdlib>
#include <string_view>

inline void Kovetel(bool teljesul, std::string_view szabaly) {
  if (teljesul)
    return;
  std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(szabaly.size()), szabaly.data());
  std::abort();
}
