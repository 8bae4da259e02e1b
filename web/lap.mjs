// The page: the main window's commands, panes and status bar over the game
// module, the info panels, the dialogs, save and load, and the game kept in
// the browser's storage across reloads.

import createVinkor from './vinkor.js';
import { NaploLista } from './naplo.mjs';
import { SetupAblak } from './setup.mjs';
import { Folyamatos } from './folyamatos.mjs';
import { Grafikon } from './grafikon.mjs';
import { Latkep } from './latkep.mjs';

const cTarolo = 'vinkor.jatek';
const cTaroloNev = 'a böngésző tárolója';
const cMentesNev = 'jatek.vinkor';
const cTaroloIdokoz = 1000; // ms from a change to its write into the storage
const $ = (id) => document.getElementById(id);

const M = await createVinkor();
const jatek = new M.Jatek();
const naplo = new NaploLista($('lbEvents'), jatek);
const setup = new SetupAblak($('SetupAblak'), jatek, sipol);
const folyamatos = new Folyamatos(jatek, () => { uzenetekMutat(); kirajzol(); });
const grafikon = new Grafikon($('GrafikonRajz'), jatek);
const latkep = new Latkep($('Latkep'), jatek, folyamatos, () => { panelValtozat = -1; kirajzol(); });
let panelValtozat = -1;
let statuszFelulir = null; // what the page itself shows in panel 0 for a while
let kepkocka = 0;
let taroloIdozito = 0;
const uzenetSor = [];

// The beep of a refused key, for whoever listens (the tests count them).
let hang = null;
function sipol() {
  dispatchEvent(new Event('sipolas'));
  try {
    hang ??= new AudioContext();
    const o = hang.createOscillator();
    const g = hang.createGain();
    g.gain.value = 0.05;
    o.connect(g).connect(hang.destination);
    o.frequency.value = 880;
    o.start();
    o.stop(hang.currentTime + 0.08);
  } catch { /* no sound where the browser offers none */ }
}

// --- drawing, at most once a frame ---------------------------------------

function kirajzol() {
  if (!kepkocka) kepkocka = requestAnimationFrame(rajzol);
}

function rajzol() {
  kepkocka = 0;
  const fut = jatek.fut();
  for (const id of ['BtnStart', 'BtnSetup', 'BtnExit']) $(id).hidden = fut;
  for (const id of ['BtnStep', 'BtnStop']) $(id).hidden = !fut;
  for (const e of document.querySelectorAll('main .felirat')) e.classList.toggle('tiltott', !fut);
  $('Folyamatos').disabled = !fut;
  $('Sebesseg').disabled = !fut;
  $('Folyamatos').setAttribute('aria-pressed', String(folyamatos.fut));
  $('Mentes').disabled = !fut;
  $('Betoltes').disabled = fut;
  const statusz = statuszFelulir ?? (folyamatos.fut ? 'Folyamatos léptetés...' : jatek.statusz());
  if ($('Panel0').textContent !== statusz) $('Panel0').textContent = statusz;
  naplo.frissit();
  const valtozat = jatek.panelValtozat();
  if (valtozat !== panelValtozat) {
    panelValtozat = valtozat;
    panelek();
    infok();
  }
  grafikon.frissit();
  latkep.frissit();
  tarol(false);
}

function ir(id, szoveg) {
  const e = $(id);
  if (e.textContent !== szoveg) e.textContent = szoveg;
}

// List rows are buttons, kept from frame to frame so the focus stays put.
function lista(ul, sorok) {
  while (ul.children.length > sorok.length) ul.lastElementChild.remove();
  while (ul.children.length < sorok.length) {
    const li = document.createElement('li');
    const gomb = document.createElement('button');
    gomb.type = 'button';
    gomb.dataset.index = ul.children.length;
    li.append(gomb);
    ul.append(li);
  }
  sorok.forEach((sor, i) => {
    const gomb = ul.children[i].firstElementChild;
    if (gomb.textContent !== sor) gomb.textContent = sor;
  });
}

