// The "Kísérlet" panel, loaded when it first opens: a plan set up from the
// settings dialog's values, run on Web Workers (kiserlet-futas.mjs) with its
// progress, pause and cancel, and its answer drawn as rows arrive, at most
// once a frame, from the summary the core works out in a module of its own.

import createVinkorKiserlet from './vinkor-kiserlet.js';
import { Futas } from './kiserlet-futas.mjs';
import { rajzol, szam, szazalek } from './kiserlet-rajz.mjs';
import { mezoSzuro } from './setup.mjs';
import { letolt } from './fajlok.mjs';

const $ = (id) => document.getElementById(id);
const cVege = 'veget_ert'; // the outcome that is the share ended
const cPontok = 4000;      // dots drawn at most beside a single box, as many as a strip can show
const cMaxJatek = 1000000; // games of a run, whose rows the page keeps: some 150 MB

const cHtml = `
<header class="kiserlet-fej">
  <h2 id="KiserletCim">Kísérlet</h2>
  <button type="button" id="KiserletBezar" class="bezar" title="A kísérlet bezárása (Esc)">Bezár</button>
</header>
<div class="kiserlet-test">
<form id="KiserletTerv" class="kiserlet-terv" novalidate>
  <fieldset id="KiserletRogzitett"><legend>Rögzített beállítások</legend></fieldset>
  <fieldset id="KiserletValtozok"><legend>Változó beállítások (legfeljebb kettő)</legend></fieldset>
  <fieldset class="kiserlet-jatekok"><legend>Játékok</legend>
    <label>Játék kombinációnként <input id="KiserletN" inputmode="numeric" value="20" autocomplete="off"></label>
    <label>Első mag <input id="KiserletMag" inputmode="numeric" value="1" autocomplete="off"></label>
    <label>Legfeljebb lépés <input id="KiserletMax" inputmode="numeric" value="1000000" autocomplete="off"></label>
    <label>Ábrázolt eredmény <select id="KiserletKimenet"></select></label>
  </fieldset>
  <p id="KiserletTervHiba" class="hiba" role="status"></p>
  <div class="kiserlet-gombok">
    <button type="submit" id="KiserletIndit" class="zold">Indít</button>
    <button type="button" id="KiserletTervMent" title="A terv letöltése fájlként">Terv mentése...</button>
    <button type="button" id="KiserletTervBetolt" title="Mentett terv betöltése">Terv betöltése...</button>
    <input type="file" id="KiserletTervFajl" accept=".json,application/json" hidden>
  </div>
  <div class="kiserlet-parancs">
    <label for="KiserletParancs">Ugyanez parancssorból:</label>
    <input id="KiserletParancs" readonly>
    <button type="button" id="KiserletMasol" title="A parancssor vágólapra másolása">Másolás</button>
  </div>
</form>
<section class="kiserlet-futas" aria-labelledby="KiserletEredmenyCim">
  <h3 id="KiserletEredmenyCim">Eredmény</h3>
  <div class="kiserlet-haladas">
    <progress id="KiserletHaladas" value="0" max="1" aria-labelledby="KiserletHaladasSor"></progress>
    <output id="KiserletHaladasSor">Még nem futott.</output>
  </div>
  <div class="kiserlet-gombok">
    <button type="button" id="KiserletSzunet" disabled>Szünet</button>
    <button type="button" id="KiserletFolytat" disabled>Folytatás</button>
    <button type="button" id="KiserletMegszakit" class="piros" disabled>Megszakít</button>
  </div>
  <p id="KiserletUzenet" class="hiba" role="status"></p>
  <div class="kiserlet-eredmeny">
    <div class="kiserlet-rajz"><svg id="KiserletRajz" role="group" aria-label="A kísérlet ábrája"></svg></div>
    <div id="KiserletTipp" class="kiserlet-tipp" role="tooltip" hidden></div>
    <div class="kiserlet-tabla" tabindex="0" role="region" aria-label="Összegzés">
      <table id="KiserletTabla"></table>
      <p>A vinkor-sim összegzése:</p>
      <pre id="KiserletOsszegzes"></pre>
    </div>
  </div>
  <div class="kiserlet-gombok">
    <span>Kiválasztott játék: <output id="KiserletValasztott">nincs</output></span>
    <button type="button" id="KiserletMegnyit" disabled title="A kiválasztott játék indítása a főablakban">Megnyitás</button>
    <button type="button" id="KiserletCsv" disabled>Mentés CSV-ként...</button>
    <button type="button" id="KiserletPng" disabled>Mentés képként...</button>
  </div>
</section>
</div>
<dialog id="KiserletKerdes" aria-labelledby="KiserletKerdesCim" aria-describedby="KiserletKerdesSzoveg">
  <form method="dialog">
    <h2 id="KiserletKerdesCim">Játék megnyitása</h2>
    <p id="KiserletKerdesSzoveg"></p>
    <div class="kerdes-gombok">
      <button type="submit" value="nyit">Megnyitás</button>
      <button type="submit" value="" autofocus>Mégse</button>
    </div>
  </form>
</dialog>`;

