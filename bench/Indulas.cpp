// Times a program's start-up on an X display: from starting the process until
// its first top-level window is mapped. Runs the program several times and
// prints the median in milliseconds.
//
//   vinkor_indulas RUNS PROGRAM [ARGS...]

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using TOra = std::chrono::steady_clock;

// Milliseconds until the child maps a window, or -1.
double EgyInditas(Display* kijelzo, char** parancs) {
  const auto kezdet = TOra::now();
  const pid_t gyerek = fork();
  if (gyerek == 0) {
    execvp(parancs[0], parancs);
    _exit(127);
  }
  double ido = -1;
  for (XEvent esemeny;;) {
    XNextEvent(kijelzo, &esemeny);
    if (esemeny.type == MapNotify) {
      ido = std::chrono::duration<double, std::milli>(TOra::now() - kezdet).count();
      break;
    }
  }
  kill(gyerek, SIGTERM);
  waitpid(gyerek, nullptr, 0);
  XSync(kijelzo, True); // drop the unmap of the window just closed
  return ido;
}

} // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: vinkor_indulas RUNS PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* kijelzo = XOpenDisplay(nullptr);
  if (!kijelzo) {
    std::fprintf(stderr, "vinkor_indulas: no X display\n");
    return 2;
  }
  XSelectInput(kijelzo, DefaultRootWindow(kijelzo), SubstructureNotifyMask);
  XSync(kijelzo, True);
  const int futasok = std::max(1, std::atoi(argv[1]));
  std::vector<double> idok;
  for (int i = 0; i < futasok; ++i)
    idok.push_back(EgyInditas(kijelzo, argv + 2));
  std::nth_element(idok.begin(), idok.begin() + futasok / 2, idok.end());
  std::printf("%.1f\n", idok[static_cast<std::size_t>(futasok / 2)]);
  XCloseDisplay(kijelzo);
  return 0;
}
