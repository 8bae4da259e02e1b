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

test('leptetTobb steps nothing while no game runs', () => {
  const j = jatek('1', { ebVSzam: '7' });
  assert.equal(j.leptetTobb(5), 0, 'before Start');
  assert.notEqual(j.elindit(), '');
  assert.equal(j.leptetTobb(5), 0, 'after a refused Start');
  assert.ok(j.beallit('ebVSzam', '2'));
  assert.equal(j.elindit(), '');
  assert.equal(j.leptetTobb(5), 5);
  j.leallit();
  assert.equal(j.leptetTobb(5), 0, 'after Leállít');
  j.delete();
});

// vinkor-sim's --series rows: the step, the four quantities, the inspections' outcomes.
function sorozatSorok(...args) {
  const mappa = mkdtempSync(path.join(tmpdir(), 'vinkor-'));
  try {
    const fajl = path.join(mappa, 's.csv');
    sim(...args, '--series', fajl);
    return readFileSync(fajl, 'utf8').trim().split('\n').slice(1).map((sor) => {
      const mezok = sor.split(',');
      return { lepes: Number(mezok[0]), ertekek: mezok.slice(1, 5).map(Number), ellenorzesek: mezok[5] };
    });
  } finally {
    rmSync(mappa, { recursive: true });
  }
}

test('sorozat() gives each bucket its steps, minima, maxima and inspections in order', () => {
  const j = jatek('7', { ebVSzam: '6' });
  assert.equal(j.elindit(), '');
  assert.equal(j.leptetTobb(1500), 1500);
  const s = j.sorozat();
  const sorok = sorozatSorok('--seed', '7', '--steps', '1500', '--set', 'ebVSzam=6');
  const cNevek = ['semmi', 'büntetés', 'jutalom'];
  let kulonbozo = 0;
  let ellenorzesDb = 0;
  for (let b = 0; b < s.length; b += 13) {
    const [tol, ig] = [s[b], s[b + 1]];
    const lepesek = sorok.slice(tol, ig + 1);
    assert.equal(lepesek.length, ig - tol + 1);
    for (let i = 0; i < 4; ++i) {
      const ertekek = lepesek.map((l) => l.ertekek[i]);
      assert.deepEqual([s[b + 2 + i], s[b + 6 + i]], [Math.min(...ertekek), Math.max(...ertekek)],
        `steps ${tol}-${ig}, quantity ${i}`);
      kulonbozo += s[b + 2 + i] !== s[b + 6 + i];
    }
    const ellenorzesek = lepesek.flatMap((l) => l.ellenorzesek.split(' ').filter(Boolean));
    assert.deepEqual([...s.slice(b + 10, b + 13)], cNevek.map((n) => ellenorzesek.filter((e) => e === n).length),
      `steps ${tol}-${ig}, inspections`);
    ellenorzesDb += ellenorzesek.length;
  }
  assert.equal(s[s.length - 12], 1500);
  assert.ok(kulonbozo > 100, `${kulonbozo} buckets whose minimum and maximum differ`);
  assert.ok(ellenorzesDb > 10, `${ellenorzesDb} inspections`);
  j.delete();
});

test('a load starts the series afresh at the loaded point', () => {
  const mappa = mkdtempSync(path.join(tmpdir(), 'vinkor-'));
  const mentes = path.join(mappa, 'm.vinkor');
  try {
    sim('--seed', '5', '--steps', '300', '--save', mentes);
    const j = jatek('3', {});
    assert.equal(j.elindit(), '');
    j.leptetTobb(400);
    j.leallit();
    const valtozat = j.sorozatValtozat();
    assert.equal(j.betolt(readFileSync(mentes, 'utf8'), 'm.vinkor'), '');
    assert.ok(j.sorozatValtozat() > valtozat);
    const pont = sorozatSorok('--seed', '5', '--steps', '300').at(-1);
    assert.equal(pont.lepes, 300);
    assert.deepEqual([...j.sorozat()], [0, 0, ...pont.ertekek, ...pont.ertekek, 0, 0, 0]);
    j.leptet();
    assert.deepEqual([...j.sorozat().slice(13, 15)], [1, 1]);
    j.delete();
  } finally {
    rmSync(mappa, { recursive: true });
  }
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
                   ['alkohol', 'alkoholLeiras', 'beszed', 'cel', 'fajta', 'hangulat', 'hangulatFajta',
                    'hatra', 'hely', 'munka', 'nev', 'penz', 'rendelesLeiras', 'rendelesek', 'reszeg',
                    'tavozik', 'tevekenyseg', 'ules'].sort());
  assert.ok(s.ellenorzes === null || ['semmi', 'buntetes', 'jutalom'].includes(s.ellenorzes.fajta));

  j.celValaszt(s.borok[2].cel.fajta, s.borok[2].cel.index);
  assert.deepEqual([j.dologInfo().latszik, j.dologInfo().nev], [true, 'Kékfrankos']);
  const kint = s.alakok.find((a) => a.fajta === 'vendeg' && a.hely === 'nagyvilag');
  j.celValaszt(kint.cel.fajta, kint.cel.index);
  assert.deepEqual([j.vendegInfo().latszik, j.vendegInfo().nev], [true, kint.nev]);
  j.celValaszt('nincs ilyen', 0);
  j.leallit();
  const { fut, lepes, helyek, alakok, borok, kellekek, hordok, bolt, ellenorzes } = j.jelenet();
  assert.deepEqual({ fut, lepes, helyek, alakok, borok, kellekek, hordok, bolt, ellenorzes },
                   { fut: false, lepes: 700, helyek: [], alakok: [], borok: [], kellekek: [], hordok: [],
                     bolt: [], ellenorzes: null });
  j.delete();
});
