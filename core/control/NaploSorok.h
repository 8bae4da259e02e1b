#pragma once

// The log's kept lines, oldest first, in one of two forms. A log that drops
// its oldest lines keeps them in slots: a dropped line's string stays in its
// slot and takes a later line, so it stops allocating once its slots have
// grown to its longest lines. A log that keeps every line keeps each as its
// index among the distinct lines, four bytes a line.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/control/Szotar.h"

class TNaploSorok {
public:
  class const_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string*;
    using reference = const std::string&;

    const_iterator() = default;
    const_iterator(const TNaploSorok* sorok, std::size_t index) : FSorok(sorok), FIndex(index) {}
    reference operator*() const { return (*FSorok)[FIndex]; }
    pointer operator->() const { return &**this; }
    const_iterator& operator++() {
      ++FIndex;
      return *this;
    }
    const_iterator operator++(int) { return {FSorok, FIndex++}; }
    bool operator==(const const_iterator& masik) const { return FIndex == masik.FIndex; }

  private:
    const TNaploSorok* FSorok = nullptr;
    std::size_t FIndex = 0;
  };

  TNaploSorok() = default;
  // A saved log's lines, kept as `mindet` says.
  TNaploSorok(const std::deque<std::string>& sorok, bool mindet);

  std::size_t size() const { return FDb; }
  bool empty() const { return FDb == 0; }
  const std::string& operator[](std::size_t i) const {
    return FMindet ? FSzotar[FIndexek[i]] : FTar[Hely(i)];
  }
  const std::string& front() const { return (*this)[0]; }
  const std::string& back() const { return (*this)[FDb - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, FDb}; }

  // Whether the lines to come are kept by index (for a log that keeps every
  // line) or in slots. The form changes once no line is kept.
  void SetMindet(bool mindet) {
    FMindetKell = mindet;
    if (FDb == 0)
      FMindet = mindet;
  }

  // Appends a copy of the line and returns the kept line.
  const std::string& push_back(std::string_view sor) {
    if (FMindet)
      return Indexel(sor);
    std::string& hely = Szabad();
    hely.assign(sor);
    ++FDb;
    return hely;
  }
  // Appends the line by taking its string, which gets a free slot's string in
  // return (kept by index, the line is only read); returns the kept line.
  const std::string& Atvesz(std::string& sor) {
    if (FMindet)
      return Indexel(sor);
    std::string& hely = Szabad();
    hely.swap(sor);
    ++FDb;
    return hely;
  }
  void pop_front() {
    if (FMindet) {
      FIndexek.pop_front();
      --FDb;
      return;
    }
    FElso = Hely(1);
    --FDb;
    if (FTar.size() > cKisTar && FDb < FTar.size() / 4) [[unlikely]]
      Ritkit();
  }
  void clear();

  // A log kept by index as it is: its distinct lines and each line's index
  // among them. A front-end keeps it so, four bytes a line, and rebuilds it
  // with SzotarFelvesz and IndexFelvesz; the loader checks the indexes.
  bool Mindet() const { return FMindet; }
  std::size_t SzotarDb() const { return FSzotar.size(); }
  const std::string& SzotarSor(std::uint32_t index) const { return FSzotar[index]; }
  std::uint32_t Index(std::size_t i) const { return FIndexek[i]; }
  // Each makes an empty log one kept by index.
  void SzotarFelvesz(std::string_view sor) {
    MindetLesz();
    FSzotar.Felvesz(sor);
  }
  void IndexFelvesz(std::uint32_t index) {
    MindetLesz();
    FIndexek.push_back(index);
    ++FDb;
  }
  // The memory the lines take, by estimate: the slots and their strings, or
  // the indexes and the distinct lines.
  std::size_t Bajtok() const;

  friend bool operator==(const TNaploSorok& a, const TNaploSorok& b);

private:
  std::size_t Hely(std::size_t i) const {
    const std::size_t hely = FElso + i;
    return hely < FTar.size() ? hely : hely - FTar.size();
  }
  // Below this many slots the free ones are kept, however few lines are live.
  static constexpr std::size_t cKisTar = 256;

  // The slot for a new line, made when none is free.
  std::string& Szabad() {
    if (FDb == FTar.size()) [[unlikely]]
      Bovit();
    return FTar[Hely(FDb)];
  }
  // Bovit and Ritkit are rare: kept cold, they stay out of the paths that
  // run at every line.
  [[gnu::cold]] void Bovit();
  // After a log has kept every line and then keeps fewer, its free slots
  // would hold the old lines' memory: once most slots are free, they go.
  [[gnu::cold]] void Ritkit();
  // Puts the live lines first and frees the slots beyond them.
  void Tomorit();
  const std::string& Indexel(std::string_view sor);
  void MindetLesz() {
    if (FDb == 0)
      FMindet = true;
  }

  std::vector<std::string> FTar; // the live lines run from FElso for FDb slots, wrapping round
  std::size_t FElso = 0;
  std::size_t FDb = 0;
  TSzotar FSzotar;
  std::deque<std::uint32_t> FIndexek; // the live lines when FMindet
  bool FMindet = false;
  bool FMindetKell = false; // the form once the store is empty
};
