// The running game kept in the browser's IndexedDB, so that a reload resumes
// it. The save document goes without its log's lines. A log that keeps every
// line goes as the game keeps it: its distinct lines, and each line's index
// among them, four bytes a line, both in pieces of cDarab. Such a log only
// grows, and so do its distinct lines: a write rewrites the last pieces and
// adds the new ones. A log that keeps a few lines goes whole as text in the
// record. The page reads the new pieces from the game a piece a task; a
// worker puts them into the store and reads the stored game back, so that
// neither costs the page's thread more. Each write is one transaction,
// stored whole or not at all. Where the whole log does not fit, the newest
// lines are kept with the game and the record says how many are missing.

export const cTaroloNev = 'a böngésző tárolója'; // as messages name it
const cDarab = 16384; // log lines, or distinct lines, a stored piece
const cFarok = 2000; // the lines kept when the whole log does not fit
const cValtozat = 2; // the record's form: the log's distinct lines and indexes apart
const cCsatorna = 'vinkor.tarolo';
const cKerdesIdo = 300; // ms a tab waits for the keeper's answer where there are no locks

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
// sorDb, szotarDb, darabok: [[key, piece]], ujra: the pieces are cleared
// first, sorok: the log as text, kept in the record instead of pieces}. With
// `most`, it is committed at once (the page is being left).
export function irTranzakcio(db, iras, most = false) {
  const tx = db.transaction(['jatek', 'naplo'], 'readwrite');
  const naplo = tx.objectStore('naplo');
  if (!iras) tx.objectStore('jatek').clear();
  if (!iras || iras.ujra) naplo.clear();
  if (iras) {
    for (const [kulcs, darab] of iras.darabok) naplo.put(darab, kulcs);
    const { dok, hianyzik, sorDb, szotarDb, sorok } = iras;
    tx.objectStore('jatek').put({ v: cValtozat, dok, ido: Date.now(), hianyzik, sorDb, szotarDb, sorok }, 'jatek');
  }
  if (most) tx.commit();
  return befejez(tx);
}

// --- reading the stored game back ------------------------------------------

// A stored copy that cannot come back, with the reason the page gives.
class Serult extends Error {}
const egesz = (x) => Number.isSafeInteger(x) && x >= 0;
const dekoder = new TextDecoder('utf-8', { fatal: true });
const cSerultDarab = 'az eseménynapló egy tárolt darabja nem érvényes UTF-8 szöveg';
const cHianyzoDarab = 'az eseménynapló tárolt darabjai közül hiányzik';
function szoveg(bajtok) {
  try {
    return dekoder.decode(bajtok);
  } catch {
    throw new Serult(cSerultDarab);
  }
}
const mb = (bajt) => Math.ceil(bajt / 2 ** 20);
function korlaton(sorDb, korlat) {
  if (sorDb * 4 > korlat) {
    throw new Serult(`az eseménynaplója ${sorDb} sort tart, ez ${mb(sorDb * 4)} MB, több, mint amennyit ` +
      `ez a böngésző megőriz belőle (${mb(korlat)} MB)`);
  }
}

// The lines of a stored piece of text, each ended by '\n'.
function darabSorai(darab) {
  if (!(darab instanceof Uint8Array)) throw new Serult(cHianyzoDarab);
  const s = szoveg(darab);
  if (s && !s.endsWith('\n')) throw new Serult(cSerultDarab);
  return s.split('\n').slice(0, -1);
}

// Calls `fn` with each value in the key range, one at a time.
function bejar(forras, tartomany, fn) {
  const k = forras.openCursor(tartomany);
  return new Promise((kesz, hiba) => {
    k.onerror = () => hiba(k.error);
    k.onsuccess = () => {
      if (!k.result) return kesz();
      try {
        fn(k.result.value);
        k.result.continue();
      } catch (e) {
        hiba(e);
      }
    };
  });
}