function panelek() {
  const p = jatek.panelek();
  for (const k of ['bNev', 'bHolvan', 'bPenz', 'bCsinal', 'bLepes', 'uNev', 'uNyitva'])
    ir(`st${k[0].toUpperCase()}${k.slice(1)}`, p[k]);
  ir('stEllenor', p.ellenor);
  ir('stUvszam', p.uvSzam);
  lista($('lbTennivalok'), p.tennivalok);
  lista($('lbVendegek'), p.vendegek);
  lista($('lbBorok'), p.borok);
  lista($('lbKellekek'), p.kellekek);
}

function info(id, adat, mezok) {
  const panel = $(id);
  panel.hidden = !adat.latszik;
  if (!adat.latszik) return panel;
  for (const m of mezok) ir2(panel, m, adat[m]);
  return panel;
}

function ir2(panel, mezo, szoveg) {
  const e = panel.querySelector(`[data-mezo="${mezo}"]`);
  if (e.textContent !== szoveg) e.textContent = szoveg;
}

function infok() {
  const t = jatek.tennivaloInfo();
  const panel = info('DoitForm', t, ['nev', 'ido', 'vendeg']);
  if (t.latszik) {
    panel.querySelector('[data-mezo="bList"]').hidden = !t.bListLathato;
    const kList = panel.querySelector('[data-mezo="kList"]');
    kList.hidden = !t.kListLathato;
    kList.classList.toggle('tiltott', !t.kListEngedve);
    panel.querySelector('[data-mezo="vendegFelirat"]').classList.toggle('tiltott', !t.vendegEngedve);
    const ul = panel.querySelector('[data-mezo="lista"]');
    if ([...ul.children].map((li) => li.textContent).join('\n') !== t.lista.join('\n'))
      ul.replaceChildren(...t.lista.map((sor) => Object.assign(document.createElement('li'), { textContent: sor })));
  }
  info('ThingForm', jatek.dologInfo(), ['nev', 'egyseg', 'ar', 'menny']);
  info('GuestForm', jatek.vendegInfo(), ['nev', 'holvan', 'aszint', 'penz', 'allapot']);
  info('AuditForm', jatek.ellenorInfo(), ['nev', 'holvan', 'hangulat', 'talalt', 'csinal']);
}

// --- message boxes --------------------------------------------------------

// Every message box stops continuous stepping, as a modal box does on the desktop.
function uzenetekMutat(tovabbi = []) {
  uzenetSor.push(...jatek.uzenetek(), ...tovabbi);
  if (!uzenetSor.length) return;
  folyamatos.leallit();
  if (!$('Uzenet').open) kovetkezoUzenet();
}

function kovetkezoUzenet() {
  if (!uzenetSor.length) return;
  $('UzenetSzoveg').textContent = uzenetSor.shift();
  $('Uzenet').showModal();
}
$('Uzenet').addEventListener('close', () => { kovetkezoUzenet(); kirajzol(); });

// --- the commands ---------------------------------------------------------

// `tett` may return the text of a message box of its own.
function parancs(tett) {
  statuszFelulir = null;
  const uzenet = tett();
  uzenetekMutat(uzenet ? [uzenet] : []);
  rajzol();
}

