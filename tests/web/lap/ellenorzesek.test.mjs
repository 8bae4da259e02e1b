// What a user of the page meets at its edges: a refused Start's message, the
// log in "Összes" following its newest line, and the chart of a loaded game
// starting afresh at the loaded point.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtemp, readFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { kornyezet, sim, simPalya, beallit } from './kozos.mjs';

test('a refused Start shows its message and leaves the game idle', async (t) => {
  const k = await kornyezet(t);
  // A 7 reaches the guest field only past its key filter, as dropped text does.
  const esetek = [
    ['ebVSzam', '7', (lap) => lap.$eval('#ebVSzam', (e) => { e.value = '7'; })],
    ['ebBPenz', '', (lap) => lap.fill('#ebBPenz', '')],
  ];
  for (const [nev, ertek, beir] of esetek) {
    const beallitas = `${nev}=${ertek}`;
    // vinkor-sim refuses the same Start with exit code 1 and the message box's text.
    const v = spawnSync(simPalya, ['--set', beallitas], { encoding: 'utf8' });
    assert.equal(v.status, 1, beallitas);
    const vart = v.stdout.replace(/^MSG: /, '').trimEnd();
    const lap = await k.uj();
    await k.megnyit(lap);
    await lap.click('#BtnSetup');
    await beir(lap);
    await lap.click('#BtnOk');
    await lap.click('#BtnStart');
    await lap.waitForSelector('#Uzenet[open]', { timeout: 2000 });
    assert.equal(await lap.textContent('#UzenetSzoveg'), vart, beallitas);
    await lap.click('#Uzenet button');
    assert.equal(await lap.isVisible('#Uzenet'), false, beallitas);
    assert.equal(await lap.isVisible('#BtnStart'), true, beallitas);
    assert.equal(await lap.isHidden('#BtnStep'), true, beallitas);
  }
  k.nincsHiba();
});

// The newest line is the list's last row, in sight at the list's bottom.
const naploAlja = (lap) => lap.evaluate(() => {
  const lista = document.getElementById('lbEvents');
  const ablak = lista.querySelector('.naplo-ablak');
  const utolso = [...ablak.children].reduce((a, b) => (Number(b.dataset.index) > Number(a.dataset.index) ? b : a));
  const sor = utolso.getBoundingClientRect();
  const keret = ablak.getBoundingClientRect();
  return {
    index: Number(utolso.dataset.index),
    szoveg: utolso.textContent,
    vegen: lista.scrollTop + lista.clientHeight >= lista.scrollHeight - 1,
    latszik: sor.top >= keret.top - 1 && sor.bottom <= keret.bottom + 1,
  };
});

test('in "Összes" the log follows its newest line', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=7');
  await beallit(lap, {}, 'rbOsszes');
  await lap.click('#BtnStart');
  for (let lepes = 1; lepes <= 60; ++lepes) {
    await lap.keyboard.press('Enter');
    if (lepes % 20) continue;
    const vart = sim('--seed', '7', '--steps', String(lepes), '--set', 'rbOsszes=1')
      .filter((s) => !s.startsWith('MSG: '));
    assert.deepEqual(await naploAlja(lap),
      { index: vart.length - 1, szoveg: vart.at(-1), vegen: true, latszik: true }, `step ${lepes}`);
  }
  k.nincsHiba();
});

// The chart's last drawn point: its step and quantities, once the chart has
// drawn the series as it stands.
async function utolsoPont(lap) {
  await lap.waitForFunction(() => {
    const { jatek, grafikon } = window.vinkorLap;
    return grafikon.rajz && grafikon.valtozat === jatek.sorozatValtozat() && !grafikon.kesleltetes;
  });
  return lap.evaluate(() => window.vinkorLap.grafikon.rajz.data.slice(0, 5).map((s) => s.at(-1)));
}

test('the chart of a loaded game starts afresh at the loaded point', async (t) => {
  const k = await kornyezet(t);
  const mappa = await mkdtemp(path.join(tmpdir(), 'vinkor-web-'));
  const mentes = path.join(mappa, 'm.vinkor');
  const sorozat = path.join(mappa, 's.csv');
  sim('--seed', '5', '--steps', '300', '--save', mentes);
  sim('--seed', '5', '--steps', '300', '--series', sorozat);
  // The saved point's row: its step, then the four quantities.
  const pont = (await readFile(sorozat, 'utf8')).trim().split('\n').at(-1).split(',').slice(1, 5).map(Number);

  const lap = await k.uj();
  await k.megnyit(lap, '?seed=3');
  await lap.click('#BtnStart');
  for (let i = 0; i < 40; ++i) await lap.keyboard.press('Enter');
  await lap.click('#Grafikon');
  await lap.waitForSelector('#GrafikonRajz canvas');
  assert.equal((await utolsoPont(lap))[0], 40);
  await lap.click('#BtnStop');
  await lap.setInputFiles('#BetoltesFajl', mentes);
  await lap.waitForSelector('#BtnStep:not([hidden])');
  assert.deepEqual(await utolsoPont(lap), [0, ...pont]);
  assert.equal(await lap.evaluate(() => window.vinkorLap.jatek.sorozat().length), 13);
  await lap.click('#BtnStep');
  assert.equal((await utolsoPont(lap))[0], 1);
  k.nincsHiba();
});
