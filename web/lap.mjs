// The page: the main window's commands, panes and status bar over the game
// module, wired to the info panels, the dialogs, the files, the keys, and the
// game kept in the browser's storage across reloads.

import createVinkor from './vinkor.js';
import { NaploLista } from './naplo.mjs';
import { SetupAblak } from './setup.mjs';
import { Folyamatos } from './folyamatos.mjs';
import { Grafikon } from './grafikon.mjs';
import { Latkep } from './latkep.mjs';
import { Panelek } from './panelek.mjs';
import { Tarolas } from './tarolas.mjs';
import { billentyukFigyel } from './billentyuk.mjs';
import { cNagyFajl, letolt, ment, beolvas, fajlFogad } from './fajlok.mjs';

const $ = (id) => document.getElementById(id);

const M = await createVinkor();
const jatek = new M.Jatek();
// Continuous stepping pauses before the log keeping every line would take a
// quarter of the machine's memory (as the browser tells it), and stays
// within what the module's memory can grow to.
const naploKorlat = Math.min((navigator.deviceMemory ?? 4) * 2 ** 30 / 4, 2 ** 30);
jatek.naploKorlat(naploKorlat);
const naplo = new NaploLista($('lbEvents'), jatek);
const setup = new SetupAblak($('SetupAblak'), jatek, sipol);
const folyamatos = new Folyamatos(jatek, () => { uzenetekMutat(); kirajzol(); });
const grafikon = new Grafikon($('GrafikonRajz'), jatek);
const panelek = new Panelek(jatek, rajzol);
const latkep = new Latkep($('Latkep'), jatek, folyamatos, (fajta) => panelek.celValasztva(fajta));
const tarolas = new Tarolas(jatek, ertesit, kirajzol, naploKorlat);
let statuszFelulir = null; // what the page itself shows in panel 0 for a while
let kepkocka = 0;
let betoltes = true;       // a file, or at first the stored game, is being read
let bezarva = false;       // after "Kilép"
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
  if (!kepkocka && !bezarva) kepkocka = requestAnimationFrame(rajzol);
}

function rajzol() {
  kepkocka = 0;
  if (bezarva) return;
  const p = jatek.parancsok();
  $('BtnStart').hidden = !p.elindit;
  $('BtnSetup').hidden = !p.beallitasok;
  $('BtnExit').hidden = !p.kilep;
  $('BtnStep').hidden = !p.leptet;
  $('BtnStop').hidden = !p.leallit;
  for (const id of ['BtnStart', 'BtnSetup', 'Betoltes']) $(id).disabled = betoltes;
  for (const e of document.querySelectorAll('main .felirat')) e.classList.toggle('tiltott', !p.leptet);
  $('Folyamatos').disabled = !p.folyamatos;
  $('Sebesseg').disabled = !p.folyamatos;
  $('Folyamatos').setAttribute('aria-pressed', String(folyamatos.fut));
  $('Mentes').disabled = !p.ment;
  if (!p.betolt) $('Betoltes').disabled = true;
  const statusz = statuszFelulir ?? jatek.statusz();
  if ($('Panel0').textContent !== statusz) $('Panel0').textContent = statusz;
  naplo.frissit();
  panelek.frissit();
  grafikon.frissit(folyamatos.fut && folyamatos.idokoz === 0);
  latkep.frissit();
  tarolas.frissit();
}

// --- message boxes and notices ---------------------------------------------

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

// The notices above the status bar, one a subject; null takes one away.
function ertesit(tema, szoveg) {
  let p = $('Ertesites').querySelector(`[data-tema="${tema}"]`);
  if (szoveg === null) {
    p?.remove();
  } else {
    p ??= $('Ertesites').appendChild(Object.assign(document.createElement('p'), { className: 'ertesites' }));
    p.dataset.tema = tema;
    p.textContent = szoveg;
  }
  $('Ertesites').hidden = !$('Ertesites').children.length;
  return p;
}

// --- the commands ---------------------------------------------------------

// `tett` may return the text of a message box of its own.
function parancs(tett) {
  statuszFelulir = null;
  const uzenet = tett();
  uzenetekMutat(uzenet ? [uzenet] : []);
  rajzol();
}

// ?seed=S plays seed S's draws from the next Elindít, whatever game was
// resumed or loaded before it.
const mag = new URLSearchParams(location.search).get('seed');
let kertMag = null;
if (mag !== null) {
  if (jatek.magBeallit(mag)) kertMag = mag;
  else ertesit('mag', `A seed=${mag} nem használható: 0 és 18446744073709551615 közötti egész számot várok. A húzások véletlenek.`);
}

