// The picture's SVG pieces, in the desktop picture's colours: what does not
// move (the places, tables, counter, shelves) built once per layout, and the
// parts that follow the scene (bottles, supplies, barrels, persons, speech
// bubbles), each built once and then only rewritten where a value changed.

import { cAlakTest, cAlakFej, cAlakMagas, cCimSav } from './latkepterkep.mjs';

const cSvg = 'http://www.w3.org/2000/svg';

const cBor = '#f1d3b3'; // skin
const cFa = '#a88052';

// By place: the card and its border.
const cHelySzinek = {
  nagyvilag: ['#e3ecd9', '#93a880'],
  uzlet: ['#efe0c8', '#a88052'],
  pince: ['#ddd6e8', '#7d6e99'],
  szakbolt: ['#d8e5ec', '#6f8fa3'],
};
const cCimSzinek = { nagyvilag: '#4b5a3f', uzlet: '#614a30', pince: '#4a3f5f', szakbolt: '#3d5563' };
// The guests' coats by roster position; the winemaker's and the inspector's.
const cVendegSzinek = ['#4f7cac', '#c0843d', '#5a9e6f', '#9a6fb0', '#c46a6a', '#4fa3a0'];
const cVinkorSzin = '#7a2e3a';
const cEllenorSzin = '#34495e';
// The wines' colours in the price list's order.
export const cBorSzinek = ['#7b122e', '#8e1b1b', '#6e1f52', '#d49a2a', '#c9c25a', '#c78a2c'];

export function elem(nev, tulajdonsagok = {}, ...gyerekek) {
  const e = document.createElementNS(cSvg, nev);
  for (const [k, v] of Object.entries(tulajdonsagok)) e.setAttribute(k, v);
  e.append(...gyerekek);
  return e;
}

function szoveg(x, y, tartalom, osztaly, tovabbi = {}) {
  return elem('text', { x, y, class: osztaly, ...tovabbi }, tartalom);
}

// Writes an attribute or a text only when it changed: a frame rewrites
// little, and the browser lays out only what was written.
export class Iro {
  constructor(e) {
    this.e = e;
    this.ertekek = new Map();
  }

  attr(nev, ertek) {
    const s = String(ertek);
    if (this.ertekek.get(nev) === s) return;
    this.ertekek.set(nev, s);
    this.e.setAttribute(nev, s);
  }

  szoveg(s) {
    if (this.ertekek.get('#') === s) return;
    this.ertekek.set('#', s);
    this.e.textContent = s;
  }

  osztaly(nev, be) {
    if (this.ertekek.get(`.${nev}`) === be) return;
    this.ertekek.set(`.${nev}`, be);
    this.e.classList.toggle(nev, be);
  }
}

// Texts measured once on a canvas in the picture's font, and cut to a
// width with "…": the picture never asks the page's layout for a size.
const cMeresek = new Map();
let meroVaszon = null;
function meres(s, felkover, meret) {
  const kulcs = `${felkover}|${meret}|${s}`;
  let w = cMeresek.get(kulcs);
  if (w !== undefined) return w;
  meroVaszon ??= document.createElement('canvas').getContext('2d');
  meroVaszon.font = `${felkover ? 'bold ' : ''}${meret}px "Liberation Sans", Arial, sans-serif`;
  w = meroVaszon.measureText(s).width;
  if (cMeresek.size > 4000) cMeresek.clear();
  cMeresek.set(kulcs, w);
  return w;
}

function levag(s, szeles, felkover = false, meret = 11) {
  const teljes = meres(s, felkover, meret);
  if (teljes <= szeles) return s;
  // From the share that fits, a character at a time to where it fits.
  const karakterek = [...s];
  const eleje = (k) => `${karakterek.slice(0, k).join('').trimEnd()}…`;
  let k = Math.floor(karakterek.length * szeles / teljes);
  while (k > 0 && meres(eleje(k), felkover, meret) > szeles) --k;
  while (k + 1 < karakterek.length && meres(eleje(k + 1), felkover, meret) <= szeles) ++k;
  return eleje(k);
}

