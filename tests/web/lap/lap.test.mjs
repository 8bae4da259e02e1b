// Continuous stepping, the panels and dialogs, and accessibility. The
// README's pictures of the page are made by scripts/lapkepek.sh.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { kornyezet, serulesek } from './kozos.mjs';

const lepesek = (lap) => lap.evaluate(() => {
  const s = window.vinkorLap.jatek.sorozat();
  return s.length ? s[s.length - 12] : 0;
});

test('continuous stepping starts, pauses on Enter and stops on Leállít', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=2');
  await lap.click('#BtnStart');
  await lap.selectOption('#Sebesseg', '0');
  await lap.focus('#BtnStep');
  await lap.keyboard.press('F8');
  assert.equal(await lap.getAttribute('#Folyamatos', 'aria-pressed'), 'true');
  await lap.waitForFunction(() => document.getElementById('Panel0').textContent === 'Folyamatos léptetés...');
  await lap.waitForTimeout(300);
  await lap.keyboard.press('Enter');
  assert.equal(await lap.getAttribute('#Folyamatos', 'aria-pressed'), 'false');
  const megallt = await lepesek(lap);
  assert.ok(megallt > 1000, `${megallt} lépés`);
  await lap.waitForTimeout(200);
  assert.equal(await lepesek(lap), megallt);
  assert.equal(await lap.textContent('#Panel0'), 'Folyamatban...');

  await lap.click('#Folyamatos');
  await lap.waitForFunction((n) => {
    const s = window.vinkorLap.jatek.sorozat();
    return s[s.length - 12] > n + 1000;
  }, megallt);
  await lap.click('#BtnStop');
  assert.equal(await lap.isVisible('#BtnStart'), true);
  assert.equal(await lap.getAttribute('#Folyamatos', 'aria-pressed'), 'false');
  assert.equal(await lap.isDisabled('#Folyamatos'), true);
  assert.equal(await lap.textContent('#Panel0'), 'Leállítva...');
  k.nincsHiba();
});


test('"Gyors" steps on a steady beat of 20 ms, whatever a step costs, and a late tick brings no burst', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap);
  // The stepping on its own, on a clock of the test's: each step costs
  // 12 ms, each timer fires 3 ms late, the 20th 70 ms late.
  const lepesek = await lap.evaluate(async () => {
    const { Folyamatos } = await import('./folyamatos.mjs');
    const eredeti = { now: performance.now, setTimeout: window.setTimeout, clearTimeout: window.clearTimeout };
    let most = 0;
    const idozitok = [];
    performance.now = () => most;
    window.setTimeout = (f, ms) => idozitok.push({ ido: most + Math.max(0, ms), f });
    window.clearTimeout = () => {};
    const idok = [];
    const jatek = { fut: () => true, folyamatos() {}, leptetTobb() { idok.push(most); most += 12; return 1; } };
    try {
      const f = new Folyamatos(jatek, () => {});
      f.setIdokoz(20);
      f.indit();
      while (idok.length < 40) {
        const { ido, f: hivas } = idozitok.shift();
        most = Math.max(most, ido) + (idok.length === 20 ? 70 : 3);
        hivas();
      }
    } finally {
      Object.assign(window, { setTimeout: eredeti.setTimeout, clearTimeout: eredeti.clearTimeout });
      performance.now = eredeti.now;
    }
    return idok;
  });
  const kozok = lepesek.slice(1).map((ido, i) => ido - lepesek[i]);
  assert.deepEqual(kozok.slice(0, 19), Array(19).fill(20), kozok.join(' '));
  // after the late tick: one at once, then the beat again
  assert.ok(kozok[19] > 20 && kozok[20] <= 15, kozok.join(' '));
  assert.deepEqual(kozok.slice(22), Array(kozok.length - 22).fill(20), kozok.join(' '));
  k.nincsHiba();
});

test('the page has no serious accessibility fault', async (t) => {
  const k = await kornyezet(t);
  for (const [szelesseg, magassag] of [[1280, 800], [390, 844]]) {
    const lap = await k.uj({ szelesseg, magassag });
    await k.megnyit(lap, '?seed=17');
    assert.deepEqual(await serulesek(lap), [], 'üresen');
    await lap.click('#BtnStart');
    // Until a guest is in the bar, at least 40 steps.
    for (let i = 0; i < 40 || !(await lap.$('#lbVendegek button')); ++i) await lap.keyboard.press('Enter');
    for (const lista of ['#lbBorok', '#lbTennivalok', '#lbVendegek']) await lap.click(`${lista} button >> nth=0`);
    assert.equal(await lap.isVisible('#ThingForm'), true);
    assert.equal(await lap.isVisible('#DoitForm'), true);
    assert.equal(await lap.isVisible('#GuestForm'), true);
    const penz = await lap.textContent('#GuestForm [data-mezo="penz"]');
    await lap.focus('#BtnStep');
    for (let i = 0; i < 10; ++i) await lap.keyboard.press('Enter');
    assert.equal(typeof penz, 'string');
    assert.deepEqual(await serulesek(lap), [], 'játék közben');
    await lap.click('#Grafikon');
    await lap.waitForSelector('#GrafikonRajz canvas');
    assert.deepEqual(await serulesek(lap), [], 'grafikon');
    await lap.click('#BtnStop');
    await lap.click('#BtnSetup');
    assert.deepEqual(await serulesek(lap), [], 'beállítások');
    await lap.keyboard.press('Escape');
    await lap.click('#artalom1');
    await lap.waitForFunction(() => document.querySelector('#Sugo iframe').contentDocument?.querySelector('h1'));
    await lap.click('#Sugo button');
    await lap.click('#Program1');
    assert.match(await lap.textContent('#Nevjegy'), /Mervando v1\.2 TVX3-Edition/);
    await lap.keyboard.press('Escape');
  }
  k.nincsHiba();
});
