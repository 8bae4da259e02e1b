// A worker that reads a large save in a game module of its own, off the
// page's thread. It answers {hiba} with the loader's message, or the loaded
// game as the document without its log's lines and the lines apart, which
// the page's game takes at once (betoltNaploval).

import createVinkor from './vinkor.js';

const modul = createVinkor();

onmessage = async ({ data: { szoveg, nev } }) => {
  const jatek = new (await modul).Jatek();
  const hiba = jatek.betolt(szoveg, nev);
  if (hiba) {
    postMessage({ hiba });
  } else {
    const sorok = jatek.naploBajtok(0, jatek.naploSzam());
    postMessage({ dok: jatek.mentNaploNelkul(nev).szoveg, sorok }, [sorok.buffer]);
  }
  jatek.delete();
};
