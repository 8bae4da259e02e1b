// The event log as a virtualised list: only the lines in sight exist in the
// page, each read by its index from the game, so a log of millions of lines
// costs no more to show than one of nineteen. The scroll range gives every
// line one row; the lines in sight stand in a window that stays in view and
// wraps a line too long for its width (a phone's), so that no line is cut.
// Scrolled to the end, the newest line stays in sight at the bottom.

export class NaploLista {
  constructor(elem, jatek) {
    this.elem = elem;
    this.jatek = jatek;
    this.tartalom = elem.querySelector('.naplo-tartalom');
    this.ablak = elem.querySelector('.naplo-ablak');
    this.bevezeto = elem.querySelector('.bevezeto');
    this.sorMagassag = 16;
    this.szam = 0;
    this.valtozat = -1;
    this.sorok = [];
    elem.addEventListener('scroll', () => this.rajzol());
    new ResizeObserver(() => this.rajzol(true)).observe(elem);
  }

  // Called once a frame: new lines bring the newest into sight, as the
  // desktop list scrolls after every line.
  frissit() {
    const valtozat = this.jatek.naploValtozat();
    if (valtozat === this.valtozat) return;
    this.valtozat = valtozat;
    this.szam = this.jatek.naploSzam();
    this.bevezeto.hidden = this.szam > 0;
    this.sorMagassag = this.elem.clientHeight > 0
      ? parseFloat(getComputedStyle(this.elem).getPropertyValue('--sor')) || 16 : 16;
    this.tartalom.style.height = `${this.szam * this.sorMagassag}px`;
    this.elem.scrollTop = this.jatek.naploFelso() * this.sorMagassag;
    this.rajzol(true);
  }

  rajzol(mind = false) {
    const latszik = Math.ceil(this.elem.clientHeight / this.sorMagassag) + 1;
    const vegen = this.elem.scrollTop >= this.elem.scrollHeight - this.elem.clientHeight - 1;
    const elso = vegen ? Math.max(0, this.szam - latszik)
      : Math.min(Math.floor(this.elem.scrollTop / this.sorMagassag), Math.max(0, this.szam - 1));
    const db = Math.max(0, Math.min(latszik, this.szam - elso));
    this.ablak.classList.remove('alul');
    while (this.sorok.length < db) this.sorok.push(this.ablak.appendChild(document.createElement('div')));
    while (this.sorok.length > db) this.sorok.pop().remove();
    const szovegek = db > 0 ? this.jatek.naploSorok(elso, db) : [];
    for (let i = 0; i < db; ++i) {
      const sor = this.sorok[i];
      const index = String(elso + i);
      if (mind || sor.dataset.index !== index || sor.textContent !== szovegek[i]) {
        sor.dataset.index = index;
        sor.textContent = szovegek[i];
      }
    }
    // Wrapped lines may fill more than the window: the newest stays in sight.
    if (vegen && this.ablak.scrollHeight > this.ablak.clientHeight) this.ablak.classList.add('alul');
  }
}
