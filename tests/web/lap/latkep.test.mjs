// The picture of the world ("Látkép"): what it draws is the module's scene,
// a click, a tap or Enter on it opens the info panels, persons glide only
// when the steps come slowly, it leads the page on a phone, and axe finds
// nothing serious in it.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { kornyezet, beallit, serulesek } from './kozos.mjs';


// Steps the game to step `n` (the last one by Léptet, so the page draws it)
// and waits until the picture shows it, its glides over.
async function lepesig(lap, n) {
  await lap.evaluate((n) => {
    const { jatek } = window.vinkorLap;
    const hatra = n - jatek.jelenet().lepes - 1;
    if (hatra > 0) jatek.leptetTobb(hatra);
  }, n);
  await lap.click('#BtnStep');
  await kesz(lap);
}

const kesz = (lap) => lap.waitForFunction(() => {
  const l = document.getElementById('Latkep');
  return !l.hasAttribute('aria-busy') && l.querySelector('.lepes')?.textContent === `Lépés: ${window.vinkorLap.jatek.jelenet().lepes}`;
});

// The picture as drawn, in its own units, beside the scene it should show.
const rajz = (lap) => lap.evaluate(() => {
  const l = document.getElementById('Latkep');
  const doboz = (e) => { const b = e.getBBox(); return { x: b.x, y: b.y, w: b.width, h: b.height }; };
  const szinek = (sel, meret) => [...l.querySelectorAll(sel)].map((g) => ({
    cimke: g.getAttribute('aria-label'), menny: g.querySelector('.menny').textContent,
    hiany: g.classList.contains('hiany'), szint: +g.querySelector(meret[0]).getAttribute(meret[1]) }));
  return {
    jelenet: window.vinkorLap.jatek.jelenet(),
    lepes: l.querySelector('.lepes').textContent,
    tabla: l.querySelector('.tabla text').textContent,
    leiras: document.getElementById(l.getAttribute('aria-describedby')).textContent,
    szelesseg: l.querySelector('svg').viewBox.baseVal.width,
    helyek: Object.fromEntries([...l.querySelectorAll('.hely')].map((g) =>
      [g.dataset.fajta, { ...doboz(g.querySelector('rect')), cim: g.querySelector('.cim').textContent }])),
    ulesek: [...l.querySelectorAll('.ules')].map((g) => ({ ules: +g.dataset.ules, ...doboz(g) })),
    alakok: [...l.querySelectorAll('.alak')].map((g) => {
      const m = g.transform.baseVal.consolidate().matrix;
      const felirat = l.querySelector(`.alak-felirat[data-index="${g.dataset.index}"]`);
      const rendeles = felirat.querySelector('.rendeles.latszik');
      return { cimke: g.getAttribute('aria-label'), beszed: g.getAttribute('aria-description'), hely: g.dataset.hely,
        ules: +g.dataset.ules, x: m.e, y: m.f, index: +g.dataset.index, halvany: g.classList.contains('halvany'),
        alkohol: +(g.querySelector('.alkohol-szint')?.getAttribute('height') ?? 0),
        tavozik: !!g.querySelector('.tavozik.latszik'), rendeles: rendeles ? rendeles.querySelector('text').textContent : null,
        felirat: felirat.querySelector('.nev')?.textContent ?? null,
        jelek: [felirat.querySelector('.rendeles'), g.querySelector('.alkohol-jel')].map((e) => e && [
          e.querySelector('title').textContent, e.getAttribute('aria-description')]) };
    }),
    buborekok: [...l.querySelectorAll('.buborek:not(.ures) text')].map((t) => [...t.children].map((s) => s.textContent).join(' ')),
    palackok: szinek('.palack.cel', ['rect[fill]', 'height']),
    kellekek: szinek('.kellek.cel', ['.toltes', 'width']),
    hordok: [...l.querySelectorAll('.hordo-szint')].map((g) =>
      ({ menny: g.querySelector('text').textContent, szint: +g.querySelector('rect').getAttribute('height') })),
    bolt: [...l.querySelectorAll('.kellek:not(.cel) .menny')].map((t) => t.textContent),
  };
});

