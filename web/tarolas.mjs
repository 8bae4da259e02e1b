// The running game kept in the browser's storage across reloads. The first
// tab keeps it in IndexedDB: written a second after it changed, off the
// page's thread but for reading the new log lines a piece a task, and at once
// when the page is hidden or left; a finished game leaves no trace. A second
// tab plays on its own and says so.

import { Tarolo, tulajdonos, cTaroloNev } from './tarolo.mjs';

const cRegiTarolo = 'vinkor.jatek'; // where an earlier page kept the game (localStorage)
const cTaroloIdokoz = 1000; // ms from a change to its write into the storage

const idopont = (ido) => {
  const d = new Date(ido);
  return d.toDateString() === new Date().toDateString() ? d.toLocaleTimeString('hu-HU') : d.toLocaleString('hu-HU');
};

export class Tarolas {
  // `ertesit(tema, szoveg)` shows a notice above the status bar; `kirajzol`
  // asks for the page's next frame; `naploKorlat`: the kept log's bound in
  // bytes, which a resumed game keeps too.
  constructor(jatek, ertesit, kirajzol, naploKorlat) {
    this.jatek = jatek;
    this.naploKorlat = naploKorlat;
    this.ertesit = ertesit;
    this.kirajzol = kirajzol;
    this.tarolo = null;
    this.idozito = 0;
    this.jatekSzam = 0;          // grows with every game started or loaded
    this.bezarva = false;        // after "Kilép"
    this.irasSzam = 0;           // the latest write; an older one still reading gives up
    this.irasFolyik = false;
    this.taroltValtozat = -2;    // the panes' version the store holds; -2: no game
    this.csonkanTarolva = false; // the notice says the stored copy lacks lines
    addEventListener('beforeunload', () => this.tarolj(true));
    addEventListener('pagehide', () => this.tarolj(true));
    document.addEventListener('visibilitychange', () => { if (document.hidden) this.tarolj(true); });
  }

  // This tab's claim on the store, and the stored game resumed.
  async nyit() {
    if (!(await tulajdonos())) {
      this.ertesit('lap', 'A Vinkor egy másik lapon is nyitva van, és a böngészőben tárolt játékot az a lap őrzi. ' +
        'Itt is játszhat, de ennek a lapnak a játéka nem kerül a tárolóba: az oldal elhagyásával elvész.');
      return;
    }
    try {
      this.tarolo = await Tarolo.nyit(this.naploKorlat, !navigator.locks);
    } catch {
      this.ertesit('tarolo', 'A böngésző nem engedi tárolni a játékot: az oldal elhagyása után nem folytatható. ' +
        'A „Mentés...” gombbal fájlba mentheti.');
      return;
    }
    try {
      await this.folytat();
    } catch {
      await this.nemFolytathato(': a böngésző nem tudta visszaolvasni.');
    }
  }

  // A stored copy that cannot come back goes, and the next game is stored;
  // `ok` goes on the notice's first sentence.
  async nemFolytathato(ok) {
    await this.tarolo.torol().catch(() => {});
    this.ertesit('tarolo', `A böngészőben tárolt játék nem folytatható${ok} A tárolt másolat törölve, ` +
      'a következő játékot a lap ismét tárolja.');
  }

  // A game was started or loaded: a write of the one before gives up.
  ujJatek() {
    ++this.jatekSzam;
  }

  // "Kilép": nothing is written any more, and nothing stays stored.
  bezar() {
    this.bezarva = true;
    clearTimeout(this.idozito);
    this.tarolo?.torol().catch(() => {});
  }

  valtozatMost() {
    return this.jatek.fut() ? this.jatek.panelValtozat() : -2;
  }

  // Once a frame: a change is written a while later.
  frissit() {
    if (!this.tarolo || this.idozito || this.irasFolyik || this.valtozatMost() === this.taroltValtozat) return;
    this.idozito = setTimeout(() => this.tarolj(false), cTaroloIdokoz);
  }