// Words laid into lines at most `szeles` wide.
function tordel(s, szeles) {
  const sorok = [];
  let sor = '';
  for (const szo of s.split(' ')) {
    const uj = sor ? `${sor} ${szo}` : szo;
    if (sor && meres(uj, false, 11) > szeles) {
      sorok.push(sor);
      sor = szo;
    } else {
      sor = uj;
    }
  }
  if (sor) sorok.push(sor);
  return sorok.map((x) => levag(x, szeles));
}

// ----------------------------------------------------- what does not move

function kartya(t, fajta, cim, tovabbi = []) {
  const r = t.hely(fajta);
  const [alap, szel] = cHelySzinek[fajta];
  return elem('g', { class: 'hely', 'data-fajta': fajta },
    elem('rect', { x: r.x, y: r.y, width: r.w, height: r.h, rx: 10, fill: alap, stroke: szel, 'stroke-width': 1.5 }),
    szoveg(r.x + 12, r.y + 16, levag(cim, r.w - (fajta === 'uzlet' ? 100 : 24), true), 'cim', { fill: cCimSzinek[fajta] }),
    ...tovabbi);
}

function fa(x, y, meret) {
  return elem('g', {},
    elem('rect', { x: x - 2, y: y - meret * 0.6, width: 4, height: meret * 0.6, fill: '#8a6a4a' }),
    elem('circle', { cx: x, cy: y - meret * 0.8, r: meret * 0.45, fill: '#9bb98a' }));
}

function utca(t) {
  const r = t.hely('nagyvilag');
  return kartya(t, 'nagyvilag', 'A nagyvilág', [
    fa(r.x + 112, r.y + 21, 18), fa(r.x + 128, r.y + 21, 13),
  ]);
}

// A small round table with a chair, right of where the guest sits.
function ules(cella, i) {
  const x = cella.x + cella.w / 2;
  const y = cella.y + cella.h;
  return elem('g', { class: 'ules', 'data-ules': i },
    elem('ellipse', { cx: x + 18, cy: y - 26, rx: 15, ry: 10, fill: '#e0c6a0', stroke: cFa }),
    elem('rect', { x: x - 30, y: y - 44, width: 24, height: 26, rx: 4, fill: '#c9a474', stroke: cFa, opacity: 0.6 }));
}

function uzlet(t, hely) {
  const a = t.ajto();
  const ulesek = [];
  for (let i = 0; i < hely.ulesek; ++i) ulesek.push(ules(t.ules(i), i));
  const p = t.pult;
  return kartya(t, 'uzlet', hely.nev, [
    elem('line', { x1: a.x - 16, y1: a.y, x2: a.x + 16, y2: a.y, stroke: '#8a6a4a', 'stroke-width': 4, 'stroke-linecap': 'round' }),
    ...ulesek,
    elem('rect', { x: p.x, y: p.y, width: p.w, height: p.h, rx: 8, fill: '#ead5b5', stroke: '#7a5533', 'stroke-width': 1.5 }),
  ]);
}

export function hatter(t, helyek) {
  const hely = (fajta) => helyek.find((h) => h.fajta === fajta);
  return elem('g', { class: 'hatter', 'aria-hidden': 'true' },
    utca(t), uzlet(t, hely('uzlet')), kartya(t, 'pince', hely('pince').nev), kartya(t, 'szakbolt', hely('szakbolt').nev));
}

// ------------------------------------------------------------ the stock

// A stock item's accessible name: its name, then the amount it shows.
function keszletSzoveg(k) {
  return `${k.nev}, ${k.mennyiseg}${k.hiany ? ', kevés' : ''}`;
}

// Each stock item is two pieces: what stays (glass, box, barrel, name) goes
// into the picture's background, what follows the stock (the level, the
// amount, the shortage's mark) over it.

