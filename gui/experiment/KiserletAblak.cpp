/*
 * Builds the experiment window from a plan panel, a run panel and an answer panel, and drives one
 * run at a time. Every edit calls Frissul, which rebuilds the plan with Terv, shows its command
 * line and first error, and decides whether Start is enabled. Indit turns the plan into a TTerv
 * and starts a TFutas and a timer. Each Utem tick takes the new rows, feeds them to the
 * distribution, drawing and table, and updates the progress until the run ends. The rows, kept in
 * game order, back the CSV export and the opening of a single game.
 */
#include "gui/experiment/KiserletAblak.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <thread>

#include "core/experiment/Csv.h"
#include "core/file/FajlIro.h"
#include "gui/experiment/KiserletRajz.h"
#include "gui/look/Megjelenes.h"

namespace {

// True only when the trimmed text is entirely a decimal number that fits: " 12 " gives 12, while
// "", "-1", "12a" and numbers too large give false. For "12a" ertek is still set to 12, so a
// caller that ignores the result gets the leading number.
bool Szam(const QString& szoveg, std::uint64_t& ertek) {
  const std::string s = szoveg.trimmed().toStdString();
  const auto [hol, hiba] = std::from_chars(s.data(), s.data() + s.size(), ertek);
  return !s.empty() && hiba == std::errc() && hol == s.data() + s.size();
}

QLineEdit* Mezo(const QString& nev, int szelesseg = 0) {
  auto* mezo = new QLineEdit;
  mezo->setAccessibleName(nev);
  if (szelesseg > 0)
    mezo->setMaximumWidth(szelesseg);
  return mezo;
}

QPushButton* Gomb(const QString& felirat, QWidget* szulo) {
  auto* gomb = new QPushButton(felirat, szulo);
  gomb->setAutoDefault(false);
  return gomb;
}

// A button that asks for a file to save or to open, then acts on it; a
// failure is shown with its reason.
struct TFajlGomb {
  // felirat is the button text, cim the dialog title and szuro its file filter; ment picks the
  // save dialog over the open one. muvelet acts on the chosen file and, when it returns false,
  // leaves its reason in the string.
  QString felirat, cim, szuro;
  bool ment;
  std::function<bool(const QString&, QString&)> muvelet;
};

void FajlGombok(QWidget& ablak, QBoxLayout& sorok, std::initializer_list<TFajlGomb> gombok) {
  auto* sor = new QHBoxLayout;
  for (const TFajlGomb& g : gombok) {
    QPushButton* gomb = Gomb(g.felirat, &ablak);
    sor->addWidget(gomb);
    // The entry is copied into the lambda because the initializer list ends with this call. The
    // window is captured by reference and is the button's parent.
    QObject::connect(gomb, &QPushButton::clicked, &ablak, [&ablak, g] {
      const QString fajl = g.ment ? QFileDialog::getSaveFileName(&ablak, g.cim, QString(), g.szuro)
                                  : QFileDialog::getOpenFileName(&ablak, g.cim, QString(), g.szuro);
      QString hiba;
      // A cancelled dialog returns an empty name, and then nothing happens.
      if (!fajl.isEmpty() && !g.muvelet(fajl, hiba))
        QMessageBox::warning(&ablak, ablak.windowTitle(), hiba);
    });
  }
  sorok.addLayout(sor);
}

} // namespace

TKiserletAblak::TKiserletAblak(TKiserletKapcsolat kapcsolat, QWidget* parent)
    : QWidget(parent, Qt::Window), FKapcsolat(std::move(kapcsolat)), FRajz(new TKiserletRajz),
      FOra(new QTimer(this)) {
  setWindowTitle(Utf8Bol("Vinkor - kísérlet"));
  setObjectName("KiserletAblak");
  auto* elrendezes = new QHBoxLayout(this);
  auto* bal = new QVBoxLayout;
  bal->addWidget(Tervezes());
  bal->addWidget(Futtatas());
  bal->addStretch(1);
  elrendezes->addLayout(bal);
  elrendezes->addWidget(Valasz(), 1);
  Rogzitett(FKapcsolat.beallitasok());
  // One tick per screen refresh: 60 Hz gives 16 ms. Without a screen 60 Hz is assumed, and the
  // floor of 1 keeps the division valid.
  const qreal frekvencia = screen() ? std::max(screen()->refreshRate(), 1.0) : 60.0;
  FOra->setInterval(int(1000 / frekvencia));
  connect(FOra, &QTimer::timeout, this, &TKiserletAblak::Utem);
  connect(FRajz, &TKiserletRajz::JatekValasztva, this, &TKiserletAblak::JatekNyit);
  // Frissul and Gombok set the initial enabled states once every control exists. With no run yet,
  // pause, cancel and open are off.
  Frissul();
  Gombok();
}

