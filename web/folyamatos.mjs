// Continuous stepping at the desktop's speeds. A timed speed plays one step
// per tick, the ticks on a steady beat: the time a step and its repaint take
// comes out of the wait for the next, not on top of it. The fastest plays
// slices of a few milliseconds as tasks of their own between two frames,
// leaving each frame room to repaint, so a click or a key is answered within
// a slice and the page repaints at the screen's rate. The steps are the same
// as "Léptet".

const cSzelet = 4;     // ms of steps in one slice at the fastest speed
const cHivasIdo = 0.5; // ms one call into the game should take
const cRajzIdo = 4;    // ms left free before each frame for its repaint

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
    this.esedekes = 0;       // when the next timed step is due
    this.kepkoz = 1000 / 60; // the screen's frame interval, as measured
    this.hatar = 0;          // the stretch of slices ends here, before a frame
    this.elozoKep = 0;
  }

  indit() {
    if (this.fut || !this.jatek.fut()) return;
    this.allit(true);
    this.utem();
  }

  leallit() {
    if (!this.fut) return;
    this.allit(false);
    clearTimeout(this.idozito);
  }

  // The game knows it too: its status reads so, and it bounds the kept log.
  allit(be) {
    this.fut = be;
    this.jatek.folyamatos(be);
  }

  setIdokoz(ms) {
    this.idokoz = ms;
    if (this.fut) {
      clearTimeout(this.idozito);
      this.utem();
    }
  }

  utem() {
    this.esedekes = performance.now() + this.idokoz;
    this.kovetkezo();
  }

  kovetkezo() {
    if (this.idokoz > 0) this.idozito = setTimeout(() => this.lepes(), Math.max(0, this.esedekes - performance.now()));
    else requestAnimationFrame((t) => this.kep(t));
  }

  // A tick late by more than a beat is followed by one at once, never by a
  // burst catching up with the beats it missed.
  lepes() {
    if (!this.fut) return;
    this.jatek.leptetTobb(1);
    this.esedekes = Math.max(this.esedekes + this.idokoz, performance.now());
    if (!this.jatek.fut()) this.allit(false);
    this.utana();
    if (this.fut) this.kovetkezo();
  }

  // A frame has begun: slices fill the time up to the next one.
  kep(ido) {
    if (!this.fut || this.idokoz > 0) return;
    if (this.elozoKep) this.kepkoz = Math.min(50, Math.max(4, 0.9 * this.kepkoz + 0.1 * (ido - this.elozoKep)));
    this.elozoKep = ido;
    this.hatar = ido + this.kepkoz - cRajzIdo;
    this.szelet();
  }

  // Calls of a measured size, so that the clock is read seldom and a slice
  // still ends on time.
  szelet() {
    if (!this.fut) return;
    const kezdet = performance.now();
    const vege = Math.min(kezdet + cSzelet, this.hatar);
    for (let most = kezdet; most < vege;) {
      const kert = this.adag;
      const lepett = this.jatek.leptetTobb(kert);
      const eltelt = performance.now() - most;
      most += eltelt;
      if (lepett < kert || !this.jatek.fut()) break;
      this.adag = Math.max(1, Math.min(1 << 20, eltelt > 0 ? Math.round(kert * cHivasIdo / eltelt) : kert * 2));
    }
    if (!this.jatek.fut()) this.allit(false);
    this.utana();
    if (!this.fut) return;
    if (performance.now() < this.hatar - 0.5) this.csatorna.port2.postMessage(0);
    else requestAnimationFrame((t) => this.kep(t));
  }
}
