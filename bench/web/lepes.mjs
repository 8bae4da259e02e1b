// The WebAssembly side of the web comparison (scripts/web-bench.sh): the
// steps bench/WebLepes.cpp plays natively, through the page's module under
// node. Prints nanoseconds of CPU time a step, after a warm-up as long.
// Usage: node --no-experimental-fetch bench/web/lepes.mjs MODULE_DIR [STEPS]
import { modulBetolt } from '../../tests/web/modul.mjs';

const lepesek = Number(process.argv[3] ?? 2000000);
const M = await modulBetolt(process.argv[2]);

const jatek = new M.Jatek();
jatek.magBeallit('1');
jatek.csendes(true);
function jatszik() {
  for (let kesz = 0; kesz < lepesek;) {
    if (!jatek.fut()) jatek.elindit();
    kesz += jatek.leptetTobb(Math.min(lepesek - kesz, 10000));
  }
}
// The warm-up lets the engine finish compiling the module's optimised code.
jatszik();
const kezdet = process.cpuUsage();
jatszik();
const { user, system } = process.cpuUsage(kezdet);
console.log((((user + system) * 1000) / lepesek).toFixed(1));
jatek.delete();
