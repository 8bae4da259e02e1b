// The WebAssembly side of the web comparison (scripts/web-bench.sh): the
// steps bench/WebLepes.cpp plays natively, through the page's module under
// node. Prints nanoseconds a step. Usage: node web-lepes.mjs MODULE_DIR [STEPS]
import { modulBetolt } from '../tests/web/modul.mjs';

const lepesek = Number(process.argv[3] ?? 2000000);
const M = await modulBetolt(process.argv[2]);

const jatek = new M.Jatek();
jatek.magBeallit('1');
jatek.csendes(true);
const kezdet = process.hrtime.bigint();
for (let kesz = 0; kesz < lepesek;) {
  if (!jatek.fut()) jatek.elindit();
  kesz += jatek.leptetTobb(Math.min(lepesek - kesz, 10000));
}
const ido = Number(process.hrtime.bigint() - kezdet);
console.log((ido / lepesek).toFixed(1));
jatek.delete();