TKiserletAblak::~TKiserletAblak() = default;

QWidget* TKiserletAblak::Tervezes() {
  auto* doboz = new QGroupBox(Utf8Bol("Kísérletterv"));
  auto* sorok = new QVBoxLayout(doboz);
  FRogzitettFelirat = new QLabel;
  FRogzitettFelirat->setWordWrap(true);
  auto* beallitasok = Gomb(Utf8Bol("&Beállítások..."), doboz);
  // After the modal settings dialog the fixed settings are read again, which also refreshes the
  // plan.
  connect(beallitasok, &QPushButton::clicked, this, [this] {
    FKapcsolat.beallitasokNyit();
    Rogzitett(FKapcsolat.beallitasok());
  });
  sorok->addWidget(FRogzitettFelirat);
  sorok->addWidget(beallitasok);
  for (int i = 0; i < int(cMaxValtozo); ++i)
    sorok->addWidget(ValtozoDoboz(i));
  auto* urlap = new QFormLayout;
  FJatekok = new QSpinBox;
  // The top of this range is the cap SetTerv applies to a loaded plan's game count.
  FJatekok->setRange(1, 1000000);
  FJatekok->setValue(20);
  FElsoMag = Mezo(Utf8Bol("Első mag"));
  FElsoMag->setText("1");
  FMaxLepes = Mezo(Utf8Bol("Lépéskorlát"));
  FMaxLepes->setText("1000000");
  FKimenet = new QComboBox;
  for (const TKimenetNev& k : cKimenetek)
    FKimenet->addItem(Utf8Bol(std::string(k.felirat)));
  urlap->addRow(Utf8Bol("&Játék kombinációnként:"), FJatekok);
  urlap->addRow(Utf8Bol("&Első mag:"), FElsoMag);
  urlap->addRow(Utf8Bol("&Lépéskorlát:"), FMaxLepes);
  urlap->addRow(Utf8Bol("&Kimenet:"), FKimenet);
  sorok->addLayout(urlap);
  FParancssor = Mezo(Utf8Bol("Parancssor"));
  FParancssor->setReadOnly(true);
  auto* masol = Gomb(Utf8Bol("Máso&lás"), doboz);
  connect(masol, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(FParancssor->text()); });
  auto* parancs = new QHBoxLayout;
  parancs->addWidget(FParancssor, 1);
  parancs->addWidget(masol);
  sorok->addWidget(new QLabel(Utf8Bol("Parancssor:")));
  sorok->addLayout(parancs);
  FUzenet = new QLabel;
  FUzenet->setWordWrap(true);
  sorok->addWidget(FUzenet);
  const QString szuro = Utf8Bol("Kísérletterv (*.json)");
  FajlGombok(*this, *sorok,
             {{Utf8Bol("Terv &mentése..."), Utf8Bol("Terv mentése"), szuro, true,
               [this](const QString& f, QString& h) { return MentTerv(f, h); }},
              {Utf8Bol("Terv be&töltése..."), Utf8Bol("Terv betöltése"), szuro, false,
               [this](const QString& f, QString& h) { return BetoltTerv(f, h); }}});
  // Edits to the seed, the step limit and the game count rebuild the command line and the error
  // message.
  for (QLineEdit* mezo : {FElsoMag, FMaxLepes})
    connect(mezo, &QLineEdit::textChanged, this, &TKiserletAblak::Frissul);
  connect(FJatekok, &QSpinBox::valueChanged, this, &TKiserletAblak::Frissul);
  return doboz;
}

