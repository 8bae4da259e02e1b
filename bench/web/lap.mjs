// The page's speed in headless chromium: how soon after navigation it is
// ready to step, how many steps a second continuous stepping plays at the
// fastest speed while the log and panes repaint every frame (with the chart
// closed and open), how soon a click on Leállít is answered meanwhile, a
// game that keeps every line, stored as it goes and resumed by a reload, a
// large file's load, what one scene of the picture costs, and the fastest
// speed with the picture shown and hidden. Prints the figures; asserts none.

import { mkdtemp, rm, stat } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { kornyezet, beallit, sim, taroltMost } from '../../tests/web/lap/kozos.mjs';

const cBetoltes = 7;
const cFutas = 5000; // ms of continuous stepping

const median = (x) => [...x].sort((a, b) => a - b)[Math.floor(x.length / 2)];
const hatter = { after: (f) => { hatter.vege = f; } };
const k = await kornyezet(hatter);

const kesz = [];
for (let i = 0; i < cBetoltes; ++i) {
  const lap = await k.uj();
  await k.megnyit(lap);
  kesz.push(Number(await lap.getAttribute('html', 'data-kesz')));
  await lap.context().close();
}
console.log(`kész a léptetésre: ${median(kesz)} ms a navigációtól (medián, ${cBetoltes} betöltés: ${kesz.join(', ')})`);

// Steps a second, frames a second, how often the log changed and the
// longest task (over 50 ms) in cFutas ms of continuous stepping at the
// fastest speed, from a paused game and back to one; and the steps per
// second of CPU time the page's processes (renderer and GPU) took, which
// the machine's other work sways less than the steps per second.
const lepes = (lap) => lap.evaluate(() => window.vinkorLap.jatek.sorozat().at(-12));
const bongeszoCdp = await k.b.newBrowserCDPSession();
const processzorIdo = async () => (await bongeszoCdp.send('SystemInfo.getProcessInfo')).processInfo
  .filter((p) => p.type === 'renderer' || p.type === 'GPU').reduce((n, p) => n + p.cpuTime, 0);
async function futas(lap, ms = cFutas) {
  await lap.evaluate(() => {
    if (window.kepek === undefined) {
      const lista = document.querySelector('#lbEvents .naplo-tartalom');
      new MutationObserver(() => ++window.naploKepek).observe(lista, { childList: true, subtree: true, characterData: true });
      new PerformanceObserver((l) => {
        for (const f of l.getEntries()) window.leghosszabb = Math.max(window.leghosszabb, f.duration);
      }).observe({ type: 'longtask' });
      const szamol = () => { ++window.kepek; requestAnimationFrame(szamol); };
      requestAnimationFrame(szamol);
    }
    Object.assign(window, { kepek: 0, naploKepek: 0, leghosszabb: 0 });
  });
  const elotte = await lepes(lap);
  const cpu0 = await processzorIdo();
  const t0 = Date.now();
  await lap.click('#Folyamatos');
  await lap.waitForTimeout(ms);
  const utana = await lepes(lap);
  const cpu = await processzorIdo() - cpu0;
  const [kepek, naploKepek, leghosszabb] = await lap.evaluate(() => [window.kepek, window.naploKepek, window.leghosszabb]);
  const mp = (Date.now() - t0) / 1000;
  await lap.click('#Folyamatos');
  return { lepes: Math.round((utana - elotte) / mp), cpu: Math.round((utana - elotte) / cpu),
    kep: Math.round(kepek / mp), naplo: Math.round(naploKepek / mp), feladat: Math.round(leghosszabb) };
}
const leir = (m) => `${m.lepes} lépés/mp (${m.cpu} processzor-mp-enként), ${m.kep} képkocka/mp, a napló ` +
  `${m.naplo}-szor változott másodpercenként, leghosszabb feladat ${m.feladat ? `${m.feladat} ms` : 'nincs 50 ms fölött'}`;

const lap = await k.uj();
await k.megnyit(lap, '?seed=1');
await lap.click('#BtnStart');
await lap.selectOption('#Sebesseg', '0');
console.log(`Leggyorsabb: ${leir(await futas(lap))}`);