// Every text the picture shows that covers another, or lies outside the
// places' cards and the header over them, in CSS pixels.
const feliratHibak = (lap) => lap.evaluate(() => {
  const l = document.getElementById('Latkep');
  const panelek = [...l.querySelectorAll('.hely > rect')].map((e) => e.getBoundingClientRect());
  const kep = l.querySelector('.latkep-hatter').getBoundingClientRect();
  panelek.push(new DOMRect(kep.left, kep.top, kep.width, Math.min(...panelek.map((p) => p.top)) - kep.top));
  const szovegek = [...l.querySelectorAll('.latkep-vaszon text')].filter((e) => e.textContent.trim()
    && getComputedStyle(e).visibility !== 'hidden' && e.getClientRects().length)
    .map((e) => ({ s: e.textContent, r: e.getBoundingClientRect() }))
    .filter(({ r }) => r.width > 0 && r.height > 0);
  const hol = ({ s, r }) => `"${s}" ${Math.round(r.left)},${Math.round(r.top)} ${Math.round(r.width)}x${Math.round(r.height)}`;
  const hibak = [];
  for (const [i, a] of szovegek.entries()) {
    const benne = panelek.some((p) => a.r.left >= p.left - 0.5 && a.r.right <= p.right + 0.5
      && a.r.top >= p.top - 0.5 && a.r.bottom <= p.bottom + 0.5);
    if (!benne) hibak.push(`kilóg: ${hol(a)}`);
    for (const b of szovegek.slice(i + 1)) {
      const x = Math.min(a.r.right, b.r.right) - Math.max(a.r.left, b.r.left);
      const y = Math.min(a.r.bottom, b.r.bottom) - Math.max(a.r.top, b.r.top);
      if (x > 0.5 && y > 0.5) hibak.push(`${hol(a)} takarja: ${hol(b)}`);
    }
  }
  return hibak;
});

// A text drawn whole, or cut with "…" from the start of the whole.
const vagott = (rajzolt, egesz) => rajzolt === egesz || (rajzolt.endsWith('…') && egesz.startsWith(rajzolt.slice(0, -1)));
const tavolsag = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);
const kozepe = (r) => ({ x: r.x + r.w / 2, y: r.y + r.h / 2 });
const benne = (r, p) => p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;

// Levels drawn in proportion to the scene's shares: one scale for all.
function aranyos(rajzolt, keszlet, nev) {
  const aranyok = keszlet.map((k, i) => [rajzolt[i].szint, k.toltes]);
  const skala = Math.max(...aranyok.map(([sz, t]) => (t > 0 ? sz / t : 0)));
  for (const [sz, t] of aranyok) assert.ok(Math.abs(sz - t * skala) < 0.2, `${nev}: ${sz} a ${t} töltéshez (${skala})`);
}

