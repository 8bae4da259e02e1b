// The game in the browser's storage and the address: ?seed=S plays seed S
// after a resumed game too, one tab keeps the stored game and a second one
// says so, a game that keeps every line is stored as it goes and comes back
// whole after a crash (or, where it does not fit, with its newest lines and
// a notice saying so), and a large file loads while the page says so.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, readFile, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { kornyezet, sim, simHiba, naploSorok, beallit } from './kozos.mjs';

const esemenyek = (sorok) => sorok.filter((s) => !s.startsWith('MSG: '));
const lepesek = (lap) => lap.evaluate(() => {
  const s = window.vinkorLap.jatek.sorozat();
  return s.length ? s[s.length - 12] : 0;
});
const mindenSor = (lap) => lap.evaluate(() => {
  const j = window.vinkorLap.jatek;
  return j.naploSorok(0, j.naploSzam());
});
const ertesites = (lap) => lap.textContent('#Ertesites');

async function leptet(lap, enter) {
  await lap.focus('#BtnStep');
  for (let i = 0; i < enter; ++i) await lap.keyboard.press('Enter');
}

// Plays at the fastest speed until the log holds `sorok` lines, pauses, and
// gives the store time to catch up; returns the steps played since the game
// started.
async function folyamatosan(lap, sorok) {
  await lap.selectOption('#Sebesseg', '0');
  await lap.keyboard.press('F8');
  await lap.waitForFunction((n) => window.vinkorLap.jatek.naploSzam() > n, sorok);
  await lap.keyboard.press('F8');
  await lap.waitForTimeout(3500);
  return lepesek(lap);
}

// The renderer dies without a chance to write anything; the context (and
// its storage) lives on.
async function osszeomlik(lap) {
  const cdp = await lap.context().newCDPSession(lap);
  const osszeomlott = new Promise((kesz) => lap.once('crash', kesz));
  cdp.send('Page.crash').catch(() => {}); // answered only when the context closes
  await osszeomlott;
}

test('?seed=S plays seed S\'s draws at the next Elindít, after a resumed game too', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=4');
  await beallit(lap, {}, 'rbOsszes');
  await lap.click('#BtnStart');
  await leptet(lap, 30);
  await k.megnyit(lap, '?seed=9');
  assert.match(await ertesites(lap), /tárolt játék folytatódik/);
  await lap.click('#BtnStop');
  await lap.click('#BtnStart');
  await leptet(lap, 50);
  const vart = esemenyek(sim('--seed', '9', '--steps', '50', '--set', 'rbOsszes=1'));
  assert.deepEqual((await naploSorok(lap)).slice(-vart.length), vart);
  k.nincsHiba();
});

test('a second tab leaves the stored game to the first and says so', async (t) => {
  const k = await kornyezet(t);
  const elso = await k.uj();
  await k.megnyit(elso, '?seed=4');
  await elso.click('#BtnStart');
  await leptet(elso, 20);
  const panelek = await elso.textContent('.keretek');

  const masodik = await k.uj({ kontextus: elso.context() });
  await k.megnyit(masodik);
  assert.match(await ertesites(masodik), /másik lapon is nyitva van/);
  assert.equal(await masodik.isVisible('#BtnStart'), true);
  await masodik.click('#BtnStart');
  await leptet(masodik, 5);
  await masodik.click('#BtnStop');
  await masodik.waitForTimeout(1500);

  await elso.reload();
  await elso.waitForSelector('html[data-kesz]');
  assert.match(await ertesites(elso), /tárolt játék folytatódik/);
  assert.equal(await elso.textContent('.keretek'), panelek);
  k.nincsHiba();
});

test('a game keeping every line is stored as it goes and comes back whole after a crash', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=21');
  await beallit(lap, {}, 'rbOsszes');
  await lap.click('#BtnStart');
  const n = await folyamatosan(lap, 50000);
  await osszeomlik(lap);

  const uj = await k.uj({ kontextus: lap.context() });
  await k.megnyit(uj);
  assert.match(await ertesites(uj), /^A böngészőben tárolt játék folytatódik ott, ahol \d+:\d\d:\d\d-kor tartott\.$/);
  assert.deepEqual(await mindenSor(uj), esemenyek(sim('--seed', '21', '--steps', String(n), '--set', 'rbOsszes=1')));
  await leptet(uj, 10);
  const vart = esemenyek(sim('--seed', '21', '--steps', String(n + 10), '--set', 'rbOsszes=1'));
  assert.deepEqual(await mindenSor(uj), vart);
  k.nincsHiba();
});

test('where the whole game does not fit, the store keeps its newest lines and the page says so', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  const cdp = await lap.context().newCDPSession(lap);
  await cdp.send('Storage.overrideQuotaForOrigin', { origin: k.cim.slice(0, -1), quotaSize: 1 << 20 });
  await k.megnyit(lap, '?seed=22');
  await beallit(lap, {}, 'rbOsszes');
  await lap.click('#BtnStart');
  const n = await folyamatosan(lap, 50000);
  assert.match(await ertesites(lap), /nem fér el az egész játék: a tárolt másolatból hiányzik az eseménynapló első \d+ sora/);
  await osszeomlik(lap);

  const uj = await k.uj({ kontextus: lap.context() });
  await k.megnyit(uj);
  const szoveg = await ertesites(uj);
  const hianyzik = Number(szoveg.match(/első (\d+) sor nem fért el/)?.[1]);
  assert.ok(hianyzik > 0, szoveg);
  await leptet(uj, 10);
  const vart = esemenyek(sim('--seed', '22', '--steps', String(n + 10), '--set', 'rbOsszes=1'));
  assert.deepEqual(await mindenSor(uj), vart.slice(hianyzik));
  k.nincsHiba();
});

test('a large file loads while the page says so, and a damaged one is refused as vinkor-sim refuses it', async (t) => {
  const k = await kornyezet(t);
  const mappa = await mkdtemp(path.join(tmpdir(), 'vinkor-web-'));
  const nagy = path.join(mappa, 'nagy.vinkor');
  sim('--seed', '23', '--steps', '60000', '--set', 'rbOsszes=1', '--save', nagy);
  const csonka = path.join(mappa, 'csonka.vinkor');
  const szoveg = await readFile(nagy, 'utf8');
  await writeFile(csonka, szoveg.slice(0, szoveg.length - 1000));

  const lap = await k.uj();
  await k.megnyit(lap);
  await lap.setInputFiles('#BetoltesFajl', nagy);
  await lap.waitForSelector('#Ertesites progress');
  assert.match(await ertesites(lap), /Betöltés folyamatban: nagy\.vinkor/);
  assert.equal(await lap.textContent('#Panel0'), 'Betöltés...');
  await lap.waitForSelector('#BtnStep:not([hidden])', { timeout: 60000 });
  assert.equal(await lap.isVisible('#Ertesites progress'), false);
  await leptet(lap, 10);
  assert.deepEqual(await mindenSor(lap), esemenyek(sim('--seed', '23', '--steps', '60010', '--set', 'rbOsszes=1')));

  await lap.click('#BtnStop');
  const elotte = await mindenSor(lap);
  await lap.setInputFiles('#BetoltesFajl', csonka);
  await lap.waitForSelector('#Uzenet[open]', { timeout: 60000 });
  assert.equal(await lap.textContent('#UzenetSzoveg'), simHiba(csonka).replace(csonka, 'csonka.vinkor'));
  await lap.click('#Uzenet button');
  assert.deepEqual(await mindenSor(lap), elotte);
  k.nincsHiba();
});