// A bottle on the counter: its glass, its wine to its share, name and liters.
export class Palack {
  constructor(cella, szin, nev) {
    const x = cella.x + cella.w / 2;
    this.feliratok = { x: cella.x, y: cella.y + cella.h - 28, w: cella.w, h: 28 }; // its name and amount
    this.uveg = { x: x - 8, y: cella.y + 10, w: 16, h: 22 };
    const u = this.uveg;
    this.alap = elem('g', { class: 'palack' },
      elem('rect', { x: x - 3, y: cella.y + 2, width: 6, height: 9, class: 'uveg' }),
      elem('rect', { x: u.x, y: u.y, width: u.w, height: u.h, rx: 5, class: 'uveg' }),
      szoveg(x, cella.y + cella.h - 17, levag(nev, cella.w - 4, false, 10), 'nev', { 'text-anchor': 'middle' }));
    this.bor = new Iro(elem('rect', { x: u.x + 2, width: u.w - 4, fill: szin }));
    this.menny = new Iro(szoveg(x, cella.y + cella.h - 3, '', 'menny', { 'text-anchor': 'middle' }));
    this.g = new Iro(elem('g', { class: 'palack cel', role: 'button', tabindex: -1 },
      elem('rect', { x: cella.x, y: cella.y, width: cella.w, height: cella.h, class: 'talalat' }),
      this.bor.e,
      elem('rect', { x: u.x, y: u.y, width: u.w, height: u.h, rx: 5, class: 'hiany-keret' }),
      this.menny.e));
  }

  frissit(k) {
    const magas = (this.uveg.h - 2) * Math.min(Math.max(k.toltes, 0), 1);
    this.bor.attr('y', (this.uveg.y + this.uveg.h - 1 - magas).toFixed(2));
    this.bor.attr('height', magas.toFixed(2));
    this.menny.szoveg(k.mennyiseg);
    this.g.osztaly('hiany', k.hiany);
    this.g.attr('aria-label', keszletSzoveg(k));
  }
}

function kellekJel(i, x, y) {
  const vonal = { stroke: '#6d5a44', 'stroke-width': 1.2 };
  switch (i) {
    case 0: // a jug
      return elem('g', vonal,
        elem('rect', { x: x - 7, y: y - 7, width: 14, height: 15, rx: 5, fill: '#c97b4a' }),
        elem('path', { d: `M${x + 6} ${y - 4} a4 4 0 0 1 0 8`, fill: 'none' }));
    case 1: // cheese
      return elem('path', { ...vonal, d: `M${x - 10} ${y + 7} L${x + 10} ${y + 7} L${x + 10} ${y - 2} L${x - 10} ${y + 2} Z`, fill: '#f0c84a' });
    case 2: // a glass
      return elem('g', vonal,
        elem('path', { d: `M${x - 6} ${y - 8} L${x + 6} ${y - 8} L${x + 2} ${y} L${x - 2} ${y} Z`, fill: '#e6eef4' }),
        elem('path', { d: `M${x} ${y} V${y + 7} M${x - 5} ${y + 7} H${x + 5}`, fill: 'none' }));
    default: // a tablecloth
      return elem('g', {},
        elem('rect', { ...vonal, x: x - 9, y: y - 7, width: 18, height: 14, fill: '#f4f4f4' }),
        elem('path', { d: `M${x - 4} ${y - 6} V${y + 6} M${x + 1} ${y - 6} V${y + 6} M${x + 6} ${y - 6} V${y + 6}`,
          stroke: '#c0392b', 'stroke-opacity': 0.6, 'stroke-width': 2 }));
  }
}

// A supply: its box with its sign, a gauge of its share, name and amount;
// `cel`: a click opens it (the bar's), else it is only shown (the shop's).
export class Kellek {
  constructor(cella, i, nev, cel = true) {
    const x = cella.x + cella.w / 2;
    this.feliratok = { x: cella.x, y: cella.y + cella.h - 28, w: cella.w, h: 28 };
    this.merce = { x: x - 16, y: cella.y + 26, w: 32, h: 4 };
    const m = this.merce;
    this.alap = elem('g', { class: 'kellek' },
      elem('rect', { x: x - 16, y: cella.y + 2, width: 32, height: 22, rx: 5, class: 'doboz' }),
      kellekJel(i, x, cella.y + 13),
      elem('rect', { x: m.x, y: m.y, width: m.w, height: m.h, rx: 2, class: 'merce' }),
      szoveg(x, cella.y + cella.h - 17, levag(nev, cella.w - 4, false, 10), 'nev', { 'text-anchor': 'middle' }));
    this.szint = new Iro(elem('rect', { x: m.x, y: m.y, height: m.h, class: 'toltes' }));
    this.menny = new Iro(szoveg(x, cella.y + cella.h - 3, '', 'menny', { 'text-anchor': 'middle' }));
    const szerep = cel ? { class: 'kellek cel', role: 'button', tabindex: -1 } : { class: 'kellek', role: 'img' };
    this.g = new Iro(elem('g', szerep,
      elem('rect', { x: cella.x, y: cella.y, width: cella.w, height: cella.h, class: 'talalat' }),
      this.szint.e,
      elem('rect', { x: x - 16, y: cella.y + 2, width: 32, height: 22, rx: 5, class: 'hiany-keret' }),
      this.menny.e));
  }

