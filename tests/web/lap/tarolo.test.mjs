// The game in the browser's storage and the address: ?seed=S plays seed S
// after a resumed game too, one tab keeps the stored game and a second one
// says so (with locks, and without them while the first tab is busy), a game
// that keeps every line is stored as it goes and comes back whole after a
// crash (or, where it does not fit, with its newest lines and a notice
// saying how many are missing, also after a second such store), a stored
// copy that cannot come back is said so, removed, and the next game stored,
// and a large file loads while the page says so.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, readFile, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { kornyezet, sim, simHiba, naploSorok, beallit, taroltMost } from './kozos.mjs';

const esemenyek = (sorok) => sorok.filter((s) => !s.startsWith('MSG: '));
const mindenSor = (lap) => lap.evaluate(() => {
  const j = window.vinkorLap.jatek;
  return j.naploSorok(0, j.naploSzam());
});
const ertesites = (lap) => lap.textContent('#Ertesites');

// The stored record (null for none), read in the page.
const tarolt = (lap) => lap.evaluate(async () => {
  const kerdes = (k) => new Promise((kesz, hiba) => { k.onsuccess = () => kesz(k.result); k.onerror = () => hiba(k.error); });
  const db = await kerdes(indexedDB.open('vinkor'));
  const rekord = await kerdes(db.transaction('jatek').objectStore('jatek').get('jatek'));
  db.close();
  return rekord === undefined ? null : rekord;
});

// The game's step, as its save says it.
const lepes = (lap) => lap.evaluate(() => JSON.parse(window.vinkorLap.jatek.mentNaploNelkul('x').szoveg).lepes);

async function leptet(lap, enter) {
  await lap.focus('#BtnStep');
  for (let i = 0; i < enter; ++i) await lap.keyboard.press('Enter');
}