$('BtnStart').addEventListener('click', () => parancs(() => {
  if (kertMag !== null) jatek.magBeallit(kertMag);
  const hiba = jatek.elindit();
  if (jatek.fut()) {
    kertMag = null;
    tarolas.ujJatek();
    rajzol();
    $('BtnStep').focus({ preventScroll: true }); // in sight already: the command row it shares with Elindít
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
// Exit asks first: in a page it leaves nothing but a notice.
$('BtnExit').addEventListener('click', () => $('KilepKerdes').showModal());
$('KilepKerdes').addEventListener('close', () => { if ($('KilepKerdes').returnValue === 'kilep') kilep(); });
function kilep() {
  bezarva = true;
  folyamatos.leallit();
  tarolas.bezar();
  jatek.delete();
  document.body.replaceChildren(Object.assign(document.createElement('p'), {
    className: 'ertesites', role: 'status',
    textContent: 'A Vinkor bezárult. Újraindításhoz töltse újra az oldalt.',
  }));
}
$('BtnSetup').addEventListener('click', () => {
  parancs(() => jatek.beallitasokNyit());
  setup.megnyit();
});
$('SetupAblak').addEventListener('close', () => {
  setup.lezar();
  kirajzol();
});

function folyamatosKapcsol() {
  if (folyamatos.fut) folyamatos.leallit();
  else folyamatos.indit();
  rajzol();
}
$('Folyamatos').addEventListener('click', folyamatosKapcsol);
$('Sebesseg').addEventListener('change', (e) => folyamatos.setIdokoz(Number(e.target.value)));

// --- pointer and keys -----------------------------------------------------

billentyukFigyel(jatek, { lepesGomb: $('BtnStep'), folyamatosKapcsol, bezarva: () => bezarva });

// --- status bar panel 1: the hint under the pointer -----------------------

const { termek, keszitok } = M.nevjegy();
$('Panel1').textContent = termek;
document.addEventListener('pointerover', (e) => {
  if (bezarva) return;
  const tipp = (e.target.closest?.('[title]')?.title ?? termek) || termek;
  if ($('Panel1').textContent !== tipp) $('Panel1').textContent = tipp;
});

// --- chart, help, About ---------------------------------------------------

// Opened, the chart takes the focus so that Escape closes it; closed from
// inside, it hands the focus back to its button.
$('Grafikon').addEventListener('click', () => {
  const panel = $('GrafikonPanel');
  const benne = panel.contains(document.activeElement);
  panel.hidden = !panel.hidden;
  $('Grafikon').setAttribute('aria-expanded', String(!panel.hidden));
  if (!panel.hidden) {
    grafikon.megjelent = () => panel.scrollIntoView({ block: 'nearest' });
    panel.scrollIntoView({ block: 'nearest' });
    panel.focus({ preventScroll: true });
  } else if (benne) {
    $('Grafikon').focus();
  }
  kirajzol();
});
$('GrafikonBezar').addEventListener('click', () => $('Grafikon').click());
$('GrafikonPng').addEventListener('click', () => grafikon.kep()?.toBlob((b) => letolt(b, 'vinkor-grafikon.png')));
$('GrafikonCsv').addEventListener('click', () => letolt(new Blob([jatek.sorozatCsv()], { type: 'text/csv' }), 'vinkor-grafikon.csv'));

// The help document is the desktop's: its desktop keys give way to the
// page's (the elements marked data-lap take that text, or go when it is
// empty; the desktop's key paragraph becomes the page's key section), and
// Escape closes it also from inside its frame.
const sugoKeret = $('Sugo').querySelector('iframe');
sugoKeret.addEventListener('load', () => {
  const doc = sugoKeret.contentDocument;
  for (const e of doc.querySelectorAll('[data-lap]')) {
    if (e.dataset.lap) e.textContent = e.dataset.lap;
    else e.remove();
  }
  doc.querySelector('[data-lap-billentyuk]')?.replaceWith(doc.importNode($('LapBillentyuk').content, true));
  doc.addEventListener('keydown', (e) => { if (e.key === 'Escape') $('Sugo').close(); });
  sugoKeret.classList.add('kesz');
});
$('artalom1').addEventListener('click', () => {
  if (!sugoKeret.getAttribute('src')) sugoKeret.src = 'Vinkor.html';
  $('Sugo').showModal();
});
$('TermekSor').textContent = termek;
$('Keszitok').textContent = keszitok;
$('Program1').addEventListener('click', () => $('Nevjegy').showModal());
// Any dialog stops continuous stepping: the user answers it first.
for (const d of document.querySelectorAll('dialog'))
  new MutationObserver(() => { if (d.open) { folyamatos.leallit(); kirajzol(); } }).observe(d, { attributes: true, attributeFilter: ['open'] });

// --- experiments, their code loaded when first opened -----------------------

// A game of an experiment in the main window: its settings and seed, started.
function jatekotNyit(beallitasok, mag) {
  folyamatos.leallit();
  jatek.leallit();
  for (const [nev, ertek] of beallitasok) jatek.beallit(nev, ertek);
  kertMag = mag;
  $('BtnStart').click();
}
$('Kiserlet').addEventListener('click', async () => {
  const { kiserletKapcsol } = await import('./kiserlet.mjs');
  kiserletKapcsol($('Kiserlet'), $('KiserletPanel'), { jatek, nyit: jatekotNyit, sipol });
});

// --- save and load --------------------------------------------------------

$('Mentes').addEventListener('click', () => {
  const hiba = ment(jatek);
  if (hiba) uzenetekMutat([hiba]);
});

// While a large file is read the page says so.
async function betolt(fajl) {
  const nagy = fajl.size >= cNagyFajl && !jatek.fut();
  if (nagy) {
    betoltes = true;
    statuszFelulir = 'Betöltés...';
    ertesit('betoltes', `Betöltés folyamatban: ${fajl.name}`)
      .append(Object.assign(document.createElement('progress'), { ariaLabel: 'Betöltés' }));
    rajzol();
  }
  const hiba = await beolvas(jatek, fajl, nagy);
  if (!hiba) tarolas.ujJatek();
  betoltes = false;
  statuszFelulir = null;
  ertesit('betoltes', null);
  panelek.ujra();
  uzenetekMutat(hiba ? [hiba] : []);
  kirajzol();
}
fajlFogad({ gomb: $('Betoltes'), input: $('BetoltesFajl'), huzas: $('Huzas') }, betolt, () => !betoltes);

// --- the stored game, then the page is ready ------------------------------

await tarolas.nyit();
betoltes = false;
rajzol();
(jatek.fut() ? $('BtnStep') : $('BtnStart')).focus();
window.vinkorLap = { jatek, folyamatos, grafikon, latkep };
// When the page was ready to step, in ms from the navigation's start.
document.documentElement.dataset.kesz = String(Math.round(performance.now()));
