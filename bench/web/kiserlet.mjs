// An experiment in the page, in headless chromium: games a second on one
// and on two workers (after a short run that starts them, as a second run
// finds them) against `vinkor-sim --jobs 2` on the same plan, by turns,
// with the page's longest task meanwhile; then the memory a run of
// 100,000 games takes in the page: the JavaScript heap's growth (the rows)
// and the summary module's memory. Prints the figures; asserts none.
// Usage: node bench/web/kiserlet.mjs [ROUNDS]

import { spawnSync } from 'node:child_process';
import { kornyezet, simPalya } from '../../tests/web/lap/kozos.mjs';

const cKorok = Number(process.argv[2] ?? 3);
const cJatekok = '80', cLepesek = '100000'; // as the runner's own benchmark of one and two threads
const cNagy = { jatekok: '100000', lepesek: '20' };

const median = (x) => [...x].sort((a, b) => a - b)[Math.floor(x.length / 2)];
const hatter = { after: (f) => { hatter.vege = f; } };
const k = await kornyezet(hatter);

async function lapMunkasokkal(munkasok) {
  const lap = await k.uj();
  await lap.addInitScript((m) => Object.defineProperty(navigator, 'hardwareConcurrency', { get: () => m }), munkasok);
  await k.megnyit(lap);
  await lap.click('#Kiserlet');
  await lap.waitForSelector('#KiserletTerv');
  return lap;
}

// The CPU seconds the browser's renderers (the page and its workers) took so far.
const bongeszoCdp = await k.b.newBrowserCDPSession();
const processzorIdo = async () => (await bongeszoCdp.send('SystemInfo.getProcessInfo')).processInfo
  .filter((p) => p.type === 'renderer').reduce((n, p) => n + p.cpuTime, 0);

// Runs the plan in the page; games a second by the run's own clock, and a
// CPU second of the renderers.
async function futtat(lap, jatekok, lepesek) {
  await lap.fill('#KiserletN', jatekok);
  await lap.fill('#KiserletMax', lepesek);
  await lap.evaluate(() => {
    window.leghosszabb = 0;
    window.sajat = 0; // the panel's own longest frame of work
    const p = window.vinkorLap.kiserlet;
    if (!p.merve) {
      const frissit = p.frissit.bind(p);
      p.frissit = () => { const t0 = performance.now(); frissit(); window.sajat = Math.max(window.sajat, performance.now() - t0); };
      p.merve = true;
    }
    new PerformanceObserver((l) => {
      for (const f of l.getEntries()) window.leghosszabb = Math.max(window.leghosszabb, f.duration);
    }).observe({ type: 'longtask' });
  });
  const cpu0 = await processzorIdo();
  await lap.click('#KiserletIndit');
  await lap.waitForFunction(() => / – kész$/.test(document.getElementById('KiserletHaladasSor').textContent),
    null, { timeout: 0, polling: 200 });
  const cpu = await processzorIdo() - cpu0;
  return { ...await lap.evaluate(() => {
    const f = window.vinkorLap.kiserlet.futas;
    return { sebesseg: f.db / (f.eltelt() / 1000), leghosszabb: window.leghosszabb, sajat: window.sajat };
  }), cpuSebesseg: Number(jatekok) / cpu };
}

// vinkor-sim --jobs 2: games a second, and a CPU second (user and system).
function nativ() {
  const t0 = performance.now();
  const { stderr } = spawnSync('bash', ['-c', 'TIMEFORMAT="%U %S"; time "$0" "$@" >/dev/null 2>&1', simPalya,
    '--games', cJatekok, '--max-steps', cLepesek, '--jobs', '2', '--csv', '/dev/null'], { encoding: 'utf8' });
  const sebesseg = Number(cJatekok) / ((performance.now() - t0) / 1000);
  const [u, r] = stderr.trim().split(' ').map(Number);
  return { sebesseg, cpuSebesseg: Number(cJatekok) / (u + r) };
}

const egy = [], ket = [], sim = [], hosszu = [], sajatok = [], cpu = { egy: [], ket: [], sim: [] };
for (let i = 0; i < cKorok; ++i) {
  for (const [munkasok, cel, cpuCel] of [[1, egy, cpu.egy], [2, ket, cpu.ket]]) {
    const lap = await lapMunkasokkal(munkasok);
    await futtat(lap, String(2 * munkasok), cLepesek); // the workers started and their code compiled
    const { sebesseg, cpuSebesseg, leghosszabb, sajat } = await futtat(lap, cJatekok, cLepesek);
    sajatok.push(sajat);
    cel.push(sebesseg);
    cpuCel.push(cpuSebesseg);
    hosszu.push(leghosszabb);
    await lap.context().close();
  }
  const n = nativ();
  sim.push(n.sebesseg);
  cpu.sim.push(n.cpuSebesseg);
  console.log(`kör ${i + 1}: 1 munkás ${egy.at(-1).toFixed(2)}, 2 munkás ${ket.at(-1).toFixed(2)}, `
    + `vinkor-sim --jobs 2 ${sim.at(-1).toFixed(2)} játék/s`);
}
const aranyok = ket.map((x, i) => x / egy[i]);
const nativhoz = ket.map((x, i) => x / sim[i]);
console.log(`${cJatekok} játék, legfeljebb ${cLepesek} lépés, ${cKorok} kör mediánja: 1 munkás ${median(egy).toFixed(2)}, `
  + `2 munkás ${median(ket).toFixed(2)} játék/s (${median(aranyok).toFixed(2)}×; körök ${aranyok.map((a) => a.toFixed(2)).join(', ')}), `
  + `a natív --jobs 2 ${median(sim).toFixed(2)} játék/s ${(100 * median(nativhoz)).toFixed(0)}%-a `
  + `(körök ${nativhoz.map((a) => `${(100 * a).toFixed(0)}%`).join(', ')}); leghosszabb feladat ${Math.max(...hosszu).toFixed(0)} ms, `
  + `ebből a panel saját munkája egy képkockában legfeljebb ${Math.max(...sajatok).toFixed(0)} ms`);
console.log(`processzoridőre: 1 munkás ${median(cpu.egy).toFixed(2)}, 2 munkás ${median(cpu.ket).toFixed(2)}, `
  + `a natív --jobs 2 ${median(cpu.sim).toFixed(2)} játék / processzor-másodperc (a lap renderelő folyamatai, ill. a vinkor-sim)`);

// Memory: the heap after a collection, before the panel's first run and after.
const lap = await lapMunkasokkal(2);
const cdp = await lap.context().newCDPSession(lap);
const kupac = async () => {
  await cdp.send('HeapProfiler.collectGarbage');
  return (await cdp.send('Runtime.getHeapUsage')).usedSize;
};
const elotte = await kupac();
const { sebesseg, leghosszabb, sajat } = await futtat(lap, cNagy.jatekok, cNagy.lepesek);
const utana = await kupac();
const modul = await lap.evaluate(() => window.vinkorLap.kiserlet.M.HEAP8.length);
const mb = (b) => (b / 2 ** 20).toFixed(1);
console.log(`${cNagy.jatekok} játék (${cNagy.lepesek} lépés, 2 munkás, ${sebesseg.toFixed(0)} játék/s, leghosszabb feladat `
  + `${leghosszabb.toFixed(0)} ms, a panel saját munkája legfeljebb ${sajat.toFixed(0)} ms): a JavaScript kupaca ${mb(utana - elotte)} MB-tal nőtt, az összegző modul memóriája `
  + `${mb(modul)} MB; együtt ${mb(utana - elotte + modul)} MB`);
await hatter.vege();