// Plays at the fastest speed until the log holds `sorok` lines, pauses, and
// waits for the store to catch up; returns the game's step.
async function folyamatosan(lap, sorok) {
  await lap.selectOption('#Sebesseg', '0');
  await lap.keyboard.press('F8');
  await lap.waitForFunction((n) => window.vinkorLap.jatek.naploSzam() > n, sorok);
  await lap.keyboard.press('F8');
  await lap.waitForFunction(() => !window.vinkorLap.folyamatos.fut);
  await taroltMost(lap);
  return lepes(lap);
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

// Where the browser has no locks, the tabs ask each other on a channel: the
// first tab answers even while its page is busy (here in a loop of
// synchronous requests until the second tab is ready).
for (const zarNelkul of [false, true]) {
  test(`a second tab leaves the stored game to the first and says so${zarNelkul ? ', without Web Locks while the first tab is busy' : ''}`, async (t) => {
    const k = await kornyezet(t);
    const elso = await k.uj();
    if (zarNelkul) await elso.context().addInitScript(() => { delete Navigator.prototype.locks; });
    await k.megnyit(elso, '?seed=4');
    assert.equal(await elso.evaluate(() => 'locks' in navigator), !zarNelkul);
    await elso.click('#BtnStart');
    await leptet(elso, 20);
    await taroltMost(elso);
    const panelek = await elso.textContent('.keretek');
    let kesz = false;
    await elso.route('**/foglalt', (r) => r.fulfill({ contentType: 'text/plain', body: kesz ? '1' : '0' }));
    const foglalt = zarNelkul && elso.evaluate(() => {
      for (;;) {
        const x = new XMLHttpRequest();
        x.open('GET', '/foglalt', false);
        x.send();
        if (x.responseText === '1') return;
        for (const t0 = performance.now(); performance.now() - t0 < 20;);
      }
    });

    const masodik = await k.uj({ kontextus: elso.context() });
    await k.megnyit(masodik);
    kesz = true;
    await foglalt;
    assert.match(await ertesites(masodik), /másik lapon is nyitva van/);
    assert.equal(await masodik.isVisible('#BtnStart'), true);
    await masodik.click('#BtnStart');
    await leptet(masodik, 5);
    await masodik.click('#BtnStop');
    await masodik.close({ runBeforeUnload: true }); // a keeper would write now, as the page is left

    await elso.reload();
    await elso.waitForSelector('html[data-kesz]');
    assert.match(await ertesites(elso), /tárolt játék folytatódik/);
    assert.equal(await elso.textContent('.keretek'), panelek);
    k.nincsHiba();
  });
}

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

// A store that holds at most `bajt` bytes of the game, as a small quota
// would, but counting only what is stored (a browser counts the space a
// refused write took too): the page's own worker, with a check before each
// write.
async function kvota(ctx, bajt) {
  await ctx.route('**/tarolo-munkas.mjs', async (r) => r.fulfill({ response: await r.fetch(), body:
    (await (await r.fetch()).text()) + `
    const meretek = new Map();
    const sajat = onmessage;
    onmessage = (e) => {
      const { sorszam, iras } = e.data;
      if (iras === undefined) return sajat(e);
      const uj = new Map(iras && !iras.ujra ? meretek : []);
      for (const [kulcs, d] of iras?.darabok ?? []) uj.set(String(kulcs), d.byteLength);
      uj.set('jatek', iras ? iras.dok.length + (iras.sorok?.byteLength ?? 0) : 0);
      if ([...uj.values()].reduce((a, b) => a + b, 0) > ${bajt}) return postMessage({ sorszam, hiba: 'QuotaExceededError' });
      meretek.clear();
      for (const [k, v] of uj) meretek.set(k, v);
      return sajat(e);
    };` }));
}

// Twice: the second copy's count adds the lines the first one lacked. The
// steps come in one go, so the copy no longer fits at once.
test('where the whole game does not fit, the store keeps its newest lines and says how many it lacks, twice over', async (t) => {
  const k = await kornyezet(t);
  let lap = await k.uj();
  await kvota(lap.context(), 1 << 17);
  await k.megnyit(lap, '?seed=22');
  await beallit(lap, {}, 'rbOsszes');
  await lap.click('#BtnStart');
  for (let kor = 1; kor <= 2; ++kor) {
    await taroltMost(lap);
    await lap.evaluate(() => window.vinkorLap.jatek.leptetTobb(60000));
    await leptet(lap, 1); // the page takes the game's change in at a step
    await taroltMost(lap);
    assert.match(await ertesites(lap), /nem fér el az egész játék: a tárolt másolatból hiányzik az eseménynapló első \d+ sora/);
    const vart = esemenyek(sim('--seed', '22', '--steps', String(await lepes(lap)), '--set', 'rbOsszes=1'));
    await osszeomlik(lap);

    lap = await k.uj({ kontextus: lap.context() });
    await k.megnyit(lap);
    const szoveg = await ertesites(lap);
    const sorok = await mindenSor(lap);
    assert.ok(sorok.length > 0 && sorok.length < 200000, `round ${kor}: ${sorok.length} lines`);
    assert.match(szoveg, new RegExp(`első ${vart.length - sorok.length} sor nem fért el`), `round ${kor}`);
    assert.deepEqual(sorok, vart.slice(-sorok.length), `round ${kor}`);
  }
  await leptet(lap, 10);
  const vart = esemenyek(sim('--seed', '22', '--steps', String(await lepes(lap)), '--set', 'rbOsszes=1'));
  const hianyzik = Number((await ertesites(lap)).match(/első (\d+) sor nem fért el/)?.[1]);
  assert.deepEqual(await mindenSor(lap), vart.slice(hianyzik));
  k.nincsHiba();
});

// The page's requests under load: a reload may cut one short, as the page's
// worker or a module is still loading.
test('a request the test\'s own reload cancels is no page error; one the page cancels itself is', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap);
  let fogva;
  await lap.route('**/lassu', () => fogva()); // never answered
  const kerdez = (megszakit) => lap.evaluate((megszakit) => {
    const vezerlo = new AbortController();
    fetch('/lassu', { signal: vezerlo.signal }).catch(() => {});
    if (megszakit) setTimeout(() => vezerlo.abort(), 100);
  }, megszakit);

  let kudarc = lap.waitForEvent('requestfailed');
  await Promise.all([new Promise((kesz) => { fogva = kesz; }), kerdez(false)]);
  await lap.reload();
  await lap.waitForSelector('html[data-kesz]');
  await kudarc;
  k.nincsHiba();

  kudarc = lap.waitForEvent('requestfailed');
  await kerdez(true);
  await kudarc;
  assert.throws(() => k.nincsHiba(), /sikertelen kérés: \S+\/lassu net::ERR_ABORTED/);
});

// Changes the stored game in the page: `rontas(jatek, naplo, rekord, kerdes)`
// gets the two stores in one transaction and the record.
async function ront(lap, rontas) {
  await lap.evaluate(`(async () => {
    const kerdes = (k) => new Promise((kesz, hiba) => { k.onsuccess = () => kesz(k.result); k.onerror = () => hiba(k.error); });
    const db = await kerdes(indexedDB.open('vinkor'));
    const tx = db.transaction(['jatek', 'naplo'], 'readwrite');
    const jatek = tx.objectStore('jatek');
    await (${rontas})(jatek, tx.objectStore('naplo'), await kerdes(jatek.get('jatek')), kerdes);
    await new Promise((kesz) => { tx.oncomplete = kesz; });
    db.close();
  })()`);
}

