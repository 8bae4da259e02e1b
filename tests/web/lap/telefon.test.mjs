// The page on a phone and at desktop width, and its chart: every control a
// finger's size on a phone and nothing for axe-core under WCAG 2.2 AA at
// either width, nothing shifting while the page loads, the picture and
// Léptet in sight together on a phone, panels and the chart opening where
// they are seen with the focus for Escape, no log line cut at the edge, and
// a chart that follows the window, keeps its axis titles off its numbers,
// gives the bar's wine an axis of its own and saves its legend in the PNG.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { kornyezet, serulesek } from './kozos.mjs';

const cTelefon = { szelesseg: 390, magassag: 844, erinto: true };
const cWcag22 = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];


// The visible controls less than 44 pixels tall.
const kicsik = (lap) => lap.evaluate(() => [...document.querySelectorAll('button, select, input, [role="button"]')]
  .filter((e) => e.getClientRects().length && getComputedStyle(e).visibility !== 'hidden')
  .filter((e) => e.getBoundingClientRect().height < 44)
  .map((e) => `${e.id || e.textContent.trim() || e.outerHTML.slice(0, 60)}: ${e.getBoundingClientRect().height}`));

// Steps by Enter until `kesz` holds in the page.
async function leptetAmig(lap, kesz) {
  await lap.focus('#BtnStep');
  for (let i = 0; i < 3000 && !(await lap.evaluate(kesz)); ++i) await lap.keyboard.press('Enter');
}

// Whether the whole element is in the window (to a pixel's rounding).
const latszik = (lap, cel) => lap.evaluate((c) => {
  const r = document.querySelector(c).getBoundingClientRect();
  return r.height > 0 && r.top >= -1 && r.bottom <= innerHeight + 1 && r.left >= -1 && r.right <= innerWidth + 1;
}, cel);

// The chart's vertical axes whose numbers are wider than the room left
// beside their title.
const fedik = (lap) => lap.evaluate(() => {
  const u = window.vinkorLap.grafikon.rajz;
  return u.axes.filter((a) => a.show && a.side % 2 === 1 && a.label).filter((a) => {
    u.ctx.font = a.font[0];
    const szeles = Math.max(...a._values.map((v) => u.ctx.measureText(v).width / devicePixelRatio));
    return a._size < szeles + a.gap + a.ticks.size;
  }).map((a) => a.label);
});

test('every control is a finger\'s size on a phone, and axe finds nothing under WCAG 2.2 AA at either width', async (t) => {
  const k = await kornyezet(t);
  for (const nezet of [cTelefon, { szelesseg: 1280, magassag: 800 }]) {
    const lap = await k.uj(nezet);
    const nyom = (cel) => (nezet.erinto ? lap.tap(cel) : lap.click(cel));
    await k.megnyit(lap, '?seed=17');
    const ellenoriz = async (mikor) => {
      if (nezet.erinto) assert.deepEqual(await kicsik(lap), [], mikor);
      assert.deepEqual(await serulesek(lap, cWcag22), [], `${nezet.szelesseg}: ${mikor}`);
    };
    await ellenoriz('üresen');
    await nyom('#BtnStart');
    await leptetAmig(lap, () => document.querySelector('#lbVendegek button'));
    await nyom('#lbVendegek button >> nth=0');
    await nyom('#lbTennivalok button >> nth=0');
    await ellenoriz('játék közben');
    await nyom('#Grafikon');
    await lap.waitForSelector('#GrafikonRajz canvas');
    await ellenoriz('grafikon');
    await nyom('#BtnStop');
    // the command that opens a dialog, and how it is left
    for (const [gomb, ablak] of [['#BtnSetup', '#SetupAblak'], ['#artalom1', '#Sugo'], ['#Program1', '#Nevjegy'],
      ['#BtnExit', '#KilepKerdes']]) {
      await nyom(gomb);
      await ellenoriz(ablak);
      await lap.keyboard.press('Escape');
      assert.equal(await lap.isVisible(ablak), false, ablak);
    }
    await lap.context().close();
  }
  k.nincsHiba();
});