function egyezik(r, hol) {
  const j = r.jelenet;
  assert.equal(r.lepes, `Lépés: ${j.lepes}`, hol);
  assert.equal(r.lepes, j.lepesFelirat, hol);
  assert.equal(r.tabla, j.helyek[1].nyitva ? 'Nyitva' : 'Zárva', hol);
  assert.equal(r.tabla, j.tabla, hol);
  for (const h of j.helyek) assert.ok(vagott(r.helyek[h.fajta].cim, h.nev), `${hol}: ${h.fajta}`);
  assert.equal(r.ulesek.length, j.helyek[1].ulesek, hol);
  assert.equal(r.alakok.length, j.alakok.length, hol);
  for (const [i, a] of j.alakok.entries()) {
    const kep = r.alakok.find((x) => x.index === i);
    const mi = `${hol}: ${a.nev}`;
    assert.ok(kep.cimke.startsWith(`${a.nev}, `), mi);
    assert.equal(kep.hely, a.hely, mi);
    assert.equal(kep.ules, a.ules, mi);
    assert.equal(kep.beszed, a.beszed.join(' '), mi);
    assert.ok(benne(r.helyek[a.hely], kep), `${mi} a helyén (${kep.x}, ${kep.y})`);
    if (a.fajta !== 'vinkor') assert.ok(vagott(kep.felirat, a.nev), `${mi}: ${kep.felirat}`);
    assert.equal(kep.halvany, a.fajta === 'vendeg' && a.hely === 'nagyvilag', mi);
    assert.equal(kep.tavozik, a.tavozik, mi);
    assert.equal(kep.rendeles, a.hely === 'uzlet' && a.rendelesek > 0 ? String(a.rendelesek) : null, mi);
    if (a.fajta === 'vendeg') {
      assert.ok(Math.abs(kep.alkohol - 2.2 * a.alkohol) < 0.1, `${mi}: alkohol ${kep.alkohol}`);
      // The badge and the gauge say what they mean.
      assert.deepEqual(kep.jelek, [[a.rendelesLeiras, a.rendelesLeiras], [a.alkoholLeiras, a.alkoholLeiras]], mi);
    }
    if (a.ules >= 0) {
      assert.ok(kep.cimke.includes(`, ${a.ules + 1}. asztal, `), `${mi}: ${kep.cimke}`);
      const legkozelebb = [...r.ulesek].sort((p, q) => tavolsag(kozepe(p), kep) - tavolsag(kozepe(q), kep))[0];
      assert.equal(legkozelebb.ules, a.ules, `${mi} a székénél`);
    }
    const mondat = r.leiras.split('. ').find((m) => m.startsWith(j.helyek.find((h) => h.fajta === a.hely).nev));
    assert.ok(mondat?.includes(a.nev), `${mi} a leírásban: ${r.leiras}`);
  }
  for (const [i, a] of r.alakok.entries())
    for (const b of r.alakok.slice(i + 1)) assert.ok(tavolsag(a, b) > 15, `${hol}: ${a.cimke} és ${b.cimke} egymáson`);
  // A bubble with no room left is not drawn: his words are in his description.
  const beszedek = j.alakok.filter((a) => a.beszed.length).map((a) => a.beszed.join(' '));
  assert.ok(r.buborekok.length <= beszedek.length, hol);
  for (const b of r.buborekok) assert.ok(beszedek.some((s) => vagott(b, s)), `${hol}: ${b}`);
  for (const [rajzolt, keszlet, nev] of [[r.palackok, j.borok, 'palack'], [r.kellekek, j.kellekek, 'kellék']]) {
    assert.equal(rajzolt.length, keszlet.length, hol);
    keszlet.forEach((k, i) => {
      assert.ok(rajzolt[i].cimke.startsWith(`${k.nev}, ${k.mennyiseg}`), `${hol}: ${rajzolt[i].cimke}`);
      assert.equal(rajzolt[i].menny, k.mennyiseg, hol);
      assert.equal(rajzolt[i].hiany, k.hiany, `${hol}: ${k.nev}`);
    });
    aranyos(rajzolt, keszlet, `${hol}: ${nev}`);
  }
  assert.deepEqual(r.hordok.map((h) => h.menny), j.hordok.map((k) => k.mennyiseg), hol);
  aranyos(r.hordok, j.hordok, `${hol}: hordó`);
  assert.deepEqual(r.bolt, j.bolt.map((k) => k.mennyiseg), hol);
}

test('the picture draws the module\'s scene: places, persons, seats, stock, words, step', async (t) => {
  const k = await kornyezet(t);
  const esetek = [
    { mag: 17, vendeg: '6', lepesek: [1, 10, 12, 31, 52], szelesseg: 1280, kep: 640 },
    { mag: 3, vendeg: '2', lepesek: [1, 18, 99], szelesseg: 1280, kep: 640 },
    { mag: 5, vendeg: null, lepesek: [6, 66], szelesseg: 390, kep: 380 },
  ];
  for (const e of esetek) {
    const lap = await k.uj({ szelesseg: e.szelesseg, magassag: 844 });
    await k.megnyit(lap, `?seed=${e.mag}`);
    if (e.vendeg) await beallit(lap, { ebVSzam: e.vendeg });
    await lap.click('#BtnStart');
    for (const n of e.lepesek) {
      await lepesig(lap, n);
      const r = await rajz(lap);
      assert.equal(r.szelesseg, e.kep);
      egyezik(r, `seed=${e.mag}, ${n}. lépés`);
    }
    await lap.click('#BtnStop');
    assert.equal(await lap.textContent('#LatkepLeiras'), 'Nincs futó játék.');
    assert.equal(await lap.isVisible('#LatkepLeiras'), true);
  }
  k.nincsHiba();
});