// A log stored as its distinct lines and indexes; the index pieces go to
// the game as they are, so nothing holds them twice.
async function szotarral(naplo, rekord, korlat) {
  const { sorDb, szotarDb } = rekord;
  if (!egesz(sorDb) || !egesz(szotarDb)) throw new Serult('a tárolt rekord nem egy Vinkor-játék');
  korlaton(sorDb, korlat);
  const tartomany = (betu) => IDBKeyRange.bound([betu, 0], [betu, Infinity]);
  const szotar = [];
  await bejar(naplo, tartomany('s'), (darab) => szotar.push(...darabSorai(darab)));
  if (szotar.length !== szotarDb) throw new Serult(cHianyzoDarab);
  const indexek = await kerdes(naplo.getAll(tartomany('i')));
  const hossz = (d) => Math.min(cDarab, sorDb - d * cDarab);
  if (indexek.length !== Math.ceil(sorDb / cDarab) ||
      indexek.some((darab, d) => !(darab instanceof Uint32Array) || darab.length !== hossz(d))) {
    throw new Serult(cHianyzoDarab);
  }
  return { szotar, indexek };
}

// A log an earlier page stored as text in pieces of whole lines, made into
// distinct lines and indexes piece by piece, never as one text.
async function szovegbol(naplo, korlat) {
  const szotar = [];
  const helyek = new Map();
  const indexek = [];
  let sorDb = 0;
  await bejar(naplo, IDBKeyRange.bound(0, Infinity), (darab) => {
    const sorok = darabSorai(darab);
    korlaton(sorDb += sorok.length, korlat);
    indexek.push(Uint32Array.from(sorok, (sor) => {
      if (!helyek.has(sor)) helyek.set(sor, szotar.push(sor) - 1);
      return helyek.get(sor);
    }));
  });
  return { szotar, indexek };
}

// The stored game as the worker hands it over: null, {hiba: why it cannot
// come back}, or {dok, ido, hianyzik} with the log as text (sorok: bytes, a
// line a '\n') or as distinct lines and index pieces (szotar, indexek).
export async function olvasTarolt(db, korlat) {
  const tx = db.transaction(['jatek', 'naplo']);
  const rekord = await kerdes(tx.objectStore('jatek').get('jatek'));
  if (rekord === undefined) return null;
  try {
    if (typeof rekord?.dok !== 'string' || typeof rekord.ido !== 'number' || !egesz(rekord.hianyzik ?? 0)) {
      throw new Serult('a tárolt rekord nem egy Vinkor-játék');
    }
    const { dok, ido, hianyzik = 0 } = rekord;
    const naplo = tx.objectStore('naplo');
    if (rekord.sorok !== undefined) {
      if (!(rekord.sorok instanceof Uint8Array)) throw new Serult(cHianyzoDarab);
      szoveg(rekord.sorok);
      return { dok, ido, hianyzik, sorok: rekord.sorok };
    }
    const resz = rekord.v === cValtozat ? await szotarral(naplo, rekord, korlat) : await szovegbol(naplo, korlat);
    return { dok, ido, hianyzik, ...resz };
  } catch (hiba) {
    if (hiba instanceof Serult) return { hiba: hiba.message };
    throw hiba;
  }
}

// What the worker does, or the page itself where no worker runs: a write
// ({iras}), or a read ({olvas: the kept log's bound in bytes}).
export async function feldolgoz(db, { iras, olvas }) {
  if (olvas !== undefined) return olvasTarolt(db, olvas);
  await irTranzakcio(db, iras);
  return undefined;
}
export const atadando = (tarolt) => (tarolt?.indexek ?? []).map((d) => d.buffer)
  .concat(tarolt?.sorok ? [tarolt.sorok.buffer] : []);

// --- which tab keeps the store ------------------------------------------------

// The keeper's answer to a tab that asks, where the browser has no locks.
export function orzo(c = new BroadcastChannel(cCsatorna)) {
  c.onmessage = ({ data }) => { if (data?.ki) c.postMessage('en'); };
}

