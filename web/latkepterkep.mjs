// Where things stand in the picture of the world, in the picture's own
// units (about a CSS pixel each where the page shows it): the four places
// as cards, the bar's seats and counter, the cellar's barrels, a spot for
// every person. A wide region gets the places side by side, a narrow one
// (a phone) stacked; both read alike and as the desktop's picture: the
// street above, the bar below it, the cellar and the shop beside the bar.

export const cAlakTest = 26;
export const cAlakFej = 8;
export const cAlakMagas = cAlakTest + 2 * cAlakFej + 2;
export const cCimSav = 22; // a card's title band

const cUlesOszlopok = 3;
const cUlesSor = 70;   // one row of tables
const cSav = 52;       // between the tables and the counter: the winemaker's and the inspector's
const cPultSor = 60;   // the counter: a row of bottles, then a row of supplies
const cUtcaMagas = 100;
const cNevSor = 13;    // a second line for names where the street's spots are narrow
const cEllenorHely = 110;

const teglalap = (x, y, w, h) => ({ x, y, w, h });

// Cell `index` of a grid over `t`, filled row by row.
function racs(t, oszlopok, sorok, index) {
  const w = t.w / oszlopok;
  const h = t.h / Math.max(sorok, 1);
  return teglalap(t.x + (index % oszlopok) * w, t.y + Math.floor(index / oszlopok) * h, w, h);
}

export class LatkepTerkep {
  // Which picture suits a region this wide (in CSS pixels).
  static fekvo(szelesseg) { return szelesseg >= 560; }

  // `ulesek`: the bar's seats; `nevsor`: the guests of the roster.
  constructor(fekvo, ulesek, nevsor) {
    this.fekvo = fekvo;
    this.ulesek = Math.min(Math.max(ulesek, 0), 6);
    this.nevsor = Math.max(nevsor, 0);
    const w = fekvo ? 640 : 380;
    const szel = fekvo ? 6 : 4;
    this.fejlec = teglalap(0, 0, w, 30);
    const utca = teglalap(szel, 32, w - 2 * szel, cUtcaMagas);
    const oldal = fekvo ? 64 : 56; // the column by the door: the inspector's
    const barMagas = cCimSav + 2 * cUlesSor + cSav + 2 * cPultSor + 8;
    const felso = utca.y + utca.h + 6;
    let uzlet, pince, szakbolt;
    if (fekvo) {
      uzlet = teglalap(szel, felso, 410, barMagas);
      const jobb = uzlet.x + uzlet.w + 6;
      pince = teglalap(jobb, felso, w - szel - jobb, 182);
      szakbolt = teglalap(jobb, felso + 188, pince.w, barMagas - 188);
    } else {
      uzlet = teglalap(szel, felso, w - 2 * szel, barMagas);
      const fel = (uzlet.w - 6) / 2;
      pince = teglalap(szel, uzlet.y + uzlet.h + 6, fel, 206);
      szakbolt = teglalap(szel + fel + 6, pince.y, fel, 206);
    }
    this.helyek = { nagyvilag: utca, uzlet, pince, szakbolt };
    this.vaszon = teglalap(0, 0, w, pince.y + Math.max(pince.h, szakbolt.y + szakbolt.h - pince.y) + szel);
    this.oldal = oldal;
    this.ulesTerulet = teglalap(uzlet.x + oldal, uzlet.y + cCimSav, uzlet.w - oldal - 6, 2 * cUlesSor);
    this.pult = teglalap(uzlet.x + 8, uzlet.y + uzlet.h - 8 - 2 * cPultSor, uzlet.w - 16, 2 * cPultSor);
    this.palackok = teglalap(this.pult.x + 4, this.pult.y, this.pult.w - 8, cPultSor);
    this.kellekek = teglalap(this.pult.x + 4, this.pult.y + cPultSor, this.pult.w - 8, cPultSor);
    this.hordok = teglalap(pince.x + 6, pince.y + cCimSav + 2, pince.w - 12, pince.h - cCimSav - 64);
    // The shop's stock: one row of four, two rows of two where it is narrow.
    this.boltOszlopok = szakbolt.w >= 200 ? 4 : 2;
    this.polc = teglalap(szakbolt.x + 6, szakbolt.y + cCimSav + 2, szakbolt.w - 12, cPultSor * (4 / this.boltOszlopok));
    // The street: one row of spots, the roster's guests, then the inspector's,
    // wider for his name and his mood.
    this.utcaTerulet = teglalap(utca.x + 10, utca.y + cCimSav, utca.w - 20, utca.h - cCimSav);
    this.utcaHely = (this.utcaTerulet.w - cEllenorHely) / Math.max(this.nevsor, 1);
  }

