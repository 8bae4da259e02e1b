// The game in the page is the game of vinkor-sim: played by clicks and
// Enter, saved and loaded both ways, kept across a reload; bad files are
// refused with the desktop's message and change nothing.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, writeFile, readFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { kornyezet, sim, simHiba, naploSorok, beallit } from './kozos.mjs';

const esemenyek = (sorok) => sorok.filter((s) => !s.startsWith('MSG: '));

async function leptet(lap, kattintas, enter) {
  for (let i = 0; i < kattintas; ++i) await lap.click('#BtnStep');
  await lap.focus('#BtnStep');
  for (let i = 0; i < enter; ++i) await lap.keyboard.press('Enter');
}

test('a game played by clicks and Enter shows the lines vinkor-sim prints', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=7');
  await beallit(lap, {}, 'rbOsszes');
  await lap.click('#BtnStart');
  assert.equal(await lap.evaluate(() => document.activeElement.id), 'BtnStep');
  await leptet(lap, 20, 1980);
  const vart = esemenyek(sim('--seed', '7', '--steps', '2000', '--set', 'rbOsszes=1'));
  assert.deepEqual(await naploSorok(lap), vart);
  await lap.click('#BtnStop');
  const leallitva = esemenyek(sim('--seed', '7', '--steps', '2000', '--set', 'rbOsszes=1', '--stop'));
  assert.deepEqual(await naploSorok(lap), leallitva);
  assert.equal(await lap.textContent('#Panel0'), 'Leállítva...');
  k.nincsHiba();
});

test('a save of the page resumes in vinkor-sim, and a save of vinkor-sim in the page', async (t) => {
  const k = await kornyezet(t);
  const mappa = await mkdtemp(path.join(tmpdir(), 'vinkor-web-'));
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=11');
  await beallit(lap, { ebVSzam: '6' }, 'rbSzaz');
  await lap.click('#BtnStart');
  await leptet(lap, 0, 300);
  const [letoltes] = await Promise.all([lap.waitForEvent('download'), lap.click('#Mentes')]);
  const mentes = path.join(mappa, letoltes.suggestedFilename());
  await letoltes.saveAs(mentes);
  const egyben = sim('--seed', '11', '--steps', '500', '--set', 'ebVSzam=6', '--set', 'rbSzaz=1');
  const elso = sim('--seed', '11', '--steps', '300', '--set', 'ebVSzam=6', '--set', 'rbSzaz=1');
  assert.deepEqual(sim('--load', mentes, '--steps', '200'), egyben.slice(elso.length));

  const simMentes = path.join(mappa, 'sim.vinkor');
  sim('--seed', '5', '--steps', '300', '--set', 'rbOsszes=1', '--save', simMentes);
  const masik = await k.uj();
  await k.megnyit(masik);
  await masik.setInputFiles('#BetoltesFajl', simMentes);
  await masik.waitForSelector('#BtnStep:not([hidden])');
  await leptet(masik, 0, 200);
  assert.deepEqual(await naploSorok(masik), esemenyek(sim('--seed', '5', '--steps', '500', '--set', 'rbOsszes=1')));
  k.nincsHiba();
});

test('bad files are refused with the message and the game stays as it was', async (t) => {
  const k = await kornyezet(t);
  const mappa = await mkdtemp(path.join(tmpdir(), 'vinkor-web-'));
  const jo = path.join(mappa, 'jo.vinkor');
  sim('--seed', '3', '--steps', '20', '--save', jo);
  const szoveg = await readFile(jo, 'utf8');
  const esetek = [
    ['nem-json.vinkor', 'ez nem mentés', 'A fájl nem Vinkor-mentés: '],
    ['idegen.vinkor', '{"formatum": "valami", "verzio": 1}', 'A fájl nem Vinkor-mentés: '],
    ['ujabb.vinkor', szoveg.replace('"verzio": 1', '"verzio": 2'), 'A mentés a Vinkor újabb változatával készült: '],
    ['csonka.vinkor', szoveg.slice(0, szoveg.length / 2), 'A mentés sérült: '],
  ];
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=9');
  await beallit(lap, { ebBNev: 'Próba Péter' });
  await lap.click('#BtnStart');
  await leptet(lap, 5, 0);
  await lap.click('#BtnStop');
  const elotte = await naploSorok(lap);
  for (const [nev, tartalom, uzenet] of esetek) {
    const fajl = path.join(mappa, nev);
    await writeFile(fajl, tartalom);
    await lap.setInputFiles('#BetoltesFajl', fajl);
    await lap.waitForSelector('#Uzenet[open]');
    // The message vinkor-sim gives for the same file, named as the page names it.
    const vart = simHiba(fajl).replace(fajl, nev);
    assert.ok(vart.startsWith(uzenet), vart);
    assert.equal(await lap.textContent('#UzenetSzoveg'), vart, nev);
    await lap.click('#Uzenet button');
    assert.deepEqual(await naploSorok(lap), elotte, nev);
    assert.equal(await lap.isHidden('#BtnStep'), true, nev);
  }
  // Dropped on the page, the same.
  await lap.evaluate((tartalom) => {
    const dt = new DataTransfer();
    dt.items.add(new File([tartalom], 'ledobott.vinkor'));
    dispatchEvent(new DragEvent('drop', { dataTransfer: dt, cancelable: true }));
  }, 'ez nem mentés');
  await lap.waitForSelector('#Uzenet[open]');
  assert.equal(await lap.textContent('#UzenetSzoveg'),
    simHiba(path.join(mappa, 'nem-json.vinkor')).replace(path.join(mappa, 'nem-json.vinkor'), 'ledobott.vinkor'));
  await lap.click('#Uzenet button');
  await lap.click('#BtnSetup');
  assert.equal(await lap.inputValue('#ebBNev'), 'Próba Péter');
  await lap.click('#BtnOk');
  k.nincsHiba();
});

test('a reload resumes the running game and says so', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=4');
  assert.equal(await lap.isHidden('#Ertesites'), true);
  await beallit(lap, {}, 'rbOsszes');
  await lap.click('#BtnStart');
  await leptet(lap, 0, 60);
  const panelek = await lap.textContent('.keretek');
  await lap.reload();
  await lap.waitForSelector('html[data-kesz]');
  assert.equal(await lap.isVisible('#Ertesites'), true);
  assert.equal(await lap.textContent('.keretek'), panelek);
  await leptet(lap, 0, 40);
  assert.deepEqual(await naploSorok(lap), esemenyek(sim('--seed', '4', '--steps', '100', '--set', 'rbOsszes=1')));
  await lap.click('#BtnStop');
  await lap.reload();
  await lap.waitForSelector('html[data-kesz]');
  assert.equal(await lap.isHidden('#Ertesites'), true);
  assert.equal(await lap.isVisible('#BtnStart'), true);
  k.nincsHiba();
});