test('no text of the picture covers another or leaves its place, with 0 to 6 guests, wide and narrow', async (t) => {
  const k = await kornyezet(t);
  for (const szelesseg of [1280, 800, 390]) {
    const lap = await k.uj({ szelesseg, magassag: 844 });
    await k.megnyit(lap, '?seed=17');
    for (let vendegek = 0; vendegek <= 6; ++vendegek) {
      await beallit(lap, { ebVSzam: String(vendegek) });
      await lap.click('#BtnStart');
      for (const n of [1, 24, 80]) {
        await lepesig(lap, n);
        assert.deepEqual(await feliratHibak(lap), [], `${szelesseg} széles, ${vendegek} vendég, ${n}. lépés`);
      }
      await lap.click('#BtnStop');
    }
  }
  k.nincsHiba();
});

test('a click, Enter or Space on the picture opens what a press on the list row opens', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=17');
  await beallit(lap, { ebVSzam: '6' });
  await lap.click('#BtnStart');
  await lepesig(lap, 12);
  const j = await lap.evaluate(() => window.vinkorLap.jatek.jelenet());
  const bent = j.alakok.find((a) => a.fajta === 'vendeg' && a.hely === 'uzlet');
  const kint = j.alakok.find((a) => a.fajta === 'vendeg' && a.hely === 'nagyvilag');
  const alak = (a) => `#Latkep .alak[aria-label^="${a.nev},"]`;
  const esetek = [
    [alak(bent), 'GuestForm', bent.nev],
    [alak(kint), 'GuestForm', kint.nev],
    ['#Latkep .palack.cel >> nth=2', 'ThingForm', j.borok[2].nev],
    ['#Latkep .kellek.cel >> nth=1', 'ThingForm', j.kellekek[1].nev],
    [alak(j.alakok[0]), 'DoitForm', await lap.evaluate(() => window.vinkorLap.jatek.sorInfo('tennivalok', 0).nev)],
  ];
  for (const [hol, panel, nev] of esetek) {
    await lap.click(hol);
    await lap.waitForFunction(([p, n]) => !document.getElementById(p).hidden
      && document.querySelector(`#${p} [data-mezo="nev"]`).textContent === n, [panel, nev]);
    await lap.click(`#${panel} .bezar`);
  }

  // The keyboard: one Tab stop, the arrows walk it, Enter and Space open
  // and do not step the game.
  await lap.focus('#Latkep [tabindex="0"]');
  const fokuszban = () => lap.evaluate(() => document.activeElement.getAttribute('aria-label'));
  assert.ok((await fokuszban()).startsWith(`${j.alakok[0].nev},`));
  await lap.keyboard.press('ArrowRight');
  assert.ok((await fokuszban()).startsWith(`${j.alakok[1].nev},`));
  assert.equal(await lap.locator('#Latkep [tabindex="0"]').count(), 1);
  await lap.keyboard.press('End');
  assert.ok((await fokuszban()).startsWith(`${j.kellekek[3].nev},`));
  await lap.keyboard.press('Home');
  await lap.keyboard.press('ArrowLeft');
  assert.ok((await fokuszban()).startsWith(`${j.kellekek[3].nev},`));
  await lap.keyboard.press('Enter');
  await lap.waitForFunction((n) => !document.getElementById('ThingForm').hidden
    && document.querySelector('#ThingForm [data-mezo="nev"]').textContent === n, j.kellekek[3].nev);
  // The panel took the focus; Escape closes it and gives it back.
  await lap.keyboard.press('Escape');
  await lap.keyboard.press('Home');
  await lap.keyboard.press('ArrowRight');
  await lap.keyboard.press(' ');
  await lap.waitForFunction((n) => document.querySelector('#GuestForm [data-mezo="nev"]').textContent === n, j.alakok[1].nev);
  await lap.waitForTimeout(100);
  assert.equal(await lap.evaluate(() => window.vinkorLap.jatek.jelenet().lepes), 12);
  k.nincsHiba();
});

