// The panes beside the log (the winemaker's and the bar's fields and the four
// lists) and the info panels, drawn anew only when the game's panes changed.
// A press on a list row or on the picture opens its info panel, which comes
// into view and takes the focus, so that Escape closes it; "Bezár" closes
// one and hands the focus back to what opened it.

const cValasztok = { lbTennivalok: 'tennivaloValaszt', lbVendegek: 'vendegValaszt',
  lbBorok: 'borValaszt', lbKellekek: 'kellekValaszt' };
const cPanelek = { lbTennivalok: 'DoitForm', lbVendegek: 'GuestForm', lbBorok: 'ThingForm', lbKellekek: 'ThingForm' };
const cCelPanelek = { tennivalok: 'DoitForm', vendegek: 'GuestForm', nevsor: 'GuestForm', borok: 'ThingForm',
  kellekek: 'ThingForm', ellenor: 'AuditForm' };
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
    this.rajzol = rajzol;
    this.valtozat = -1;
    this.nyitok = new Map(); // panel -> the element that had the focus before it
    this.felso = 0; // the stacking order of the panels shown over the page
    for (const [id, valaszt] of Object.entries(cValasztok)) {
      $(id).addEventListener('click', (e) => {
        const gomb = e.target.closest('button');
        if (!gomb) return;
        jatek[valaszt](Number(gomb.dataset.index));
        this.megmutat($(cPanelek[id]));
      });
    }
    for (const [id, nev] of Object.entries(cInfok)) {
      const panel = $(id);
      panel.querySelector('.bezar').addEventListener('click', () => {
        const benne = panel.contains(document.activeElement);
        jatek.infoBezar(nev);
        this.ujra();
        rajzol();
        if (benne) this.visszaad(panel);
      });
    }
  }

  // After a click on the picture's `cel` (its fajta) chose what a panel shows.
  celValasztva(fajta) {
    if (cCelPanelek[fajta]) this.megmutat($(cCelPanelek[fajta]));
  }

  megmutat(panel) {
    this.elore(panel);
    this.ujra();
    this.rajzol();
    if (panel.hidden) return;
    if (!panel.contains(document.activeElement)) this.nyitok.set(panel, document.activeElement);
    panel.scrollIntoView({ block: 'nearest' });
    panel.focus({ preventScroll: true });
  }

  // To the opener if it is still shown, else to the main window.
  visszaad(panel) {
    const nyito = this.nyitok.get(panel);
    this.nyitok.delete(panel);
    const cel = nyito?.isConnected && nyito.getClientRects().length ? nyito : $('FoAblak');
    cel.focus({ preventScroll: true });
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
