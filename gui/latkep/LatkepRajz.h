#pragma once

// The picture of the world, drawn with QPainter from a scene it is handed;
// it never reads the game. It scales to its size, landscape or portrait by
// its shape. Persons glide to their new places when the steps come slowly
// enough to follow and jump when they come fast; a new inspection's outcome
// shows for a moment. A click on a person, a bottle or a supply is handed
// on with the scene's target; hovering a person, or moving the keyboard's
// focus to him (arrow keys), shows his words whole, and Space clicks him.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/scene/Jelenet.h"
#include "gui/latkep/LatkepFesto.h"
#include "gui/latkep/LatkepTerkep.h"

class TLatkepRajz : public QWidget {
public:
  using TKattintas = std::function<void(const TJelenetCel&)>;

  explicit TLatkepRajz(QWidget* parent = nullptr);

  void SetJelenet(TJelenet jelenet);
  const TJelenet& Jelenet() const { return FJelenet; }
  void SetKattintas(TKattintas kattintas) { FKattintas = std::move(kattintas); }

  // What a click at a point of the widget hands on; Nincs where it finds nothing.
  TJelenetCel CelItt(QPointF pont) const;
  // Where a person of the scene stands now, in the widget: his head.
  QPointF AlakHelye(std::size_t index) const;
  // Whether a person is on his way to another place, and whether a new
  // inspection's outcome shows.
  bool Siklik() const { return !FSiklasok.empty(); }
  bool KimenetLatszik() const { return FKimenetLatszik; }

  QSize sizeHint() const override { return {720, 480}; }

protected:
  void paintEvent(QPaintEvent* esemeny) override;
  void resizeEvent(QResizeEvent* esemeny) override;
  void mousePressEvent(QMouseEvent* esemeny) override;
  void mouseMoveEvent(QMouseEvent* esemeny) override;
  void leaveEvent(QEvent* esemeny) override;
  void keyPressEvent(QKeyEvent* esemeny) override;
  bool event(QEvent* esemeny) override;

private:
  // A person's way from where he was drawn to his new place.
  struct TSiklas {
    std::vector<QPointF> ut;
  };

  void Terkep();
  std::vector<QPointF> Celok() const;
  void Indul(const std::vector<QPointF>& honnan, const std::vector<QPointF>& hova,
             const TJelenet& elozo);
  std::vector<QPointF> Most() const; // every person where he is drawn now
  double Resz() const;               // how far the glides are, 0..1
  void Utem();
  void Frissit(bool ritkan);
  QTransform Atvitel() const; // from the picture's units to the widget's
  int AlakItt(QPointF pont) const;
  QString Tipp(QPointF pont) const;
  QString AlakTipp(std::size_t index, QPointF hol) const;

  TJelenet FJelenet;
  std::optional<TLatkepTerkep> FTerkep;
  std::vector<QPointF> FCelok; // where each person stands, in the picture's units
  std::vector<TSiklas> FSiklasok;
  QElapsedTimer FSiklasOra;
  double FSiklasIdo = 0;     // milliseconds
  QElapsedTimer FLepesOra;   // since the step number last changed
  QElapsedTimer FKimenetOra; // since a new inspection's outcome came
  bool FKimenetLatszik = false;
  QTimer FIdozito;       // repaints while something moves
  QElapsedTimer FFestve; // since the last painting began
  QTimer FKesobb;        // a painting put off while the steps come fast
  bool FSebes = false;   // the last scene came several steps after the one before
  int FAlatta = -1;      // the person under the mouse
  int FFokusz = -1;      // the person the keyboard's focus is on
  TKattintas FKattintas;
  TLatkepFesto FFesto;
};