  frissit(k) {
    this.szint.attr('width', (this.merce.w * Math.min(Math.max(k.toltes, 0), 1)).toFixed(1));
    this.menny.szoveg(k.mennyiseg);
    this.g.osztaly('hiany', k.hiany);
    this.g.attr('aria-label', keszletSzoveg(k));
  }
}

// A barrel of the cellar with a window showing its level.
export class Hordo {
  constructor(cella, szin, nev) {
    const x = cella.x + cella.w / 2;
    const test = { x: x - 22, y: cella.y + 2, w: 44, h: Math.min(20, cella.h - 28) };
    this.feliratok = { x: cella.x, y: test.y + test.h, w: cella.w, h: 26 };
    this.ablak = { x: test.x + 9, y: test.y + 4, w: test.w - 18, h: test.h - 8 };
    const a = this.ablak;
    this.alap = elem('g', { class: 'hordo' },
      elem('rect', { x: test.x, y: test.y, width: test.w, height: test.h, rx: 12, fill: '#b08456', stroke: '#6b4a2b', 'stroke-width': 1.5 }),
      elem('rect', { x: a.x, y: a.y, width: a.w, height: a.h, fill: '#e8dcc8' }),
      szoveg(x, test.y + test.h + 10, levag(nev, cella.w - 2, false, 10), 'hordo-felirat', { 'text-anchor': 'middle' }));
    this.bor = new Iro(elem('rect', { x: a.x, width: a.w, fill: szin }));
    this.menny = new Iro(szoveg(x, test.y + test.h + 23, '', 'hordo-felirat menny', { 'text-anchor': 'middle' }));
    this.g = new Iro(elem('g', { class: 'hordo-szint' }, this.bor.e, this.menny.e));
  }

  frissit(k) {
    const magas = this.ablak.h * Math.min(Math.max(k.toltes, 0), 1);
    this.bor.attr('y', (this.ablak.y + this.ablak.h - magas).toFixed(1));
    this.bor.attr('height', magas.toFixed(1));
    this.menny.szoveg(k.mennyiseg);
  }
}

// ------------------------------------------------------------ the persons

function alakSzin(alak, index) {
  if (alak.fajta === 'vinkor') return cVinkorSzin;
  if (alak.fajta === 'ellenor') return cEllenorSzin;
  return cVendegSzinek[(index - 1 + cVendegSzinek.length) % cVendegSzinek.length];
}


