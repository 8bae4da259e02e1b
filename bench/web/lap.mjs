// The page's speed in headless chromium: how soon after navigation it is
// ready to step, how many steps a second continuous stepping plays at the
// fastest speed while the log and panes repaint every frame, and how soon a
// click on Leállít is answered meanwhile. Prints the figures; asserts none.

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
await hatter.vege();
