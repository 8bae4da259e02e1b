// The README's pictures of the experiment panel in headless chromium: one
// setting varied over four values, 40 games each, at 1280x800 and on a phone
// at 390x844 scrolled to the picture. Run by scripts/web-kiserletkep.sh.

import { kornyezet } from '../tests/web/lap/kozos.mjs';

const cel = process.argv[2] ?? 'docs';
const hatter = { after: (f) => { hatter.vege = f; } };
const k = await kornyezet(hatter);
for (const [szelesseg, magassag, erinto] of [[1280, 800, false], [390, 844, true]]) {
  const lap = await k.uj({ szelesseg, magassag, erinto });
  await k.megnyit(lap);
  await lap.click('#Kiserlet');
  await lap.waitForSelector('#KiserletTerv');
  await lap.selectOption('.kiserlet-valtozo[data-i="0"] [data-mezo="nev"]', 'ebVSzam');
  await lap.fill('.kiserlet-valtozo[data-i="0"] [data-mezo="lista"]', '3,4,5,6');
  await lap.fill('#Kiserlet_ebVPenz', '99999');
  await lap.fill('#KiserletN', '40');
  await lap.fill('#KiserletMax', '20000');
  await lap.click('#KiserletIndit');
  await lap.waitForFunction(() => / – kész$/.test(document.getElementById('KiserletHaladasSor').textContent), null, { timeout: 0 });
  await lap.click('body', { position: { x: 1, y: 1 }, force: true }).catch(() => {});
  if (erinto) await lap.evaluate(() => document.getElementById('KiserletEredmenyCim').scrollIntoView());
  await lap.evaluate((e) => { if (!e) document.getElementById('KiserletPanel').scrollTop = 0; }, erinto);
  await lap.hover('#KiserletRajz .doboz >> nth=2');
  await lap.screenshot({ path: `${cel}/web-kiserlet-${szelesseg}x${magassag}.png` });
  await lap.context().close();
}
await hatter.vege();