// A person, drawn around his feet at (0, 0) and moved as a whole: his
// figure, which takes the clicks and the focus, and his texts (name, mood,
// orders waiting), which go over every figure and out of his accessible
// name's way.
export class Figura {
  constructor(alak, index) {
    const szin = alakSzin(alak, index);
    const fej = -cAlakTest - cAlakFej;
    this.fajta = alak.fajta;
    this.arc = new Iro(elem('path', { class: 'arc' }));
    const test = [
      elem('rect', { class: 'fokusz-keret', x: -18, y: -cAlakMagas - 4, width: 36, height: cAlakMagas + 20, rx: 4 }),
      elem('rect', { class: 'test', x: -10, y: -cAlakTest, width: 20, height: cAlakTest, rx: 7, fill: szin }),
      elem('circle', { class: 'fej', cy: fej, r: cAlakFej, fill: cBor }),
      this.arc.e,
    ];
    if (alak.fajta === 'ellenor') {
      test.push(elem('path', { class: 'kalap', d: `M-11 ${fej - 7}h22v3h-22z M-6 ${fej - 15}h12v9h-12z` }));
    } else if (alak.fajta === 'vinkor') {
      test.push(elem('rect', { class: 'koteny', x: -6, y: -cAlakTest + 8, width: 12, height: cAlakTest - 10 }));
    }
    this.g = new Iro(elem('g', { class: `alak ${alak.fajta}`, role: 'button', tabindex: -1, 'data-index': index }, ...test));
    this.nev = new Iro(szoveg(0, 12, '', 'nev', { 'text-anchor': 'middle' }));
    this.felirat = new Iro(elem('g', { class: `alak-felirat ${alak.fajta}`, 'data-index': index }));
    if (alak.fajta !== 'vinkor') this.felirat.e.append(this.nev.e);
    this.reszek = alak.fajta === 'vendeg' ? this.vendegReszek() : alak.fajta === 'ellenor' ? this.ellenorReszek() : null;
  }

  // The gauge and the badge say what they mean on hovering them, and to
  // assistive technology.
  vendegReszek() {
    const alkohol = new Iro(elem('rect', { x: 14, width: 4, class: 'alkohol-szint' }));
    const alkoholCim = new Iro(elem('title'));
    const merce = new Iro(elem('g', { class: 'alkohol-jel' }, alkoholCim.e,
      elem('rect', { class: 'alkohol', x: 13, y: -25, width: 6, height: 24 }), alkohol.e));
    const rendelesCim = new Iro(elem('title'));
    const rendeles = new Iro(elem('g', { class: 'rendeles', transform: `translate(11 ${-cAlakMagas + 4})` },
      rendelesCim.e, elem('circle', { r: 7.5 }), szoveg(0, 4, '', '', { 'text-anchor': 'middle' })));
    const tavozik = new Iro(elem('path', { class: 'tavozik', d: 'M-20 -12V-32M-20 -32l-4 5M-20 -32l4 5' }));
    this.g.e.append(merce.e, tavozik.e);
    this.felirat.e.append(rendeles.e);
    return { alkohol, merce, alkoholCim, rendeles, rendelesCim, rendelesSzam: new Iro(rendeles.e.lastChild), tavozik };
  }

  ellenorReszek() {
    const hangulat = new Iro(szoveg(0, 25, '', 'hangulat', { 'text-anchor': 'middle' }));
    this.felirat.e.append(hangulat.e);
    return { hangulat };
  }

  hely(p) {
    const t = `translate(${p.x.toFixed(1)} ${p.y.toFixed(1)})`;
    this.g.attr('transform', t);
    this.felirat.attr('transform', t);
  }

  // `kint`: a guest outside the bar, drawn muted; `nevSor`, `nevSzeles`: where
  // and how wide his name goes.
  frissit(alak, kint, nevSor, nevSzeles) {
    this.g.osztaly('halvany', kint);
    this.felirat.osztaly('halvany', kint);
    this.g.attr('data-hely', alak.hely);
    this.g.attr('data-ules', alak.ules);
    const hajlas = alak.hangulatFajta === 'jo' ? 3 : alak.hangulatFajta === 'rossz' ? -3 : 0;
    const fej = -cAlakTest - cAlakFej;
    // The eyes, and the mouth bent by his mood.
    this.arc.attr('d', `M-4 ${fej - 2.5}h2v2h-2z M2 ${fej - 2.5}h2v2h-2z M-3.5 ${fej + 3}Q0 ${fej + 3 + hajlas} 3.5 ${fej + 3}`);
    if (alak.fajta !== 'vinkor') {
      this.nev.szoveg(levag(alak.nev, nevSzeles, alak.fajta === 'ellenor'));
      this.nev.attr('y', 12 + nevSor);
    }
    if (alak.fajta === 'vendeg') this.vendeg(alak, kint);
    if (alak.fajta === 'ellenor') {
      this.reszek.hangulat.szoveg(alak.hangulat);
      this.reszek.hangulat.attr('class', `hangulat ${alak.hangulatFajta}`);
    }
  }