QWidget* TKiserletAblak::ValtozoDoboz(int i) {
  auto* doboz = new QGroupBox(QString::number(i + 1) + Utf8Bol(". változó beállítás"));
  auto* urlap = new QFormLayout(doboz);
  // v refers into the FValtozok array member, so the lambdas below can capture it by reference for
  // the window's whole life.
  TValtozoSor& v = FValtozok[std::size_t(i)];
  v.nev = new QComboBox;
  // The "(nincs)" entry carries empty data, which Terv treats as an unused slot. The other entries
  // show the label and carry the raw setting name.
  v.nev->addItem(Utf8Bol("(nincs)"), QString());
  for (const TBeallitas& b : cBeallitasok)
    v.nev->addItem(Felirat(std::string(b.nev)), Utf8Bol(std::string(b.nev)));
  v.ertekek = Mezo(Utf8Bol("Értékek, vesszővel elválasztva"));
  v.tol = Mezo(Utf8Bol("Tól"), 70);
  v.ig = Mezo(Utf8Bol("Ig"), 70);
  v.lepes = Mezo(Utf8Bol("Lépés"), 50);
  auto* kitolt = Gomb(Utf8Bol("Kitölt"), doboz);
  auto* tartomany = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(v.tol), static_cast<QWidget*>(new QLabel("-")),
                     static_cast<QWidget*>(v.ig), static_cast<QWidget*>(new QLabel("/")),
                     static_cast<QWidget*>(v.lepes), static_cast<QWidget*>(kitolt)})
    tartomany->addWidget(w);
  urlap->addRow(Utf8Bol("Beállítás:"), v.nev);
  urlap->addRow(Utf8Bol("Értékek:"), v.ertekek);
  urlap->addRow(Utf8Bol("Tól-ig/lépés:"), tartomany);
  // Replaces the values with the range's list joined by commas, which fires textChanged and so
  // Frissul. A bad range is shown as a message and the values stay as they were.
  connect(kitolt, &QPushButton::clicked, this, [this, &v] {
    std::vector<std::string> ertekek;
    std::string hiba;
    if (!TartomanyErtekek(v.tol->text().toStdString(), v.ig->text().toStdString(),
                          v.lepes->text().toStdString(), ertekek, hiba))
      return Hiba(Utf8Bol(hiba));
    QStringList lista;
    for (const std::string& e : ertekek)
      lista << Utf8Bol(e);
    v.ertekek->setText(lista.join(','));
  });
  connect(v.nev, &QComboBox::currentIndexChanged, this, [this, &v] {
    const std::optional<TBeallitasKulcs> kulcs =
        BeallitasKulcs(v.nev->currentData().toString().toStdString());
    // The range fields are enabled only for settings of the Penz or Jegy kind. A Hangulat setting
    // gets its three moods filled in.
    const bool szam = kulcs && (Beallitas(*kulcs).fajta == TMezoFajta::Penz ||
                                Beallitas(*kulcs).fajta == TMezoFajta::Jegy);
    for (QLineEdit* mezo : {v.tol, v.ig, v.lepes})
      mezo->setEnabled(szam);
    if (kulcs && Beallitas(*kulcs).fajta == TMezoFajta::Hangulat)
      v.ertekek->setText(Utf8Bol("Jókedvű,Hétköznapi,Rosszkedvű"));
    Frissul();
  });
  connect(v.ertekek, &QLineEdit::textChanged, this, &TKiserletAblak::Frissul);
  return doboz;
}

