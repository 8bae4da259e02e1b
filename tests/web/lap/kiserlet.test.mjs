// The experiment panel: a plan runs on as many workers as the browser
// reports and saves the runner's CSV byte for byte, also after a pause and,
// for the rows it has, after "Megszakít"; the picture's boxes, cells and
// outliers name their figures; an outlier opens its game in the main
// window; on a phone the panel fits and axe-core finds nothing.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtemp, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { kornyezet, simPalya, sim, serulesek } from './kozos.mjs';

const cWcag22 = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

// Two workers whatever the machine, counted as they start.
async function ketMunkas(lap) {
  await lap.addInitScript(() => {
    Object.defineProperty(navigator, 'hardwareConcurrency', { get: () => 2 });
    const Eredeti = window.Worker;
    window.kiserletMunkasok = 0;
    window.Worker = class extends Eredeti {
      constructor(url, opciok) {
        super(url, opciok);
        if (String(url).includes('kiserlet')) ++window.kiserletMunkasok;
      }
    };
  });
}

// Sets up a plan in the panel: `valtozok` as [name, list] pairs.
async function terv(lap, { valtozok = [], mezok = {}, n, mag = '1', max, kimenet = 'vinkor_penz' }) {
  if (await lap.isHidden('#KiserletPanel')) await lap.click('#Kiserlet');
  await lap.waitForSelector('#KiserletTerv');
  for (const [nev, ertek] of Object.entries(mezok)) await lap.fill(`#Kiserlet_${nev}`, ertek);
  for (const [i, [nev, lista]] of valtozok.entries()) {
    await lap.selectOption(`.kiserlet-valtozo[data-i="${i}"] [data-mezo="nev"]`, nev);
    await lap.fill(`.kiserlet-valtozo[data-i="${i}"] [data-mezo="lista"]`, lista);
  }
  await lap.fill('#KiserletN', n);
  await lap.fill('#KiserletMag', mag);
  await lap.fill('#KiserletMax', max);
  await lap.selectOption('#KiserletKimenet', kimenet);
}

const kesz = (lap) => lap.waitForFunction(() => / – kész$/.test(document.getElementById('KiserletHaladasSor').textContent));
const keszJatek = (lap) => lap.evaluate(() => Number(document.getElementById('KiserletHaladas').value));

// The shown command line's words, as a POSIX shell splits them.
const szavak = (sor) => [...sor.matchAll(/'((?:[^']|'\\'')*)'|(\S+)/g)].map((m) => (m[1] ?? m[2]).replaceAll("'\\''", "'"));

// The CSV vinkor-sim writes for the panel's command line.
async function simCsv(lap) {
  const parancs = szavak(await lap.inputValue('#KiserletParancs'));
  assert.equal(parancs[0], 'vinkor-sim');
  return execFileSync(simPalya, parancs.slice(1), { encoding: 'utf8', maxBuffer: 1 << 28, stdio: ['ignore', 'pipe', 'ignore'] });
}

async function letoltott(lap, gomb) {
  const [letoltes] = await Promise.all([lap.waitForEvent('download'), lap.click(gomb)]);
  const tartalom = Buffer.concat(await (await letoltes.createReadStream()).toArray()).toString('utf8');
  return { nev: letoltes.suggestedFilename(), tartalom };
}

test('a plan on two workers, paused and resumed, saves the runner\'s CSV; a cancelled run keeps whole rows of it', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await ketMunkas(lap);
  await k.megnyit(lap);
  await terv(lap, { valtozok: [['ebVSzam', '4,6'], ['cbEHangulat', 'Jókedvű,Rosszkedvű']], mezok: { ebVPenz: '30000' },
    n: '20', mag: '5', max: '20000' });
  await lap.click('#KiserletIndit');
  await lap.waitForFunction(() => Number(document.getElementById('KiserletHaladas').value) > 0);
  await lap.click('#KiserletSzunet');
  await lap.waitForSelector('#KiserletFolytat:not([disabled])');
  await lap.click('#KiserletFolytat');
  await kesz(lap);
  assert.equal(await lap.evaluate(() => window.kiserletMunkasok), 2);
  const { nev, tartalom } = await letoltott(lap, '#KiserletCsv');
  assert.equal(nev, 'kiserlet.csv');
  assert.equal(tartalom, await simCsv(lap));

  await terv(lap, { n: '60', max: '30000' });
  const teljes = (await simCsv(lap)).split('\n');
  await lap.click('#KiserletIndit');
  await lap.waitForFunction(() => Number(document.getElementById('KiserletHaladas').value) >= 4);
  await lap.click('#KiserletMegszakit');
  await lap.waitForFunction(() => /részleges$/.test(document.getElementById('KiserletHaladasSor').textContent));
  const reszleges = await letoltott(lap, '#KiserletCsv');
  assert.equal(reszleges.nev, 'kiserlet-reszleges.csv');
  const sorok = reszleges.tartalom.split('\n');
  assert.equal(sorok.pop(), '');
  assert.equal(sorok[0], teljes[0]);
  assert.equal(sorok.length - 1, await keszJatek(lap));
  assert.ok(sorok.length - 1 < teljes.length - 2, 'a megszakított futás nem játszott le mindent');
  const indexek = sorok.slice(1).map((s) => Number(s.split(',')[0]));
  assert.deepEqual(sorok.slice(1), indexek.map((i) => teljes[i + 1]));
  assert.deepEqual(indexek, [...indexek].sort((a, b) => a - b));
  k.nincsHiba();
});