// Whether this tab keeps the stored game: the first tab holds a lock as long
// as it lives, and a later one finds it taken. Where the browser offers no
// locks (a page served over plain http), a tab asks on a channel; the
// keeper answers from its storage worker too, whose thread a busy page does
// not hold up. Of two tabs asking at once, the one that asked first keeps it.
export function tulajdonos() {
  if (navigator.locks) {
    return new Promise((kesz) => navigator.locks.request('vinkor.tarolo', { ifAvailable: true }, (zar) => {
      kesz(zar !== null);
      return zar && new Promise(() => {});
    }));
  }
  const c = new BroadcastChannel(cCsatorna);
  const en = [performance.timeOrigin + performance.now(), Math.random()];
  const korabbi = ([ido, v]) => ido < en[0] || (ido === en[0] && v < en[1]);
  return new Promise((kesz) => {
    const ido = setTimeout(() => {
      orzo(c);
      kesz(true);
    }, cKerdesIdo);
    c.onmessage = ({ data }) => {
      if (data?.ki && !korabbi(data.ki)) c.postMessage('en');
      if (data !== 'en') return;
      clearTimeout(ido);
      c.close();
      kesz(false);
    };
    c.postMessage({ ki: en });
  });
}

// --- the store as the page uses it ------------------------------------------

export class Tarolo {
  // `korlat`: the kept log's bound in bytes; `zarNelkul`: this tab keeps the
  // store without a lock, so its worker answers the tabs that ask.
  static async nyit(korlat, zarNelkul) {
    const tarolo = new Tarolo(await adatbazis(), korlat);
    if (zarNelkul) tarolo.keres({ orzo: true }).catch(() => {});
    return tarolo;
  }

  constructor(db, korlat) {
    this.db = db;
    this.korlat = korlat;
    // The game the store holds: {jatek, sorDb, szotarDb, csonka, elveszett},
    // its lines and distinct lines stored in pieces (0 for none), whether
    // only the newest lines are kept, and how many its log lost before.
    this.tarolt = null;
    this.munkas = null;
    this.valaszok = new Map(); // the requests sent to the worker, by number
    this.sorszam = 0;
  }

  // A game resumed from the store, which the next write continues; one that
  // came back from text is written whole.
  folytat(jatekSzam, tarolt, jatek) {
    const reszek = tarolt.szotar ? { sorDb: jatek.naploSzam(), szotarDb: jatek.naploSzotarSzam() } : { sorDb: 0, szotarDb: 0 };
    this.tarolt = { jatek: jatekSzam, ...reszek, csonka: false, elveszett: tarolt.hianyzik };
  }

  elveszett(jatekSzam) {
    return this.tarolt?.jatek === jatekSzam ? this.tarolt.elveszett : 0;
  }

  // Whether a game is stored, read at once so that the page can say so.
  async van() {
    return (await kerdes(this.db.transaction('jatek').objectStore('jatek').count())) > 0;
  }

  // The stored game, read and checked by the worker: see olvasTarolt.
  olvas() {
    return this.keres({ olvas: this.korlat });
  }

  // Keeps the running game `jatekSzam` (a number the page gives each game it
  // starts or loads); `ervenyes()` says whether that game still runs. With
  // `most`, all is read and written at once (the page is being left).
  // Returns whether the game was stored.
  async ir(jatek, jatekSzam, ervenyes, most = false) {
    const dok = jatek.mentNaploNelkul(cTaroloNev).szoveg;
    const sorDb = jatek.naploSzam();
    const szotarDb = jatek.naploSzotarSzam();
    const elveszett = this.elveszett(jatekSzam);
    if (szotarDb < 0) {
      await this.kuld({ dok, hianyzik: elveszett, darabok: [], ujra: true, sorok: jatek.naploBajtok(0, sorDb) }, most);
      this.tarolt = { jatek: jatekSzam, sorDb: 0, szotarDb: 0, csonka: false, elveszett };
      return true;
    }
    const elozo = this.tarolt?.jatek === jatekSzam && !this.tarolt.csonka ? this.tarolt : { sorDb: 0, szotarDb: 0 };
    const hozzafuz = elozo.sorDb > 0 && elozo.sorDb <= sorDb && elozo.szotarDb <= szotarDb;
    const darabok = [];
    const reszek = [['s', hozzafuz ? elozo.szotarDb : 0, szotarDb, (tol) => jatek.naploSzotar(tol, cDarab)],
      ['i', hozzafuz ? elozo.sorDb : 0, sorDb, (tol) => jatek.naploIndexek(tol, cDarab)]];
    for (const [betu, elso, db, olvas] of reszek) {
      for (let d = Math.floor(elso / cDarab); d * cDarab < db; ++d) {
        if (darabok.length && !most) {
          await kovetkezoFeladat();
          if (!ervenyes()) return false;
        }
        darabok.push([[betu, d], olvas(d * cDarab)]);
      }
    }
    await this.kuld({ dok, hianyzik: elveszett, sorDb, szotarDb, darabok, ujra: !hozzafuz }, most);
    this.tarolt = { jatek: jatekSzam, sorDb, szotarDb, csonka: false, elveszett };
    return true;
  }

