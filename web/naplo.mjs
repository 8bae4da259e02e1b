// The event log as a virtualised list: only the rows in sight exist in the
// page, each read by its index from the game, so a log of millions of lines
// costs no more to show than one of nineteen.

export class NaploLista {
  constructor(elem, jatek) {
    this.elem = elem;
    this.jatek = jatek;
    this.tartalom = elem.querySelector('.naplo-tartalom');
    this.sorMagassag = 16;
    this.szam = 0;
    this.valtozat = -1;
    this.sorok = [];
    elem.addEventListener('scroll', () => this.rajzol());
  }

  // Called once a frame: new lines bring the newest into sight, as the
  // desktop list scrolls after every line.
  frissit() {
    const valtozat = this.jatek.naploValtozat();
    if (valtozat === this.valtozat) return;
    this.valtozat = valtozat;
    this.szam = this.jatek.naploSzam();
    this.sorMagassag = this.elem.clientHeight > 0
      ? parseFloat(getComputedStyle(this.elem).getPropertyValue('--sor')) || 16 : 16;
    this.tartalom.style.height = `${this.szam * this.sorMagassag}px`;
    this.elem.scrollTop = this.jatek.naploFelso() * this.sorMagassag;
    this.rajzol(true);
  }

  rajzol(mind = false) {
    const latszik = Math.ceil(this.elem.clientHeight / this.sorMagassag) + 1;
    const elso = Math.min(Math.floor(this.elem.scrollTop / this.sorMagassag), Math.max(0, this.szam - 1));
    const db = Math.max(0, Math.min(latszik, this.szam - elso));
    while (this.sorok.length < db) this.sorok.push(this.tartalom.appendChild(document.createElement('div')));
    while (this.sorok.length > db) this.sorok.pop().remove();
    const szovegek = db > 0 ? this.jatek.naploSorok(elso, db) : [];
    for (let i = 0; i < db; ++i) {
      const sor = this.sorok[i];
      const index = elso + i;
      if (mind || sor.dataset.index !== String(index) || sor.textContent !== szovegek[i]) {
        sor.dataset.index = index;
        sor.style.top = `${index * this.sorMagassag}px`;
        sor.textContent = szovegek[i];
      }
    }
  }
}
