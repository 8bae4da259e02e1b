#pragma once

// The settings dialog. It edits its own copy of the settings, in its
// controls, and hands them over when it closes (QDialog::finished); a loaded
// game's settings are handed to it. The key filters and the leave rules are
// the core's.

#include <QDialog>
#include <array>

#include "core/settings/Beallitasok.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
struct TBillentyuDontes;

class TSetupAblak : public QDialog {
  Q_OBJECT
public:
  explicit TSetupAblak(QWidget* parent = nullptr);

  // The settings as the controls hold them, and the controls set to given
  // settings, every text exactly as given.
  TBeallitasTar Beallitasok() const;
  void SetBeallitasok(const TBeallitasTar& beallitasok);
  std::string Szoveg(TBeallitasKulcs kulcs) const;
  TNaploMod NaploMod() const;
  void SetSzoveg(TBeallitasKulcs kulcs, const std::string& szoveg);
  void SetNaploMod(TNaploMod mod);

  // The key filters get the typed character (Backspace is 8); a character
  // set to 0 is discarded.
  void ebBNevKeyPress(QLineEdit& mezo, char32_t& kar);
  void SzamBevitel(QLineEdit& mezo, char32_t& kar);
  void JegyBevitel(QLineEdit& mezo, char32_t& kar);
  void cbEHangulatKeyPress(char32_t& kar);
  void SzamKilepes(QLineEdit& mezo);
  void JegyKilepes(QLineEdit& mezo);
  void BtnOkClick();
  void BtnCancelClick();

protected:
  bool eventFilter(QObject* cel, QEvent* esemeny) override;

private:
  void Keretek();
  void Mezok();
  void Gombok();
  int MezoIndex(const QObject* cel) const;
  bool Billentyu(int index, char32_t& kar);
  void Beilleszt(int index);
  void Kilepes(int index);
  void Alkalmaz(QLineEdit& mezo, const TBillentyuDontes& dontes, char32_t& kar);

  // By the index of cBeallitasok; the mood box's own editor for cbEHangulat.
  std::array<QLineEdit*, cBeallitasok.size()> FMezok{};
  QComboBox* cbEHangulat = nullptr;
  QRadioButton* rbOldal = nullptr;
  QRadioButton* rbSzaz = nullptr;
  QRadioButton* rbOsszes = nullptr;
};