test('nothing shifts while the page loads, on a phone or at desktop width', async (t) => {
  const k = await kornyezet(t);
  for (const nezet of [cTelefon, { szelesseg: 1280, magassag: 800 }]) {
    const lap = await k.uj(nezet);
    await lap.addInitScript(() => {
      window.eltolodasok = [];
      new PerformanceObserver((l) => window.eltolodasok.push(...l.getEntries().map((e) => e.value)))
        .observe({ type: 'layout-shift', buffered: true });
    });
    await k.megnyit(lap);
    // The first frames after the page is ready, with their shifts.
    await lap.evaluate(() => new Promise((kesz) => requestAnimationFrame(() => requestAnimationFrame(kesz))));
    assert.deepEqual(await lap.evaluate(() => window.eltolodasok), [], String(nezet.szelesseg));
    await lap.context().close();
  }
  k.nincsHiba();
});

test('on a phone the picture, its step and Léptet stay in sight together while a game runs', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj(cTelefon);
  await k.megnyit(lap, '?seed=17');
  const egyutt = async (mikor) => {
    for (const cel of ['#Latkep .latkep-vaszon', '#Latkep .lepes', '#BtnStep'])
      assert.equal(await latszik(lap, cel), true, `${mikor}: ${cel}`);
    // Léptet is not under a panel either.
    assert.equal(await lap.evaluate(() => {
      const r = document.getElementById('BtnStep').getBoundingClientRect();
      return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2)?.id;
    }), 'BtnStep', mikor);
  };
  await lap.tap('#BtnStart');
  await egyutt('Elindít után');
  await lap.tap('#BtnStep');
  await egyutt('Léptet után');
  await leptetAmig(lap, () => !document.getElementById('AuditForm').hidden);
  await egyutt('az ellenőr paneljével');
  k.nincsHiba();
});

test('a tapped row\'s panel, the inspector\'s panel and the chart open where they are seen', async (t) => {
  const k = await kornyezet(t);
  for (const nezet of [cTelefon, { szelesseg: 900, magassag: 700 }]) {
    const lap = await k.uj(nezet);
    await k.megnyit(lap, '?seed=17');
    await lap.click('#BtnStart');
    await leptetAmig(lap, () => document.querySelector('#lbVendegek button'));
    await lap.click('#lbVendegek button >> nth=0');
    assert.equal(await latszik(lap, '#GuestForm'), true, `${nezet.szelesseg}: vendég`);
    await lap.click('#lbBorok button >> nth=0');
    assert.equal(await latszik(lap, '#ThingForm'), true, `${nezet.szelesseg}: bor`);
    await leptetAmig(lap, () => !document.getElementById('AuditForm').hidden);
    assert.equal(await latszik(lap, '#AuditForm'), true, `${nezet.szelesseg}: ellenőr`);
    await lap.evaluate(() => window.scrollTo(0, 0));
    await lap.click('#Grafikon');
    await lap.waitForSelector('#GrafikonRajz canvas');
    await lap.waitForTimeout(200);
    assert.equal(await latszik(lap, '#GrafikonPanel'), true, `${nezet.szelesseg}: grafikon`);
    await lap.context().close();
  }
  k.nincsHiba();
});

test('a panel opened from a list row or the picture, and the chart, come into view with the focus, and Escape closes them', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=17');
  await lap.click('#BtnStart');
  await leptetAmig(lap, () => document.querySelector('#lbVendegek button'));
  const fokuszban = (cel) => lap.locator(cel).evaluate((e) => e === document.activeElement);
  // what is clicked, and what opens
  const esetek = [
    [['#lbBorok button >> nth=0'], '#ThingForm'],
    [['#lbVendegek button >> nth=0'], '#GuestForm'],
    [['#Grafikon'], '#GrafikonPanel'],
    // the bottle's panel opens under the winemaker's, below the window's edge
    [['#Latkep .alak.vinkor', '#Latkep .palack.cel >> nth=1'], '#ThingForm'],
  ];
  for (const [kattintasok, panel] of esetek) {
    for (const cel of kattintasok) await lap.click(cel);
    assert.equal(await lap.evaluate((p) => document.querySelector(p).contains(document.activeElement), panel), true,
      `${panel}: a fókusz benne`);
    // The chart comes into view once it is drawn.
    await lap.waitForFunction(() => window.vinkorLap.grafikon.megjelent === null);
    assert.equal(await latszik(lap, panel), true, panel);
    await lap.keyboard.press('Escape');
    assert.equal(await lap.isVisible(panel), false, panel);
    assert.equal(await fokuszban(kattintasok.at(-1)), true, `${panel}: a fókusz visszakerül`);
  }
  k.nincsHiba();
});