// A setting's Hungarian label: its group in the settings dialog and its own.
function cimke(nev) {
  const mezo = $(nev);
  const legend = mezo.closest('fieldset').querySelector('legend').textContent.replace(/:\s*$/, '');
  const sajat = mezo.closest('label').firstChild.textContent.replace(/\s*:\s*$/, '').trim();
  return `${legend}: ${sajat}`;
}

export class KiserletPanel {
  // `M` the panel's module, which works out the plan and the summary;
  // `jatek` the page's game, its settings the starting point; `nyit(beallitasok,
  // mag)` starts a game in the main window; `sipol` a refused key's beep.
  constructor(panel, M, { jatek, nyit, sipol }) {
    this.panel = panel;
    this.M = M;
    this.jatek = jatek;
    this.nyit = nyit;
    this.mezok = jatek.beallitasok();
    this.kimenetek = M.kiserletKimenetek();
    this.futas = null;
    this.kepkocka = 0;
    this.rajzIdo = 0; // when the picture may be drawn again
    panel.innerHTML = cHtml;
    this.mezoket(sipol);
    this.valtozokat();
    $('KiserletKimenet').replaceChildren(...this.kimenetek.map(([n, c]) => new Option(c, n)));
    $('KiserletKimenet').value = 'vinkor_penz';
    this.gombokat();
  }

  // --- the plan -------------------------------------------------------------

  mezoket(sipol) {
    for (const { nev, fajta } of this.mezok) {
      const label = document.createElement('label');
      label.append(cimke(nev), ' ');
      const mezo = fajta === 'Hangulat'
        ? Object.assign(document.createElement('select'), { id: `Kiserlet_${nev}` })
        : Object.assign(document.createElement('input'), { id: `Kiserlet_${nev}`, autocomplete: 'off' });
      if (fajta === 'Hangulat') mezo.append(...this.jatek.hangulatok().map((h) => new Option(h, h)));
      else mezoSzuro(mezo, nev, this.jatek, sipol);
      if (fajta === 'Penz' || fajta === 'Jegy') mezo.inputMode = 'numeric';
      mezo.dataset.nev = nev;
      label.append(mezo);
      $('KiserletRogzitett').append(label);
    }
    this.beallitasokBe();
  }

  // The settings dialog's current values; its log mode, which plays the
  // same games, goes with the plan unseen.
  beallitasokBe() {
    for (const { nev } of this.mezok) this.mezoIr(nev, this.jatek.beallitas(nev));
    this.naploMod = ['rbSzaz', 'rbOsszes'].filter((rb) => this.jatek.beallitas(rb) === '1').map((rb) => [rb, '1']);
  }

  mezoIr(nev, ertek) {
    const mezo = $(`Kiserlet_${nev}`);
    if (mezo.tagName === 'SELECT' && ![...mezo.options].some((o) => o.value === ertek)) mezo.append(new Option(ertek, ertek));
    mezo.value = ertek;
  }

