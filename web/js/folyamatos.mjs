// Continuous stepping at the desktop's speeds. A timed speed plays one step
// per tick; the fastest plays slices of a few milliseconds as tasks of their
// own, so a click or a key between two slices is answered at once and the
// page repaints at the screen's rate. The steps are the same as "Léptet".

const cSzelet = 6;     // ms of steps in one slice at the fastest speed
const cHivasIdo = 0.5; // ms one call into the game should take

export class Folyamatos {
  // `utana` runs after every stretch of steps: it shows what changed.
  constructor(jatek, utana) {
    this.jatek = jatek;
    this.utana = utana;
    this.idokoz = 100;
    this.fut = false;
    this.adag = 64;
    this.csatorna = new MessageChannel();
    this.csatorna.port1.onmessage = () => this.szelet();
    this.idozito = 0;
  }

  indit() {
    if (this.fut || !this.jatek.fut()) return;
    this.fut = true;
    this.utem();
  }

  leallit() {
    if (!this.fut) return;
    this.fut = false;
    clearTimeout(this.idozito);
  }

  setIdokoz(ms) {
    this.idokoz = ms;
    if (this.fut) {
      clearTimeout(this.idozito);
      this.utem();
    }
  }

  utem() {
    if (this.idokoz > 0) this.idozito = setTimeout(() => this.lepes(), this.idokoz);
    else this.csatorna.port2.postMessage(0);
  }

  lepes() {
    if (!this.fut) return;
    this.jatek.leptetTobb(1);
    this.tovabb();
  }

  // Calls of a measured size, so that the clock is read seldom and a slice
  // still ends on time.
  szelet() {
    if (!this.fut) return;
    const kezdet = performance.now();
    let ido = 0;
    do {
      const kert = this.adag;
      const t = performance.now();
      const lepett = this.jatek.leptetTobb(kert);
      const eltelt = performance.now() - t;
      ido = performance.now() - kezdet;
      if (lepett < kert || !this.jatek.fut()) break;
      if (eltelt > 0) this.adag = Math.max(1, Math.min(1 << 20, Math.round(kert * cHivasIdo / eltelt)));
      else this.adag = Math.min(1 << 20, kert * 2);
    } while (ido < cSzelet);
    this.tovabb();
  }

  // Stops with the game (Stop, or its end by itself).
  tovabb() {
    if (!this.jatek.fut()) this.fut = false;
    this.utana();
    if (this.fut) this.utem();
  }
}
