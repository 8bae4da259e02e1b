// Takes the README's pictures of the page's "Látkép" in headless chromium:
// a seeded game of six guests after a few steps, the picture at 1280x800
// and at 390x844. Run from the repository after scripts/web.sh
// --build-only: node scripts/latkeplapkep.mjs. Writes
// docs/latkep-lap-*.png; VINKOR_KEP_MAG, VINKOR_KEP_VENDEG and
// VINKOR_KEP_LEPES change the seed, the guests and the steps.

import path from 'node:path';
import { kiszolgalo, bongeszo, beallit } from '../tests/web/lap/kozos.mjs';

const mag = process.env.VINKOR_KEP_MAG ?? '17';
const vendegek = process.env.VINKOR_KEP_VENDEG ?? '6';
const lepesek = Number(process.env.VINKOR_KEP_LEPES ?? '24');

const szerver = await kiszolgalo();
const { b, bezar } = await bongeszo();
try {
  for (const [szelesseg, magassag] of [[1280, 800], [390, 844]]) {
    const lap = await b.newPage({ viewport: { width: szelesseg, height: magassag }, locale: 'hu-HU' });
    await lap.goto(`${szerver.cim}?seed=${mag}`);
    await lap.waitForSelector('html[data-kesz]');
    await beallit(lap, { ebVSzam: vendegek });
    await lap.click('#BtnStart');
    await lap.evaluate((n) => window.vinkorLap.jatek.leptetTobb(n), lepesek - 1);
    await lap.click('#BtnStep');
    await lap.waitForFunction((n) => {
      const l = document.getElementById('Latkep');
      return !l.hasAttribute('aria-busy') && l.querySelector('.lepes')?.textContent === `Lépés: ${n}`;
    }, lepesek);
    await lap.mouse.move(0, 0);
    await lap.locator('#Latkep').screenshot({ path: path.resolve(`docs/latkep-lap-${szelesseg}x${magassag}.png`) });
    await lap.close();
  }
} finally {
  await bezar();
  await szerver.bezar();
}
console.log('Pictures written to docs/');