// The chart closed and open by turns, each time a fresh game of seed 1 from
// its start, so that both play the same steps (a game's pace changes as it
// goes) and a drift of the machine meets both; a first round of each is not
// counted (the engine compiles the code as it first runs).
const cKorok = 6;
const meresek = { zart: [], nyitott: [] };
for (let i = 0; i <= cKorok; ++i) {
  for (const nyitva of [false, true]) {
    const uj = await k.uj();
    await k.megnyit(uj, '?seed=1');
    await uj.click('#BtnStart');
    await uj.selectOption('#Sebesseg', '0');
    if (nyitva) {
      await uj.click('#Grafikon');
      await uj.waitForSelector('#GrafikonRajz canvas');
    }
    const m = await futas(uj);
    await uj.context().close();
    if (i === 0) continue;
    meresek[nyitva ? 'nyitott' : 'zart'].push(m);
    console.log(`Leggyorsabb, új játék, ${nyitva ? 'nyitott' : 'zárt'} grafikonnal: ${leir(m)}`);
  }
}
// The median of the rounds' ratios: a round the machine slowed weighs no more than another.
const arany = (mit) => `${(100 * median(meresek.nyitott.map((m, i) => m[mit] / meresek.zart[i][mit]))).toFixed(1)}%`;
console.log(`a nyitott grafikonnal a zárt lépésszámának ${arany('lepes')}-a másodpercenként, ` +
  `${arany('cpu')}-a processzor-másodpercenként (${cKorok} kör arányainak mediánja)`);

await lap.evaluate(() => {
  window.kesesek = [];
  addEventListener('click', (e) => {
    if (e.target.id !== 'BtnStop') return;
    const kezdet = performance.now() - e.timeStamp;
    requestAnimationFrame(() => window.kesesek.push([kezdet, performance.now() - e.timeStamp]));
  }, { capture: true });
});
for (let i = 0; i < 10; ++i) {
  if (!(await lap.isVisible('#BtnStop'))) {
    await lap.click('#BtnStart');
    await lap.click('#Folyamatos');
  }
  await lap.waitForTimeout(150 + 37 * i);
  await lap.click('#BtnStop');
}
await lap.waitForTimeout(100);
const kesesek = await lap.evaluate(() => window.kesesek);
const kezelve = kesesek.map((k) => k[0]);
const kepen = kesesek.map((k) => k[1]);
console.log(`Leállít: a kattintás kezelése ${median(kezelve).toFixed(1)} ms után kezdődik (medián, legfeljebb ` +
  `${Math.max(...kezelve).toFixed(1)} ms), a leállt játék ${median(kepen).toFixed(1)} ms után látszik ` +
  `(medián, legfeljebb ${Math.max(...kepen).toFixed(1)} ms)`);

// A game that keeps every line, stored as it goes: its pace (against the
// same game in a second tab, which stores nothing), how old the stored copy
// gets while it steps (read twice a second), and how soon a reload has it back.
async function mindenSorral(tarolva) {
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=1');
  if (!tarolva) {
    const masodik = await k.uj({ kontextus: lap.context() });
    await k.megnyit(masodik, '?seed=1');
    await lap.close();
    return mindenSorralFut(masodik, tarolva);
  }
  return mindenSorralFut(lap, tarolva);
}
async function mindenSorralFut(lap, tarolva) {
  await beallit(lap, {}, 'rbOsszes');
  await lap.click('#BtnStart');
  await lap.selectOption('#Sebesseg', '0');
  await lap.evaluate(() => {
    const kerdes = (k) => new Promise((kesz) => { k.onsuccess = () => kesz(k.result); });
    window.korok = [];
    setInterval(async () => {
      const db = await kerdes(indexedDB.open('vinkor'));
      const rekord = await kerdes(db.transaction('jatek').objectStore('jatek').get('jatek'));
      db.close();
      if (rekord) window.korok.push(Date.now() - rekord.ido);
    }, 500);
  });
  console.log(`Leggyorsabb, minden sort megtartva, ${tarolva ? 'tárolva' : 'tárolás nélkül (második lap)'}, ` +
    `${2 * cFutas / 1000} mp: ${leir(await futas(lap, 2 * cFutas))}`);
  return lap;
}
await (await mindenSorral(false)).context().close();
const osszes = await mindenSorral(true);
const [sorok, korok] = await osszes.evaluate(() => [window.vinkorLap.jatek.naploSzam(), window.korok]);
console.log(`a tárolt másolat léptetés közben legfeljebb ${(Math.max(...korok) / 1000).toFixed(1)} mp-es ` +
  `(medián ${(median(korok) / 1000).toFixed(1)} mp; ${sorok} sor)`);