  valtozokat() {
    for (const i of [0, 1]) {
      const div = Object.assign(document.createElement('div'), { className: 'kiserlet-valtozo' });
      div.dataset.i = i;
      div.innerHTML = `
        <label>${i + 1}. beállítás <select data-mezo="nev"><option value="">(nincs)</option></select></label>
        <label>Megadás <select data-mezo="mod"><option value="lista">Felsorolás</option><option value="tartomany">Tól, ig, lépésköz</option></select></label>
        <label class="lista">Értékek vesszővel <input data-mezo="lista" autocomplete="off"></label>
        <label class="tartomany">Tól <input data-mezo="tol" inputmode="numeric" autocomplete="off"></label>
        <label class="tartomany">Ig <input data-mezo="ig" inputmode="numeric" autocomplete="off"></label>
        <label class="tartomany">Lépésköz <input data-mezo="lepes" inputmode="numeric" autocomplete="off" value="1"></label>`;
      div.querySelector('[data-mezo="nev"]').append(...this.mezok.map(({ nev }) => new Option(cimke(nev), nev)));
      div.addEventListener('change', () => this.valtozoMutat(div));
      $('KiserletValtozok').append(div);
      this.valtozoMutat(div);
    }
  }

  resz(div, mezo) { return div.querySelector(`[data-mezo="${mezo}"]`).value; }

  // From/to/step only for a number; the second only once the first is picked.
  valtozoMutat(div) {
    const nev = this.resz(div, 'nev');
    const szam = ['Penz', 'Jegy'].includes(this.mezok.find((m) => m.nev === nev)?.fajta);
    const mod = div.querySelector('[data-mezo="mod"]');
    if (!szam) mod.value = 'lista';
    mod.disabled = !szam || !nev;
    for (const l of div.querySelectorAll('.lista')) l.hidden = !nev || mod.value !== 'lista';
    for (const l of div.querySelectorAll('.tartomany')) l.hidden = !nev || mod.value === 'lista';
    const masodik = $('KiserletValtozok').querySelector('[data-i="1"]');
    if (masodik && div !== masodik) masodik.hidden = !nev;
  }

  // The plan as the module takes it; a reason instead for bad values.
  terv() {
    const valtozok = [];
    for (const div of $('KiserletValtozok').querySelectorAll('.kiserlet-valtozo:not([hidden])')) {
      const nev = this.resz(div, 'nev');
      if (!nev) continue;
      const t = this.resz(div, 'mod') === 'lista'
        ? { ertekek: this.resz(div, 'lista').split(',') }
        : this.M.kiserletTartomany(this.resz(div, 'tol').trim(), this.resz(div, 'ig').trim(), this.resz(div, 'lepes').trim());
      if (t.hiba) return t;
      valtozok.push({ nev, ertekek: t.ertekek });
    }
    const beallitasok = this.mezok.filter(({ nev }) => !valtozok.some((v) => v.nev === nev))
      .map(({ nev, alap }) => [nev, this.jatek.kilepesUtan(nev, $(`Kiserlet_${nev}`).value), alap])
      .filter(([, ertek, alap]) => ertek !== alap).map(([nev, ertek]) => [nev, ertek]).concat(this.naploMod);
    return { beallitasok, valtozok, jatekSzam: $('KiserletN').value.trim(), elsoMag: $('KiserletMag').value.trim(),
      maxLepes: $('KiserletMax').value.trim(), kimenet: $('KiserletKimenet').value };
  }

