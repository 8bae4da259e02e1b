// The page: the main window's commands, panes and status bar over the game
// module, the info panels, the dialogs, save and load, the keys, and the game
// kept in the browser's storage across reloads.

import createVinkor from './vinkor.js';
import { NaploLista } from './naplo.mjs';
import { SetupAblak } from './setup.mjs';
import { Folyamatos } from './folyamatos.mjs';
import { Grafikon } from './grafikon.mjs';
import { Tarolo, tulajdonos, cTaroloNev } from './tarolo.mjs';
import { Latkep } from './latkep.mjs';

const cRegiTarolo = 'vinkor.jatek'; // where an earlier page kept the game (localStorage)
const cMentesNev = 'jatek.vinkor';
const cTaroloIdokoz = 1000; // ms from a change to its write into the storage
const cNagyFajl = 4 << 20;  // a file from this size loads in a worker
const $ = (id) => document.getElementById(id);

const M = await createVinkor();
const jatek = new M.Jatek();
// Continuous stepping pauses before the log keeping every line would take a
// quarter of the machine's memory (as the browser tells it), and stays
// within what the module's memory can grow to.
jatek.naploKorlat(Math.min((navigator.deviceMemory ?? 4) * 2 ** 30 / 4, 2 ** 30));
const naplo = new NaploLista($('lbEvents'), jatek);
const setup = new SetupAblak($('SetupAblak'), jatek, sipol);
const folyamatos = new Folyamatos(jatek, () => { uzenetekMutat(); kirajzol(); });
const grafikon = new Grafikon($('GrafikonRajz'), jatek);
const latkep = new Latkep($('Latkep'), jatek, folyamatos, () => { panelValtozat = -1; kirajzol(); });
let panelValtozat = -1;
let statuszFelulir = null; // what the page itself shows in panel 0 for a while
let kepkocka = 0;
let jatekSzam = 0;         // grows with every game started or loaded
let betoltes = true;       // a file, or at first the stored game, is being read
let bezarva = false;       // after "Kilép"
let felsoPanel = 0;        // the stacking order of the panels shown over the page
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
  const fut = jatek.fut();
  for (const id of ['BtnStart', 'BtnSetup', 'BtnExit']) $(id).hidden = fut;
  for (const id of ['BtnStep', 'BtnStop']) $(id).hidden = !fut;
  for (const id of ['BtnStart', 'BtnSetup', 'Betoltes']) $(id).disabled = betoltes;
  for (const e of document.querySelectorAll('main .felirat')) e.classList.toggle('tiltott', !fut);
  $('Folyamatos').disabled = !fut;
  $('Sebesseg').disabled = !fut;
  $('Folyamatos').setAttribute('aria-pressed', String(folyamatos.fut));
  $('Mentes').disabled = !fut;
  if (fut) $('Betoltes').disabled = true;
  const statusz = statuszFelulir ?? jatek.statusz();
  if ($('Panel0').textContent !== statusz) $('Panel0').textContent = statusz;
  naplo.frissit();
  const valtozat = jatek.panelValtozat();
  if (valtozat !== panelValtozat) {
    panelValtozat = valtozat;
    panelek();
    infok();
  }
  grafikon.frissit(folyamatos.fut && folyamatos.idokoz === 0);
  latkep.frissit();
  tarolasKell();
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

// Where the panels stand over the page (a narrow window), the one that
// appears comes on top.
function info(id, adat, mezok) {
  const panel = $(id);
  if (adat.latszik && panel.hidden) elore(panel);
  panel.hidden = !adat.latszik;
  if (!adat.latszik) return panel;
  for (const m of mezok) ir2(panel, m, adat[m]);
  return panel;
}