// The stored game, grown to at least 10,000,000 lines, reloaded: when the
// page says it loads it, and when it is ready to step, against a page with
// nothing stored.
if (sorok < 1e7) {
  await osszes.click('#Folyamatos');
  await osszes.waitForFunction(() => window.vinkorLap.jatek.naploSzam() >= 1e7, null, { timeout: 300000 });
  await osszes.click('#Folyamatos');
}
await taroltMost(osszes, 300000);
await osszes.addInitScript(() => new MutationObserver(() => {
  if (!window.ertesitesIdo && document.getElementById('Ertesites')?.textContent.includes('betöltése')) {
    window.ertesitesIdo = performance.now();
  }
}).observe(document, { subtree: true, childList: true, characterData: true }));
await osszes.reload();
await osszes.waitForSelector('html[data-kesz]', { timeout: 120000 });
const ujraKesz = Number(await osszes.getAttribute('html', 'data-kesz'));
const [ertesitesIdo, ujraSorok] = await osszes.evaluate(() => [window.ertesitesIdo, window.vinkorLap.jatek.naploSzam()]);
console.log(`újratöltve ${ujraSorok} sorral: „betöltése...” ${Math.round(ertesitesIdo)} ms, kész a léptetésre ` +
  `${ujraKesz} ms múlva a navigációtól, ${ujraKesz - median(kesz)} ms-mal később, mint tárolt játék nélkül`);

// A large save (vinkor-sim's, every line kept): how long its load takes, and
// how the page answers meanwhile (frames drawn, the longest task).
const mappa = await mkdtemp(path.join(tmpdir(), 'vinkor-bench-'));
const nagy = path.join(mappa, 'nagy.vinkor');
sim('--seed', '3', '--steps', '400000', '--set', 'rbOsszes=1', '--save', nagy);
const toltes = await k.uj();
await k.megnyit(toltes);
await toltes.evaluate(() => {
  window.kepek = 0;
  window.leghosszabb = 0;
  new PerformanceObserver((l) => {
    for (const f of l.getEntries()) window.leghosszabb = Math.max(window.leghosszabb, f.duration);
  }).observe({ type: 'longtask' });
  const szamol = () => { ++window.kepek; requestAnimationFrame(szamol); };
  requestAnimationFrame(szamol);
});
const t0 = Date.now();
await toltes.setInputFiles('#BetoltesFajl', nagy);
await toltes.waitForSelector('#BtnStep:not([hidden])', { timeout: 120000 });
const mp = (Date.now() - t0) / 1000;
const [kepek, leghosszabb, sorDb] = await toltes.evaluate(() =>
  [window.kepek, window.leghosszabb, window.vinkorLap.jatek.naploSzam()]);
const mb = Math.round((await stat(nagy)).size / 1e6);
console.log(`egy ${mb} MB-os, ${sorDb} soros mentés betöltése ${mp.toFixed(1)} mp, közben ` +
  `${Math.round(kepek / mp)} képkocka/mp, leghosszabb feladat ${Math.round(leghosszabb)} ms`);
await rm(mappa, { recursive: true });
await lap.context().close();

await latkep();
await hatter.vege();

