#pragma once

// The help layer as the main window sees it. The main window owns it from
// its creation to its destruction; destroying it closes every help window.

class QWidget;

class ISugo {
public:
  virtual ~ISugo() = default;
  virtual void Dokumentacio() = 0;          // the help file at its default topic
  virtual void Nevjegy(QWidget& szulo) = 0; // the About box, modal over `szulo`
};
