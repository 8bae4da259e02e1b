#include "gui/main/Parancssor.h"

#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt's own words in the help and the error messages.
class TMagyarParancssor final : public QTranslator {
public:
  QString translate(const char* kornyezet, const char* szoveg, const char*, int) const override {
    if (qstrcmp(kornyezet, "QCommandLineParser") != 0)
      return {};
    static const std::pair<const char*, const char*> cSzavak[] = {
        {"Usage: %1", "Használat: %1"},
        {"Options:", "Kapcsolók:"},
        {"Arguments:", "Argumentumok:"},
        {"[options]", "[kapcsolók]"},
        {"Unknown option '%1'.", "Ismeretlen kapcsoló: '%1'."},
        {"Unknown options: %1.", "Ismeretlen kapcsolók: %1."},
        {"Missing value after '%1'.", "Hiányzik az érték a(z) '%1' után."},
        {"Unexpected value after '%1'.", "Váratlan érték a(z) '%1' után."},
    };
    for (const auto& [angol, magyar] : cSzavak)
      if (qstrcmp(szoveg, angol) == 0)
        return QString::fromUtf8(magyar);
    return {};
  }
  bool isEmpty() const override { return false; }
};

[[noreturn]] void Hiba(const QString& ok) {
  std::fprintf(stderr, "vinkor: %s\n", qUtf8Printable(ok));
  std::exit(2);
}

} // namespace

TParancssor::TParancssor()
    : FSugo({"h", "help"}, QString::fromUtf8("Kiírja ezt a súgót, és kilép.")),
      FVerzio({"v", "version"}, QString::fromUtf8("Kiírja a program változatát, és kilép.")),
      FMag("seed",
           QString::fromUtf8("Megismételhető játék: a véletlen számok S magból "
                             "indulnak, mint a vinkor-sim --seed S futásában."),
           "S") {
  FElemzo.setApplicationDescription(
      QString::fromUtf8("Vinkor: egy kis borozó szimulációja, lépésről lépésre."));
  FElemzo.addOptions({FMag, FSugo, FVerzio});
}

// Unknown options wait for Mag: they may be Qt's, which the application
// object made later takes away.
void TParancssor::Tajekoztat() {
  TMagyarParancssor magyar; // leaves with the function
  QCoreApplication::installTranslator(&magyar);
  FElemzo.parse(QCoreApplication::arguments());
  if (FElemzo.isSet(FSugo))
    FElemzo.showHelp(0);
  if (FElemzo.isSet(FVerzio))
    FElemzo.showVersion();
}

std::optional<std::uint64_t> TParancssor::Mag() {
  TMagyarParancssor magyar;
  QCoreApplication::installTranslator(&magyar);
  if (!FElemzo.parse(QCoreApplication::arguments()))
    Hiba(FElemzo.errorText());
  if (!FElemzo.positionalArguments().isEmpty())
    Hiba(
        QString::fromUtf8("Váratlan argumentum: '%1'.").arg(FElemzo.positionalArguments().front()));
  if (!FElemzo.isSet(FMag))
    return std::nullopt;
  // Digits only, as vinkor-sim takes it: no sign, no blanks.
  const QString szoveg = FElemzo.value(FMag);
  bool jo = !szoveg.isEmpty() && std::all_of(szoveg.begin(), szoveg.end(),
                                             [](QChar c) { return c >= u'0' && c <= u'9'; });
  const std::uint64_t mag = szoveg.toULongLong(jo ? &jo : nullptr, 10);
  if (!jo)
    Hiba(QString::fromUtf8("A --seed nemnegatív egész számot vár (legfeljebb 64 bites), "
                           "nem ezt: '%1'.")
             .arg(szoveg));
  return mag;
}