// One scene of the picture at 1280 wide: a step, then the picture worked out
// and drawn in the next frame, timed from the frame's start until the frame
// is painted (a task posted from the frame runs after it), against the same
// frame with the picture left as it was, and with one text of the status bar
// changed instead (what any change on the page costs a frame). Nothing else
// of the page changes.
// Then the fastest speed, the picture shown and hidden by turns.
async function latkep() {
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=1');
  await lap.click('#BtnStart');
  await lap.click('#BtnStep');
  const kepkockak = [];
  for (let kor = 0; kor < 5; ++kor) {
    kepkockak.push(await lap.evaluate(async () => {
      const { jatek, latkep } = window.vinkorLap;
      const kep = () => new Promise((kesz) => requestAnimationFrame(kesz));
      const utana = () => new Promise((kesz) => { const c = new MessageChannel(); c.port1.onmessage = kesz; c.port2.postMessage(0); });
      const ido = { kep: [], ures: [], szoveg: [], js: [] };
      // Drawn once after the steps left undrawn, so that the next scenes
      // come one step apart, as slow stepping brings them.
      latkep.frissit();
      await new Promise((kesz) => setTimeout(kesz, 200));
      latkep.frissit();
      const panel = document.getElementById('Panel1');
      const eredeti = panel.textContent;
      for (let i = 0; i < 300; ++i) {
        const fajta = ['kep', 'ures', 'szoveg'][Math.floor(i / 100)];
        jatek.leptet();
        await kep();
        const t0 = performance.now();
        if (fajta === 'kep') latkep.frissit();
        if (fajta === 'szoveg') panel.textContent = `${eredeti} ${i}`;
        const t1 = performance.now();
        await utana();
        ido[fajta].push(performance.now() - t0);
        if (fajta === 'kep') ido.js.push(t1 - t0);
      }
      panel.textContent = eredeti;
      return ido;
    }));
  }
  const osszes = (n) => kepkockak.flatMap((x) => x[n]);
  const szazalek = (x, p) => [...x].sort((a, b) => a - b)[Math.floor(x.length * p)];
  console.log(`Látkép, egy jelenet 1280 széles lapon: ${median(osszes('kep')).toFixed(2)} ms a képkocka elejétől a ` +
    `megfestéséig (medián, 90%: ${szazalek(osszes('kep'), 0.9).toFixed(2)} ms; ebből a kiszámítás és a kép ` +
    `frissítése ${median(osszes('js')).toFixed(2)} ms); változás nélkül ${median(osszes('ures')).toFixed(2)} ms, ` +
    `az állapotsor egy szövegének változásával ${median(osszes('szoveg')).toFixed(2)} ms (${osszes('kep').length} jelenet)`);

  await lap.selectOption('#Sebesseg', '0');
  const lepes = () => lap.evaluate(() => window.vinkorLap.jatek.jelenet().lepes);
  // A long first round warms up (the module's optimised code comes in the
  // background) and is not counted; then hidden and shown by turns, each
  // shown round against the mean of the hidden ones on either side, so that
  // a drift of the machine's pace cancels out.
  const utemek = [];
  for (let kor = -1; kor < 13; ++kor) {
    const rejtve = kor % 2 === 0;
    if (!(await lap.evaluate(() => window.vinkorLap.jatek.fut()))) await lap.click('#BtnStart');
    await lap.evaluate((r) => { document.getElementById('Latkep').hidden = r; }, rejtve);
    const elotte = await lepes();
    const t0 = Date.now();
    await lap.click('#Folyamatos');
    await lap.waitForTimeout(kor < 0 ? 8000 : 3000);
    await lap.evaluate(() => window.vinkorLap.folyamatos.leallit());
    const utana = await lepes();
    if (kor >= 0) utemek.push((utana - elotte) / ((Date.now() - t0) / 1000));
  }
  const aranyok = [];
  for (let i = 1; i < utemek.length - 1; i += 2) aranyok.push(utemek[i] / ((utemek[i - 1] + utemek[i + 1]) / 2));
  const latszik = utemek.filter((_, i) => i % 2 === 1);
  const rejtve = utemek.filter((_, i) => i % 2 === 0);
  console.log(`Leggyorsabb a Látképpel: ${Math.round(median(latszik))} lépés/mp, nélküle ${Math.round(median(rejtve))} ` +
    `lépés/mp; a látható körök a két szomszédos rejtett átlagához: ${(100 * median(aranyok)).toFixed(0)}% (medián; ` +
    `${aranyok.map((x) => (100 * x).toFixed(0)).join(', ')}%)`);
}
