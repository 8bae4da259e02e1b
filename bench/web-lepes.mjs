// The WebAssembly side of the web comparison (scripts/web-bench.sh): the
// steps bench/WebLepes.cpp plays natively, through the page's module under
// node. Prints nanoseconds a step. Usage: node web-lepes.mjs MODULE_DIR [STEPS]
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const mappa = path.resolve(process.argv[2]);
const lepesek = Number(process.argv[3] ?? 2000000);
// The module's node loader expects CommonJS's names even as an ES module.
globalThis.require = createRequire(import.meta.url);
globalThis.__dirname = mappa;
const { default: createVinkor } = await import(path.join(mappa, 'vinkor.mjs'));
const M = await createVinkor({ wasmBinary: readFileSync(path.join(mappa, 'vinkor.wasm')) });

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
