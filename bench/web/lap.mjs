// The page's speed in headless chromium: how soon after navigation it is
// ready to step, how many steps a second continuous stepping plays at the
// fastest speed while the log and panes repaint every frame, how soon a
// click on Leállít is answered meanwhile, what one scene of the picture
// costs, and the fastest speed with the picture shown and hidden. Prints the
// figures; asserts none.

import { kornyezet } from '../../tests/web/lap/kozos.mjs';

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

const lap = await k.uj();
await k.megnyit(lap, '?seed=1');
await lap.click('#BtnStart');
await lap.selectOption('#Sebesseg', '0');
const lepes = () => lap.evaluate(() => {
  const s = window.vinkorLap.jatek.sorozat();
  return s[s.length - 12];
});
await lap.evaluate(() => {
  window.kepek = 0;
  window.naploKepek = 0;
  const lista = document.querySelector('#lbEvents .naplo-tartalom');
  new MutationObserver(() => ++window.naploKepek).observe(lista, { childList: true, subtree: true, characterData: true });
  const szamol = () => { ++window.kepek; requestAnimationFrame(szamol); };
  requestAnimationFrame(szamol);
});
const elotte = await lepes();
const t0 = Date.now();
await lap.click('#Folyamatos');
await lap.waitForTimeout(cFutas);
const [utana, kepek] = [await lepes(), await lap.evaluate(() => [window.kepek, window.naploKepek])];
const mp = (Date.now() - t0) / 1000;
console.log(`Leggyorsabb: ${Math.round((utana - elotte) / mp)} lépés/mp, ${Math.round(kepek[0] / mp)} képkocka/mp, ` +
  `a napló ${Math.round(kepek[1] / mp)}-szor változott másodpercenként`);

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
  const utemek = { latszik: [], rejtve: [] };
  for (let kor = 0; kor < 6; ++kor) {
    const rejtve = kor % 2 === 1;
    if (!(await lap.evaluate(() => window.vinkorLap.jatek.fut()))) await lap.click('#BtnStart');
    await lap.evaluate((r) => { document.getElementById('Latkep').hidden = r; }, rejtve);
    const elotte = await lepes();
    const t0 = Date.now();
    await lap.click('#Folyamatos');
    await lap.waitForTimeout(3000);
    await lap.evaluate(() => window.vinkorLap.folyamatos.leallit());
    const utana = await lepes();
    utemek[rejtve ? 'rejtve' : 'latszik'].push((utana - elotte) / ((Date.now() - t0) / 1000));
  }
  const l = median(utemek.latszik);
  const r = median(utemek.rejtve);
  console.log(`Leggyorsabb a Látképpel: ${Math.round(l)} lépés/mp, nélküle ${Math.round(r)} lépés/mp: ` +
    `${(100 * l / r).toFixed(0)}% (a körök: ${utemek.latszik.map(Math.round).join(', ')} / ${utemek.rejtve.map(Math.round).join(', ')})`);
}
