// The experiment's picture as SVG, drawn anew from the summary the core
// worked out: one varied setting gives a box per value and the share ended
// under them, two a grid coloured by the median or the share ended, none one
// box with its games as a strip of dots. Every box, cell and dot carries its
// figures as its accessible name and in `data-tipp` for the tooltip.

const NS = 'http://www.w3.org/2000/svg';
const cSzinek = ['#fde725', '#7ad151', '#22a884', '#2a788e', '#414487', '#440154']; // light to dark

export function szam(x, tized = 1) {
  return x === null || x === undefined || Number.isNaN(x) ? '-' : Number.isInteger(x) ? String(x) : x.toFixed(tized);
}
export const szazalek = (x) => (x === null || x === undefined ? '-' : `${(x * 100).toFixed(1)}%`);

// The figures of a combination in words, as its name and tooltip.
function leiras(cimke, o, kimenet) {
  const vege = `véget ért ${szazalek(o.vegeArany)}, ${o.jatek} játék, ${o.elutasitott} elutasítva`;
  if (o.median === null) return `${cimke}: nincs ${kimenet}, ${vege}`;
  return `${cimke}: ${kimenet} minimum ${szam(o.min)}, alsó kvartilis ${szam(o.q1)}, medián ${szam(o.median)}, `
    + `felső kvartilis ${szam(o.q3)}, maximum ${szam(o.max)}, átlag ${szam(o.atlag)}, `
    + `${o.kilogoJatekok.length} kilógó; ${vege}`;
}

function elem(szulo, nev, jellemzok = {}, szoveg = null) {
  const e = document.createElementNS(NS, nev);
  for (const [k, v] of Object.entries(jellemzok)) e.setAttribute(k, v);
  if (szoveg !== null) e.textContent = szoveg;
  szulo.append(e);
  return e;
}

// About five round ticks over [also, felso].
function jelek(also, felso) {
  if (!(felso > also)) return { also: also - 1, felso: also + 1, jelek: [also] };
  const lepes0 = (felso - also) / 5;
  const nagysag = 10 ** Math.floor(Math.log10(lepes0));
  const lepes = [1, 2, 5, 10].map((m) => m * nagysag).find((l) => l >= lepes0);
  const a = Math.floor(also / lepes) * lepes;
  const f = Math.ceil(felso / lepes) * lepes;
  const t = [];
  for (let x = a; x <= f + lepes / 2; x += lepes) t.push(Number(x.toPrecision(12)));
  return { also: a, felso: f, jelek: t };
}

function szin(t) {
  const x = Math.min(Math.max(t, 0), 1) * (cSzinek.length - 1);
  const i = Math.min(Math.floor(x), cSzinek.length - 2);
  const [a, b] = [cSzinek[i], cSzinek[i + 1]].map((c) => [1, 3, 5].map((j) => parseInt(c.slice(j, j + 2), 16)));
  return `rgb(${a.map((v, j) => Math.round(v + (b[j] - v) * (x - i))).join(',')})`;
}

function fuggolegesTengely(svg, y, skala, bal, cim) {
  for (const t of skala.jelek) {
    elem(svg, 'line', { x1: bal - 4, x2: bal, y1: y(t), y2: y(t), class: 'tengely' });
    elem(svg, 'text', { x: bal - 6, y: y(t) + 4, 'text-anchor': 'end' }, szam(t));
  }
  elem(svg, 'line', { x1: bal, x2: bal, y1: y(skala.felso), y2: y(skala.also), class: 'tengely' });
  elem(svg, 'text', { x: 4, y: 12 }, cim);
}

// A dot an outlier; outliers a few pixels apart share one dot, named by its
// first game and how many more it stands for.
function kilogok(svg, x, y, o, cimke, kimenet) {
  const helyek = new Map();
  o.kilogoErtekek.forEach((ertek, i) => {
    const hely = Math.round(y(ertek) / 3);
    if (helyek.has(hely)) ++helyek.get(hely).tobb;
    else helyek.set(hely, { ertek, jatek: o.kilogoJatekok[i], tobb: 0 });
  });
  for (const { ertek, jatek, tobb } of helyek.values()) {
    const nev = `${cimke}: kilógó ${kimenet} ${szam(ertek)}, ${jatek}. játék${tobb ? ` (és még ${tobb} a közelében)` : ''}`;
    elem(svg, 'circle', { cx: x, cy: y(ertek), r: 5, class: 'kilogo', tabindex: 0, role: 'button',
      'aria-label': `${nev} (megnyitás)`, 'data-tipp': nev, 'data-jatek': jatek, 'data-kulcs': `j${jatek}` });
  }
}