test('a plan saved to its file runs in vinkor-sim --plan to the page\'s CSV and loads back whole; a file that is no plan is refused', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap);
  await terv(lap, { valtozok: [['ebVSzam', '4,6'], ['cbEHangulat', 'Jókedvű,Rosszkedvű']], mezok: { ebBNev: "O'Brien Zelmár" },
    n: '7', mag: '3', max: '500', kimenet: 'lepes' });
  const parancs = await lap.inputValue('#KiserletParancs');
  const mappa = await mkdtemp(path.join(tmpdir(), 'vinkor-kiserlet-'));
  const fajl = path.join(mappa, 'terv.json');
  await writeFile(fajl, (await letoltott(lap, '#KiserletTervMent')).tartalom);
  await lap.click('#KiserletIndit');
  await kesz(lap);
  assert.equal((await letoltott(lap, '#KiserletCsv')).tartalom,
    execFileSync(simPalya, ['--plan', fajl], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }));
  await terv(lap, { valtozok: [['ebIleltar', '2,3']], mezok: { ebBNev: 'Más' }, n: '2', mag: '1', max: '9' });
  await lap.selectOption('.kiserlet-valtozo[data-i="1"] [data-mezo="nev"]', '');
  await lap.setInputFiles('#KiserletTervFajl', fajl);
  await lap.waitForFunction((p) => document.getElementById('KiserletParancs').value === p, parancs);
  assert.equal(await lap.inputValue('#Kiserlet_ebBNev'), "O'Brien Zelmár");
  assert.equal(await lap.inputValue('#KiserletKimenet'), 'lepes');

  await writeFile(fajl, '{"formatum": "valami más"}');
  await lap.setInputFiles('#KiserletTervFajl', fajl);
  await lap.waitForFunction(() => document.getElementById('KiserletTervHiba').textContent.startsWith('Nem Vinkor-kísérletterv'));
  assert.equal(await lap.inputValue('#KiserletParancs'), parancs);
  k.nincsHiba();
});

test('a plan the runner refuses is refused in its words, one too large for the page with the command that plays it', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap);
  const simHiba = (...args) => {
    const v = spawnSync(simPalya, args, { encoding: 'utf8' });
    assert.equal(v.status, 2);
    return v.stderr.split('\n')[0].replace(/^vinkor-sim: /, '');
  };
  for (const [eset, vart] of [
    [{ valtozok: [['ebVSzam', '12,-1']], n: '5' }, simHiba('--games', '5', '--vary', 'ebVSzam=12,-1')],
    [{ valtozok: [['cbEHangulat', 'Jókedvű,Jókedvű']], n: '5' }, simHiba('--games', '5', '--vary', 'cbEHangulat=Jókedvű,Jókedvű')],
    [{ valtozok: [['ebVSzam', '4,5']], n: '0' }, 'A játékok száma kombinációnként legalább 1.'],
  ]) {
    await terv(lap, { ...eset, max: '100' });
    await lap.click('#KiserletIndit');
    assert.equal(await lap.textContent('#KiserletTervHiba'), vart);
    assert.equal(await lap.inputValue('#KiserletParancs'), '');
    assert.equal(await lap.textContent('#KiserletHaladasSor'), 'Még nem futott.');
  }
  await lap.selectOption('.kiserlet-valtozo[data-i="0"] [data-mezo="nev"]', '');
  await terv(lap, { n: '1000001', max: '100' });
  await lap.click('#KiserletIndit');
  assert.match(await lap.textContent('#KiserletTervHiba'), /^A böngészőben legfeljebb 1\s000\s000 játék fut/);
  assert.match(await lap.inputValue('#KiserletParancs'), /^vinkor-sim --games 1000001 /);
  assert.equal(await lap.textContent('#KiserletHaladasSor'), 'Még nem futott.');
  k.nincsHiba();
});

// The quartiles as the runner works them out: linear between ranks.
function negyedek(ertekek) {
  const r = [...ertekek].sort((a, b) => a - b);
  const p = (q) => { const h = q * (r.length - 1), a = Math.floor(h); return r[a] + (h - a) * (r[Math.min(a + 1, r.length - 1)] - r[a]); };
  return { q1: p(0.25), median: p(0.5), q3: p(0.75) };
}
const szam = (x) => (Number.isInteger(x) ? String(x) : x.toFixed(1));

