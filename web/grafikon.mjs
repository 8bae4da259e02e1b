// The desktop chart drawn with uPlot: the four quantities over the game's
// steps (money on the left axis, liters on the right), the inspector's
// visits as points on the winemaker's money, coloured by outcome. A bucket
// of several steps is drawn at its first step as its minimum and maximum.
// uPlot is loaded when the chart is first opened, not with the page.

const cVonalak = [
  { label: 'Vinkor pénze', stroke: '#1f5fbf', scale: 'penz' },
  { label: 'Vendégek pénze', stroke: '#e08a00', scale: 'penz' },
  { label: 'Bor az üzletben', stroke: '#8b1a4a', scale: 'liter' },
  { label: 'Bor a pincében', stroke: '#6a3d9a', scale: 'liter' },
];
const cJelek = [
  { label: 'Ellenőrzés: semmi', stroke: '#808080' },
  { label: 'Ellenőrzés: büntetés', stroke: '#d01010' },
  { label: 'Ellenőrzés: jutalom', stroke: '#10a010' },
];
const cMezo = 13; // numbers per bucket: tol, ig, min[4], max[4], ellenorzesek[3]

export class Grafikon {
  constructor(helye, jatek) {
    this.helye = helye;
    this.jatek = jatek;
    this.valtozat = -1;
    this.rajz = null;
    this.uPlot = null;
  }

  opciok() {
    const szelesseg = Math.max(280, Math.min(900, this.helye.clientWidth || 900));
    const szam = (u, ertekek) => ertekek.map((v) => String(Math.round(v)));
    return {
      title: 'Vinkor - grafikon',
      width: szelesseg,
      height: Math.round(szelesseg * 0.5),
      scales: { x: { time: false }, penz: { range: (u, min, max) => [Math.min(0, min), Math.max(1, max * 1.05)] },
        liter: { range: (u, min, max) => [Math.min(0, min), Math.max(1, max * 1.05)] } },
      axes: [
        { label: 'Lépés', values: szam },
        { scale: 'penz', label: 'Pénz', values: szam, size: 60 },
        { scale: 'liter', label: 'Bor (liter)', side: 1, values: szam, grid: { show: false } },
      ],
      series: [
        { label: 'Lépés' },
        ...cVonalak.map((v) => ({ ...v, width: 1.5, points: { show: false } })),
        ...cJelek.map((j) => ({ ...j, scale: 'penz', paths: () => null, width: 0,
          points: { show: true, size: 6, stroke: j.stroke, fill: '#fff' } })),
      ],
    };
  }

  adatok() {
    const s = this.jatek.sorozat();
    const x = [];
    const y = Array.from({ length: cVonalak.length + cJelek.length }, () => []);
    for (let b = 0; b + cMezo <= s.length; b += cMezo) {
      const ket = s[b] !== s[b + 1];
      for (let p = 0; p < (ket ? 2 : 1); ++p) {
        x.push(s[b]);
        for (let i = 0; i < cVonalak.length; ++i) y[i].push(s[b + 2 + p * 4 + i]);
        for (let j = 0; j < cJelek.length; ++j)
          y[cVonalak.length + j].push(p === 0 && s[b + 10 + j] > 0 ? s[b + 6] : null);
      }
    }
    return [x, ...y];
  }

  // Redraws only when the series has moved since the last drawing.
  frissit() {
    if (this.helye.closest('[hidden]')) return;
    if (!this.uPlot) {
      this.uPlot = import('./npm/uplot/dist/uPlot.esm.js').then((m) => { this.uPlot = m.default; this.frissit(); });
      return;
    }
    if (this.uPlot instanceof Promise) return;
    const valtozat = this.jatek.sorozatValtozat();
    if (valtozat === this.valtozat && this.rajz) return;
    this.valtozat = valtozat;
    const adatok = this.adatok();
    if (!this.rajz) this.rajz = new this.uPlot(this.opciok(), adatok, this.helye);
    else this.rajz.setData(adatok);
  }

  vaszon() { return this.helye.querySelector('canvas'); }
}