QWidget* TKiserletAblak::Futtatas() {
  auto* doboz = new QGroupBox(Utf8Bol("Futtatás"));
  auto* sorok = new QVBoxLayout(doboz);
  auto* gombok = new QHBoxLayout;
  FIndit = Gomb(Utf8Bol("&Indítás"), doboz);
  FSzunet = Gomb(Utf8Bol("&Szünet"), doboz);
  FMegszakit = Gomb(Utf8Bol("Megs&zakít"), doboz);
  for (QPushButton* g : {FIndit, FSzunet, FMegszakit})
    gombok->addWidget(g);
  sorok->addLayout(gombok);
  FSav = new QProgressBar;
  FSav->setRange(0, 1000);
  FSav->setTextVisible(false);
  FSav->setAccessibleName(Utf8Bol("Haladás"));
  FHaladasFelirat = new QLabel(Utf8Bol("Még nem fut."));
  sorok->addWidget(FSav);
  sorok->addWidget(FHaladasFelirat);
  connect(FIndit, &QPushButton::clicked, this, &TKiserletAblak::Indit);
  // The button toggles between pause and resume. Utem runs at once so the label and button text
  // change without waiting for a tick.
  connect(FSzunet, &QPushButton::clicked, this, [this] {
    if (!FFutas)
      return;
    if (FFutas->Haladas().szunetel)
      FFutas->Folytat();
    else
      FFutas->Szunet();
    Utem();
  });
  connect(FMegszakit, &QPushButton::clicked, this, [this] {
    if (FFutas)
      FFutas->Megszakit();
  });
  auto* jatek = new QHBoxLayout;
  FJatek = new QSpinBox;
  FJatek->setAccessibleName(Utf8Bol("Játék sorszáma"));
  FMegnyit = Gomb(Utf8Bol("Meg&nyitás"), doboz);
  jatek->addWidget(new QLabel(Utf8Bol("Játék:")));
  jatek->addWidget(FJatek, 1);
  jatek->addWidget(FMegnyit);
  sorok->addLayout(jatek);
  connect(FMegnyit, &QPushButton::clicked, this,
          [this] { JatekNyit(std::uint64_t(FJatek->value())); });
  FajlGombok(*this, *sorok,
             {{Utf8Bol("&CSV mentése..."), Utf8Bol("CSV mentése"), Utf8Bol("CSV (*.csv)"), true,
               [this](const QString& f, QString& h) { return MentCsv(f, h); }},
              {Utf8Bol("Kép mentés&e..."), Utf8Bol("Kép mentése"), Utf8Bol("PNG-kép (*.png)"), true,
               [this](const QString& f, QString& h) { return MentKep(f, h); }}});
  return doboz;
}

QWidget* TKiserletAblak::Valasz() {
  auto* oldal = new QWidget;
  auto* sorok = new QVBoxLayout(oldal);
  sorok->setContentsMargins(0, 0, 0, 0);
  auto* mutat = new QLabel(Utf8Bol("Vigye az egeret egy dobozra, cellára vagy pontra: itt látja az "
                                   "adatait."));
  mutat->setWordWrap(true);
  mutat->setObjectName("Adatok");
  FTabla = new QPlainTextEdit;
  FTabla->setReadOnly(true);
  FTabla->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  FTabla->setLineWrapMode(QPlainTextEdit::NoWrap);
  FTabla->setAccessibleName(Utf8Bol("Összegző táblázat"));
  sorok->addWidget(FRajz, 3);
  sorok->addWidget(mutat);
  sorok->addWidget(FTabla, 1);
  connect(FRajz, &TKiserletRajz::Mutat, mutat, &QLabel::setText);
  return oldal;
}

void TKiserletAblak::Rogzitett(const TBeallitasTar& tar) {
  // The label lists the fixed settings by their labels, or names the defaults when the list is
  // empty.
  FRogzitett = ElteroBeallitasok(tar);
  QStringList sorok;
  for (const auto& [nev, ertek] : FRogzitett)
    sorok << Felirat(nev) + " = " + Utf8Bol(ertek);
  FRogzitettFelirat->setText(Utf8Bol("Rögzített beállítások: ") +
                             (sorok.isEmpty() ? Utf8Bol("az alapbeállítások.") : sorok.join("; ")));
  Frissul();
}

TKiserletTerv TKiserletAblak::Terv() const {
  TKiserletTerv terv;
  terv.kiserlet.beallitasok = FRogzitett;
  for (const TValtozoSor& v : FValtozok) {
    const std::string nev = v.nev->currentData().toString().toStdString();
    if (nev.empty())
      continue;
    TValtozo valtozo{nev, {}};
    // Values are split on commas and trimmed: "1, 2,3" gives 1, 2 and 3, and an empty field gives
    // one empty value.
    for (const QString& ertek : v.ertekek->text().split(','))
      valtozo.ertekek.push_back(ertek.trimmed().toStdString());
    terv.kiserlet.valtozok.push_back(std::move(valtozo));
  }
  terv.kiserlet.jatekSzam = std::uint64_t(FJatekok->value());
  // The result is ignored here; Frissul is what reports a seed or limit that is not a number.
  Szam(FElsoMag->text(), terv.kiserlet.elsoMag);
  Szam(FMaxLepes->text(), terv.kiserlet.maxLepes);
  // An empty combo box (index -1) falls back to the first output.
  terv.kimenet = cKimenetek[std::size_t(std::max(FKimenet->currentIndex(), 0))].kimenet;
  return terv;
}