function doboz(svg, x, szeles, y, o, cimke, kimenet, kulcs) {
  const nev = leiras(cimke, o, kimenet);
  const g = elem(svg, 'g', { tabindex: 0, role: 'img', 'aria-label': nev, 'data-tipp': nev, 'data-kulcs': kulcs, class: 'doboz' });
  if (o.median === null) return g;
  elem(g, 'line', { x1: x, x2: x, y1: y(o.alsoBajusz), y2: y(o.q1) });
  elem(g, 'line', { x1: x, x2: x, y1: y(o.q3), y2: y(o.felsoBajusz) });
  for (const v of [o.alsoBajusz, o.felsoBajusz]) elem(g, 'line', { x1: x - szeles / 4, x2: x + szeles / 4, y1: y(v), y2: y(v) });
  elem(g, 'rect', { x: x - szeles / 2, y: y(o.q3), width: szeles, height: Math.max(y(o.q1) - y(o.q3), 1) });
  elem(g, 'line', { x1: x - szeles / 2, x2: x + szeles / 2, y1: y(o.median), y2: y(o.median), class: 'median' });
  elem(g, 'path', { d: `M${x} ${y(o.atlag) - 5}l5 5l-5 5l-5 -5z`, class: 'atlag' });
  return g;
}

function ertekSkala(osszegzesek) {
  const ertekek = osszegzesek.filter((o) => o.median !== null).flatMap((o) => [o.min, o.max]);
  return ertekek.length ? jelek(Math.min(...ertekek), Math.max(...ertekek)) : jelek(0, 1);
}

// One box a value, and under them the share ended by itself.
function dobozok(svg, w, { valtozok: [v], osszegzesek, kimenet, csakVege }) {
  const bal = 64, jobb = w - 12, fent = 24, lent = csakVege ? 24 : 260;
  const skala = ertekSkala(osszegzesek);
  const y = (e) => lent - ((e - skala.also) / (skala.felso - skala.also)) * (lent - fent);
  const sav = (jobb - bal) / osszegzesek.length;
  const xk = (i) => bal + sav * (i + 0.5);
  if (!csakVege) {
    fuggolegesTengely(svg, y, skala, bal, kimenet.cimke);
    osszegzesek.forEach((o, i) => {
      const cimke = `${v.cimke} = ${v.ertekek[i]}`;
      doboz(svg, xk(i), Math.min(sav * 0.6, 60), y, o, cimke, kimenet.cimke, `d${i}`);
      kilogok(svg, xk(i), y, o, cimke, kimenet.cimke);
    });
  }
  // The share ended: a bar a value, 0 to 100%.
  const vf = lent + 40, va = vf + 80;
  elem(svg, 'text', { x: 4, y: vf - 10 }, 'Véget ért (arány)');
  elem(svg, 'line', { x1: bal, x2: jobb, y1: va, y2: va, class: 'tengely' });
  for (const t of [0, 0.5, 1]) elem(svg, 'text', { x: bal - 6, y: va - t * 80 + 4, 'text-anchor': 'end' }, szazalek(t));
  osszegzesek.forEach((o, i) => {
    const cimke = `${v.cimke} = ${v.ertekek[i]}`;
    const nev = `${cimke}: véget ért ${szazalek(o.vegeArany)} (${o.jatek} játék)`;
    const h = (o.vegeArany ?? 0) * 80;
    elem(svg, 'rect', { x: xk(i) - Math.min(sav * 0.3, 30), y: va - h, width: Math.min(sav * 0.6, 60), height: Math.max(h, 1),
      class: 'vege', tabindex: 0, role: 'img', 'aria-label': nev, 'data-tipp': nev, 'data-kulcs': `v${i}` });
    elem(svg, 'text', { x: xk(i), y: va + 16, 'text-anchor': 'middle' }, v.ertekek[i]);
  });
  elem(svg, 'text', { x: (bal + jobb) / 2, y: va + 34, 'text-anchor': 'middle', class: 'cim' }, v.cimke);
  return va + 42;
}