  hely(fajta) { return this.helyek[fajta] ?? this.helyek.nagyvilag; }

  // A seat's cell: its table and chair right of where its guest sits.
  ules(i) {
    const sorok = Math.ceil(Math.max(this.ulesek, 1) / cUlesOszlopok);
    return racs(this.ulesTerulet, cUlesOszlopok, sorok, i);
  }

  palack(i) { return racs(this.palackok, 6, 1, i); }
  kellek(i) { return racs(this.kellekek, 4, 1, i); }
  hordo(i) { return racs(this.hordok, 3, 2, i); }
  bolt(i) { return racs(this.polc, this.boltOszlopok, 4 / this.boltOszlopok, i); }

  // The bar's door in its top wall, over the inspector's column.
  ajto() {
    const bar = this.helyek.uzlet;
    return { x: bar.x + this.oldal / 2, y: bar.y };
  }

  // Out of a place to the path round the bar: from the bar through its door
  // and along the gap under the street to the bar's side; from the cellar or
  // the shop straight into the gap beside (landscape) or above (portrait) them.
  kijarat(fajta, p) {
    const bar = this.helyek.uzlet;
    const koz = 3; // half the gap between two cards
    if (fajta !== 'uzlet') return [this.fekvo ? { x: bar.x + bar.w + koz, y: p.y } : { x: p.x, y: bar.y + bar.h + koz }];
    const a = this.ajto();
    const utca = bar.y - koz;
    const ut = [{ x: a.x, y: a.y + 20 }, { x: a.x, y: utca }];
    if (this.fekvo) ut.push({ x: bar.x + bar.w + koz, y: utca });
    else ut.push({ x: bar.x - koz, y: utca }, { x: bar.x - koz, y: bar.y + bar.h + koz });
    return ut;
  }

  // The way from a spot of one place to a spot of another: between the bar
  // and the cellar or the shop through the bar's door and round the bar;
  // the street's ways through the door.
  ut(honnan, eleje, hova, vege) {
    if (honnan === 'nagyvilag' || hova === 'nagyvilag') {
      const ajto = this.ajto();
      const kapun = honnan === 'uzlet' || hova === 'uzlet';
      return kapun ? [eleje, { x: ajto.x, y: ajto.y + 20 }, vege] : [eleje, vege];
    }
    if (honnan === hova) return [eleje, vege];
    return [eleje, ...this.kijarat(honnan, eleje), ...this.kijarat(hova, vege).reverse(), vege];
  }

  // Names on the street take two lines, alternating, where a spot is too
  // narrow for one; `nevsor`: the guest's roster position.
  utcaNevSor(nevsor) { return this.utcaHely < 96 && nevsor % 2 === 1 ? cNevSor : 0; }
  utcaNevSzeles(fajta, nevsor) {
    if (fajta !== 'vendeg') return cEllenorHely - 6;
    if (this.utcaHely >= 96) return this.utcaHely - 6;
    // The first spot's and the last spot's names stop at the street's edge
    // and at the inspector's spot.
    const szelen = nevsor === 0 ? this.utcaHely + 16 : nevsor === this.nevsor - 1 ? this.utcaHely - 6 : Infinity;
    return Math.min(2 * this.utcaHely - 6, 120, szelen);
  }

  // Where a person's feet stand: a guest in the bar at his seat, outside at
  // the spot of his roster position `nevsor`; the winemaker at the right of
  // the bar behind the counter, of the cellar or of the shop; the inspector
  // by the door or at the last spot outside.
  alak(alak, nevsor) {
    const hely = this.hely(alak.hely);
    if (alak.hely === 'nagyvilag') {
      const t = this.utcaTerulet;
      const x = alak.fajta === 'vendeg' ? t.x + (Math.min(Math.max(nevsor, 0), this.nevsor - 1) + 0.5) * this.utcaHely
        : t.x + t.w - cEllenorHely / 2;
      return { x, y: t.y + t.h - 30 };
    }
    if (alak.fajta === 'vendeg') {
      if (alak.hely !== 'uzlet' || alak.ules < 0) return { x: hely.x + hely.w / 2, y: hely.y + hely.h - 24 };
      const cella = this.ules(Math.min(alak.ules, 5));
      return { x: cella.x + cella.w / 2 - 16, y: cella.y + cella.h - 16 };
    }
    if (alak.fajta === 'ellenor') return { x: this.ajto().x, y: this.pult.y - 30 };
    const alja = alak.hely === 'uzlet' ? this.pult.y - 8 : hely.y + hely.h - 12;
    return { x: hely.x + hely.w - 24, y: alja };
  }
}
