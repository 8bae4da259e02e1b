// What every browser test shares: the page served from a free port on
// 127.0.0.1, Debian's chromium driven headless, and a watch on every page
// for script errors and failed requests, which fail the test.

import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { execFileSync, spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';

export const webMappa = path.resolve(process.env.VINKOR_WEB ?? 'build-web');
export const simPalya = path.resolve(process.env.VINKOR_SIM ?? 'build/cli/vinkor-sim');
const axePalya = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

const cTipusok = { '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.mjs': 'text/javascript',
  '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json' };

export async function kiszolgalo() {
  const szerver = createServer(async (kerdes, valasz) => {
    const utvonal = decodeURIComponent(new URL(kerdes.url, 'http://x').pathname);
    const fajl = path.join(webMappa, utvonal === '/' ? 'index.html' : utvonal);
    if (!fajl.startsWith(webMappa)) return valasz.writeHead(403).end();
    try {
      const tartalom = await readFile(fajl);
      valasz.writeHead(200, { 'content-type': cTipusok[path.extname(fajl)] ?? 'application/octet-stream' });
      valasz.end(tartalom);
    } catch {
      valasz.writeHead(404).end();
    }
  });
  await new Promise((kesz) => szerver.listen(0, '127.0.0.1', kesz));
  return { cim: `http://127.0.0.1:${szerver.address().port}/`, bezar: () => new Promise((k) => szerver.close(k)) };
}

// Whether the test cancelled a failed request: it was aborted while the page
// navigated away, was closed or crashed.
const megszakitott = ({ lap, k, navigacio }) => k.failure()?.errorText === 'net::ERR_ABORTED' &&
  (lap.isClosed() || lap.osszeomlott || lap.navigaciok > navigacio);

// Playwright gives each launch a fresh profile folder of its own.
export async function bongeszo() {
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const b = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
  return { b, bezar: () => b.close() };
}

// One test's world: server, browser, a fresh context, and the error watch.
export async function kornyezet(t) {
  const szerver = await kiszolgalo();
  const { b, bezar } = await bongeszo();
  const hibak = [];
  const kerdesek = new WeakMap(); // a request: the page's navigations when it was sent
  const kudarcok = [];
  t.after(async () => {
    await bezar();
    await szerver.bezar();
  });
  // `erinto`: a phone's touch screen.
  const uj = async ({ szelesseg = 1280, magassag = 800, kontextus = null, erinto = false } = {}) => {
    const ctx = kontextus ?? await b.newContext({ viewport: { width: szelesseg, height: magassag },
      acceptDownloads: true, locale: 'hu-HU', hasTouch: erinto, isMobile: erinto });
    const lap = await ctx.newPage();
    lap.on('pageerror', (e) => hibak.push(`oldalhiba: ${e.message}`));
    lap.on('console', (u) => { if (u.type() === 'error') hibak.push(`konzol: ${u.text()}`); });
    // A request the test's own navigation, closing or crash of the page
    // cancels is no fault of the page: that is only known once the test
    // goes on, so failed requests are judged at the end.
    lap.navigaciok = 0;
    lap.on('framenavigated', (f) => { if (f === lap.mainFrame()) ++lap.navigaciok; });
    lap.on('crash', () => { lap.osszeomlott = true; });
    lap.on('request', (k) => kerdesek.set(k, lap.navigaciok));
    lap.on('requestfailed', (k) => kudarcok.push({ lap, k, navigacio: kerdesek.get(k) ?? lap.navigaciok }));
    lap.on('response', (v) => { if (v.status() >= 400) hibak.push(`HTTP ${v.status()}: ${v.url()}`); });
    return lap;
  };
  const megnyit = async (lap, kereses = '') => {
    await lap.goto(szerver.cim + kereses);
    await lap.waitForSelector('html[data-kesz]');
  };
  const nincsHiba = () => assert.deepEqual([...hibak, ...kudarcok.filter((h) => !megszakitott(h))
    .map(({ k }) => `sikertelen kérés: ${k.url()} ${k.failure()?.errorText}`)], []);
  return { b, uj, megnyit, nincsHiba, cim: szerver.cim };
}

// The lines vinkor-sim prints for these arguments.
export function sim(...args) {
  return execFileSync(simPalya, args, { encoding: 'utf8', maxBuffer: 1 << 28 }).split('\n').slice(0, -1);
}

// The reason vinkor-sim gives for refusing to load a file.
export function simHiba(fajl) {
  const v = spawnSync(simPalya, ['--load', fajl], { encoding: 'utf8' });
  assert.equal(v.status, 2);
  return v.stderr.split('\n')[0].replace(/^vinkor-sim: /, '');
}

// Every line the page's log holds, read from its rows by scrolling through it.
export async function naploSorok(lap) {
  return lap.evaluate(() => {
    const lista = document.getElementById('lbEvents');
    const sorok = new Map();
    const magassag = lista.querySelector('.naplo-tartalom').offsetHeight;
    for (let y = 0; ; y += lista.clientHeight / 2) {
      lista.scrollTop = y;
      lista.dispatchEvent(new Event('scroll'));
      for (const sor of lista.querySelectorAll('[data-index]')) sorok.set(Number(sor.dataset.index), sor.textContent);
      if (y >= magassag) break;
    }
    return [...sorok.keys()].sort((a, b) => a - b).map((i) => sorok.get(i));
  });
}

// Opens the settings, sets fields by typing, picks a log mode, closes.
export async function beallit(lap, mezok = {}, naploMod = null) {
  await lap.click('#BtnSetup');
  for (const [nev, ertek] of Object.entries(mezok)) await lap.fill(`#${nev}`, ertek);
  if (naploMod) await lap.check(`#${naploMod}`);
  await lap.click('#BtnOk');
}

// What axe-core finds in the page: the serious and critical faults of every
// rule, or with `cimkek` every fault of the rules with those tags.
export async function serulesek(lap, cimkek = null) {
  if (!(await lap.evaluate(() => Boolean(window.axe)))) await lap.addScriptTag({ path: axePalya });
  const v = await lap.evaluate(async (cimkek) => (await window.axe.run(document,
    cimkek ? { runOnly: { type: 'tag', values: cimkek } } : {})).violations, cimkek);
  return v.filter((s) => cimkek || s.impact === 'serious' || s.impact === 'critical')
    .map((s) => `${s.id}: ${s.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// Waits until the browser's store holds the page's game at the step the page
// shows (its save document says which), reading the store every 100 ms.
export async function taroltMost(lap, timeout = 60000) {
  const lepes = await lap.evaluate(() => JSON.parse(window.vinkorLap.jatek.mentNaploNelkul('x').szoveg).lepes);
  const olvas = () => lap.evaluate(async () => {
    const kerdes = (k) => new Promise((kesz) => { k.onsuccess = () => kesz(k.result); });
    const db = await kerdes(indexedDB.open('vinkor'));
    const rekord = await kerdes(db.transaction('jatek').objectStore('jatek').get('jatek'));
    db.close();
    return typeof rekord?.dok === 'string' ? JSON.parse(rekord.dok).lepes : null;
  });
  for (let vege = Date.now() + timeout, tarolt; (tarolt = await olvas()) !== lepes;) {
    assert.ok(Date.now() < vege, `the store holds step ${tarolt}, not ${lepes}, after ${timeout} ms; ` +
      `the page says: ${await lap.textContent('#Ertesites')}`);
    await lap.waitForTimeout(100);
  }
}
