#pragma once

// The distinct lines of a log that keeps every line. A game's lines come from
// a few dozen texts with a few names and small numbers: a few hundred distinct
// lines make up millions, so each is kept once and a line is its index here.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

// The heap block of a string too long to live inside it, by estimate.
std::size_t KulsoBajtok(const std::string& sor);

class TSzotar {
public:
  TSzotar() = default;
  // A copy's views would still see the original's lines; a move keeps them.
  TSzotar(const TSzotar&) = delete;
  TSzotar& operator=(const TSzotar&) = delete;
  TSzotar(TSzotar&&) = default;
  TSzotar& operator=(TSzotar&&) = default;

  // The line's index; a line not seen before is added.
  std::uint32_t Index(std::string_view sor) {
    const auto talalt = FIndexek.find(sor);
    return talalt != FIndexek.end() ? talalt->second : Uj(sor);
  }
  const std::string& operator[](std::uint32_t index) const { return FSorok[index]; }
  std::size_t size() const { return FSorok.size(); }
  // Appends a line as the next index, as a stored log's lines come back in
  // their order; a line that comes twice is still looked up as the first.
  void Felvesz(std::string_view sor) { Uj(sor); }
  // The memory the lines and their lookup take, by estimate.
  std::size_t Bajtok() const;
  void clear();

private:
  [[gnu::cold]] std::uint32_t Uj(std::string_view sor);

  std::deque<std::string> FSorok; // by index; a deque never moves them, so FIndexek views them
  std::unordered_map<std::string_view, std::uint32_t> FIndexek;
  std::size_t FBajtok = 0; // of the lines and the map's entries
};