  // The plan made in the module (the caller deletes it), or none for bad
  // fields; `futhat` unless the page would not hold its rows, though the
  // runner could play it and the file keep it. The reason shows under it.
  modulTerv() {
    const t = this.terv();
    const terv = t.hiba ? null : new this.M.KiserletTerv(t);
    const hiba = t.hiba ?? terv.hiba();
    if (hiba) terv?.delete();
    const sok = !hiba && terv.jatekSzam() > cMaxJatek;
    $('KiserletTervHiba').textContent = hiba || (sok ? `A böngészőben legfeljebb ${cMaxJatek.toLocaleString('hu-HU')} `
      + 'játék fut (minden sora a lap memóriájában marad); ennél többet a lenti parancssor játszik le.' : '');
    $('KiserletParancs').value = hiba ? '' : terv.parancssor();
    $('KiserletTervMent').disabled = Boolean(hiba);
    return { t, terv: hiba ? null : terv, futhat: !hiba && !sok };
  }

  parancsFrissit() {
    this.modulTerv().terv?.delete();
  }

  // A plan file's plan in the fields, or its reason.
  async tervBetolt(fajl) {
    const { terv, hiba } = this.M.kiserletTervFajlbol(await fajl.text());
    if (hiba) {
      $('KiserletTervHiba').textContent = hiba;
      return;
    }
    const mezok = new Set(this.mezok.map(({ nev }) => nev));
    for (const { nev, alap } of this.mezok) this.mezoIr(nev, alap);
    for (const [nev, ertek] of terv.beallitasok) if (mezok.has(nev)) this.mezoIr(nev, ertek);
    this.naploMod = terv.beallitasok.filter(([nev]) => !mezok.has(nev));
    for (const div of $('KiserletValtozok').querySelectorAll('.kiserlet-valtozo')) {
      const v = terv.valtozok[Number(div.dataset.i)];
      div.querySelector('[data-mezo="nev"]').value = v?.nev ?? '';
      div.querySelector('[data-mezo="mod"]').value = 'lista';
      div.querySelector('[data-mezo="lista"]').value = v?.ertekek.join(',') ?? '';
      this.valtozoMutat(div);
    }
    $('KiserletN').value = terv.jatekSzam;
    $('KiserletMag').value = terv.elsoMag;
    $('KiserletMax').value = terv.maxLepes;
    $('KiserletKimenet').value = terv.kimenet;
    this.parancsFrissit();
  }

  tervMent() {
    const { terv } = this.modulTerv();
    if (!terv) return;
    letolt(new Blob([terv.szoveg()], { type: 'application/json' }), 'kiserlet.json');
    terv.delete();
  }

  // --- the run --------------------------------------------------------------

  indit() {
    const { t, terv, futhat } = this.modulTerv();
    if (!futhat) {
      terv?.delete();
      return;
    }
    this.futas?.megszakit();
    this.eredmeny?.eloszlas.delete();
    this.eredmeny?.terv.delete();
    this.eredmeny = { t, terv, fejlec: terv.csvFejlec(), kombinaciok: terv.kombinaciok(), adagok: [],
      eloszlas: new this.M.KiserletEloszlas(terv, $('KiserletKimenet').value) };
    this.valaszt(null);
    this.futas = new Futas(t, terv.jatekSzam(), {
      ujAdag: (tol, sorok, adat) => this.ujAdag(tol, sorok, adat),
      vege: () => this.kirajzol(),
      hiba: () => {
        $('KiserletUzenet').textContent = 'Egy munkás nem tudott játszani (elfogyott a memória, vagy nem töltődött be a modul): a futás megszakadt.';
        this.kirajzol();
      },
    });
    $('KiserletUzenet').textContent = '';
    this.rajzIdo = 0;
    this.frissit();
  }

  ujAdag(tol, sorok, adat) {
    this.eredmeny.adagok.push({ tol, sorok, adat });
    this.eredmeny.eloszlas.hozzaad(tol, adat);
    this.kirajzol();
  }

  // Another outcome: its summary worked out from the games back so far.
  kimenetValt() {
    const e = this.eredmeny;
    if (!e) return;
    e.eloszlas.delete();
    e.eloszlas = new this.M.KiserletEloszlas(e.terv, $('KiserletKimenet').value);
    for (const { tol, adat } of e.adagok) e.eloszlas.hozzaad(tol, adat);
    this.rajzIdo = 0;
    this.kirajzol();
  }