  vendeg(alak, kint) {
    const r = this.reszek;
    const magas = 22 * Math.min(Math.max(alak.alkohol, 0), 10) / 10;
    r.alkohol.attr('y', (-2 - magas).toFixed(1));
    r.alkohol.attr('height', magas.toFixed(1));
    r.alkohol.attr('class', `alkohol-szint ${alak.reszeg ? 'rossz' : alak.alkohol > 4 ? 'kozepes' : 'jo'}`);
    r.rendeles.osztaly('latszik', !kint && alak.rendelesek > 0);
    r.rendelesSzam.szoveg(String(alak.rendelesek));
    r.rendelesCim.szoveg(alak.rendelesLeiras);
    r.rendeles.attr('aria-description', alak.rendelesLeiras);
    r.alkoholCim.szoveg(alak.alkoholLeiras);
    r.merce.attr('aria-description', alak.alkoholLeiras);
    r.tavozik.osztaly('latszik', alak.tavozik);
  }
}

// The winemaker's note beside him: name, work, money.
export class Jegyzet {
  constructor() {
    this.sorok = [0, 1, 2].map((i) => new Iro(szoveg(6, 13 + i * 14, '', i === 0 ? 'jegyzet-nev' : i === 2 ? 'jegyzet-penz' : '')));
    this.doboz = new Iro(elem('rect', { class: 'jegyzet-doboz', height: 46, rx: 3 }));
    this.g = new Iro(elem('g', { class: 'jegyzet', 'aria-hidden': 'true' }, this.doboz.e, ...this.sorok.map((s) => s.e)));
  }

  // `szeles`: the room left of him in his place.
  frissit(vinkor, x, y, szeles) {
    const w = Math.min(150, szeles);
    this.g.attr('transform', `translate(${(x - 22 - w).toFixed(1)} ${(y - 46).toFixed(1)})`);
    this.doboz.attr('width', w);
    this.sorok[0].szoveg(levag(vinkor.nev, w - 10, true));
    this.sorok[1].szoveg(levag(vinkor.munka, w - 10));
    this.sorok[2].szoveg(levag(`Pénze: ${vinkor.penz}`, w - 10, true));
  }
}

// Boxes that share more than a hair.
export const metszi = (a, b) => Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x) > 0.5
  && Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y) > 0.5;

// Where a bubble `w` by `h` goes over the head at (x, fej): above it, or
// beside, or a row higher, always inside `hely` (a place under its title)
// and off every box of `foglalt`; null where nothing is free.
function buborekHely(w, h, x, fej, hely, foglalt) {
  const belul = { x: hely.x + 3, y: hely.y + cCimSav, w: hely.w - 6, h: hely.h - cCimSav - 3 };
  for (const fel of [0, h + 4]) {
    for (const bal of [w / 2, w - 20, 20]) {
      const d = { x: Math.min(Math.max(x - bal, belul.x), belul.x + belul.w - w), y: Math.max(fej - 8 - fel - h, belul.y), w, h };
      const benne = d.x >= belul.x && d.y + d.h <= belul.y + belul.h;
      if (benne && !foglalt.some((f) => metszi(d, f))) return d;
    }
  }
  return null;
}

// A person's words over his head: one line cut to fit, or whole while he
// is under the pointer or in focus.
const cSorMagas = 14;
export class Buborek {
  constructor() {
    this.doboz = new Iro(elem('rect', { class: 'buborek-doboz', rx: 7 }));
    this.farok = new Iro(elem('path', { class: 'buborek-farok' }));
    this.szoveg = elem('text', { class: 'buborek-szoveg' });
    this.g = new Iro(elem('g', { class: 'buborek', 'aria-hidden': 'true' }, this.doboz.e, this.farok.e, this.szoveg));
    this.sorok = [];
  }

