// The page's buttons and keys: a button that appears under the pointer does
// not take the click that made it appear, Kilép asks first and leaves a
// quiet page, Enter steps wherever a click left the focus, the help closes
// on Escape and tells the page's own keys, and the page opens ready for
// Enter with a word of introduction in its empty log.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { kornyezet, sim, naploSorok } from './kozos.mjs';

const esemenyek = (sorok) => sorok.filter((s) => !s.startsWith('MSG: '));
const lepesek = (lap) => lap.evaluate(() => {
  const s = window.vinkorLap.jatek.sorozat();
  return s.length ? s[s.length - 12] : 0;
});
const fokusz = (lap) => lap.evaluate(() => document.activeElement.id);

test('a double click or a double tap acts once, and Kilép asks before it clears the page', async (t) => {
  const k = await kornyezet(t);
  // context, how the button is hit twice
  const esetek = [
    [{}, (lap, cel) => lap.dblclick(cel)],
    [{ szelesseg: 390, magassag: 844, erinto: true }, async (lap, cel) => {
      const { x, y, width, height } = await lap.locator(cel).boundingBox();
      await lap.touchscreen.tap(x + width / 2, y + height / 2);
      await lap.touchscreen.tap(x + width / 2, y + height / 2);
    }],
  ];
  for (const [nezet, ketszer] of esetek) {
    const lap = await k.uj(nezet);
    await k.megnyit(lap, '?seed=5');
    // Elindít twice: the game starts, and Léptet, now under the pointer, steps no step.
    await ketszer(lap, '#BtnStart');
    assert.equal(await lap.isVisible('#BtnStep'), true);
    assert.equal(await lepesek(lap), 0);
    // Leállít twice: the game stops, and Kilép, now under the pointer, stays unpressed.
    await ketszer(lap, '#BtnStop');
    assert.equal(await lap.isVisible('#BtnExit'), true);
    assert.equal(await lap.isVisible('#KilepKerdes'), false);
    assert.deepEqual(await naploSorok(lap), esemenyek(sim('--seed', '5', '--steps', '0', '--stop')).slice(-19));
    await lap.context().close();
  }

  const lap = await k.uj();
  await k.megnyit(lap);
  await lap.click('#BtnExit');
  assert.equal(await lap.isVisible('#KilepKerdes'), true);
  assert.match(await lap.textContent('#KilepSzoveg'), /^Biztosan kilép a Vinkorból\?/);
  assert.equal(await lap.evaluate(() => document.activeElement.textContent), 'Mégse');
  await lap.keyboard.press('Enter');
  assert.equal(await lap.isVisible('#BtnStart'), true);
  await lap.click('#BtnExit');
  await lap.click('#KilepKerdes button[value="kilep"]');
  // The dialog's close comes as a task of its own.
  await lap.waitForFunction(() => document.body.textContent === 'A Vinkor bezárult. Újraindításhoz töltse újra az oldalt.',
    null, { timeout: 2000 });
  // The pointer over what is left throws nothing.
  for (const [x, y] of [[20, 20], [600, 400], [20, 20]]) await lap.mouse.move(x, y);
  await lap.evaluate(() => new Promise((kesz) => requestAnimationFrame(kesz)));
  k.nincsHiba();
});

test('Enter steps wherever a click left the focus, and a control reached by Tab keeps its Enter', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=8');
  await lap.click('#BtnStart');
  for (let i = 0; i < 40 || !(await lap.$('#lbBorok button')); ++i) await lap.keyboard.press('Enter');
  let letoltesek = 0;
  lap.on('download', () => ++letoltesek);
  // what is clicked, what must hold afterwards
  const esetek = [
    ['#Mentes', async () => assert.equal(letoltesek, 1)],
    ['#Grafikon', async () => assert.equal(await lap.isVisible('#GrafikonPanel'), true)],
    ['#lbBorok button >> nth=0', async () => assert.equal(await lap.isVisible('#ThingForm'), true)],
    ['#ThingForm dd >> nth=0', async () => assert.equal(await lap.isVisible('#ThingForm'), true)],
    ['#lbEvents', async () => {}],
  ];
  for (const [cel, utana] of esetek) {
    await lap.click(cel);
    const elotte = await lepesek(lap);
    for (let i = 0; i < 3; ++i) await lap.keyboard.press('Enter');
    assert.equal(await lepesek(lap), elotte + 3, cel);
    await utana();
  }
  // Reached by Tab, "Mentés..." takes Enter itself.
  await lap.focus('#Grafikon');
  await lap.keyboard.press('Shift+Tab');
  assert.equal(await fokusz(lap), 'Mentes');
  const elotte = await lepesek(lap);
  await Promise.all([lap.waitForEvent('download'), lap.keyboard.press('Enter')]);
  assert.equal(await lepesek(lap), elotte);
  // Escape closes the panel the focus is in.
  await lap.click('#ThingForm dd >> nth=0');
  await lap.keyboard.press('Escape');
  assert.equal(await lap.isVisible('#ThingForm'), false);
  k.nincsHiba();
});

test('the help closes on Escape, opens on its close button, and tells the page\'s keys', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap);
  const keret = lap.frameLocator('#Sugo iframe');
  await lap.click('#artalom1');
  await lap.waitForSelector('#Sugo iframe.kesz');
  assert.equal(await lap.evaluate(() => document.activeElement.textContent), 'Bezár');
  await lap.keyboard.press('Escape');
  assert.equal(await lap.isVisible('#Sugo'), false);

  // Clicked inside its frame, it still closes on Escape.
  await lap.click('#artalom1');
  await keret.locator('h1').click();
  await lap.keyboard.press('Escape');
  assert.equal(await lap.isVisible('#Sugo'), false);

  const szoveg = (await keret.locator('body').textContent()).replace(/\s+/g, ' ');
  for (const asztali of ['Alt+S', 'F10', 'F6', 'F5 billentyű', 'F5-öt', '(Ctrl+S)', '(Ctrl+O)', 'F1', 'Esc vagy a Ctrl+W'])
    assert.ok(!szoveg.includes(asztali), asztali);
  for (const lapKulcs of ['Folyamatos léptetés” gomb (vagy az F8 billentyű)', 'az F8 billentyű) játék közben',
    'az F5 újratölti az oldalt', 'a Ctrl+W bezárja a lapot', 'az Esc vagy a Bezár gomb zárja be'])
    assert.ok(szoveg.includes(lapKulcs), lapKulcs);
  k.nincsHiba();
});

test('the page opens on Elindít with an introduction in its empty log, which no save holds', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=6');
  assert.equal(await fokusz(lap), 'BtnStart');
  assert.equal(await lap.isVisible('#lbEvents .bevezeto'), true);
  const bevezeto = await lap.textContent('#lbEvents .bevezeto');
  assert.match(bevezeto, /borozó szimulációja.*„Elindít” gombbal/s);
  await lap.keyboard.press('Enter');
  for (let i = 0; i < 30; ++i) await lap.keyboard.press('Enter');
  assert.equal(await lap.isVisible('#lbEvents .bevezeto'), false);
  assert.deepEqual(await naploSorok(lap), esemenyek(sim('--seed', '6', '--steps', '30')).slice(-19));
  const [letoltes] = await Promise.all([lap.waitForEvent('download'), lap.click('#Mentes')]);
  const mentes = await (await letoltes.createReadStream()).toArray();
  assert.ok(!Buffer.concat(mentes).toString().includes('szimulációja'));
  k.nincsHiba();
});