  kirajzol() {
    if (!this.kepkocka) this.kepkocka = requestAnimationFrame(() => { this.kepkocka = 0; this.frissit(); });
  }

  // The progress every frame; the picture as often as it keeps within a
  // fifth of the time, so that many games in view leave the page its frames.
  frissit() {
    const f = this.futas;
    for (const [id, tiltva] of [['KiserletSzunet', !f?.fut], ['KiserletFolytat', !f?.szunet || f.megszakitva],
      ['KiserletMegszakit', !f || f.megszakitva || f.kesz >= f.db], ['KiserletCsv', !f?.kesz], ['KiserletPng', !f?.kesz]])
      $(id).disabled = tiltva;
    if (!f) return;
    $('KiserletHaladas').max = Math.max(f.db, 1);
    $('KiserletHaladas').value = f.kesz;
    const allapot = f.megszakitva ? ' – megszakítva, részleges' : f.szunet ? ' – szünetel' : f.kesz >= f.db ? ' – kész' : '';
    $('KiserletHaladasSor').textContent = this.M.kiserletHaladas(f.kesz, f.db, f.eltelt() / 1000) + allapot;
    const most = performance.now();
    if (f.fut && most < this.rajzIdo) {
      this.kirajzol();
      return;
    }
    this.abra(!f.fut);
    this.rajzIdo = most + 4 * (performance.now() - most);
  }

  // The picture and the table of the chosen outcome; the runner's summary,
  // which sorts every game's steps, only `vegul`, once the run stands.
  abra(vegul) {
    const e = this.eredmeny;
    const kimenet = $('KiserletKimenet').value;
    const osszegzesek = e.kombinaciok.map((_, k) => e.eloszlas.doboz(k));
    // Each varied setting's values as kept, in their order.
    const valtozok = e.t.valtozok.map((v, i) => ({ nev: v.nev, cimke: cimke(v.nev),
      ertekek: [...new Set(e.kombinaciok.map((k) => k[i]))] }));
    const adat = { valtozok, osszegzesek, csakVege: kimenet === cVege,
      kimenet: { nev: kimenet, cimke: this.kimenetek.find(([n]) => n === kimenet)[1] },
      pontok: valtozok.length ? [] : e.eloszlas.pontok(0, cPontok) };
    rajzol($('KiserletRajz'), adat, this.szelesseg);
    this.tabla(adat);
    const osszegzes = vegul ? e.eloszlas.tabla() : '';
    if ($('KiserletOsszegzes').textContent !== osszegzes) $('KiserletOsszegzes').textContent = osszegzes;
    $('KiserletOsszegzes').previousElementSibling.hidden = !vegul;
  }

  // A column a combination, so that a few fit beside the picture.
  tabla({ osszegzesek, kimenet }) {
    const v = (x) => String(x).replace(/[&<]/g, (c) => (c === '&' ? '&amp;' : '&lt;'));
    const sorok = [['játék', (o) => o.jatek], ['elutasítva', (o) => o.elutasitott], ['véget ért', (o) => szazalek(o.vegeArany)],
      ['minimum', (o) => szam(o.min)], ['alsó kvartilis', (o) => szam(o.q1)], ['medián', (o) => szam(o.median)],
      ['felső kvartilis', (o) => szam(o.q3)], ['maximum', (o) => szam(o.max)], ['átlag', (o) => szam(o.atlag)],
      ['kilógó', (o) => o.kilogoJatekok.length]];
    const fej = this.eredmeny.kombinaciok.map((k) => `<th scope="col">${v(k.join(', ') || 'mind')}</th>`).join('');
    const html = `<caption>${v(kimenet.cimke)}</caption><thead><tr><td></td>${fej}</tr></thead><tbody>${sorok.map(([nev, f]) =>
      `<tr><th scope="row">${nev}</th>${osszegzesek.map((o) => `<td>${v(f(o))}</td>`).join('')}</tr>`).join('')}</tbody>`;
    if ($('KiserletTabla').innerHTML !== html) $('KiserletTabla').innerHTML = html;
  }

