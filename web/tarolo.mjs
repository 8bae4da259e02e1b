// The running game kept in the browser's IndexedDB, so that a reload resumes
// it. The save document goes without its log's lines, which are kept apart
// in pieces of cDarab lines: a log that keeps every line only grows, so a
// write rewrites the last piece and adds the new ones. The page reads the
// new lines from the game a piece a task; a worker puts them into the store,
// so that copying a long log costs the page's thread nothing. Each write is
// one transaction, stored whole or not at all. Where the whole log does not
// fit, the newest lines are kept with the game and the record says how many
// are missing.

export const cTaroloNev = 'a böngésző tárolója'; // as messages name it
const cDarab = 16384; // log lines a stored piece
const cFarok = 2000; // the lines kept when the whole log does not fit

const kerdes = (k) => new Promise((kesz, hiba) => {
  k.onsuccess = () => kesz(k.result);
  k.onerror = () => hiba(k.error);
});
const befejez = (tx) => new Promise((kesz, hiba) => {
  tx.oncomplete = kesz;
  tx.onabort = () => hiba(tx.error ?? new DOMException('A tárolás megszakadt.', 'AbortError'));
});
const csatorna = new MessageChannel();
const varok = [];
csatorna.port1.onmessage = () => varok.shift()();
// The next task, without setTimeout's clamping.
const kovetkezoFeladat = () => new Promise((kesz) => {
  varok.push(kesz);
  csatorna.port2.postMessage(0);
});

export function adatbazis() {
  const k = indexedDB.open('vinkor', 1);
  k.onupgradeneeded = () => {
    k.result.createObjectStore('jatek');
    k.result.createObjectStore('naplo');
  };
  return kerdes(k);
}

// One write as a transaction: null clears the store; else {dok, hianyzik,
// darabok: [[index, bytes]], ujra: the pieces are cleared first, sorok: the
// newest lines, kept in the record instead of pieces}. With `most`, it is
// committed at once (the page is being left).
export function irTranzakcio(db, iras, most = false) {
  const tx = db.transaction(['jatek', 'naplo'], 'readwrite');
  const naplo = tx.objectStore('naplo');
  if (!iras) tx.objectStore('jatek').clear();
  if (!iras || iras.ujra) naplo.clear();
  if (iras) {
    for (const [index, bajtok] of iras.darabok) naplo.put(bajtok, index);
    tx.objectStore('jatek').put({ dok: iras.dok, ido: Date.now(), hianyzik: iras.hianyzik, sorok: iras.sorok }, 'jatek');
  }
  if (most) tx.commit();
  return befejez(tx);
}

// Whether this tab keeps the stored game: the first tab holds a lock as long
// as it lives, and a later one finds it taken. Where the browser offers no
// locks (a page served over plain http), the keeper answers a later tab's
// question on a channel.
export function tulajdonos() {
  if (navigator.locks) {
    return new Promise((kesz) => navigator.locks.request('vinkor.tarolo', { ifAvailable: true }, (zar) => {
      kesz(zar !== null);
      return zar && new Promise(() => {});
    }));
  }
  const csatorna = new BroadcastChannel('vinkor.tarolo');
  return new Promise((kesz) => {
    const ido = setTimeout(() => {
      csatorna.onmessage = (e) => { if (e.data === 'ki') csatorna.postMessage('en'); };
      kesz(true);
    }, 200);
    csatorna.onmessage = (e) => {
      if (e.data !== 'en') return;
      clearTimeout(ido);
      csatorna.close();
      kesz(false);
    };
    csatorna.postMessage('ki');
  });
}

export class Tarolo {
  static async nyit() {
    return new Tarolo(await adatbazis());
  }

  constructor(db) {
    this.db = db;
    // The game the store holds: {jatek, sorDb, csonka, elveszett}, its lines,
    // whether only the newest are kept, and how many its log lost before.
    this.tarolt = null;
    this.munkas = null;
    this.valaszok = new Map(); // the writes sent to the worker, by number
    this.sorszam = 0;
  }

  // A game resumed from the store, which the next write continues.
  folytat(jatekSzam, sorDb, elveszett) {
    this.tarolt = { jatek: jatekSzam, sorDb, csonka: false, elveszett };
  }

  elveszett(jatekSzam) {
    return this.tarolt?.jatek === jatekSzam ? this.tarolt.elveszett : 0;
  }