const cNemFolytathato = 'A böngészőben tárolt játék nem folytatható';
const cRosszRekord = /: a tárolt rekord nem egy Vinkor-játék\. A tárolt másolat törölve/;
const cSerultek = [
  ['a number for the record', (j) => j.put(42, 'jatek'), cRosszRekord],
  ['a record without its document', (j, n, r) => { delete r.dok; j.put(r, 'jatek'); }, cRosszRekord],
  ['a document of another type', (j, n, r) => j.put({ ...r, dok: 5 }, 'jatek'), cRosszRekord],
  ['distinct lines that are not UTF-8', (j, n) => n.put(new Uint8Array([0x41, 0xff, 0x0a]), ['s', 0]),
    /: az eseménynapló egy tárolt darabja nem érvényes UTF-8 szöveg\./],
  ['a log text that is not UTF-8', (j, n, r) => j.put({ ...r, sorok: new Uint8Array([0xc3, 0x0a]) }, 'jatek'),
    /: az eseménynapló egy tárolt darabja nem érvényes UTF-8 szöveg\./],
  ['a deleted piece of indexes', (j, n) => n.delete(['i', 0]), /: az eseménynapló tárolt darabjai közül hiányzik/],
  ['all pieces deleted', (j, n) => n.clear(), /: az eseménynapló tárolt darabjai közül hiányzik/],
  ['an index naming no distinct line', async (j, n, r, kerdes) => {
    const d = await kerdes(n.get(['i', 0]));
    d[3] = 1e6;
    n.put(d, ['i', 0]);
  }, /\. A mentés sérült: a böngésző tárolója \(a napló 4\. sora nem létező sorra utal \(1000000, csak \d+ különböző sor van\)\)\./],
  ['a log longer than the page keeps', (j, n, r) => j.put({ ...r, sorDb: 2 ** 30 }, 'jatek'),
    /: az eseménynaplója 1073741824 sort tart, ez 4096 MB, több, mint amennyit ez a böngésző megőriz belőle/],
];

test('a stored copy that cannot come back is said so, removed, and the next game stored', async (t) => {
  const k = await kornyezet(t);
  for (const [nev, rontas, uzenet] of cSerultek) {
    const lap = await k.uj();
    await k.megnyit(lap, '?seed=24');
    await beallit(lap, {}, 'rbOsszes');
    await lap.click('#BtnStart');
    await leptet(lap, 30);
    await taroltMost(lap);
    await ront(lap, rontas.toString());
    await osszeomlik(lap);

    const uj = await k.uj({ kontextus: lap.context() });
    await k.megnyit(uj);
    const szoveg = await ertesites(uj);
    assert.ok(szoveg.startsWith(cNemFolytathato) && uzenet.test(szoveg), `${nev}: ${szoveg}`);
    assert.equal(await tarolt(uj), null, nev);
    assert.equal(await uj.isVisible('#BtnStart'), true, nev);
    await uj.click('#BtnStart');
    await leptet(uj, 5);
    await taroltMost(uj);
    await uj.context().close();
  }
  k.nincsHiba();
});

// An earlier page kept the log as text in pieces of whole lines.
test('a game stored by the page as it was before comes back whole', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=25');
  await beallit(lap, {}, 'rbOsszes');
  await lap.click('#BtnStart');
  await leptet(lap, 300);
  await taroltMost(lap);
  const n = await lepes(lap);
  const [dok, sorok] = await lap.evaluate(() => {
    const j = window.vinkorLap.jatek;
    return [j.mentNaploNelkul('x').szoveg, [...j.naploBajtok(0, j.naploSzam())]];
  });
  const fele = sorok.indexOf(0x0a, sorok.length / 2) + 1;
  await ront(lap, `(j, n) => {
    n.clear();
    n.put(new Uint8Array(${JSON.stringify(sorok.slice(0, fele))}), 0);
    n.put(new Uint8Array(${JSON.stringify(sorok.slice(fele))}), 1);
    j.put({ dok: ${JSON.stringify(dok)}, ido: Date.now(), hianyzik: 0 }, 'jatek');
  }`);
  await osszeomlik(lap);

  const uj = await k.uj({ kontextus: lap.context() });
  await k.megnyit(uj);
  assert.match(await ertesites(uj), /^A böngészőben tárolt játék folytatódik/);
  await leptet(uj, 10);
  assert.deepEqual(await mindenSor(uj), esemenyek(sim('--seed', '25', '--steps', String(n + 10), '--set', 'rbOsszes=1')));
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
