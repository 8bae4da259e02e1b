#include "core/file/FajlIro.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The temporary files a signal handler may have to remove: a fixed table,
// as the handler may not allocate. A name too long for it, or a writer past
// its size, is simply not removed on a signal.
struct TJegyzes {
  std::atomic<int> allapot{0}; // 0 free, 1 being written, 2 a name to remove
  char ut[4096];
};
TJegyzes gJegyzesek[16];

int Feljegyez(const fs::path& ut) {
  const std::string& nev = ut.native();
  if (nev.size() >= sizeof gJegyzesek[0].ut)
    return -1;
  for (int i = 0; i < static_cast<int>(std::size(gJegyzesek)); ++i) {
    TJegyzes& j = gJegyzesek[i];
    int szabad = 0;
    if (j.allapot.compare_exchange_strong(szabad, 1)) {
      std::memcpy(j.ut, nev.c_str(), nev.size() + 1);
      j.allapot.store(2);
      return i;
    }
  }
  return -1;
}

} // namespace

std::string Rendszerhiba() { return errno == EISDIR ? cMappaHiba : std::strerror(errno); }

namespace {

// The file a chain of symbolic links ends in, or the path itself.
bool Feloldott(fs::path& ut, std::string& hiba) {
  std::error_code ec;
  for (int lancszem = 0; fs::is_symlink(fs::symlink_status(ut, ec)); ++lancszem) {
    const fs::path cel = fs::read_symlink(ut, ec);
    if (ec || lancszem == 40) {
      hiba = ec ? ec.message() : "túl hosszú a szimbolikus linkek lánca";
      return false;
    }
    ut = cel.is_absolute() ? cel : ut.parent_path() / cel;
  }
  return true;
}

enum class TJelenetCelFajta { Uj, Szabalyos, Kozvetlen };

// By what the path leads to, links followed by the system: a device reached
// through a link such as /dev/stdout is written into by that path.
bool CelFajta(const fs::path& ut, TJelenetCelFajta& fajta, std::string& hiba) {
  std::error_code ec;
  const fs::file_status allapot = fs::status(ut, ec);
  if (allapot.type() == fs::file_type::not_found) {
    fajta = TJelenetCelFajta::Uj;
  } else if (ec) {
    hiba = ec.message();
    return false;
  } else if (fs::is_regular_file(allapot)) {
    fajta = TJelenetCelFajta::Szabalyos;
  } else if (fs::is_character_file(allapot) || fs::is_fifo(allapot)) {
    fajta = TJelenetCelFajta::Kozvetlen;
  } else {
    hiba = fs::is_directory(allapot) ? cMappaHiba : "nem szabályos fájl, sem eszköz vagy cső";
    return false;
  }
  return true;
}

// Where a write goes and how: a device or pipe by the path given, anything
// else at the end of its chain of links.
bool Cel(fs::path& ut, TJelenetCelFajta& fajta, std::string& hiba) {
  return CelFajta(ut, fajta, hiba) && (fajta == TJelenetCelFajta::Kozvetlen || Feloldott(ut, hiba));
}

// A new file beside the target, with the mode a plain new file gets.
bool Ideiglenes(const fs::path& cel, fs::path& ideiglenes, std::string& hiba) {
  static std::atomic<unsigned> sorszam{0};
  for (int proba = 0; proba < 100; ++proba) {
    ideiglenes = cel;
    ideiglenes += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(sorszam++);
    const int fd = ::open(ideiglenes.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return true;
    }
    if (errno != EEXIST)
      break;
  }
  hiba = Rendszerhiba();
  ideiglenes.clear();
  return false;
}

bool LemezreIr(const fs::path& fajl) {
  const int fd = ::open(fajl.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool jo = ::fsync(fd) == 0;
  return ::close(fd) == 0 && jo;
}

// The folder's entry of the renamed file reaches the disk too.
void MappaSzinkron(const fs::path& fajl) {
  const fs::path mappa = fajl.has_parent_path() ? fajl.parent_path() : ".";
  const int fd = ::open(mappa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

} // namespace

TFajlIro::~TFajlIro() { Elenged(); }

void TFajlIro::Elenged() {
  if (FKi.is_open())
    FKi.close();
  if (!FIdeiglenes.empty())
    ::unlink(FIdeiglenes.c_str());
  if (FJegyzes >= 0)
    gJegyzesek[FJegyzes].allapot.store(0);
  FIdeiglenes.clear();
  FJegyzes = -1;
}

bool TFajlIro::Nyit(const fs::path& fajl, std::string& hiba) {
  Elenged();
  FCel = fajl;
  TJelenetCelFajta fajta{};
  if (!Cel(FCel, fajta, hiba))
    return false;
  if (fajta != TJelenetCelFajta::Kozvetlen) {
    if (!Ideiglenes(FCel, FIdeiglenes, hiba))
      return false;
    FJegyzes = Feljegyez(FIdeiglenes);
  }
  errno = 0;
  FKi.open(FIdeiglenes.empty() ? FCel : FIdeiglenes, std::ios::binary | std::ios::trunc);
  if (!FKi) {
    hiba = errno ? Rendszerhiba() : "nem nyitható meg";
    Elenged();
    return false;
  }
  return true;
}

bool TFajlIro::Lezar(std::string& hiba) {
  errno = 0;
  FKi.close();
  bool jo = !FKi.fail();
  if (jo && !FIdeiglenes.empty())
    jo = LemezreIr(FIdeiglenes) && ::rename(FIdeiglenes.c_str(), FCel.c_str()) == 0;
  if (!jo) {
    hiba = errno ? Rendszerhiba() : "az írás nem sikerült";
    Elenged();
    return false;
  }
  if (!FIdeiglenes.empty())
    MappaSzinkron(FCel);
  FIdeiglenes.clear();
  Elenged();
  return true;
}

bool AtomiIras(const fs::path& fajl, const std::string& tartalom, std::string& hiba) {
  TFajlIro iro;
  if (!iro.Nyit(fajl, hiba))
    return false;
  iro.Folyam().write(tartalom.data(), static_cast<std::streamsize>(tartalom.size()));
  return iro.Lezar(hiba);
}

bool Irhato(const fs::path& fajl, std::string& hiba) {
  fs::path cel = fajl;
  TJelenetCelFajta fajta{};
  if (!Cel(cel, fajta, hiba))
    return false;
  // Opening a pipe would wait for its reader, and its reader would see the end.
  if (fajta == TJelenetCelFajta::Kozvetlen) {
    if (::access(cel.c_str(), W_OK) == 0)
      return true;
    hiba = Rendszerhiba();
    return false;
  }
  fs::path ideiglenes;
  if (!Ideiglenes(cel, ideiglenes, hiba))
    return false;
  ::unlink(ideiglenes.c_str());
  return true;
}

void IdeiglenesekTorlese() noexcept {
  for (TJegyzes& j : gJegyzesek)
    if (j.allapot.load() == 2)
      ::unlink(j.ut);
}
