/*
 * The desktop program's command line is parsed in Hungarian before any window exists. The
 * constructor registers the seed, help and version options. Ertelmez installs a translator for
 * QCommandLineParser's own texts while it parses, removes the options that Qt's application object
 * takes, and parses what is left. It ends the process on help or version. Every error is printed
 * to stderr and exits with 2, and only a seed that passes every check is stored for Mag.
 */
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
    // An empty result counts as no translation, so texts of every other context keep their own
    // words.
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
  // A plain QTranslator with nothing loaded reports itself empty; this one has its words built in.
  bool isEmpty() const override { return false; }
};

[[noreturn]] void Hiba(const QString& ok) {
  std::fprintf(stderr, "vinkor: %s\n", qUtf8Printable(ok));
  std::exit(2);
}

// Digits only, as vinkor-sim takes it: no sign, no blanks.
std::uint64_t MagErtek(const QString& szoveg) {
  bool jo = !szoveg.isEmpty() && std::all_of(szoveg.begin(), szoveg.end(),
                                             [](QChar c) { return c >= u'0' && c <= u'9'; });
  // jo is handed to the conversion only when every character is a digit, and the conversion then
  // clears it on overflow; for example, 18446744073709551615 passes but 18446744073709551616
  // fails.
  const std::uint64_t mag = szoveg.toULongLong(jo ? &jo : nullptr, 10);
  if (!jo)
    Hiba(QString::fromUtf8("A --seed nemnegatív egész számot vár (legfeljebb 64 bites), "
                           "nem ezt: '%1'.")
             .arg(szoveg));
  return mag;
}

// The options of Qt's application objects, which they take from the command
// line themselves, with "-" or "--": whether each takes the next argument.
constexpr std::pair<const char*, bool> cQtKapcsolok[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", false},  {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
};

// The arguments without Qt's options and their values.
QStringList QtNelkul(const QStringList& argumentumok) {
  QStringList maradek;
  for (qsizetype i = 0; i < argumentumok.size(); ++i) {
    const QString& a = argumentumok[i];
    // One or two dashes are both accepted, and a value after '=' is cut off before the name is
    // looked up; for example, --style=Fusion is looked up as style.
    QString nev = a.startsWith(QStringLiteral("--")) ? a.mid(2) : a.mid(1);
    const qsizetype egyenlo = nev.indexOf(u'=');
    const bool ertekkel = egyenlo >= 0;
    if (ertekkel)
      nev.truncate(egyenlo);
    const auto qt = std::find_if(std::begin(cQtKapcsolok), std::end(cQtKapcsolok),
                                 [&](const auto& k) { return nev == QLatin1String(k.first); });
    // The program name, every non-option and every option not in the table stay, so the parser
    // still sees and reports unknown options.
    if (i == 0 || !a.startsWith(u'-') || qt == std::end(cQtKapcsolok)) {
      maradek << a;
      continue;
    }
    // A Qt option that takes a value and was given without '=' also drops the next argument; for
    // example, -platform offscreen removes both words.
    if (qt->second && !ertekkel)
      ++i;
  }
  return maradek;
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

void TParancssor::Ertelmez() {
  TMagyarParancssor magyar; // leaves with the function
  QCoreApplication::installTranslator(&magyar);
  const bool jo = FElemzo.parse(QtNelkul(QCoreApplication::arguments()));
  // Help and version are honoured even when the parse failed, before any error is reported.
  if (FElemzo.isSet(FSugo))
    FElemzo.showHelp(0);
  if (FElemzo.isSet(FVerzio))
    FElemzo.showVersion();
  if (!jo)
    Hiba(FElemzo.errorText());
  if (!FElemzo.positionalArguments().isEmpty())
    Hiba(
        QString::fromUtf8("Váratlan argumentum: '%1'.").arg(FElemzo.positionalArguments().front()));
  // The parser accepts an option given twice, so each option's names are counted among those seen;
  // -h --help counts as two.
  for (const QCommandLineOption* opcio : {&FSugo, &FVerzio, &FMag}) {
    const QStringList nevek = opcio->names();
    const QStringList adott = FElemzo.optionNames();
    if (std::count_if(adott.begin(), adott.end(),
                      [&](const QString& n) { return nevek.contains(n); }) > 1)
      Hiba(QString::fromUtf8("A(z) --%1 kapcsoló többször szerepel.").arg(nevek.back()));
  }
  if (FElemzo.isSet(FMag))
    FMagErtek = MagErtek(FElemzo.value(FMag));
}
