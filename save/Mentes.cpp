/*
 * Saves and loads a game. Saving needs a running game; it writes the game's text, settings and
 * random state atomically: a new uniquely named file beside the target is written in full, synced,
 * closed and renamed over the target, then the folder is synced. Loading needs a stopped game; it
 * reads the whole file and parses it, and only a successful parse goes on to Folytat, so a failed
 * load leaves the settings, the random state and the world as they were.
 */
#include "save/Mentes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include "app/Szimulacio.h"
#include "save/MentesFormatum.h"

namespace {

std::string Rendszerhiba() { return std::strerror(errno); }

// write may take fewer bytes than asked, so the loop goes on from where it stopped; for example,
// 10000 bytes may go as 8192 and then 1808. EINTR retries, and 0 or any other error gives false.
bool MindetIr(int fd, const std::string& tartalom) {
  std::size_t kesz = 0;
  while (kesz < tartalom.size()) {
    const ssize_t n = ::write(fd, tartalom.data() + kesz, tartalom.size() - kesz);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    kesz += static_cast<std::size_t>(n);
  }
  return true;
}

// A new file next to the target, with the mode a plain new file gets.
int IdeiglenesNyit(const std::filesystem::path& fajl, std::filesystem::path& ideiglenes) {
  // Names like "game.json.<pid>.0.tmp", then ".1.tmp", and so on; O_EXCL never reuses an existing
  // file. Only EEXIST moves on to the next number. Any other error, or 100 taken names, returns -1
  // with errno set.
  for (int i = 0; i < 100; ++i) {
    ideiglenes = fajl;
    ideiglenes += "." + std::to_string(::getpid()) + "." + std::to_string(i) + ".tmp";
    const int fd = ::open(ideiglenes.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  return -1;
}

// The folder's entry of the renamed file reaches the disk too.
void MappaSzinkron(const std::filesystem::path& fajl) {
  // A bare file name has no parent path, so the current folder is synced.
  const std::filesystem::path mappa = fajl.has_parent_path() ? fajl.parent_path() : ".";
  const int fd = ::open(mappa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

std::string HibaUzenet(const TMentesHiba& hiba, const std::string& fajl) {
  // Serult, and any value not listed, reach the damaged-save message below.
  switch (hiba.Fajta()) {
  case TMentesHibaFajta::NemMentes:
    return "A fájl nem Vinkor-mentés: " + fajl + " (" + hiba.what() + ")";
  case TMentesHibaFajta::Ujabb:
    return "A mentés a Vinkor újabb változatával készült: " + fajl + " (" + hiba.what() + ")";
  case TMentesHibaFajta::Serult:
    break;
  }
  return "A mentés sérült: " + fajl + " (" + hiba.what() + ")";
}

} // namespace

std::optional<std::string> FajlTartalom(const std::filesystem::path& fajl) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> be(std::fopen(fajl.c_str(), "rb"),
                                                           &std::fclose);
  if (!be)
    return std::nullopt;
  std::string tartalom;
  char puffer[4096];
  // Reads 4096-byte chunks until fread returns 0; ferror then tells a read error from the end of
  // the file.
  while (const std::size_t n = std::fread(puffer, 1, sizeof puffer, be.get()))
    tartalom.append(puffer, n);
  if (std::ferror(be.get()))
    return std::nullopt;
  return tartalom;
}

bool AtomiIras(const std::filesystem::path& fajl, const std::string& tartalom, std::string& hiba) {
  std::filesystem::path ideiglenes;
  const int fd = IdeiglenesNyit(fajl, ideiglenes);
  if (fd < 0) {
    hiba = Rendszerhiba();
    return false;
  }
  // The contents are synced before the rename, so the target name only ever points at a complete
  // file.
  const bool irt = MindetIr(fd, tartalom) && ::fsync(fd) == 0;
  // close can overwrite errno, so the write's error is kept and restored only when the write
  // failed; otherwise the message reports close's or rename's error.
  const int irasHiba = errno;
  const bool zarta = ::close(fd) == 0;
  // On any failure the new file is removed and the target is left untouched.
  if (!irt || !zarta || ::rename(ideiglenes.c_str(), fajl.c_str()) != 0) {
    if (!irt)
      errno = irasHiba;
    hiba = Rendszerhiba();
    ::unlink(ideiglenes.c_str());
    return false;
  }
  MappaSzinkron(fajl);
  return true;
}

TMentes::TMentes(TSzimulacio& szimulacio, IIrhatoBeallitasok& beallitasok, TGeneratorRandom& random)
    : FSzimulacio(szimulacio), FBeallitasok(beallitasok), FRandom(random) {}

bool TMentes::Ment(const std::filesystem::path& fajl, std::string& hiba) const {
  if (!FSzimulacio.Fut()) {
    hiba = "Nincs futó játék, amit menteni lehetne.";
    return false;
  }
  std::string ok;
  try {
    if (AtomiIras(fajl, MentesSzoveg(FSzimulacio, FBeallitasok, FRandom.GetAllapot()), ok))
      return true;
  } catch (const TMentesHiba& mentesHiba) {
    ok = mentesHiba.what();
  }
  hiba = "A mentés nem sikerült: " + fajl.string() + " (" + ok + ")";
  return false;
}

bool TMentes::Betolt(const std::filesystem::path& fajl, std::string& hiba) {
  if (FSzimulacio.Fut()) {
    hiba = "Futó játék mellett nem lehet betölteni; előbb állítsa le.";
    return false;
  }
  const std::optional<std::string> szoveg = FajlTartalom(fajl);
  if (!szoveg) {
    hiba = "A fájl nem olvasható: " + fajl.string() + " (" + Rendszerhiba() + ")";
    return false;
  }
  TMentettJatek jatek;
  try {
    jatek = MentesOlvas(*szoveg);
  } catch (const TMentesHiba& mentesHiba) {
    hiba = HibaUzenet(mentesHiba, fajl.string());
    return false;
  }
  Folytat(std::move(jatek));
  return true;
}

void TMentes::Folytat(TMentettJatek jatek) {
  // Each setting is restored by its index, from the saved texts in the order of cBeallitasok.
  for (std::size_t i = 0; i < cBeallitasok.size(); ++i)
    FBeallitasok.SetSzoveg(static_cast<TBeallitasKulcs>(i), jatek.beallitasok[i]);
  FBeallitasok.SetNaploMod(jatek.naploMod);
  FRandom.SetAllapot(jatek.veletlen);
  FSzimulacio.Folytat(std::move(jatek.vilag), jatek.naplo, jatek.statisztika, jatek.statusz);
}
