#include "core/control/Szotar.h"

#include <limits>
#include <stdexcept>

namespace {

// A heap block as the allocator takes it: a header word, rounded up to 16 bytes.
std::size_t Blokk(std::size_t meret) { return (meret + sizeof(void*) + 15) / 16 * 16; }

// A node of the map holds the view, the index, a link and the cached hash.
constexpr std::size_t cCsomopont =
    sizeof(std::pair<const std::string_view, std::uint32_t>) + 2 * sizeof(void*);

} // namespace

std::size_t KulsoBajtok(const std::string& sor) {
  return sor.capacity() > std::string().capacity() ? Blokk(sor.capacity() + 1) : 0;
}

std::uint32_t TSzotar::Uj(std::string_view sor) {
  if (FSorok.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("the log holds too many distinct lines");
  const auto index = static_cast<std::uint32_t>(FSorok.size());
  const std::string& uj = FSorok.emplace_back(sor);
  FIndexek.emplace(uj, index);
  FBajtok += sizeof(std::string) + KulsoBajtok(uj) + Blokk(cCsomopont);
  return index;
}

std::size_t TSzotar::Bajtok() const { return FBajtok + FIndexek.bucket_count() * sizeof(void*); }

// A fresh map: a cleared one keeps its buckets, which a new game would count.
void TSzotar::clear() { *this = TSzotar(); }