test('words are cut to fit, and shown whole while hovered or focused', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=17');
  await lap.click('#BtnStart');
  let hosszu = null;
  for (let n = 2; !hosszu; ++n) {
    await lepesig(lap, n);
    hosszu = (await rajz(lap)).jelenet.alakok.find((a) => a.beszed.join(' ').length > 40);
  }
  const teljes = hosszu.beszed.join(' ');
  const nyitott = () => lap.evaluate(() => [...document.querySelectorAll('#Latkep .buborek.nyitott tspan')].map((s) => s.textContent).join(' '));
  assert.ok((await rajz(lap)).buborekok.some((b) => b.endsWith('…') && vagott(b, teljes)));
  assert.equal(await nyitott(), '');
  await lap.hover(`#Latkep .alak[aria-label^="${hosszu.nev},"]`);
  assert.equal(await nyitott(), teljes);
  await lap.mouse.move(0, 0);
  assert.equal(await nyitott(), '');
  await lap.focus(`#Latkep .alak[aria-label^="${hosszu.nev},"]`);
  assert.equal(await nyitott(), teljes);
  k.nincsHiba();
});

// A fresh game of seed 17 with six guests at step `n`.
async function jatek17(k, n) {
  const lap = await k.uj();
  await k.megnyit(lap, '?seed=17');
  await beallit(lap, { ebVSzam: '6' });
  await lap.click('#BtnStart');
  await lepesig(lap, n);
  return lap;
}

test('persons glide when the steps come slowly and jump when they come fast; an inspection\'s outcome shows for a moment', async (t) => {
  const k = await kornyezet(t);
  // By hand: the winemaker leaves the cellar at step 4, seen on his way.
  const lap = await jatek17(k, 3);
  const vinkor = async () => lap.evaluate(() => {
    const m = document.querySelector('#Latkep .alak.vinkor').transform.baseVal.consolidate().matrix;
    return { x: m.e, y: m.f };
  });
  const honnan = await vinkor();
  await lap.waitForTimeout(200);
  await lap.evaluate(() => {
    window.ut = [];
    const g = document.querySelector('#Latkep .alak.vinkor');
    const figyel = () => {
      const m = g.transform.baseVal.consolidate().matrix;
      window.ut.push({ x: m.e, y: m.f });
      if (window.ut.length < 200) requestAnimationFrame(figyel);
    };
    requestAnimationFrame(figyel);
  });
  await lap.click('#BtnStep');
  await kesz(lap);
  const hova = await vinkor();
  const ut = await lap.evaluate(() => window.ut);
  assert.ok(tavolsag(honnan, hova) > 50);
  assert.ok(ut.some((p) => tavolsag(p, honnan) > 1 && tavolsag(p, hova) > 1), 'útközben is látszott');
  // Out by the street and in through the bar's door, not across the counter.
  const [pult, bar] = await lap.evaluate(() => [window.vinkorLap.latkep.terkep.pult, window.vinkorLap.latkep.terkep.helyek.uzlet]);
  assert.ok(ut.some((p) => p.y < bar.y), 'az ajtón át');
  assert.ok(!ut.some((p) => benne(pult, p)), 'a pulton át');

  // Stepping on its own from step 21: persons move at steps 22, 23, 25
  // and 26, and the inspection of step 22 fines 500.
  for (const [idokoz, siklik] of [['500', true], ['100', true], ['20', false], ['0', false]]) {
    const folyamatos = await jatek17(k, 21);
    await folyamatos.selectOption('#Sebesseg', idokoz);
    await folyamatos.evaluate(() => {
      window.siklott = false;
      new MutationObserver(() => { window.siklott ||= document.getElementById('Latkep').hasAttribute('aria-busy'); })
        .observe(document.getElementById('Latkep'), { attributes: true, attributeFilter: ['aria-busy'] });
    });
    await folyamatos.click('#Folyamatos');
    if (idokoz === '500') {
      await folyamatos.waitForFunction(() => document.querySelector('#Latkep .lepes').textContent === 'Lépés: 22');
      assert.equal(await folyamatos.textContent('#Latkep .kimenet text'), 'Büntetés: 500');
      assert.ok(await folyamatos.evaluate(() => getComputedStyle(document.querySelector('#Latkep .kimenet')).opacity > 0.5));
    }
    // The fastest speed may play the game to its end meanwhile.
    await folyamatos.waitForFunction(() => window.vinkorLap.jatek.jelenet().lepes >= 26 || !window.vinkorLap.jatek.fut(), null, { timeout: 10000 });
    await folyamatos.evaluate(() => window.vinkorLap.folyamatos.leallit());
    assert.equal(await folyamatos.evaluate(() => window.siklott), siklik, `Sebesség: ${idokoz}`);
    if (idokoz === '500') {
      await folyamatos.waitForFunction(() => getComputedStyle(document.querySelector('#Latkep .kimenet')).opacity === '0', null, { timeout: 5000 });
    }
  }
  k.nincsHiba();
});

