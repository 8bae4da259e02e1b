// An experiment's run on Web Workers, each with a game module of its own.
// The page hands out runs of consecutive games, sized to take about
// cAdag ms, so that a pause waits little and no message floods the page;
// rows come back in any order and are kept by game index. Workers left
// idle by a run serve the next one, their module loaded and compiled.

const cAdag = 50;
const tartalek = [];

export class Futas {
  // `terv`: the plan for the workers' module; `db` its games; `ujAdag(tol,
  // sorok, adat)` gets each run played; `vege()` once every game is in;
  // `hiba()` when a worker failed, which cancels the run.
  constructor(terv, db, { ujAdag, vege, hiba, munkasok = Math.max(navigator.hardwareConcurrency || 1, 1) }) {
    this.db = db;
    this.kovetkezo = 0;   // the first game not handed out
    this.kesz = 0;        // games back
    this.ujAdag = ujAdag;
    this.vege = vege;
    this.szunet = false;
    this.megszakitva = false;
    this.ido = 0;         // ms run, pauses left out
    this.indult = performance.now();
    this.kiosztva = new Map(); // worker -> its run and when it went out
    this.munkasok = Array.from({ length: Math.min(munkasok, Math.max(db, 1)) }, () => {
      const m = tartalek.pop() ?? new Worker('kiserlet-munkas.mjs', { type: 'module' });
      m.onmessage = (e) => this.visszajott(m, e.data);
      m.onerror = () => {
        this.hibas = true;
        this.megszakit();
        hiba();
      };
      m.postMessage({ terv });
      m.sebesseg = 0; // games a ms, measured
      return m;
    });
    for (const m of this.munkasok) this.kioszt(m);
  }

  get fut() { return !this.szunet && !this.megszakitva && this.kesz < this.db; }

  eltelt() { return this.ido + (this.szunet || this.kesz >= this.db ? 0 : performance.now() - this.indult); }

  kioszt(m) {
    if (this.szunet || this.megszakitva || this.kovetkezo >= this.db) return;
    const db = Math.min(Math.max(1, Math.floor(m.sebesseg * cAdag)), this.db - this.kovetkezo, 4096);
    this.kiosztva.set(m, { tol: this.kovetkezo, db, mikor: performance.now() });
    m.postMessage({ tol: this.kovetkezo, db });
    this.kovetkezo += db;
  }

  visszajott(m, { tol, sorok, adat }) {
    const { db, mikor } = this.kiosztva.get(m);
    this.kiosztva.delete(m);
    m.sebesseg = db / Math.max(performance.now() - mikor, 1);
    this.kesz += db;
    this.ujAdag(tol, sorok, adat);
    if (this.kesz >= this.db) {
      if (!this.szunet) this.ido += performance.now() - this.indult;
      this.bezar();
      this.vege();
    } else {
      this.kioszt(m);
    }
  }

  // The runs out still come back; none goes out until `folytat`.
  szunetel() {
    if (!this.fut) return;
    this.ido += performance.now() - this.indult;
    this.szunet = true;
  }

  folytat() {
    if (!this.szunet || this.megszakitva) return;
    this.szunet = false;
    this.indult = performance.now();
    for (const m of this.munkasok) if (!this.kiosztva.has(m)) this.kioszt(m);
  }

  // The games out are dropped whole: only the rows back are kept.
  megszakit() {
    if (this.megszakitva || this.kesz >= this.db) return;
    if (!this.szunet) this.ido += performance.now() - this.indult;
    this.megszakitva = true;
    this.bezar();
  }

  // A worker still playing games for this run is stopped; an idle one waits
  // for the next run.
  bezar() {
    for (const m of this.munkasok) {
      m.onmessage = m.onerror = null;
      if (this.kiosztva.has(m) || this.hibas) m.terminate();
      else tartalek.push(m);
    }
    this.munkasok = [];
  }
}