test('boxes, cells and outliers name their figures, the table agrees, and an outlier opens its game', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap);
  await terv(lap, { valtozok: [['ebVSzam', '3,6']], n: '24', max: '4000', kimenet: 'vinkor_penz' });
  await lap.click('#KiserletIndit');
  await kesz(lap);
  const [fej, ...csv] = (await simCsv(lap)).split('\n').slice(0, -1).map((s) => s.split(','));
  const penz = fej.indexOf('vinkor_penz'), mag = fej.indexOf('mag');
  const nevek = await lap.$$eval('#KiserletRajz .doboz', (d) => d.map((e) => e.getAttribute('aria-label')));
  assert.equal(nevek.length, 2);
  for (const [i, ertek] of ['3', '6'].entries()) {
    const { q1, median, q3 } = negyedek(csv.filter((s) => s[1] === ertek).map((s) => Number(s[penz])));
    for (const resz of [`= ${ertek}`, `alsó kvartilis ${szam(q1)}`, `medián ${szam(median)}`, `felső kvartilis ${szam(q3)}`])
      assert.ok(nevek[i].includes(resz), `${nevek[i]}: ${resz}`);
  }
  // Focus shows the same words; the table holds the median too.
  await lap.focus('#KiserletRajz .doboz >> nth=1');
  assert.equal(await lap.textContent('#KiserletTipp'), nevek[1]);
  const { median } = negyedek(csv.filter((s) => s[1] === '6').map((s) => Number(s[penz])));
  assert.ok((await lap.textContent('#KiserletTabla')).includes(szam(median)));

  // The last drawn, which no other covers.
  const kilogo = (await lap.$$('#KiserletRajz .kilogo')).at(-1);
  assert.ok(kilogo, 'van kilógó');
  const jatek = Number(await kilogo.getAttribute('data-jatek'));
  const sor = csv[jatek];
  assert.ok((await kilogo.getAttribute('aria-label')).includes(`${szam(Number(sor[penz]))}, ${jatek}. játék`));
  await kilogo.click();
  await lap.waitForSelector('#BtnStep:not([hidden])');
  assert.equal(await lap.isHidden('#KiserletPanel'), true);
  const naplo = await lap.evaluate(() => window.vinkorLap.jatek.naploSorok(0, 1000));
  const vart = sim('--seed', sor[mag], '--set', `ebVSzam=${sor[1]}`, '--steps', '0').filter((s) => !s.startsWith('MSG: '));
  assert.deepEqual(naplo, vart.slice(-naplo.length));

  // While a game runs, Enter in the panel does not step it, and opening another asks first.
  await lap.click('#Kiserlet');
  await lap.focus('#KiserletRajz .doboz >> nth=0');
  await lap.keyboard.press('Enter');
  await lap.click('#KiserletRajz .kilogo >> nth=-1');
  await lap.waitForSelector('#KiserletKerdes[open]');
  await lap.click('#KiserletKerdes button[value=""]');
  assert.equal(await lap.isVisible('#KiserletPanel'), true);
  assert.deepEqual(await lap.evaluate(() => window.vinkorLap.jatek.naploSorok(0, 1000)), naplo);

  // Two settings give a grid with a colour scale.
  await terv(lap, { valtozok: [['ebVSzam', '3,6'], ['ebIkiszolg', '1,2']], n: '6', max: '2000' });
  await lap.click('#KiserletIndit');
  await kesz(lap);
  const cellak = await lap.$$eval('#KiserletRajz .cella', (c) => c.map((e) => e.getAttribute('aria-label')));
  assert.equal(cellak.length, 4);
  assert.ok(cellak.every((c) => /Vendégek: Száma = \d, .*Kiszolgálás = \d: .*medián \d/.test(c)), cellak.join('\n'));
  assert.equal(await lap.$$eval('#KiserletRajz [role="img"][aria-label*="Színskála"]', (e) => e.length), 1);
  k.nincsHiba();
});

test('on a phone the panel takes the screen, fits it, and axe finds nothing under WCAG 2.2 AA', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj({ szelesseg: 390, magassag: 844, erinto: true });
  await k.megnyit(lap);
  await lap.tap('#Kiserlet');
  await lap.waitForSelector('#KiserletTerv');
  const elfer = () => lap.evaluate(() => {
    const p = document.getElementById('KiserletPanel');
    const r = p.getBoundingClientRect();
    return { kitolt: r.left === 0 && r.top === 0 && r.width === innerWidth && r.height === innerHeight,
      vizszintes: p.scrollWidth > p.clientWidth };
  });
  assert.deepEqual(await elfer(), { kitolt: true, vizszintes: false });
  assert.deepEqual(await serulesek(lap, cWcag22), []);
  await terv(lap, { n: '30', max: '2000' });
  await lap.tap('#KiserletIndit');
  await kesz(lap);
  assert.equal(await lap.$$eval('#KiserletRajz .doboz', (d) => d.length), 1);
  assert.match(await lap.getAttribute('#KiserletRajz .pontok', 'aria-label'), /^30 játék /);
  assert.deepEqual(await elfer(), { kitolt: true, vizszintes: false });
  assert.deepEqual(await serulesek(lap, cWcag22), []);
  k.nincsHiba();
});