  // The game with only the newest cFarok lines of its log, from now on for
  // as long as it runs; returns how many of its lines the store lacks.
  async irCsonka(jatek, jatekSzam) {
    const dok = jatek.mentNaploNelkul(cTaroloNev).szoveg;
    const sorDb = jatek.naploSzam();
    const szotarDb = jatek.naploSzotarSzam();
    const farok = Math.min(sorDb, cFarok);
    const elveszett = this.elveszett(jatekSzam);
    const hianyzik = elveszett + sorDb - farok;
    this.tarolt = { jatek: jatekSzam, sorDb: 0, szotarDb: 0, csonka: true, elveszett };
    const darabok = [];
    for (let d = 0; d * cDarab < szotarDb; ++d) darabok.push([['s', d], jatek.naploSzotar(d * cDarab, cDarab)]);
    await this.kuld(szotarDb < 0
      ? { dok, hianyzik, darabok, ujra: true, sorok: jatek.naploBajtok(sorDb - farok, farok) }
      : { dok, hianyzik, sorDb: farok, szotarDb, darabok: [...darabok, [['i', 0], jatek.naploIndexek(sorDb - farok, farok)]], ujra: true });
    return hianyzik;
  }

  async torol(most = false) {
    await this.kuld(null, most);
    this.tarolt = null;
  }

  // A write goes to the worker, in order. One for the page being left is
  // made here at once, the worker stopped first, so that no older write of
  // its comes after it.
  kuld(iras, most = false) {
    if (most) {
      this.leallit();
      return irTranzakcio(this.db, iras, most);
    }
    const darabok = iras ? iras.darabok.map(([, d]) => d.buffer).concat(iras.sorok ? [iras.sorok.buffer] : []) : [];
    return this.keres({ iras }, darabok);
  }

  // A request to the worker; where none runs, the page does it itself.
  keres(uzenet, atad = []) {
    if (this.munkas === false) return uzenet.orzo ? Promise.resolve() : feldolgoz(this.db, uzenet);
    this.munkas ??= this.inditMunkas();
    const sorszam = ++this.sorszam;
    return new Promise((kesz, hiba) => {
      this.valaszok.set(sorszam, { kesz, hiba, uzenet });
      this.munkas.postMessage({ sorszam, ...uzenet }, atad);
    });
  }

  inditMunkas() {
    const munkas = new Worker('tarolo-munkas.mjs', { type: 'module' });
    munkas.onmessage = ({ data: { sorszam, hiba, eredmeny } }) => {
      const valasz = this.valaszok.get(sorszam);
      this.valaszok.delete(sorszam);
      if (hiba) valasz.hiba(new DOMException('A tárolás nem sikerült.', hiba));
      else valasz.kesz(eredmeny);
    };
    // A worker that cannot start: the page goes on by itself, and reads
    // what was asked of it again (a write's pieces went with its message).
    munkas.onerror = () => {
      const varnak = [...this.valaszok.values()];
      this.valaszok.clear();
      this.leallit();
      this.munkas = false;
      for (const { kesz, hiba, uzenet } of varnak) {
        if (uzenet.iras === undefined) this.keres(uzenet).then(kesz, hiba);
        else hiba(new DOMException('A tárolás megszakadt.', 'AbortError'));
      }
    };
    return munkas;
  }

  // Stops the worker; the requests it has not answered count as failed.
  leallit() {
    if (this.munkas) this.munkas.terminate();
    if (this.munkas !== false) this.munkas = null;
    for (const valasz of this.valaszok.values()) valasz.hiba(new DOMException('A tárolás megszakadt.', 'AbortError'));
    this.valaszok.clear();
  }
}
