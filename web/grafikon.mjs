// The desktop chart drawn with uPlot: the four quantities over the game's
// steps (money on the left axis; the bar's wine and the cellar's wine each
// on an axis of its own on the right, in its line's colour, as tens of
// liters beside tens of thousands would lie flat on a shared one), the
// inspector's visits as points on the winemaker's money, coloured by
// outcome. A bucket of several steps is drawn at its first step as its
// minimum and maximum. uPlot and its style sheet are loaded when the chart
// is first opened, so that the page's first screen waits for neither; the
// chart follows its panel's width. Its lines are a pixel wide, which a
// canvas draws several times faster than wider ones, and it redraws no more
// often than keeps its share of the page's time small (while stepping at the
// fastest speed, once a second), so that the stepping keeps its pace.

// The titles are the core's (`grafikonFeliratok()`), by the same indices.
const cVonalak = [
  { stroke: '#1f5fbf', scale: 'penz' },
  { stroke: '#e08a00', scale: 'penz' },
  { stroke: '#8b1a4a', scale: 'uzlet' },
  { stroke: '#6a3d9a', scale: 'pince' },
];
const cJelek = [{ stroke: '#808080' }, { stroke: '#d01010' }, { stroke: '#10a010' }];
const cCim = 'Vinkor - grafikon';
const cMezo = 13;     // numbers per bucket: tol, ig, min[4], max[4], ellenorzesek[3]
const cIdoArany = 19; // a redraw waits this many times its own cost: at most 5% of the time
const cSietosKoz = 1000; // ms between redraws at least, while stepping at the fastest speed
const cEgeszLepesek = Array.from({ length: 10 }, (_, k) => [1, 2, 5].map((m) => m * 10 ** k)).flat();

// uPlot's style sheet, in place before the chart is drawn.
const stilus = () => new Promise((kesz, hiba) => document.head.append(Object.assign(document.createElement('link'),
  { rel: 'stylesheet', href: 'npm/uplot/dist/uPlot.min.css', onload: kesz, onerror: hiba })));

// Ticks at whole numbers, written without fractions.
const szamok = (u, ertekek) => ertekek.map((v) => String(Math.round(v)));
const tartomany = (u, min, max) => [Math.min(0, min), Math.max(1, max * 1.05)];

// An axis as wide as its longest value, so that its title never covers it;
// it only grows while uPlot settles the axes, so that they settle.
function szelesseg(u, ertekek, tengely, kor) {
  const a = u.axes[tengely];
  u.ctx.font = a.font[0];
  const szeles = Math.max(0, ...(ertekek ?? []).map((v) => u.ctx.measureText(v).width / devicePixelRatio));
  const meret = Math.ceil(a.ticks.size + a.gap + szeles);
  return kor > 1 ? Math.max(meret, a._size) : meret;
}

function tengely(scale, label, side, stroke) {
  return { scale, label, side, stroke, values: szamok, incrs: cEgeszLepesek, size: szelesseg,
    grid: { show: side === 3 } };
}

export class Grafikon {
  constructor(helye, jatek) {
    this.helye = helye;
    this.jatek = jatek;
    this.valtozat = -1;
    this.rajz = null;
    this.uPlot = null;
    this.kovetkezo = 0;   // no redraw before this time
    this.kezdet = 0;
    this.siet = false;
    this.kesleltetes = 0;
    this.megjelent = null; // called once after the next drawing
    new ResizeObserver(() => this.meretez()).observe(helye);
  }

  meret() {
    const szeles = Math.max(200, this.helye.clientWidth);
    return { width: szeles, height: Math.max(240, Math.round(szeles * 0.5)) };
  }