// A cell a combination, the first setting's values down, the second's across.
function racs(svg, w, { valtozok: [v1, v2], osszegzesek, kimenet, csakVege }) {
  const bal = 110, fent = 24, jobb = w - 90;
  const cw = (jobb - bal) / v2.ertekek.length;
  const ch = Math.min(Math.max(cw * 0.6, 28), 48);
  const ertek = (o) => (csakVege ? o.vegeArany : o.median);
  const mind = osszegzesek.map(ertek).filter((e) => e !== null && e !== undefined);
  const [a, f] = csakVege ? [0, 1] : [Math.min(...mind, Infinity), Math.max(...mind, -Infinity)];
  const arany = (e) => (f > a ? (e - a) / (f - a) : 0.5);
  const mit = csakVege ? 'véget ért' : `${kimenet.cimke} mediánja`;
  osszegzesek.forEach((o, k) => {
    const i = Math.floor(k / v2.ertekek.length), j = k % v2.ertekek.length;
    const cimke = `${v1.cimke} = ${v1.ertekek[i]}, ${v2.cimke} = ${v2.ertekek[j]}`;
    const e = ertek(o);
    const nev = leiras(cimke, o, kimenet.cimke);
    const g = elem(svg, 'g', { tabindex: 0, role: 'img', 'aria-label': nev, 'data-tipp': nev, 'data-kulcs': `c${k}`, class: 'cella' });
    elem(g, 'rect', { x: bal + j * cw, y: fent + i * ch, width: cw - 1, height: ch - 1, fill: e === null || e === undefined ? '#ddd' : szin(arany(e)) });
    elem(g, 'text', { x: bal + (j + 0.5) * cw, y: fent + (i + 0.5) * ch + 4, 'text-anchor': 'middle',
      class: arany(e) >= 0.55 ? '' : 'vilagos' }, csakVege ? szazalek(e) : szam(e));
  });
  v1.ertekek.forEach((e, i) => elem(svg, 'text', { x: bal - 6, y: fent + (i + 0.5) * ch + 4, 'text-anchor': 'end' }, e));
  const lent = fent + v1.ertekek.length * ch;
  v2.ertekek.forEach((e, j) => elem(svg, 'text', { x: bal + (j + 0.5) * cw, y: lent + 16, 'text-anchor': 'middle' }, e));
  elem(svg, 'text', { x: 4, y: 14 }, v1.cimke);
  elem(svg, 'text', { x: (bal + jobb) / 2, y: lent + 34, 'text-anchor': 'middle', class: 'cim' }, v2.cimke);
  // The colour scale with its numbers.
  const sx = jobb + 16;
  const skala = elem(svg, 'g', { role: 'img', 'aria-label': `Színskála: ${mit}, ${csakVege ? szazalek(a) : szam(a)} – ${csakVege ? szazalek(f) : szam(f)}` });
  for (let s = 0; s < 20; ++s)
    elem(skala, 'rect', { x: sx, y: fent + (lent - fent) * (1 - (s + 1) / 20), width: 14, height: (lent - fent) / 20 + 0.5, fill: szin(s / 19) });
  for (const [t, e] of [[0, a], [0.5, (a + f) / 2], [1, f]])
    if (Number.isFinite(e)) elem(skala, 'text', { x: sx + 18, y: lent - t * (lent - fent) + 4 }, csakVege ? szazalek(e) : szam(e));
  elem(svg, 'text', { x: w - 4, y: 14, 'text-anchor': 'end' }, mit);
  return lent + 42;
}

// One box, with its games as dots beside it: `pontok` their values by rank,
// all or evenly spaced ones of many.
function egyDoboz(svg, w, { osszegzesek: [o], kimenet, pontok, csakVege }) {
  const bal = 64, fent = 24, lent = 260;
  if (csakVege) return dobozok(svg, w, { valtozok: [{ cimke: 'Minden játék', ertekek: [''] }], osszegzesek: [o], kimenet, csakVege });
  const skala = ertekSkala([o]);
  const y = (e) => lent - ((e - skala.also) / (skala.felso - skala.also)) * (lent - fent);
  fuggolegesTengely(svg, y, skala, bal, kimenet.cimke);
  const x = bal + (w - bal) * 0.3;
  doboz(svg, x, 60, y, o, 'Minden játék', kimenet.cimke, 'd0');
  kilogok(svg, x, y, o, 'Minden játék', kimenet.cimke);
  // The strip: one path, a round dot a game, spread across by its rank; dots
  // closer than two pixels are one, so that many games stay light to draw.
  const sx = bal + (w - bal) * 0.55, sw = (w - bal) * 0.4;
  const racs = new Uint8Array(Math.ceil(sw / 2 + 1) * Math.ceil(lent / 2 + 1));
  const sor = Math.ceil(sw / 2 + 1);
  let d = '';
  for (let i = 0; i < pontok.length; ++i) {
    const cx = Math.round(((i * 0.618034) % 1) * sw / 2), cy = Math.round(y(pontok[i]) / 2);
    if (racs[cy * sor + cx]) continue;
    racs[cy * sor + cx] = 1;
    d += `M${sx + cx * 2} ${cy * 2}h0`;
  }
  elem(svg, 'path', { d, class: 'pontok', role: 'img', 'aria-label': `${o.jatek - o.elutasitott} játék ${kimenet.cimke} értéke pontokként` });
  return lent + 20;
}

// Draws into `svg`, `szelesseg` pixels wide, keeping the focus on the
// element of the same key.
export function rajzol(svg, adat, szelesseg) {
  const fokusz = svg.contains(document.activeElement) ? document.activeElement.dataset?.kulcs : null;
  svg.replaceChildren();
  const w = Math.max(szelesseg, 320);
  const rajzolo = [egyDoboz, dobozok, racs][adat.valtozok.length];
  const h = rajzolo(svg, w, adat);
  svg.setAttribute('viewBox', `0 0 ${w} ${h}`);
  svg.setAttribute('width', w);
  svg.setAttribute('height', h);
  if (fokusz) svg.querySelector(`[data-kulcs="${fokusz}"]`)?.focus();
}
