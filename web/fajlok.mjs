// Files: the game saved as a download, a game read from a file (a large one
// by a worker of its own), and the file picked with "Betöltés..." or dropped
// on the page.

export const cNagyFajl = 4 << 20; // a file from this size loads in a worker
const cMentesNev = 'jatek.vinkor';

export function letolt(blob, nev) {
  const a = Object.assign(document.createElement('a'), { href: URL.createObjectURL(blob), download: nev });
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}

// The game downloaded as a save; the message of a game that cannot be saved.
export function ment(jatek) {
  const { szoveg, hiba } = jatek.ment(cMentesNev);
  if (!hiba) letolt(new Blob([szoveg], { type: 'application/json' }), cMentesNev);
  return hiba;
}

// A large file is read by a worker; its game comes back without the JSON of
// its log, which the page's game takes at once.
function workerben(szoveg, nev) {
  return new Promise((kesz) => {
    const munkas = new Worker('betolto.mjs', { type: 'module' });
    munkas.onmessage = (e) => { munkas.terminate(); kesz(e.data); };
    munkas.onerror = () => { munkas.terminate(); kesz(null); };
    munkas.postMessage({ szoveg, nev });
  });
}

// The file's game into `jatek`, read by a worker where `nagy`; the loader's
// message where it cannot be loaded.
export async function beolvas(jatek, fajl, nagy) {
  const szoveg = await fajl.text();
  const valasz = nagy ? await workerben(szoveg, fajl.name) : null;
  if (valasz?.hiba) return valasz.hiba;
  if (valasz) return jatek.betoltNaploval(valasz.dok, valasz.sorok, fajl.name);
  return jatek.betolt(szoveg, fajl.name);
}

// `betolt(fajl)` takes the file `gomb` picks through `input`, or one dropped
// on the page while `szabad()`; `huzas` shows while a file is dragged over it.
export function fajlFogad({ gomb, input, huzas }, betolt, szabad) {
  gomb.addEventListener('click', () => input.click());
  input.addEventListener('change', (e) => {
    const fajl = e.target.files[0];
    e.target.value = '';
    if (fajl) betolt(fajl);
  });
  let huzasMelyseg = 0;
  addEventListener('dragenter', (e) => {
    if (!e.dataTransfer.types.includes('Files')) return;
    ++huzasMelyseg;
    huzas.hidden = false;
  });
  addEventListener('dragleave', () => { if (--huzasMelyseg <= 0) { huzasMelyseg = 0; huzas.hidden = true; } });
  addEventListener('dragover', (e) => e.preventDefault());
  addEventListener('drop', (e) => {
    e.preventDefault();
    huzasMelyseg = 0;
    huzas.hidden = true;
    const fajl = e.dataTransfer.files[0];
    if (fajl && szabad()) betolt(fajl);
  });
}