  async tarolj(most) {
    clearTimeout(this.idozito);
    this.idozito = 0;
    const valtozat = this.valtozatMost();
    if (!this.tarolo || this.bezarva || valtozat === this.taroltValtozat || (this.irasFolyik && !most)) return;
    const sorszam = ++this.irasSzam;
    const szam = this.jatekSzam;
    const ervenyes = () => !this.bezarva && sorszam === this.irasSzam && szam === this.jatekSzam && this.jatek.fut();
    this.irasFolyik = true;
    try {
      let kesz = true;
      if (!this.jatek.fut()) await this.tarolo.torol(most);
      else if (this.tarolo.tarolt?.jatek === szam && this.tarolo.tarolt.csonka) await this.csonkan(szam);
      else kesz = await this.tarolo.ir(this.jatek, szam, ervenyes, most);
      if (kesz && sorszam === this.irasSzam) this.taroltValtozat = valtozat;
      if (kesz && this.csonkanTarolva && !this.tarolo.tarolt?.csonka) {
        this.csonkanTarolva = false;
        this.ertesit('tarolo', null);
      }
    } catch {
      if (!most && ervenyes()) await this.csonkan(szam);
    } finally {
      if (sorszam === this.irasSzam) this.irasFolyik = false;
    }
    this.kirajzol();
  }

  // Where the whole game does not fit, the newest lines of its log go with it,
  // and the page says what the stored copy lacks.
  async csonkan(szam) {
    try {
      const hianyzik = await this.tarolo.irCsonka(this.jatek, szam);
      this.csonkanTarolva = true;
      this.ertesit('tarolo', `A böngésző tárolójában nem fér el az egész játék: a tárolt másolatból hiányzik az ` +
        `eseménynapló első ${hianyzik} sora. A teljes játékot a „Mentés...” gombbal mentheti fájlba.`);
    } catch {
      this.csonkanTarolva = true;
      this.ertesit('tarolo', 'A játék nem fér el a böngésző tárolójában, így az oldal elhagyása után nem ' +
        'folytatható onnan, ahol tart. A „Mentés...” gombbal fájlba mentheti.');
    }
  }

  async folytat() {
    const regi = localStorage.getItem(cRegiTarolo);
    if (!regi && !(await this.tarolo.van())) return;
    // Read off the page's thread: the page says so before it waits.
    this.ertesit('tarolo', 'A böngészőben tárolt játék betöltése...');
    const tarolt = regi ? null : await this.tarolo.olvas();
    if (!tarolt && !regi) { // cleared meanwhile
      this.ertesit('tarolo', null);
      return;
    }
    if (tarolt?.hiba) {
      await this.nemFolytathato(`: ${tarolt.hiba}.`);
      return;
    }
    const hiba = !tarolt ? this.jatek.betolt(regi, cTaroloNev)
      : tarolt.szotar ? this.jatek.betoltSorokkal(tarolt.dok, tarolt.szotar, tarolt.indexek, cTaroloNev)
        : this.jatek.betoltNaploval(tarolt.dok, tarolt.sorok, cTaroloNev);
    localStorage.removeItem(cRegiTarolo);
    if (hiba) {
      await this.nemFolytathato(`. ${hiba}.`);
      return;
    }
    this.ujJatek();
    if (!tarolt) {
      this.ertesit('tarolo', 'A böngészőben tárolt játék folytatódik ott, ahol az oldal elhagyásakor tartott.');
      return;
    }
    this.tarolo.folytat(this.jatekSzam, tarolt, this.jatek);
    this.taroltValtozat = this.jatek.panelValtozat();
    this.ertesit('tarolo', `A böngészőben tárolt játék folytatódik ott, ahol ${idopont(tarolt.ido)}-kor tartott.` +
      (tarolt.hianyzik ? ` Az eseménynaplójából az első ${tarolt.hianyzik} sor nem fért el a böngésző tárolójában.` : ''));
  }
}