  opciok() {
    const { tengelyek, vonalak, jelek } = this.jatek.grafikonFeliratok();
    return {
      ...this.meret(),
      scales: { x: { time: false }, penz: { range: tartomany }, uzlet: { range: tartomany },
        pince: { range: tartomany } },
      axes: [
        { label: tengelyek[0], values: szamok, incrs: cEgeszLepesek },
        tengely('penz', tengelyek[1], 3, '#000'),
        tengely('uzlet', tengelyek[2], 1, cVonalak[2].stroke),
        tengely('pince', tengelyek[3], 1, cVonalak[3].stroke),
      ],
      series: [
        { label: tengelyek[0] },
        ...cVonalak.map((v, i) => ({ ...v, label: vonalak[i], width: 1, points: { show: false } })),
        ...cJelek.map((j, i) => ({ ...j, label: jelek[i], scale: 'penz', paths: () => null, width: 0,
          points: { show: true, size: 6, stroke: j.stroke, fill: '#fff' } })),
      ],
      legend: { live: false },
      hooks: { draw: [() => this.rajzolva()] },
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

  // Redraws only when the series has moved since the last drawing, and not
  // before the time the last one's cost allows (`siet`: the page steps as
  // fast as it can); a delayed one comes by itself.
  frissit(siet = false) {
    if (this.helye.closest('[hidden]')) return;
    if (!this.uPlot) {
      this.uPlot = Promise.all([import('./npm/uplot/dist/uPlot.esm.js'), stilus()])
        .then(([m]) => { this.uPlot = m.default; this.frissit(); });
      return;
    }
    if (this.uPlot instanceof Promise) return;
    this.siet = siet;
    const valtozat = this.jatek.sorozatValtozat();
    if (valtozat === this.valtozat && this.rajz) return;
    const most = performance.now();
    if (most < this.kovetkezo) {
      this.kesleltetes ||= setTimeout(() => { this.kesleltetes = 0; this.frissit(this.siet); }, this.kovetkezo - most);
      return;
    }
    this.valtozat = valtozat;
    this.kezdet = most;
    const adatok = this.adatok();
    if (!this.rajz) this.rajz = new this.uPlot(this.opciok(), adatok, this.helye);
    else this.rajz.setData(adatok);
  }

  rajzolva() {
    const vege = performance.now();
    this.kovetkezo = vege + Math.max(cIdoArany * (vege - this.kezdet), this.siet ? cSietosKoz : 0);
    const megjelent = this.megjelent;
    this.megjelent = null;
    megjelent?.();
  }

  meretez() {
    if (!this.rajz || this.helye.clientWidth === 0) return;
    const { width, height } = this.meret();
    if (width !== this.rajz.width || height !== this.rajz.height) this.rajz.setSize({ width, height });
  }

  // The picture for "Mentés képként...": the title, the plot and the legend
  // beneath it, drawn on a canvas of its own.
  kep() {
    if (!this.rajz) return null;
    const rajz = this.rajz.ctx.canvas;
    const arany = rajz.width / this.rajz.width;
    const kep = document.createElement('canvas');
    const ctx = kep.getContext('2d');
    const betu = `${Math.round(13 * arany)}px "Liberation Sans", Arial, sans-serif`;
    const sor = Math.round(20 * arany);
    const { vonalak, jelek } = this.jatek.grafikonFeliratok();
    const feliratok = [...vonalak, ...jelek];
    const tetelek = [...cVonalak, ...cJelek].map((t, i) =>
      ({ ...t, label: feliratok[i], pont: i >= cVonalak.length }));
    ctx.font = betu;
    const szelessegek = tetelek.map((t) => 28 * arany + ctx.measureText(t.label).width);
    const sorok = [[]];
    let x = 0;
    szelessegek.forEach((sz, i) => {
      if (x > 0 && x + sz > rajz.width - 16 * arany) { sorok.push([]); x = 0; }
      sorok.at(-1).push({ ...tetelek[i], x: 8 * arany + x });
      x += sz + 12 * arany;
    });
    kep.width = rajz.width;
    kep.height = 2 * sor + rajz.height + sorok.length * sor + sor / 2;
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, kep.width, kep.height);
    ctx.fillStyle = '#000';
    ctx.font = `bold ${betu}`;
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillText(cCim, kep.width / 2, sor);
    ctx.drawImage(rajz, 0, 2 * sor);
    ctx.font = betu;
    ctx.textAlign = 'left';
    sorok.forEach((tetelSor, s) => {
      const y = 2 * sor + rajz.height + (s + 0.75) * sor;
      for (const t of tetelSor) this.jel(ctx, t, y, arany);
    });
    return kep;
  }

  // One legend entry: a short line or a point in its colour, then its name.
  jel(ctx, t, y, arany) {
    ctx.strokeStyle = t.stroke;
    ctx.lineWidth = 2 * arany;
    ctx.beginPath();
    if (t.pont) ctx.arc(t.x + 10 * arany, y, 4 * arany, 0, 2 * Math.PI);
    else { ctx.moveTo(t.x, y); ctx.lineTo(t.x + 20 * arany, y); }
    ctx.stroke();
    ctx.fillStyle = '#000';
    ctx.fillText(t.label, t.x + 26 * arany, y);
  }
}