test('no log line is cut on a phone, and the chart follows the window, reads clearly and saves its legend', async (t) => {
  const k = await kornyezet(t);
  const telefon = await k.uj(cTelefon);
  await k.megnyit(telefon, '?seed=17');
  await telefon.tap('#BtnStart');
  await leptetAmig(telefon, () => document.querySelector('#lbVendegek button'));
  const levagott = await telefon.evaluate(() => {
    const naplo = document.getElementById('lbEvents');
    return [...naplo.querySelectorAll('[data-index]')].filter((s) => s.scrollWidth > s.clientWidth)
      .map((s) => s.textContent).concat(naplo.scrollWidth > naplo.clientWidth ? ['vízszintesen görgethető'] : []);
  });
  assert.deepEqual(levagott, []);
  await telefon.tap('#Grafikon');
  await telefon.waitForSelector('#GrafikonRajz canvas');
  assert.deepEqual(await fedik(telefon), []);

  const lap = await k.uj();
  await k.megnyit(lap, '?seed=17');
  await lap.click('#BtnStart');
  await lap.selectOption('#Sebesseg', '0');
  await lap.keyboard.press('F8');
  await lap.waitForFunction(() => window.vinkorLap.jatek.sorozat().at(-12) > 20000);
  await lap.keyboard.press('F8');
  await lap.click('#Grafikon');
  await lap.waitForSelector('#GrafikonRajz canvas');
  const tengelyek = await lap.evaluate(() => {
    const u = window.vinkorLap.grafikon.rajz;
    const skala = (nev) => u.series.find((s) => s.label === nev).scale;
    return {
      kozos: skala('Bor az üzletben') === skala('Bor a pincében'),
      uzlet: u.scales[skala('Bor az üzletben')].max,
      pince: u.scales[skala('Bor a pincében')].max,
    };
  });
  assert.equal(tengelyek.kozos, false);
  assert.ok(tengelyek.uzlet < 1000 && tengelyek.pince > 10000, JSON.stringify(tengelyek));
  assert.deepEqual(await fedik(lap), []);

  await lap.setViewportSize({ width: 600, height: 800 });
  await lap.waitForFunction(() => document.documentElement.scrollWidth <= 600
    && document.querySelector('#GrafikonRajz canvas').getBoundingClientRect().right <= 600);

  const [letoltes] = await Promise.all([lap.waitForEvent('download'), lap.click('#GrafikonPng')]);
  const png = Buffer.concat(await (await letoltes.createReadStream()).toArray()).toString('base64');
  const jelmagyarazat = await lap.evaluate(async (adat) => {
    const kep = new Image();
    kep.src = `data:image/png;base64,${adat}`;
    await kep.decode();
    const rajz = document.querySelector('#GrafikonRajz canvas');
    if (kep.height <= rajz.height) return [];
    const v = Object.assign(document.createElement('canvas'), { width: kep.width, height: kep.height });
    const ctx = v.getContext('2d');
    ctx.drawImage(kep, 0, 0);
    const also = ctx.getImageData(0, kep.height - (kep.height - rajz.height) / 2, kep.width, (kep.height - rajz.height) / 2).data;
    const szinek = window.vinkorLap.grafikon.rajz.series.slice(1).map((s) => s._stroke ?? s.stroke);
    return szinek.filter((szin) => {
      const [r, g, b] = [1, 3, 5].map((i) => parseInt(szin.slice(i, i + 2), 16));
      for (let i = 0; i < also.length; i += 4)
        if (Math.abs(also[i] - r) + Math.abs(also[i + 1] - g) + Math.abs(also[i + 2] - b) < 24) return true;
      return false;
    });
  }, png);
  assert.equal(jelmagyarazat.length, 7, `a jelmagyarázat színei: ${jelmagyarazat}`);
  k.nincsHiba();
});