  // --- games, files, controls -------------------------------------------------

  // Game `jatek` of the run: its settings and its seed.
  jatekAdatai(jatek) {
    const { t } = this.eredmeny;
    const n = BigInt(t.jatekSzam);
    const k = Number(BigInt(jatek) / n);
    const beallitasok = [...this.mezok.map(({ nev, alap }) => [nev, alap]), ...t.beallitasok,
      ...t.valtozok.map((v, i) => [v.nev, this.eredmeny.kombinaciok[k][i]])];
    return { beallitasok, mag: String(BigInt(t.elsoMag) + BigInt(jatek) % n) };
  }

  valaszt(jatek) {
    this.valasztott = jatek;
    $('KiserletMegnyit').disabled = jatek === null;
    $('KiserletValasztott').textContent = jatek === null ? 'nincs' : `${jatek}. (mag ${this.jatekAdatai(jatek).mag})`;
  }

  // Asks first while a game runs in the main window.
  async megnyit(jatek) {
    const { beallitasok, mag } = this.jatekAdatai(jatek);
    if (this.jatek.fut()) {
      const kerdes = $('KiserletKerdes');
      $('KiserletKerdesSzoveg').textContent = `Egy játék fut. Leállítja, és elindítja a kísérlet ${jatek}. játékát (mag ${mag})?`;
      kerdes.returnValue = '';
      kerdes.showModal();
      await new Promise((kesz) => kerdes.addEventListener('close', kesz, { once: true }));
      if (kerdes.returnValue !== 'nyit') return;
    }
    this.bezar();
    this.nyit(beallitasok, mag);
  }

  csv() {
    const adagok = [...this.eredmeny.adagok].sort((a, b) => a.tol - b.tol);
    const nev = this.futas.kesz < this.futas.db ? 'kiserlet-reszleges.csv' : 'kiserlet.csv';
    letolt(new Blob([this.eredmeny.fejlec, ...adagok.flatMap((a) => a.sorok)], { type: 'text/csv' }), nev);
  }