$('BtnStart').addEventListener('click', () => parancs(() => {
  const hiba = jatek.elindit();
  if (jatek.fut()) {
    rajzol();
    $('BtnStep').focus();
  }
  return hiba;
}));
// While stepping continuously a step command only pauses.
$('BtnStep').addEventListener('click', () => parancs(() => {
  if (folyamatos.fut) folyamatos.leallit();
  else jatek.leptet();
}));
// Afterwards no button holds the focus, so Enter does nothing until a command is picked.
$('BtnStop').addEventListener('click', () => parancs(() => {
  folyamatos.leallit();
  jatek.leallit();
  rajzol();
  $('FoAblak').focus();
}));
$('BtnExit').addEventListener('click', () => {
  localStorage.removeItem(cTarolo);
  jatek.delete();
  document.body.replaceChildren(Object.assign(document.createElement('p'), {
    className: 'ertesites', role: 'status',
    textContent: 'A Vinkor bezárult. Újraindításhoz töltse újra az oldalt.',
  }));
});
$('BtnSetup').addEventListener('click', () => {
  statuszFelulir = 'Beállítások...';
  rajzol();
  setup.megnyit();
});
$('SetupAblak').addEventListener('close', () => {
  setup.lezar();
  statuszFelulir = 'Leállítva...';
  kirajzol();
});

function folyamatosKapcsol() {
  if (folyamatos.fut) folyamatos.leallit();
  else folyamatos.indit();
  rajzol();
}
$('Folyamatos').addEventListener('click', folyamatosKapcsol);
$('Sebesseg').addEventListener('change', (e) => folyamatos.setIdokoz(Number(e.target.value)));

// Enter steps wherever no other control takes it; F8 switches continuous
// stepping (F5 would reload the page).
const cSajatEnter = 'button, input, select, textarea, a[href], summary, [contenteditable]';
addEventListener('keydown', (e) => {
  if (document.querySelector('dialog[open]') || e.altKey || e.ctrlKey || e.metaKey) return;
  if (e.key === 'F8') {
    e.preventDefault();
    if (jatek.fut()) folyamatosKapcsol();
  } else if (e.key === 'Enter' && !e.target.closest?.(cSajatEnter) && jatek.fut()) {
    e.preventDefault();
    $('BtnStep').click();
  }
});

// --- lists and info panels ------------------------------------------------

const cValasztok = { lbTennivalok: 'tennivaloValaszt', lbVendegek: 'vendegValaszt',
  lbBorok: 'borValaszt', lbKellekek: 'kellekValaszt' };
for (const [id, valaszt] of Object.entries(cValasztok)) {
  $(id).addEventListener('click', (e) => {
    const gomb = e.target.closest('button');
    if (!gomb) return;
    jatek[valaszt](Number(gomb.dataset.index));
    panelValtozat = -1;
    kirajzol();
  });
}
const cInfok = { DoitForm: 'tennivalo', ThingForm: 'dolog', GuestForm: 'vendeg', AuditForm: 'ellenor' };
for (const [id, nev] of Object.entries(cInfok)) {
  $(id).querySelector('.bezar').addEventListener('click', () => {
    jatek.infoBezar(nev);
    panelValtozat = -1;
    kirajzol();
  });
}

// --- status bar panel 1: the hint under the pointer -----------------------

const { termek, keszitok } = M.nevjegy();
$('Panel1').textContent = termek;
document.addEventListener('pointerover', (e) => {
  const tipp = e.target.closest?.('[title]')?.title ?? termek;
  ir('Panel1', tipp || termek);
});

// --- chart, help, About ---------------------------------------------------

$('Grafikon').addEventListener('click', () => {
  const panel = $('GrafikonPanel');
  panel.hidden = !panel.hidden;
  $('Grafikon').setAttribute('aria-expanded', String(!panel.hidden));
  if (!panel.hidden) panel.scrollIntoView({ block: 'nearest' });
  kirajzol();
});
$('GrafikonBezar').addEventListener('click', () => $('Grafikon').click());
$('GrafikonPng').addEventListener('click', () => grafikon.vaszon()?.toBlob((b) => letolt(b, 'vinkor-grafikon.png')));
$('GrafikonCsv').addEventListener('click', () => letolt(new Blob([jatek.sorozatCsv()], { type: 'text/csv' }), 'vinkor-grafikon.csv'));
$('artalom1').addEventListener('click', () => $('Sugo').showModal());
$('TermekSor').textContent = termek;
$('Keszitok').textContent = keszitok;
$('Program1').addEventListener('click', () => $('Nevjegy').showModal());
// Any dialog stops continuous stepping: the user answers it first.
for (const d of document.querySelectorAll('dialog'))
  new MutationObserver(() => { if (d.open) { folyamatos.leallit(); kirajzol(); } }).observe(d, { attributes: true, attributeFilter: ['open'] });

