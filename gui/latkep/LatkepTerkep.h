#pragma once

// Where things stand in the picture of the world, in the picture's own
// units: the four places as cards, the bar's seats and counter, the
// cellar's barrels, and a spot for every person. Wide windows get the
// places side by side, narrow ones stacked; everything else follows from
// the cards, so both read alike.

#include <QPointF>
#include <QRectF>
#include <vector>

#include "core/scene/Jelenet.h"

class TLatkepTerkep {
public:
  // Fekvo: the landscape picture; else the portrait one. `ulesek`: the
  // bar's seats; `nevsor`: the guests of the roster.
  TLatkepTerkep(bool fekvo, int ulesek, int nevsor);

  // Which picture suits a widget of that size: the one it shows larger.
  static bool Fekvo(double szelesseg, double magassag) { return szelesseg >= 0.8 * magassag; }

  QRectF Vaszon() const { return FVaszon; }
  QRectF Fejlec() const { return FFejlec; }
  QRectF Hely(THelyFajta hely) const;
  QRectF Ules(int ules) const; // a seat's table and chair
  QRectF Pult() const { return FPult; }
  QRectF Palack(int index) const; // the bar's wines, in its order
  QRectF Kellek(int index) const; // the bar's supplies
  QRectF Hordo(int index) const;  // the cellar's wines
  QPointF Ajto() const;           // the bar's door onto the street

  // Where a person's feet stand: a guest in the bar at his seat, outside at
  // the spot of his roster position `nevsor` in the street; the winemaker
  // behind the counter, in the cellar or the shop; the inspector by the
  // door or at his spot outside.
  QPointF Alak(const TAlak& alak, int nevsor = 0) const;

private:
  QRectF Racs(const QRectF& terulet, int oszlopok, int sorok, int index) const;

  bool FFekvo;
  int FUlesek;
  int FNevsor;
  QRectF FVaszon, FFejlec;
  QRectF FHelyek[4];
  QRectF FUlesTerulet, FPult, FPalackok, FKellekek, FHordok;
};