void TKiserletAblak::SetTerv(const TKiserletTerv& terv) {
  FRogzitett = terv.kiserlet.beallitasok;
  // A settings store is rebuilt from the plan's fixed settings so that Rogzitett can set the list
  // and the label again.
  TBeallitasTar tar;
  for (const auto& [nev, ertek] : FRogzitett)
    tar.Beallit(nev, ertek);
  for (std::size_t i = 0; i < cMaxValtozo; ++i) {
    const TValtozoSor& v = FValtozok[i];
    const bool van = i < terv.kiserlet.valtozok.size();
    // Changing the setting fires its handler, which may prefill mood values. The values are set
    // after it, so the plan's own values win.
    v.nev->setCurrentIndex(van ? v.nev->findData(Utf8Bol(terv.kiserlet.valtozok[i].nev)) : 0);
    QStringList ertekek;
    if (van)
      for (const std::string& e : terv.kiserlet.valtozok[i].ertekek)
        ertekek << Utf8Bol(e);
    v.ertekek->setText(ertekek.join(','));
  }
  FJatekok->setValue(int(std::min<std::uint64_t>(terv.kiserlet.jatekSzam, 1000000)));
  FElsoMag->setText(QString::number(terv.kiserlet.elsoMag));
  FMaxLepes->setText(QString::number(terv.kiserlet.maxLepes));
  FKimenet->setCurrentIndex(int(terv.kimenet));
  Rogzitett(tar);
}

// The command line and what is wrong with the plan, after every change.
void TKiserletAblak::Frissul() {
  if (!FUzenet)
    return;
  const TKiserletTerv terv = Terv();
  FParancssor->setText(Utf8Bol(::Parancssor(terv)));
  std::uint64_t szam = 0;
  std::string hiba = TervHiba(terv);
  // The seed is checked before the limit, and either error replaces the plan's error, so only one
  // message shows at a time.
  if (!Szam(FElsoMag->text(), szam))
    hiba = "Az első mag nemnegatív egész szám.";
  else if (!Szam(FMaxLepes->text(), szam))
    hiba = "A lépéskorlát nemnegatív egész szám.";
  FUzenet->setText(Utf8Bol(hiba));
  // Starting needs an error-free plan and either no run or a finished one.
  FIndit->setEnabled(hiba.empty() && (!FFutas || FFutas->Haladas().vege));
}

QString TKiserletAblak::Parancssor() const { return FParancssor->text(); }

bool TKiserletAblak::Indit() {
  Frissul();
  // The refreshed message doubles as the check: any text in it means the plan cannot start.
  if (!FUzenet->text().isEmpty()) {
    Hiba(FUzenet->text());
    return false;
  }
  const TKiserletTerv terv = Terv();
  std::string hiba;
  FTerv = TTerv::Keszit(terv.kiserlet, {}, hiba);
  if (!FTerv) {
    Hiba(Utf8Bol(hiba));
    return false;
  }
  // The previous run, its progress and its rows are dropped before the new distribution and
  // drawing are set up for this plan's combinations.
  FFutas.reset();
  FHaladas.reset();
  FSorok.clear();
  FEloszlas = std::make_unique<TKiserletEloszlas>(FTerv->Kombinaciok().size(), terv.kimenet);
  FRajz->Uj(*FTerv, terv.kimenet);
  FTabla->clear();
  // Game numbers run from 0 to the plan's game count less one, capped at the spin box's int range.
  FJatek->setRange(0, int(std::min<std::uint64_t>(FTerv->JatekSzam() - 1, INT32_MAX)));
  // The runner gets the hardware thread count, or 1 when the count is reported as 0.
  FFutas = std::make_unique<TFutas>(*FTerv, std::max(std::thread::hardware_concurrency(), 1u));
  FOra->start();
  Utem();
  return true;
}

