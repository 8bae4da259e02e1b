// Takes the README's pictures of the web page: a game under way at a desktop
// and a phone width, the chart, and the settings dialog. Writes them into
// docs/; scripts/lapkepek.sh builds the page and runs this.

import path from 'node:path';
import { bongeszo, kiszolgalo } from '../tests/web/lap/kozos.mjs';

const docs = path.resolve('docs');
const szerver = await kiszolgalo();
const { b, bezar } = await bongeszo();
try {
  for (const [szelesseg, magassag] of [[1280, 800], [390, 844]]) {
    const ctx = await b.newContext({ viewport: { width: szelesseg, height: magassag }, locale: 'hu-HU' });
    const lap = await ctx.newPage();
    await lap.goto(`${szerver.cim}?seed=17`);
    await lap.waitForSelector('html[data-kesz]');
    await lap.click('#BtnStart');
    // Until a guest is in the bar, at least 40 steps.
    for (let i = 0; i < 40 || !(await lap.$('#lbVendegek button')); ++i) await lap.keyboard.press('Enter');
    for (const lista of ['#lbBorok', '#lbTennivalok', '#lbVendegek']) await lap.click(`${lista} button >> nth=0`);
    await lap.focus('#BtnStep');
    for (let i = 0; i < 10; ++i) await lap.keyboard.press('Enter');
    await lap.evaluate(() => window.scrollTo(0, 0));
    // The picture's last glide and repaint end before it is taken.
    await lap.waitForTimeout(800);
    await lap.screenshot({ path: path.join(docs, `web-${szelesseg}x${magassag}.png`) });
    if (szelesseg === 1280) {
      await lap.click('#Grafikon');
      await lap.waitForSelector('#GrafikonRajz canvas');
      await lap.locator('#GrafikonPanel').screenshot({ path: path.join(docs, 'web-grafikon.png') });
      await lap.click('#BtnStop');
      await lap.click('#BtnSetup');
      await lap.screenshot({ path: path.join(docs, 'web-beallitasok.png') });
    }
    await ctx.close();
  }
} finally {
  await bezar();
  await szerver.bezar();
}
