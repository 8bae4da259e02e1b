#pragma once

// Every file the programs write goes through here. A regular file, or one
// that does not exist yet, gets a temporary file beside it that is renamed
// over it once complete, so it is replaced whole or not at all. A symbolic
// link is followed: the file it names is replaced and the link stays. A
// character device or a named pipe (/dev/null, a FIFO) is written into
// directly, never replaced. Any other kind of file is refused.
// Reasons come in Hungarian, or as the system words them.

#include <filesystem>
#include <fstream>
#include <string>

class TFajlIro {
public:
  TFajlIro() = default;
  ~TFajlIro(); // a temporary file not renamed is removed
  TFajlIro(const TFajlIro&) = delete;
  TFajlIro& operator=(const TFajlIro&) = delete;

  // False with the reason when the file cannot be written.
  bool Nyit(const std::filesystem::path& fajl, std::string& hiba);
  // Where the content goes once Nyit succeeded.
  std::ostream& Folyam() { return FKi; }
  // Completes the file: flushed, on disk and in its place. False with the
  // reason; the file it replaces is then as it was.
  bool Lezar(std::string& hiba);

private:
  void Elenged(); // removes the temporary file

  std::filesystem::path FCel;
  std::filesystem::path FIdeiglenes; // empty when written directly
  std::ofstream FKi;
  int FJegyzes = -1; // its entry among the files a signal removes
};

// A folder where a file is wanted, for reading and writing alike.
inline constexpr const char* cMappaHiba = "ez egy mappa, nem fájl";

// Why the last system call failed, by errno: a folder in Hungarian, as the
// checks here word it, anything else as the system words it.
std::string Rendszerhiba();

// Writes `tartalom` to `fajl` as TFajlIro does; false with the reason.
bool AtomiIras(const std::filesystem::path& fajl, const std::string& tartalom, std::string& hiba);

// Whether `fajl` could be written, found out without changing or leaving anything.
bool Irhato(const std::filesystem::path& fajl, std::string& hiba);

// Removes the temporary files of the writers still open. Safe to call from a
// signal handler: it only unlinks names noted beforehand.
void IdeiglenesekTorlese() noexcept;