// A turn of the run: the new rows into the figures and the picture, then the progress.
void TKiserletAblak::Utem() {
  if (!FFutas)
    return;
  // The progress snapshot is taken before the new rows and is kept for Haladas.
  const THaladas& h = FHaladas.emplace(FFutas->Haladas());
  std::vector<TEredmeny> uj = FFutas->Atvesz();
  for (TEredmeny& e : uj) {
    FEloszlas->Hozzaad(e);
    FSorok.push_back(std::move(e));
  }
  // The picture and the table are rebuilt only when rows arrived or the run ended, so idle ticks
  // update only the progress.
  if (!uj.empty() || h.vege) {
    FRajz->Rajzol(*FEloszlas);
    FTabla->setPlainText(
        Utf8Bol(FEloszlas->Tabla(FTerv->Kiserlet().valtozok, FTerv->Kombinaciok())));
  }
  // The bar counts in thousandths: 250 of 1000 games done gives 250. A run with no games shows the
  // bar full.
  FSav->setValue(h.osszes ? int(h.kesz * 1000 / h.osszes) : 1000);
  QString szoveg = Utf8Bol(HaladasSor(h.kesz, h.osszes, h.masodperc));
  if (h.szunetel)
    szoveg += Utf8Bol(" — szünetel");
  if (h.vege)
    szoveg += h.reszleges ? Utf8Bol(" — megszakítva: részleges, ") +
                                QString::number(FSorok.size()) + Utf8Bol(" sor")
                          : Utf8Bol(" — kész");
  if (!h.hiba.empty())
    szoveg += " — " + Utf8Bol(h.hiba);
  FHaladasFelirat->setText(szoveg);
  FSzunet->setText(h.szunetel ? Utf8Bol("&Folytatás") : Utf8Bol("&Szünet"));
  // At the end the timer stops, and Gombok enables starting again.
  if (h.vege)
    FOra->stop();
  Gombok();
}

void TKiserletAblak::Gombok() {
  const bool fut = FFutas && !FFutas->Haladas().vege;
  // Start needs no active run and an empty error message, the same rule as in Frissul.
  FIndit->setEnabled(!fut && FUzenet->text().isEmpty());
  FSzunet->setEnabled(fut);
  FMegszakit->setEnabled(fut);
  // Opening a game needs at least one row taken.
  FMegnyit->setEnabled(!FSorok.empty());
}

void TKiserletAblak::JatekNyit(std::uint64_t index) {
  // The binary search by game index relies on FSorok being in game order. A game not yet taken
  // gets a message instead.
  const auto it = std::lower_bound(FSorok.begin(), FSorok.end(), index,
                                   [](const TEredmeny& e, std::uint64_t i) { return e.index < i; });
  if (it == FSorok.end() || it->index != index)
    return Hiba(Utf8Bol("A(z) ") + QString::number(index) + Utf8Bol(". játék még nem futott le."));
  // The game opens with its combination's settings and its own seed.
  FKapcsolat.jatekNyit(FTerv->Beallitasok(std::size_t(it->kombinacio)), it->mag);
}

bool TKiserletAblak::MentCsv(const QString& fajl, QString& hiba) const {
  if (!FTerv) {
    hiba = Utf8Bol("Még nem futott kísérlet.");
    return false;
  }
  // The CSV holds the plan's header and one line for each row taken so far, including while a run
  // goes on or after a cancel.
  std::string csv = FTerv->CsvFejlec();
  for (const TEredmeny& e : FSorok)
    csv += FTerv->CsvSor(e);
  std::string ok;
  if (AtomiIras(fajl.toStdString(), csv, ok))
    return true;
  hiba = Utf8Bol(ok);
  return false;
}

bool TKiserletAblak::MentKep(const QString& fajl, QString& hiba) const {
  return FRajz->MentKep(fajl, hiba);
}

bool TKiserletAblak::MentTerv(const QString& fajl, QString& hiba) const {
  std::string ok;
  if (TervMent(fajl.toStdString(), Terv(), ok))
    return true;
  hiba = Utf8Bol(ok);
  return false;
}

bool TKiserletAblak::BetoltTerv(const QString& fajl, QString& hiba) {
  TKiserletTerv terv;
  std::string ok;
  if (!TervBetolt(fajl.toStdString(), terv, ok)) {
    hiba = Utf8Bol(ok);
    return false;
  }
  SetTerv(terv);
  return true;
}

void TKiserletAblak::Hiba(const QString& szoveg) {
  QMessageBox::warning(this, windowTitle(), szoveg);
}

void TKiserletAblak::keyPressEvent(QKeyEvent* esemeny) {
  // Escape closes the window; other keys go on to QWidget.
  if (esemeny->key() == Qt::Key_Escape)
    close();
  else
    QWidget::keyPressEvent(esemeny);
}
