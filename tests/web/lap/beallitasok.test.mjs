// The settings dialog keeps the desktop's key filters and bounds.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { kornyezet } from './kozos.mjs';

const h20 = 'Abcdefghijklmnopqrsá';
// field, text before, keys (a string types its characters; Backspace and
// Tab are keys), text after, beeps
const cEsetek = [
  ['ebBPenz', '', ['123456'], '123456', 0],
  ['ebBPenz', '', ['123456', 'Tab'], '99999', 0],
  ['ebBPenz', '', ['12345', 'Tab'], '12345', 0],
  ['ebBPenz', '12', ['a', ' ', '-'], '12', 3],
  ['ebVPenz', '1234567', ['8'], '999999', 0],
  ['ebVPenz', '1234567', ['Backspace', 'Tab'], '99999', 0],
  ['ebVSzam', '', ['7'], '', 1],
  ['ebVSzam', '', ['8', '9', 'x'], '', 3],
  ['ebVSzam', '', ['0'], '0', 0],
  ['ebIleltar', '', ['6'], '6', 0],
  ['ebIleltar', '', ['12'], '12', 0],
  ['ebIkiszolg', '12', ['3'], '63', 0],
  ['ebIborthoz', '12', ['9'], '6', 1],
  ['ebIvasarol', '', ['45', 'Tab'], '6', 0],
  ['ebIvasarol', '5', ['Backspace'], '', 0],
  ['ebBNev', h20, ['x'], h20, 1],
  ['ebBNev', h20, ['Backspace'], h20.slice(0, -1), 0],
  ['ebENev', 'Kis', [' Ödön'], 'Kis Ödön', 0],
  ['ebSzNev', '', ['Ctrl+V:12a'], '12a', 0],
  ['ebBPenz', '', ['Ctrl+V:1a2b3'], '123', 2],
];

test('the key filters and bounds of every kind of field', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap);
  await lap.evaluate(() => {
    window.sipolasok = 0;
    addEventListener('sipolas', () => ++window.sipolasok);
  });
  await lap.click('#BtnSetup');
  assert.equal(await lap.textContent('#Panel0'), 'Beállítások...');
  for (const [mezo, elotte, billentyuk, utana, sipolas] of cEsetek) {
    await lap.evaluate(([id, szoveg]) => {
      const e = document.getElementById(id);
      e.value = szoveg;
      e.focus();
      e.setSelectionRange(szoveg.length, szoveg.length);
      window.sipolasok = 0;
    }, [mezo, elotte]);
    for (const b of billentyuk) {
      if (b === 'Backspace' || b === 'Tab') await lap.keyboard.press(b);
      else if (b.startsWith('Ctrl+V:')) {
        await lap.evaluate((szoveg) => {
          const dt = new DataTransfer();
          dt.setData('text/plain', szoveg);
          document.activeElement.dispatchEvent(new InputEvent('beforeinput',
            { inputType: 'insertFromPaste', dataTransfer: dt, cancelable: true, bubbles: true }));
        }, b.slice(7));
      } else await lap.keyboard.type(b);
    }
    const eset = `${mezo} ${JSON.stringify(elotte)} ${billentyuk.join(' ')}`;
    assert.equal(await lap.inputValue(`#${mezo}`), utana, eset);
    assert.equal(await lap.evaluate(() => window.sipolasok), sipolas, eset);
  }

  // Typing never changes the mood, and never beeps.
  await lap.focus('#cbEHangulat');
  await lap.evaluate(() => { window.sipolasok = 0; });
  await lap.keyboard.type('rJ');
  assert.equal(await lap.inputValue('#cbEHangulat'), 'Hétköznapi');
  assert.equal(await lap.evaluate(() => window.sipolasok), 0);
  await lap.selectOption('#cbEHangulat', 'Rosszkedvű');
  await lap.check('#rbOsszes');

  // "Alapbeállítások" puts every field back and leaves the dialog open.
  await lap.click('#BtnCancel');
  const alap = { ebBNev: 'Borivó Zelmár', ebBPenz: '40000', ebVSzam: '4', ebVPenz: '20000',
    ebENev: 'Áentéesz Miska', ebIleltar: '5', ebIkiszolg: '1', ebIborthoz: '3', ebIvasarol: '4',
    ebUNev: 'Zelmár Borozója', ebPNev: 'Zelmár Pincéje', ebSzNev: 'Vinkorbolt', cbEHangulat: 'Hétköznapi' };
  for (const [mezo, ertek] of Object.entries(alap)) assert.equal(await lap.inputValue(`#${mezo}`), ertek, mezo);
  assert.deepEqual(await lap.$$eval('#cbEHangulat option', (o) => o.map((e) => e.value)), ['Jókedvű', 'Hétköznapi', 'Rosszkedvű']);
  assert.equal(await lap.isChecked('#rbOldal'), true);
  assert.equal(await lap.isVisible('#SetupAblak'), true);

  // Enter in a field means "Rendben"; the values reach the game.
  await lap.fill('#ebVSzam', '2');
  await lap.focus('#ebBNev');
  await lap.keyboard.press('Enter');
  assert.equal(await lap.isVisible('#SetupAblak'), false);
  // The dialog's close comes as a task of its own, the status with the next frame.
  await lap.waitForFunction(() => document.getElementById('Panel0').textContent === 'Leállítva...', null,
    { timeout: 2000 });
  await lap.click('#BtnStart');
  assert.equal(await lap.textContent('#stUvszam'), '2');
  k.nincsHiba();
});

// Enter closes the dialog without leaving the field, as on the desktop: "12"
// reaches Start unbounded, which refuses it.
test('a text closed with Enter reaches the game as typed', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap);
  await lap.click('#BtnSetup');
  await lap.fill('#ebVSzam', '12');
  await lap.keyboard.press('Enter');
  await lap.waitForFunction(() => document.getElementById('Panel0').textContent === 'Leállítva...', null,
    { timeout: 2000 });
  await lap.click('#BtnSetup');
  assert.equal(await lap.inputValue('#ebVSzam'), '12');
  await lap.keyboard.press('Enter');
  await lap.waitForFunction(() => !document.getElementById('SetupAblak').open);
  await lap.click('#BtnStart');
  assert.equal(await lap.textContent('#UzenetSzoveg'), 'List index out of bounds (6)');
  k.nincsHiba();
});
