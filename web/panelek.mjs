// The panes beside the log (the winemaker's and the bar's fields and the four
// lists) and the info panels, drawn anew only when the game's panes changed.
// A press on a list row opens its info panel, "Bezár" closes one.

const cValasztok = { lbTennivalok: 'tennivaloValaszt', lbVendegek: 'vendegValaszt',
  lbBorok: 'borValaszt', lbKellekek: 'kellekValaszt' };
const cPanelek = { lbTennivalok: 'DoitForm', lbVendegek: 'GuestForm', lbBorok: 'ThingForm', lbKellekek: 'ThingForm' };
const cInfok = { DoitForm: 'tennivalo', ThingForm: 'dolog', GuestForm: 'vendeg', AuditForm: 'ellenor' };
const $ = (id) => document.getElementById(id);

function ir(id, szoveg) {
  const e = $(id);
  if (e.textContent !== szoveg) e.textContent = szoveg;
}

function ir2(panel, mezo, szoveg) {
  const e = panel.querySelector(`[data-mezo="${mezo}"]`);
  if (e.textContent !== szoveg) e.textContent = szoveg;
}

// List rows are buttons, kept from frame to frame so the focus stays put.
function lista(ul, sorok) {
  while (ul.children.length > sorok.length) ul.lastElementChild.remove();
  while (ul.children.length < sorok.length) {
    const li = document.createElement('li');
    const gomb = document.createElement('button');
    gomb.type = 'button';
    gomb.dataset.index = ul.children.length;
    li.append(gomb);
    ul.append(li);
  }
  sorok.forEach((sor, i) => {
    const gomb = ul.children[i].firstElementChild;
    if (gomb.textContent !== sor) gomb.textContent = sor;
  });
}

export class Panelek {
  // `rajzol` draws the page at once.
  constructor(jatek, rajzol) {
    this.jatek = jatek;
    this.valtozat = -1;
    this.felso = 0; // the stacking order of the panels shown over the page
    for (const [id, valaszt] of Object.entries(cValasztok)) {
      $(id).addEventListener('click', (e) => {
        const gomb = e.target.closest('button');
        if (!gomb) return;
        jatek[valaszt](Number(gomb.dataset.index));
        this.elore($(cPanelek[id]));
        this.ujra();
        rajzol();
        if (!$(cPanelek[id]).hidden) $(cPanelek[id]).scrollIntoView({ block: 'nearest' });
      });
    }
    for (const [id, nev] of Object.entries(cInfok)) {
      $(id).querySelector('.bezar').addEventListener('click', () => {
        jatek.infoBezar(nev);
        this.ujra();
        rajzol();
      });
    }
  }

  // The next frame draws them whether or not the panes' version changed.
  ujra() {
    this.valtozat = -1;
  }

  // Once a frame.
  frissit() {
    const valtozat = this.jatek.panelValtozat();
    if (valtozat === this.valtozat) return;
    this.valtozat = valtozat;
    this.panelek();
    this.infok();
  }

  panelek() {
    const p = this.jatek.panelek();
    for (const k of ['bNev', 'bHolvan', 'bPenz', 'bCsinal', 'bLepes', 'uNev', 'uNyitva'])
      ir(`st${k[0].toUpperCase()}${k.slice(1)}`, p[k]);
    ir('stEllenor', p.ellenor);
    ir('stUvszam', p.uvSzam);
    lista($('lbTennivalok'), p.tennivalok);
    lista($('lbVendegek'), p.vendegek);
    lista($('lbBorok'), p.borok);
    lista($('lbKellekek'), p.kellekek);
  }

  // Where the panels stand over the page (a narrow window), the one that
  // appears comes on top.
  info(id, adat, mezok) {
    const panel = $(id);
    if (adat.latszik && panel.hidden) this.elore(panel);
    panel.hidden = !adat.latszik;
    if (!adat.latszik) return panel;
    for (const m of mezok) ir2(panel, m, adat[m]);
    return panel;
  }

  elore(panel) {
    panel.style.zIndex = String(++this.felso);
  }

  infok() {
    const t = this.jatek.tennivaloInfo();
    const panel = this.info('DoitForm', t, ['nev', 'ido', 'vendeg']);
    if (t.latszik) {
      panel.querySelector('[data-mezo="bList"]').hidden = !t.bListLathato;
      const kList = panel.querySelector('[data-mezo="kList"]');
      kList.hidden = !t.kListLathato;
      kList.classList.toggle('tiltott', !t.kListEngedve);
      panel.querySelector('[data-mezo="vendegFelirat"]').classList.toggle('tiltott', !t.vendegEngedve);
      const ul = panel.querySelector('[data-mezo="lista"]');
      if ([...ul.children].map((li) => li.textContent).join('\n') !== t.lista.join('\n'))
        ul.replaceChildren(...t.lista.map((sor) => Object.assign(document.createElement('li'), { textContent: sor })));
    }
    this.info('ThingForm', this.jatek.dologInfo(), ['nev', 'egyseg', 'ar', 'menny']);
    this.info('GuestForm', this.jatek.vendegInfo(), ['nev', 'holvan', 'aszint', 'penz', 'allapot']);
    this.info('AuditForm', this.jatek.ellenorInfo(), ['nev', 'holvan', 'hangulat', 'talalt', 'csinal']);
  }
}