function elore(panel) {
  panel.style.zIndex = String(++felsoPanel);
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
    ++jatekSzam;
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
// Exit asks first: in a page it leaves nothing but a notice.
$('BtnExit').addEventListener('click', () => $('KilepKerdes').showModal());
$('KilepKerdes').addEventListener('close', () => { if ($('KilepKerdes').returnValue === 'kilep') kilep(); });
function kilep() {
  bezarva = true;
  folyamatos.leallit();
  clearTimeout(taroloIdozito);
  tarolo?.torol().catch(() => {});
  jatek.delete();
  document.body.replaceChildren(Object.assign(document.createElement('p'), {
    className: 'ertesites', role: 'status',
    textContent: 'A Vinkor bezárult. Újraindításhoz töltse újra az oldalt.',
  }));
}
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

// --- pointer and keys -----------------------------------------------------

// The second click of a double click belongs to what the first one hit: a
// button that its first click made appear under the pointer (Kilép where
// Leállít was, Léptet where Elindít was) does not take it.
const cCelpont = 'button, input, select, label, a[href], summary';
let elsoCel = null;
addEventListener('mousedown', (e) => {
  if (e.detail <= 1) elsoCel = e.target.closest?.(cCelpont) ?? e.target;
}, true);
addEventListener('click', (e) => {
  if (e.detail > 1 && (e.target.closest?.(cCelpont) ?? e.target) !== elsoCel) {
    e.preventDefault();
    e.stopImmediatePropagation();
  }
}, true);

// While a game runs, Enter steps outside dialogs and text fields, as the
// desktop's default button "Léptet" does: a control a click left focused
// does not repeat itself. A control reached by the keyboard keeps its own
// Enter, and so does every control while no game runs. F8 switches
// continuous stepping (F5 would reload the page); Escape closes the panel or
// chart that holds the focus.
const cSzovegmezo = 'input:not([type="radio"]):not([type="checkbox"]), textarea, [contenteditable]';
const cSajatEnter = 'button, select, a[href], summary, input';
let egerrel = false;     // the last input was the pointer's
let egerFokusz = null;   // the element that input left focused
addEventListener('pointerdown', () => { egerrel = true; }, true);
addEventListener('keydown', () => { egerrel = false; }, true);
addEventListener('focusin', (e) => { egerFokusz = egerrel ? e.target : null; });
function sajatEnter(cel) {
  if (cel.closest?.(cSzovegmezo)) return true;
  return Boolean(cel.closest?.(cSajatEnter)) && (!jatek.fut() || cel !== egerFokusz);
}
addEventListener('keydown', (e) => {
  if (document.querySelector('dialog[open]') || e.altKey || e.ctrlKey || e.metaKey || bezarva) return;
  if (e.key === 'F8') {
    e.preventDefault();
    if (jatek.fut()) folyamatosKapcsol();
  } else if (e.key === 'Enter' && !sajatEnter(e.target)) {
    e.preventDefault();
    if (jatek.fut()) $('BtnStep').click();
  } else if (e.key === 'Escape') {
    e.target.closest?.('.info, .grafikon')?.querySelector('.bezar')?.click();
  }
});

// --- lists and info panels ------------------------------------------------

const cValasztok = { lbTennivalok: 'tennivaloValaszt', lbVendegek: 'vendegValaszt',
  lbBorok: 'borValaszt', lbKellekek: 'kellekValaszt' };
const cPanelek = { lbTennivalok: 'DoitForm', lbVendegek: 'GuestForm', lbBorok: 'ThingForm', lbKellekek: 'ThingForm' };
for (const [id, valaszt] of Object.entries(cValasztok)) {
  $(id).addEventListener('click', (e) => {
    const gomb = e.target.closest('button');
    if (!gomb) return;
    jatek[valaszt](Number(gomb.dataset.index));
    elore($(cPanelek[id]));
    panelValtozat = -1;
    rajzol();
    if (!$(cPanelek[id]).hidden) $(cPanelek[id]).scrollIntoView({ block: 'nearest' });
  });
}
const cInfok = { DoitForm: 'tennivalo', ThingForm: 'dolog', GuestForm: 'vendeg', AuditForm: 'ellenor' };
for (const [id, nev] of Object.entries(cInfok)) {
  $(id).querySelector('.bezar').addEventListener('click', () => {
    jatek.infoBezar(nev);
    panelValtozat = -1;
    rajzol();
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
  if (!panel.hidden) {
    grafikon.megjelent = () => panel.scrollIntoView({ block: 'nearest' });
    panel.scrollIntoView({ block: 'nearest' });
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

// A large file is read by a worker, and the page says so meanwhile; its game
// comes back without the JSON of its log, which the page's game takes at once.
function workerben(szoveg, nev) {
  return new Promise((kesz) => {
    const munkas = new Worker('betolto.mjs', { type: 'module' });
    munkas.onmessage = (e) => { munkas.terminate(); kesz(e.data); };
    munkas.onerror = () => { munkas.terminate(); kesz(null); };
    munkas.postMessage({ szoveg, nev });
  });
}

async function betolt(fajl) {
  const nagy = fajl.size >= cNagyFajl && !jatek.fut();
  if (nagy) {
    betoltes = true;
    statuszFelulir = 'Betöltés...';
    ertesit('betoltes', `Betöltés folyamatban: ${fajl.name}`)
      .append(Object.assign(document.createElement('progress'), { ariaLabel: 'Betöltés' }));
    rajzol();
  }
  const szoveg = await fajl.text();
  const valasz = nagy ? await workerben(szoveg, fajl.name) : null;
  let hiba;
  if (valasz?.hiba) hiba = valasz.hiba;
  else if (valasz) hiba = jatek.betoltNaploval(valasz.dok, valasz.sorok, fajl.name);
  else hiba = jatek.betolt(szoveg, fajl.name);
  if (!hiba) ++jatekSzam;
  betoltes = false;
  statuszFelulir = null;
  ertesit('betoltes', null);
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
  if (fajl && !betoltes) betolt(fajl);
});

// --- the game in the browser's storage ------------------------------------

// The first tab keeps the running game in IndexedDB: written a second after
// it changed, off the page's thread but for reading the new log lines a
// piece a task, and at once when the page is hidden or left; a finished game
// leaves no trace. A second tab plays on its own and says so.
let tarolo = null;
let taroloIdozito = 0;
let irasSzam = 0;       // the latest write; an older one still reading gives up
let irasFolyik = false;
let taroltValtozat = -2; // the panes' version the store holds; -2: no game
let csonkanTarolva = false; // the notice says the stored copy lacks lines

const valtozatMost = () => (jatek.fut() ? jatek.panelValtozat() : -2);

function tarolasKell() {
  if (!tarolo || taroloIdozito || irasFolyik || valtozatMost() === taroltValtozat) return;
  taroloIdozito = setTimeout(() => tarolj(false), cTaroloIdokoz);
}

async function tarolj(most) {
  clearTimeout(taroloIdozito);
  taroloIdozito = 0;
  const valtozat = valtozatMost();
  if (!tarolo || bezarva || valtozat === taroltValtozat || (irasFolyik && !most)) return;
  const sorszam = ++irasSzam;
  const szam = jatekSzam;
  const ervenyes = () => !bezarva && sorszam === irasSzam && szam === jatekSzam && jatek.fut();
  irasFolyik = true;
  try {
    let kesz = true;
    if (!jatek.fut()) await tarolo.torol(most);
    else if (tarolo.tarolt?.jatek === szam && tarolo.tarolt.csonka) await csonkan(szam);
    else kesz = await tarolo.ir(jatek, szam, ervenyes, most);
    if (kesz && sorszam === irasSzam) taroltValtozat = valtozat;
    if (kesz && csonkanTarolva && !tarolo.tarolt?.csonka) {
      csonkanTarolva = false;
      ertesit('tarolo', null);
    }
  } catch {
    if (!most && ervenyes()) await csonkan(szam);
  } finally {
    if (sorszam === irasSzam) irasFolyik = false;
  }
  kirajzol();
}

// Where the whole game does not fit, the newest lines of its log go with it,
// and the page says what the stored copy lacks.
async function csonkan(szam) {
  try {
    const hianyzik = await tarolo.irCsonka(jatek, szam);
    csonkanTarolva = true;
    ertesit('tarolo', `A böngésző tárolójában nem fér el az egész játék: a tárolt másolatból hiányzik az ` +
      `eseménynapló első ${hianyzik} sora. A teljes játékot a „Mentés...” gombbal mentheti fájlba.`);
  } catch {
    csonkanTarolva = true;
    ertesit('tarolo', 'A játék nem fér el a böngésző tárolójában, így az oldal elhagyása után nem ' +
      'folytatható onnan, ahol tart. A „Mentés...” gombbal fájlba mentheti.');
  }
}

addEventListener('beforeunload', () => tarolj(true));
addEventListener('pagehide', () => tarolj(true));
document.addEventListener('visibilitychange', () => { if (document.hidden) tarolj(true); });

const idopont = (ido) => {
  const d = new Date(ido);
  return d.toDateString() === new Date().toDateString() ? d.toLocaleTimeString('hu-HU') : d.toLocaleString('hu-HU');
};

async function folytat() {
  const tarolt = await tarolo.olvas();
  const regi = tarolt ? null : localStorage.getItem(cRegiTarolo);
  if (!tarolt && !regi) return;
  // A long log takes a while: the page says so before it is busy.
  if (tarolt?.sorok.length >= cNagyFajl) {
    ertesit('tarolo', 'A böngészőben tárolt játék betöltése...');
    await new Promise((kesz) => requestAnimationFrame(() => setTimeout(kesz)));
  }
  const hiba = tarolt ? jatek.betoltNaploval(tarolt.dok, tarolt.sorok, cTaroloNev) : jatek.betolt(regi, cTaroloNev);
  localStorage.removeItem(cRegiTarolo);
  if (hiba) {
    await tarolo.torol();
    ertesit('tarolo', `A böngészőben tárolt játék nem folytatható. ${hiba}`);
    return;
  }
  ++jatekSzam;
  if (!tarolt) {
    ertesit('tarolo', 'A böngészőben tárolt játék folytatódik ott, ahol az oldal elhagyásakor tartott.');
    return;
  }
  tarolo.folytat(jatekSzam, jatek.naploSzam(), tarolt.hianyzik);
  taroltValtozat = jatek.panelValtozat();
  ertesit('tarolo', `A böngészőben tárolt játék folytatódik ott, ahol ${idopont(tarolt.ido)}-kor tartott.` +
    (tarolt.hianyzik ? ` Az eseménynaplójából az első ${tarolt.hianyzik} sor nem fért el a böngésző tárolójában.` : ''));
}

if (await tulajdonos()) {
  try {
    tarolo = await Tarolo.nyit();
    await folytat();
  } catch {
    tarolo = null;
    ertesit('tarolo', 'A böngésző nem engedi tárolni a játékot: az oldal elhagyása után nem folytatható. ' +
      'A „Mentés...” gombbal fájlba mentheti.');
  }
} else {
  ertesit('lap', 'A Vinkor egy másik lapon is nyitva van, és a böngészőben tárolt játékot az a lap őrzi. ' +
    'Itt is játszhat, de ennek a lapnak a játéka nem kerül a tárolóba: az oldal elhagyásával elvész.');
}
betoltes = false;
rajzol();
(jatek.fut() ? $('BtnStep') : $('BtnStart')).focus();
window.vinkorLap = { jatek, folyamatos, grafikon, latkep };
// When the page was ready to step, in ms from the navigation's start.
document.documentElement.dataset.kesz = String(Math.round(performance.now()));