  // Over the head at (x, fej). Open: whole, over everything, kept inside the
  // picture's `w` units; else one line inside `hely`, off the boxes of
  // `foglalt`, or none where nothing is free (his words show on hovering
  // him). The box it takes, or null.
  frissit(s, x, fej, nyitott, { hely, foglalt, w }) {
    const sorok = s === '' ? [] : nyitott ? tordel(s, 252) : [levag(s, 144)];
    const szeles = Math.max(0, ...sorok.map((sor) => meres(sor, false, 11))) + 12;
    const magas = sorok.length * cSorMagas + 5;
    let d = null;
    if (sorok.length && nyitott) {
      d = { x: Math.min(Math.max(x - szeles / 2, 2), w - szeles - 2), y: Math.max(fej - 8 - magas, 2), w: szeles, h: magas };
    } else if (sorok.length) {
      d = buborekHely(szeles, magas, x, fej, hely, foglalt);
    }
    this.g.osztaly('ures', !d);
    this.g.osztaly('nyitott', nyitott);
    if (!d) return null;
    this.doboz.attr('x', d.x.toFixed(1));
    this.doboz.attr('y', d.y.toFixed(1));
    this.doboz.attr('width', szeles.toFixed(1));
    this.doboz.attr('height', magas);
    const alja = d.y + magas;
    this.farok.attr('d', `M${(x - 5).toFixed(1)} ${alja - 1}L${x.toFixed(1)} ${fej - 2}L${(x + 5).toFixed(1)} ${alja - 1}`);
    this.farok.osztaly('rejtett', alja > fej - 4 || alja < fej - 20 || x - 6 < d.x || x + 6 > d.x + szeles);
    // A line each, kept from picture to picture.
    while (this.sorok.length > sorok.length) this.sorok.pop().e.remove();
    while (this.sorok.length < sorok.length) this.sorok.push(new Iro(this.szoveg.appendChild(elem('tspan'))));
    sorok.forEach((sor, i) => {
      this.sorok[i].attr('x', (d.x + 6).toFixed(1));
      this.sorok[i].attr('y', (d.y + 12 + i * cSorMagas).toFixed(1));
      this.sorok[i].szoveg(sor);
    });
    return d;
  }
}

// ------------------------------------------------------------ the key

// Each mark as the figures wear it, small.
function jelKep(jel) {
  const kep = (...gyerekek) => elem('svg', { class: `jel ${jel}`, viewBox: '-8 -8 16 16', width: 16, height: 16, 'aria-hidden': 'true' }, ...gyerekek);
  switch (jel) {
    case 'rendeles': return kep(elem('circle', { r: 7 }), szoveg(0, 3.5, '2', '', { 'text-anchor': 'middle' }));
    case 'alkohol': return kep(elem('rect', { class: 'alkohol', x: -3, y: -7, width: 6, height: 14 }),
      elem('rect', { class: 'alkohol-szint jo', x: -2, y: 1, width: 4, height: 5 }),
      elem('rect', { class: 'alkohol-szint kozepes', x: -2, y: -3, width: 4, height: 4 }),
      elem('rect', { class: 'alkohol-szint rossz', x: -2, y: -6, width: 4, height: 3 }));
    case 'halvany': return kep(elem('rect', { class: 'test', x: -5, y: 0, width: 10, height: 8, rx: 3, fill: cVendegSzinek[0] }),
      elem('circle', { class: 'fej', cy: -4, r: 4, fill: cBor }));
    case 'tavozik': return kep(elem('path', { class: 'tavozik latszik', d: 'M0 7V-7M0 -7l-4 5M0 -7l4 5' }));
    case 'hiany': return kep(elem('rect', { class: 'hiany-jel', x: -6, y: -7, width: 12, height: 14, rx: 3 }));
    default: return kep(elem('circle', { class: `hangulat-jel ${jel}`, r: 6 }));
  }
}

// The key under the picture: its title, and each mark with its text; it
// folds under its title, open or not as `nyitva` says.
export function jelmagyarazat({ cim, sorok }, nyitva) {
  const fej = document.createElement('summary');
  fej.textContent = cim;
  const lista = document.createElement('ul');
  for (const { jel, szoveg: s } of sorok) {
    const sor = document.createElement('li');
    sor.append(jelKep(jel), s);
    lista.append(sor);
  }
  const doboz = document.createElement('details');
  doboz.className = 'latkep-jelmagyarazat';
  doboz.open = nyitva;
  doboz.append(fej, lista);
  return doboz;
}
