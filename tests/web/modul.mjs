// Loads the page's game module under node, from the folder that holds
// vinkor.mjs (or vinkor.js) and vinkor.wasm. Run node with
// --no-experimental-fetch: node 20's fetch would take the .wasm's path for a URL.
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export async function modulBetolt(mappa) {
  mappa = path.resolve(mappa);
  // The module's node loader expects CommonJS's names even as an ES module.
  globalThis.require ??= createRequire(import.meta.url);
  globalThis.__dirname = mappa;
  const fajl = ['vinkor.mjs', 'vinkor.js'].map((f) => path.join(mappa, f)).find(existsSync);
  const { default: createVinkor } = await import(pathToFileURL(fajl));
  return createVinkor({ wasmBinary: readFileSync(path.join(mappa, 'vinkor.wasm')) });
}