// --- save and load --------------------------------------------------------

function letolt(blob, nev) {
  const a = Object.assign(document.createElement('a'), { href: URL.createObjectURL(blob), download: nev });
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}

$('Mentes').addEventListener('click', () => {
  const { szoveg, hiba } = jatek.ment(cMentesNev);
  if (hiba) uzenetekMutat([hiba]);
  else letolt(new Blob([szoveg], { type: 'application/json' }), cMentesNev);
});

async function betolt(fajl) {
  const hiba = jatek.betolt(await fajl.text(), fajl.name);
  panelValtozat = -1;
  uzenetekMutat(hiba ? [hiba] : []);
  kirajzol();
}
$('Betoltes').addEventListener('click', () => $('BetoltesFajl').click());
$('BetoltesFajl').addEventListener('change', (e) => {
  const fajl = e.target.files[0];
  e.target.value = '';
  if (fajl) betolt(fajl);
});
let huzasMelyseg = 0;
addEventListener('dragenter', (e) => {
  if (!e.dataTransfer.types.includes('Files')) return;
  ++huzasMelyseg;
  $('Huzas').hidden = false;
});
addEventListener('dragleave', () => { if (--huzasMelyseg <= 0) { huzasMelyseg = 0; $('Huzas').hidden = true; } });
addEventListener('dragover', (e) => e.preventDefault());
addEventListener('drop', (e) => {
  e.preventDefault();
  huzasMelyseg = 0;
  $('Huzas').hidden = true;
  const fajl = e.dataTransfer.files[0];
  if (fajl) betolt(fajl);
});

// --- the game in the browser's storage ------------------------------------

// A running game is written a second after it changed (a save of a long log
// costs more than a step), and at once when the page is hidden or left; a
// finished game leaves no trace.
function tarol(most) {
  if (!jatek.fut()) {
    clearTimeout(taroloIdozito);
    taroloIdozito = 0;
    localStorage.removeItem(cTarolo);
    return;
  }
  if (!most) {
    taroloIdozito ||= setTimeout(() => tarol(true), cTaroloIdokoz);
    return;
  }
  clearTimeout(taroloIdozito);
  taroloIdozito = 0;
  try {
    localStorage.setItem(cTarolo, jatek.ment(cTaroloNev).szoveg);
  } catch {
    // Over the storage's quota: the game plays on, only a reload loses it.
  }
}
addEventListener('pagehide', () => tarol(true));
document.addEventListener('visibilitychange', () => { if (document.hidden) tarol(true); });

function ertesit(szoveg) {
  $('Ertesites').textContent = szoveg;
  $('Ertesites').hidden = false;
}

const mag = new URLSearchParams(location.search).get('seed');
if (mag !== null && !jatek.magBeallit(mag))
  ertesit(`A seed=${mag} nem használható: 0 és 18446744073709551615 közötti egész számot várok. A húzások véletlenek.`);
const tarolt = localStorage.getItem(cTarolo);
if (tarolt) {
  const hiba = jatek.betolt(tarolt, cTaroloNev);
  if (hiba) {
    localStorage.removeItem(cTarolo);
    ertesit(`A böngészőben tárolt játék nem folytatható. ${hiba}`);
  } else {
    ertesit('A böngészőben tárolt játék folytatódik ott, ahol az oldal elhagyásakor tartott.');
  }
}
rajzol();
window.vinkorLap = { jatek, folyamatos, latkep };
// When the page was ready to step, in ms from the navigation's start.
document.documentElement.dataset.kesz = String(Math.round(performance.now()));
