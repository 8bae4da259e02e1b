// The game module in WebAssembly plays as vinkor-sim does: the same lines for
// the same seed, a save that vinkor-sim resumes exactly, and refusals that
// come back as the desktop's messages instead of aborting the module.
// VINKOR_WEB names the module's folder, VINKOR_SIM the runner.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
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

test('a game saved without its log comes back with its lines apart, as bytes', () => {
  const j = jatek('14', { rbOsszes: '1' });
  assert.equal(j.elindit(), '');
  j.leptetTobb(300);
  const { szoveg, hiba } = j.mentNaploNelkul('a.vinkor');
  assert.equal(hiba, '');
  const bajtok = j.naploBajtok(0, j.naploSzam());
  assert.ok(bajtok instanceof Uint8Array);
  assert.equal(new TextDecoder().decode(bajtok), sorok(j.naploSorok(0, j.naploSzam())));
  const m = new M.Jatek();
  assert.equal(m.betoltNaploval(szoveg, bajtok, 'a.vinkor'), '');
  assert.equal(m.ment('a.vinkor').szoveg, j.ment('a.vinkor').szoveg);
  j.delete();
  m.delete();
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
