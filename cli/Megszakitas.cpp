#include "cli/Megszakitas.h"

#include <csignal>
#include <cstring>
#include <unistd.h>

#include "core/file/FajlIro.h"

namespace {

// Set before the handler is: a progress line on a terminal is cleared first.
bool gTerminal = false;

void Kiir(const char* szoveg) {
  const ssize_t n = ::write(STDERR_FILENO, szoveg, std::strlen(szoveg));
  static_cast<void>(n); // nothing to do about a failed message
}

extern "C" void Megszakitva(int jel) {
  IdeiglenesekTorlese();
  if (gTerminal)
    Kiir("\r\033[K");
  Kiir(jel == SIGINT ? "vinkor-sim: a futás megszakadt (SIGINT)\n"
                     : "vinkor-sim: a futás megszakadt (SIGTERM)\n");
  ::_exit(128 + jel);
}

} // namespace

void MegszakitasKezelese() {
  gTerminal = ::isatty(STDERR_FILENO) == 1;
  for (int jel : {SIGINT, SIGTERM}) {
    struct sigaction regi {};
    if (::sigaction(jel, nullptr, &regi) == 0 && regi.sa_handler == SIG_IGN)
      continue;
    struct sigaction uj {};
    uj.sa_handler = Megszakitva;
    sigemptyset(&uj.sa_mask);
    ::sigaction(jel, &uj, nullptr);
  }
}
