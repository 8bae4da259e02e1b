// The store's writes, each a transaction on this worker's own thread, so
// that putting a long log into IndexedDB costs the page's thread nothing.
// Answers {sorszam} when one is stored, with {hiba}, the error's name, when not.

import { adatbazis, irTranzakcio } from './tarolo.mjs';

const db = adatbazis();

onmessage = async ({ data: { sorszam, iras } }) => {
  try {
    await irTranzakcio(await db, iras);
    postMessage({ sorszam });
  } catch (hiba) {
    postMessage({ sorszam, hiba: hiba?.name ?? 'Error' });
  }
};