  // The SVG with its styles drawn onto a canvas.
  png() {
    const svg = $('KiserletRajz').cloneNode(true);
    svg.setAttribute('xmlns', 'http://www.w3.org/2000/svg');
    const stilus = document.createElementNS('http://www.w3.org/2000/svg', 'style');
    stilus.textContent = [...document.styleSheets].filter((s) => s.href?.endsWith('kiserlet.css'))
      .flatMap((s) => [...s.cssRules].map((r) => r.cssText)).join('\n');
    svg.prepend(stilus);
    const kep = new Image();
    kep.onload = () => {
      const v = Object.assign(document.createElement('canvas'), { width: kep.width * 2, height: kep.height * 2 });
      const ctx = v.getContext('2d');
      ctx.fillStyle = '#fff';
      ctx.fillRect(0, 0, v.width, v.height);
      ctx.drawImage(kep, 0, 0, v.width, v.height);
      v.toBlob((b) => letolt(b, 'kiserlet.png'));
    };
    kep.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(new XMLSerializer().serializeToString(svg))}`;
  }

  tippMutat(cel) {
    const tipp = $('KiserletTipp');
    if (!cel?.dataset.tipp) { tipp.hidden = true; return; }
    tipp.textContent = cel.dataset.tipp;
    tipp.hidden = false;
    const r = cel.getBoundingClientRect(), p = tipp.offsetParent.getBoundingClientRect();
    tipp.style.left = `${Math.min(r.left - p.left, p.width - tipp.offsetWidth)}px`;
    tipp.style.top = `${r.bottom - p.top + 4}px`;
  }

  gombokat() {
    $('KiserletTerv').addEventListener('submit', (e) => { e.preventDefault(); this.indit(); });
    $('KiserletTerv').addEventListener('change', () => this.parancsFrissit());
    $('KiserletTerv').addEventListener('focusout', () => this.parancsFrissit());
    $('KiserletKimenet').addEventListener('change', () => this.kimenetValt());
    $('KiserletSzunet').addEventListener('click', () => { this.futas.szunetel(); this.kirajzol(); });
    $('KiserletFolytat').addEventListener('click', () => { this.futas.folytat(); this.kirajzol(); });
    $('KiserletMegszakit').addEventListener('click', () => { this.futas.megszakit(); this.kirajzol(); });
    $('KiserletMasol').addEventListener('click', () => navigator.clipboard?.writeText($('KiserletParancs').value));
    $('KiserletCsv').addEventListener('click', () => this.csv());
    $('KiserletPng').addEventListener('click', () => this.png());
    $('KiserletMegnyit').addEventListener('click', () => this.megnyit(this.valasztott));
    $('KiserletBezar').addEventListener('click', () => this.bezar());
    // Enter here is the panel's own, as in a dialog: it does not step the main window's game.
    this.panel.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') e.stopPropagation();
      if (e.key === 'Escape' && !$('KiserletKerdes').open) { e.stopPropagation(); this.bezar(); }
    });
    $('KiserletTervMent').addEventListener('click', () => this.tervMent());
    $('KiserletTervBetolt').addEventListener('click', () => $('KiserletTervFajl').click());
    $('KiserletTervFajl').addEventListener('change', (e) => {
      const fajl = e.target.files[0];
      e.target.value = '';
      if (fajl) this.tervBetolt(fajl);
    });
    const rajz = $('KiserletRajz');
    rajz.addEventListener('pointerover', (e) => this.tippMutat(e.target.closest('[data-tipp]')));
    rajz.addEventListener('pointerleave', () => this.tippMutat(null));
    rajz.addEventListener('focusin', (e) => {
      this.tippMutat(e.target.closest('[data-tipp]'));
      if (e.target.dataset.jatek) this.valaszt(Number(e.target.dataset.jatek));
    });
    rajz.addEventListener('focusout', () => this.tippMutat(null));
    rajz.addEventListener('click', (e) => { if (e.target.dataset.jatek) this.megnyit(Number(e.target.dataset.jatek)); });
    rajz.addEventListener('keydown', (e) => {
      if ((e.key === 'Enter' || e.key === ' ') && e.target.dataset.jatek) { e.preventDefault(); this.megnyit(Number(e.target.dataset.jatek)); }
    });
    // The picture's width, followed without reading the layout every frame.
    this.szelesseg = 0;
    new ResizeObserver(([e]) => {
      this.szelesseg = e.contentRect.width;
      if (this.futas) this.kirajzol();
    }).observe(rajz.parentElement);
  }

  // Opens again with the settings dialog's values while no run is set up.
  megjelenik() {
    if (!this.futas) this.beallitasokBe();
    this.parancsFrissit();
    this.panel.hidden = false;
    this.gomb.setAttribute('aria-expanded', 'true');
    this.panel.focus();
  }

  bezar() {
    this.panel.hidden = true;
    this.gomb.setAttribute('aria-expanded', 'false');
    this.gomb.focus();
  }
}

let keszul = null;

// The "Kísérlet..." button: opens the panel, made with its styles at its
// first opening, or closes it.
export async function kiserletKapcsol(gomb, elem, opciok) {
  keszul ??= (async () => {
    const stilus = Object.assign(document.createElement('link'), { rel: 'stylesheet', href: 'kiserlet.css' });
    document.head.append(stilus);
    const [M] = await Promise.all([createVinkorKiserlet(), new Promise((kesz) => { stilus.onload = kesz; stilus.onerror = kesz; })]);
    const p = new KiserletPanel(elem, M, opciok);
    p.gomb = gomb;
    if (window.vinkorLap) window.vinkorLap.kiserlet = p; // for the benchmark
    return p;
  })();
  const panel = await keszul;
  if (elem.hidden) panel.megjelenik();
  else panel.bezar();
}