test('steps that come mid-glide end its busy state; an inspection\'s outcome shows at its own step only', async (t) => {
  const k = await kornyezet(t);
  // The winemaker leaves the cellar at step 4; two steps come at once while he walks.
  const lap = await jatek17(k, 3);
  await lap.waitForTimeout(200);
  await lap.click('#BtnStep');
  await lap.waitForFunction(() => document.getElementById('Latkep').hasAttribute('aria-busy'));
  await lap.evaluate(() => { document.getElementById('BtnStep').click(); document.getElementById('BtnStep').click(); });
  await lap.waitForFunction(() => window.vinkorLap.jatek.jelenet().lepes === 6);
  await kesz(lap);

  // The inspection of step 22 fines 500; step 23 brings none of its own.
  await lepesig(lap, 22);
  const kimenet = () => lap.evaluate(() => {
    const e = document.querySelector('#Latkep .kimenet');
    return { szoveg: e.textContent, fut: e.getAnimations().some((a) => a.playState === 'running') };
  });
  assert.deepEqual(await kimenet(), { szoveg: 'Büntetés: 500', fut: true });
  await lap.waitForFunction(() => document.querySelector('#Latkep .kimenet').getAnimations().length === 0, null, { timeout: 5000 });
  await lepesig(lap, 23);
  assert.equal((await kimenet()).fut, false);
  k.nincsHiba();
});

test('on a phone the picture comes first and fits the width; axe finds nothing serious', async (t) => {
  const k = await kornyezet(t);
  for (const [szelesseg, magassag] of [[390, 844], [1280, 800]]) {
    const lap = await k.uj({ szelesseg, magassag });
    await k.megnyit(lap, '?seed=17');
    assert.deepEqual(await serulesek(lap), [], 'üresen');
    await lap.click('#BtnStart');
    await lepesig(lap, 12);
    const [kep, naplo, szeles] = await lap.evaluate(() => [
      document.getElementById('Latkep').getBoundingClientRect().toJSON(),
      document.getElementById('lbEvents').getBoundingClientRect().toJSON(),
      document.documentElement.scrollWidth]);
    if (szelesseg === 390) {
      assert.ok(kep.bottom <= naplo.top, 'a kép a napló fölött');
      assert.ok(kep.left >= 0 && kep.right <= 390 && szeles <= 390, JSON.stringify(kep));
    } else {
      assert.ok(kep.left >= naplo.right && kep.top < naplo.bottom, 'a kép a főablak mellett');
    }
    await lap.hover('#Latkep .alak.vinkor');
    await lap.focus('#Latkep .palack.cel');
    assert.deepEqual(await serulesek(lap), [], `játék közben, ${szelesseg}`);
  }
  k.nincsHiba();
});

test('on a short phone screen an info panel covers the picture, its stock and persons too', async (t) => {
  const k = await kornyezet(t);
  const lap = await k.uj({ szelesseg: 390, magassag: 420, erinto: true });
  await k.megnyit(lap, '?seed=17');
  await lap.click('#BtnStart');
  await lepesig(lap, 12);
  await lap.tap('#Latkep .palack.cel >> nth=1');
  await lap.waitForFunction(() => !document.getElementById('ThingForm').hidden);
  // Every clickable part of the picture whose middle lies under the panel.
  const alatta = await lap.evaluate(() => {
    const panel = document.getElementById('ThingForm');
    const p = panel.getBoundingClientRect();
    return [...document.querySelectorAll('#Latkep .cel, #Latkep .alak')].map((e) => {
      const r = e.getBoundingClientRect();
      const x = r.left + r.width / 2;
      const y = r.top + r.height / 2;
      if (x < p.left || x > p.right || y < p.top || y > p.bottom) return null;
      return { nev: e.getAttribute('aria-label'), panelen: panel.contains(document.elementFromPoint(x, y)) };
    }).filter((x) => x);
  });
  assert.ok(alatta.length > 0, 'a panel takarja a kép egy részét');
  for (const a of alatta) assert.ok(a.panelen, `${a.nev} a panel fölött`);
  k.nincsHiba();
});
