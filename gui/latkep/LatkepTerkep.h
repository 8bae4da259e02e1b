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
  QRectF Belseje(THelyFajta hely) const; // a place under its title
  QRectF Ules(int ules) const;           // a seat's table and chair
  QRectF Pult() const { return FPult; }
  QRectF Palack(int index) const; // the bar's wines, in its order
  QRectF Kellek(int index) const; // the bar's supplies
  QRectF Hordo(int index) const;  // the cellar's wines
  QRectF Bolt(int index) const;   // the supply shop's stock
  QPointF Ajto() const;           // the bar's door onto the street
  // The key under the places, and its cells: the title first, then its
  // marks in their order.
  QRectF Jelmagyarazat() const { return FJelmagyarazat; }
  QRectF JelmagyarazatSor(int index) const;

  // The way from a spot of one place to a spot of another: between the bar
  // and the cellar or the shop through the bar's door and round the bar;
  // the street's ways through the door.
  std::vector<QPointF> Ut(THelyFajta honnan, QPointF eleje, THelyFajta hova, QPointF vege) const;

  // Where a person's feet stand: a guest in the bar at his seat, outside at
  // the spot of his roster position `nevsor` in the street; the winemaker
  // behind the counter, in the cellar or the shop; the inspector by the
  // door or at his spot outside.
  QPointF Alak(const TAlak& alak, int nevsor = 0) const;
  // How wide a person's name may be where he stands: in the street his spot's width.
  double NevSzeles(const TAlak& alak) const;

private:
  QRectF Racs(const QRectF& terulet, int oszlopok, int sorok, int index) const;
  int UtcaOszlopok() const;
  std::vector<QPointF> Kijarat(THelyFajta hely, QPointF lab) const;

  bool FFekvo;
  int FUlesek;
  int FNevsor;
  QRectF FVaszon, FFejlec;
  QRectF FHelyek[4];
  QRectF FUlesTerulet, FPult, FPalackok, FKellekek, FHordok, FBolt, FJelmagyarazat;
};
