#pragma once

// The "Segítség" menu's commands and the help hook, as the main window owns
// them: created with the main window, they send F1 to the application's help
// file until they are destroyed, which closes every help window the program
// opened.

#include <memory>

#include "gui/help/HtmlSugo.h"
#include "gui/help/Sugo.h"

class THookHelpSystem;

class TSegitseg final : public ISugo {
public:
  TSegitseg();
  ~TSegitseg() override;

  void Dokumentacio() override;
  void Nevjegy(QWidget& szulo) override;

private:
  THtmlSugo FSugo;
  std::unique_ptr<THookHelpSystem> gHelp;
};
