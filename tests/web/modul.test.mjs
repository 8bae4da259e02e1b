// The game module in WebAssembly plays as vinkor-sim does: the same lines for
// the same seed, a save that vinkor-sim resumes exactly, and refusals that
// come back as the desktop's messages instead of aborting the module.
// VINKOR_WEB names the module's folder, VINKOR_SIM the runner.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { modulBetolt } from './modul.mjs';

const M = await modulBetolt(process.env.VINKOR_WEB ?? 'build-web');
const futtato = process.env.VINKOR_SIM ?? 'build/cli/vinkor-sim';
const sim = (...args) => execFileSync(futtato, args, { encoding: 'utf8', maxBuffer: 1 << 28 });
const sorok = (lista) => lista.map((s) => s + '\n').join('');

function jatek(mag, beallitasok) {
  const j = new M.Jatek();
  assert.ok(j.magBeallit(mag));
  for (const [nev, ertek] of Object.entries(beallitasok)) assert.ok(j.beallit(nev, ertek));
  j.kimenetGyujt(true);
  return j;
}

test('a seeded game prints the lines vinkor-sim prints', () => {
  const j = jatek('7', { ebVSzam: '6' });
  assert.equal(j.elindit(), '');
  let lepes = 0;
  while (lepes < 3000 && j.fut()) lepes += j.leptetTobb(Math.min(3000 - lepes, 700));
  assert.equal(sorok(j.kimenet()), sim('--seed', '7', '--steps', '3000', '--set', 'ebVSzam=6'));
  assert.equal(j.naploSzam(), 19);
  assert.equal(j.sorozat().length % 13, 0);
  j.delete();
});

test('a game saved by the module resumes in vinkor-sim as if never stopped', () => {
  const j = jatek('12', { rbSzaz: '1' });
  assert.equal(j.elindit(), '');
  j.leptetTobb(800);
  const { szoveg, hiba } = j.ment('a.vinkor');
  assert.equal(hiba, '');
  const mappa = mkdtempSync(path.join(tmpdir(), 'vinkor-'));
  try {
    writeFileSync(path.join(mappa, 'a.vinkor'), szoveg);
    const folytatas = sim('--load', path.join(mappa, 'a.vinkor'), '--steps', '700');
    assert.equal(sorok(j.kimenet()) + folytatas,
                 sim('--seed', '12', '--set', 'rbSzaz=1', '--steps', '1500'));
  } finally {
    rmSync(mappa, { recursive: true });
  }
  j.delete();
});

test('refusals come back as messages and leave the game as it was', () => {
  const j = jatek('1', { ebVSzam: '7' });
  assert.equal(j.elindit(), 'List index out of bounds (6)');
  assert.equal(j.fut(), false);
  assert.match(j.betolt('{"formatum": 1}', 'rossz.vinkor'), /^A fájl nem Vinkor-mentés: rossz\.vinkor/);
  assert.match(j.betolt('', 'ures.vinkor'), /ures\.vinkor/);
  assert.equal(j.fut(), false);
  assert.equal(j.beallit('ebVSzam', '3'), true);
  assert.equal(j.elindit(), '');
  j.leptetTobb(100);
  const elotte = j.ment('a.vinkor').szoveg;
  assert.match(j.betolt(elotte, 'a.vinkor'), /^Futó játék mellett/);
  assert.equal(j.ment('a.vinkor').szoveg, elotte);
  j.delete();
});

test('the scene shows the game as the runner\'s state file does, and a click opens its window', () => {
  const j = jatek('21', { ebVSzam: '6' });
  assert.equal(j.elindit(), '');
  j.leptetTobb(700);
  const mappa = mkdtempSync(path.join(tmpdir(), 'vinkor-'));
  let allapot;
  try {
    sim('--seed', '21', '--set', 'ebVSzam=6', '--steps', '700', '--state', path.join(mappa, 'a.json'));
    allapot = JSON.parse(readFileSync(path.join(mappa, 'a.json'), 'utf8'));
  } finally {
    rmSync(mappa, { recursive: true });
  }
  const s = j.jelenet();
  assert.equal(s.fut, true);
  assert.equal(s.lepes, allapot.lepes);
  assert.deepEqual(s.helyek.map((h) => h.fajta), ['nagyvilag', 'uzlet', 'pince', 'szakbolt']);
  assert.equal(s.helyek[1].nev, allapot.uzlet.nev);
  assert.equal(s.helyek[1].ulesek, 6);
  const helyNev = (hely) => hely === 'nagyvilag' ? 'Seholsem' : s.helyek.find((h) => h.fajta === hely).nev;
  assert.deepEqual(s.alakok.map((a) => [a.fajta, a.nev, helyNev(a.hely)]),
                   [['vinkor', allapot.vinkor.nev, allapot.vinkor.hely],
                    ...allapot.vendegek.map((v) => ['vendeg', v.nev, v.hely]),
                    ['ellenor', allapot.ellenor.nev, allapot.ellenor.hely]]);
  assert.deepEqual(s.borok.map((b) => b.menny), allapot.uzlet.borok.map((b) => b.menny));
  assert.deepEqual(s.hordok.map((b) => b.menny), allapot.pince.borok.map((b) => b.menny));
  assert.deepEqual(Object.keys(s.alakok[0]).sort(),
                   ['alkohol', 'beszed', 'cel', 'fajta', 'hangulat', 'hatra', 'hely', 'nev', 'penz',
                    'rendelesek', 'reszeg', 'tavozik', 'tevekenyseg', 'ules'].sort());
  assert.ok(s.ellenorzes === null || ['semmi', 'buntetes', 'jutalom'].includes(s.ellenorzes.fajta));

  j.celValaszt(s.borok[2].cel.fajta, s.borok[2].cel.index);
  assert.deepEqual([j.dologInfo().latszik, j.dologInfo().nev], [true, 'Kékfrankos']);
  const kint = s.alakok.find((a) => a.fajta === 'vendeg' && a.hely === 'nagyvilag');
  j.celValaszt(kint.cel.fajta, kint.cel.index);
  assert.deepEqual([j.vendegInfo().latszik, j.vendegInfo().nev], [true, kint.nev]);
  j.celValaszt('nincs ilyen', 0);
  j.leallit();
  assert.deepEqual(j.jelenet(), { fut: false, lepes: 700, helyek: [], alakok: [], borok: [],
                                  kellekek: [], hordok: [], ellenorzes: null });
  j.delete();
});