  // The stored game: {dok, sorok (Uint8Array, a line a '\n'), ido, hianyzik}
  // or null.
  async olvas() {
    const tx = this.db.transaction(['jatek', 'naplo']);
    const rekord = await kerdes(tx.objectStore('jatek').get('jatek'));
    if (!rekord) return null;
    const darabok = rekord.sorok ? [rekord.sorok] : await kerdes(tx.objectStore('naplo').getAll());
    const sorok = new Uint8Array(darabok.reduce((n, d) => n + d.length, 0));
    darabok.reduce((hol, d) => (sorok.set(d, hol), hol + d.length), 0);
    return { dok: rekord.dok, sorok, ido: rekord.ido, hianyzik: rekord.hianyzik };
  }

  // Keeps the running game `jatekSzam` (a number the page gives each game it
  // starts or loads); `ervenyes()` says whether that game still runs. With
  // `most`, all is read and written at once (the page is being left).
  // Returns whether the game was stored.
  async ir(jatek, jatekSzam, ervenyes, most = false) {
    const dok = jatek.mentNaploNelkul(cTaroloNev).szoveg;
    const sorDb = jatek.naploSzam();
    const elozo = this.tarolt?.jatek === jatekSzam && !this.tarolt.csonka ? this.tarolt.sorDb : 0;
    // A log that drops lines is rewritten whole; it holds at most a hundred.
    const hozzafuz = elozo > 0 && jatek.beallitas('rbOsszes') === '1' && elozo <= sorDb;
    const elveszett = this.elveszett(jatekSzam);
    const elso = hozzafuz ? Math.floor(elozo / cDarab) : 0;
    const darabok = [];
    for (let d = elso; d * cDarab < sorDb; ++d) {
      if (d > elso && !most) {
        await kovetkezoFeladat();
        if (!ervenyes()) return false;
      }
      darabok.push([d, jatek.naploBajtok(d * cDarab, Math.min(cDarab, sorDb - d * cDarab))]);
    }
    await this.kuld({ dok, hianyzik: elveszett, darabok, ujra: !hozzafuz }, most);
    this.tarolt = { jatek: jatekSzam, sorDb, csonka: false, elveszett };
    return true;
  }

  // The game with only the newest cFarok lines of its log, from now on for
  // as long as it runs; returns how many of its lines the store lacks.
  async irCsonka(jatek, jatekSzam) {
    const dok = jatek.mentNaploNelkul(cTaroloNev).szoveg;
    const sorDb = jatek.naploSzam();
    const farok = Math.min(sorDb, cFarok);
    const elveszett = this.elveszett(jatekSzam);
    const hianyzik = elveszett + sorDb - farok;
    this.tarolt = { jatek: jatekSzam, sorDb, csonka: true, elveszett };
    await this.kuld({ dok, hianyzik, darabok: [], ujra: true, sorok: jatek.naploBajtok(sorDb - farok, farok) });
    return hianyzik;
  }

  async torol(most = false) {
    await this.kuld(null, most);
    this.tarolt = null;
  }

  // A write goes to the worker, in order. One for the page being left is
  // made here at once, the worker stopped first, so that no older write of
  // its comes after it. Where no worker runs, the page writes itself.
  kuld(iras, most = false) {
    if (most || this.munkas === false) {
      this.leallit();
      return irTranzakcio(this.db, iras, most);
    }
    this.munkas ??= this.inditMunkas();
    const sorszam = ++this.sorszam;
    const bajtok = iras ? [...iras.darabok.map(([, b]) => b.buffer), ...(iras.sorok ? [iras.sorok.buffer] : [])] : [];
    return new Promise((kesz, hiba) => {
      this.valaszok.set(sorszam, { kesz, hiba });
      this.munkas.postMessage({ sorszam, iras }, bajtok);
    });
  }

  inditMunkas() {
    const munkas = new Worker('tarolo-munkas.mjs', { type: 'module' });
    munkas.onmessage = ({ data: { sorszam, hiba } }) => {
      const valasz = this.valaszok.get(sorszam);
      this.valaszok.delete(sorszam);
      if (hiba) valasz.hiba(new DOMException('A tárolás nem sikerült.', hiba));
      else valasz.kesz();
    };
    munkas.onerror = () => {
      this.leallit();
      this.munkas = false;
    };
    return munkas;
  }

  // Stops the worker; the writes it has not answered count as failed.
  leallit() {
    if (this.munkas) this.munkas.terminate();
    if (this.munkas !== false) this.munkas = null;
    for (const valasz of this.valaszok.values()) valasz.hiba(new DOMException('A tárolás megszakadt.', 'AbortError'));
    this.valaszok.clear();
  }
}
