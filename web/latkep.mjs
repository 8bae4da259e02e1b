// The picture of the world ("Látkép"): the game's scene drawn as SVG beside
// the main window, from jelenet() alone. The page calls frissit() once per
// frame it draws; persons glide to their new places when the steps come
// slowly enough to follow and jump when they come fast. A click, a tap, or
// Enter on a person, a bottle or a supply opens what a press on its list row
// opens. One Tab stop leads into the picture, the arrow keys walk it.

import { LatkepTerkep, cAlakMagas, cCimSav } from './latkepterkep.mjs';
import { elem, Iro, hatter, Palack, Kellek, Hordo, Figura, Jegyzet, Buborek, cBorSzinek, jelmagyarazat } from './latkeprajz.mjs';

// Glides: never longer than this, none when the steps come faster.
const cLegtovabbMs = 450;
const cLegrovidebbMs = 60;
const cKimenetMs = 2500;
// While many steps come between two frames, a picture at most this often:
// each costs a few milliseconds the steps would have had.
const cSebesKepMs = 100;

const azonos = (a, b) => (a === null ? b === null : b !== null && a.fajta === b.fajta && a.osszeg === b.osszeg && a.lepes === b.lepes);
const puha = (t) => (t < 0.5 ? 2 * t * t : 1 - (-2 * t + 2) ** 2 / 2);

// The point `resz` (0..1) of the way along a broken line.
function utMenten(ut, resz) {
  const szakaszok = ut.slice(1).map((p, i) => Math.hypot(p.x - ut[i].x, p.y - ut[i].y));
  let hatra = szakaszok.reduce((a, b) => a + b, 0) * resz;
  for (let i = 0; i < szakaszok.length; ++i) {
    if (hatra <= szakaszok[i] && szakaszok[i] > 0) {
      const r = hatra / szakaszok[i];
      return { x: ut[i].x + (ut[i + 1].x - ut[i].x) * r, y: ut[i].y + (ut[i + 1].y - ut[i].y) * r };
    }
    hatra -= szakaszok[i];
  }
  return ut[ut.length - 1];
}

export class Latkep {
  // `folyamatos`: the page's continuous stepping, whose speed says whether
  // a step can be followed; `valasztott(fajta)` runs after a click opened an
  // info window: the page shows it.
  constructor(helye, jatek, folyamatos, valasztott) {
    this.helye = helye;
    this.jatek = jatek;
    this.folyamatos = folyamatos;
    this.valasztott = valasztott;
    this.leiras = new Iro(helye.querySelector('.latkep-leiras'));
    // Pictures one over the other, each repainted only when it changed:
    // what does not move, the persons, the bar's stock, and the words (the
    // speech bubbles and the step), which change at almost every step.
    this.hatterSvg = elem('svg', { class: 'latkep-hatter', 'aria-hidden': 'true' });
    this.alakSvg = elem('svg', { class: 'latkep-reteg alakok', role: 'group', 'aria-label': 'Szereplők' });
    this.keszletSvg = elem('svg', { class: 'latkep-reteg keszlet', role: 'group', 'aria-label': 'Az üzlet készlete' });
    this.szoSvg = elem('svg', { class: 'latkep-reteg szavak' });
    const vaszon = document.createElement('div');
    vaszon.className = 'latkep-vaszon';
    vaszon.append(this.hatterSvg, this.alakSvg, this.keszletSvg, this.szoSvg);
    helye.append(vaszon);
    this.jelenet = null;
    this.kulcs = '';
    this.szelesseg = 0;
    this.alatta = -1;   // the person under the pointer
    this.fokusz = -1;   // the item with the keyboard's focus
    this.siklas = null; // {utak, kezdet, ido}
    this.lepesIdo = 0;  // when the step number last changed
    this.festve = 0;    // when the picture was last drawn
    this.sebes = false; // the last picture came several steps after the one before
    this.kepkocka = 0;
    this.idozito = 0;
    new ResizeObserver(([e]) => {
      this.szelesseg = e.contentRect.width;
      if (this.jelenet?.fut && LatkepTerkep.fekvo(this.szelesseg) !== this.terkep?.fekvo) this.kesobb();
    }).observe(helye);
    vaszon.addEventListener('click', (e) => this.kattint(e));
    vaszon.addEventListener('keydown', (e) => this.billentyu(e));
    vaszon.addEventListener('pointerover', (e) => this.mutat(this.alakIndex(e.target), this.fokusz));
    vaszon.addEventListener('pointerleave', () => this.mutat(-1, this.fokusz));
    vaszon.addEventListener('focusin', (e) => this.fokuszal(this.celpontok?.findIndex((c) => c.e === e.target) ?? -1));
    vaszon.addEventListener('focusout', () => this.mutat(this.alatta, -1));
  }

  // A repaint of its own, for a resize between the page's frames.
  kesobb() {
    this.kepkocka ||= requestAnimationFrame(() => { this.kepkocka = 0; this.frissit(); });
  }

  frissit() {
    if (this.helye.hidden || !this.helye.isConnected) return;
    // While many steps come between two frames nobody follows a single one:
    // ten pictures a second are enough, and leave the time to the steps.
    // The end of a game shows at once.
    const varni = this.festve + cSebesKepMs - performance.now();
    if (this.sebes && varni > 0 && this.jatek.fut()) {
      this.idozito ||= setTimeout(() => { this.idozito = 0; this.frissit(); }, varni);
      return;
    }
    this.festve = performance.now();
    const j = this.jatek.jelenet();
    this.helye.classList.toggle('ures', !j.fut);
    if (!j.fut) {
      this.jelenet = j;
      this.sebes = false;
      this.leiras.szoveg('Nincs futó játék.');
      return;
    }
    if (!this.kulcsDoboz) {
      // Folded on a phone, so that the picture and the commands under it fit one screen.
      this.kulcsDoboz = jelmagyarazat(j.jelmagyarazat, !matchMedia('(max-width: 640px)').matches);
      this.helye.append(this.kulcsDoboz);
    }
    const elozo = this.jelenet;
    const most = performance.now();
    const fekvo = LatkepTerkep.fekvo(this.szelesseg || this.helye.clientWidth);
    const kulcs = [fekvo, j.helyek[1].ulesek, j.alakok.length, ...j.helyek.map((h) => h.nev),
      ...[...j.borok, ...j.kellekek, ...j.hordok, ...j.bolt].map((k) => k.nev)].join('|');
    const ujJatek = kulcs !== this.kulcs || !elozo?.fut || j.lepes < elozo.lepes;
    this.sebes = !ujJatek && j.lepes > elozo.lepes + 1;
    const honnan = ujJatek ? null : this.helyzetek(most);
    if (kulcs !== this.kulcs) this.epit(j, fekvo, kulcs);
    this.jelenet = j;
    this.celok = j.alakok.map((a, i) => this.terkep.alak(a, i - 1));
    if (ujJatek) {
      this.siklas = null;
      this.lepesIdo = most;
      this.kimenet.e.getAnimations().forEach((a) => a.cancel());
    } else if (j.lepes !== elozo.lepes) {
      this.indul(elozo, honnan, most);
      if (j.ellenorzes && !azonos(j.ellenorzes, elozo.ellenorzes)) this.kimenetMutat(j);
    }
    this.rajzol(j);
    this.elhelyez(most);
  }

  // Builds the picture for a layout: the places, the stock, every person.
  epit(j, fekvo, kulcs) {
    this.kulcs = kulcs;
    const t = new LatkepTerkep(fekvo, j.helyek[1].ulesek, j.alakok.length - 2);
    this.terkep = t;
    for (const svg of [this.hatterSvg, this.alakSvg, this.keszletSvg, this.szoSvg]) svg.setAttribute('viewBox', `0 0 ${t.vaszon.w} ${t.vaszon.h}`);
    this.palackok = j.borok.slice(0, 6).map((k, i) => new Palack(t.palack(i), cBorSzinek[i], k.nev));
    this.kellekek = j.kellekek.slice(0, 4).map((k, i) => new Kellek(t.kellek(i), i, k.nev));
    this.hordok = j.hordok.slice(0, 6).map((k, i) => new Hordo(t.hordo(i), cBorSzinek[i], k.nev));
    this.bolt = j.bolt.slice(0, 4).map((k, i) => new Kellek(t.bolt(i), i, k.nev, false));
    const keszlet = [...this.palackok, ...this.kellekek, ...this.hordok, ...this.bolt];
    this.hatterSvg.replaceChildren(hatter(t, j.helyek), ...keszlet.map((k) => k.alap));
    this.figurak = j.alakok.map((a, i) => new Figura(a, i));
    this.buborekok = j.alakok.map(() => new Buborek());
    this.jegyzet = new Jegyzet();
    this.lepesSzoveg = new Iro(elem('text', { x: 12, y: 20, class: 'lepes' }));
    this.kimenet = new Iro(elem('g', { class: 'kimenet' }, elem('rect', { x: t.vaszon.w - 246, y: 4, width: 240, height: 22, rx: 11 }),
      elem('text', { x: t.vaszon.w - 126, y: 20, 'text-anchor': 'middle' })));
    const bar = t.helyek.uzlet;
    this.tablaSzoveg = new Iro(elem('text', { x: bar.x + bar.w - 45, y: bar.y + 17.5, 'text-anchor': 'middle' }));
    this.tabla = new Iro(elem('g', { class: 'tabla' },
      elem('rect', { x: bar.x + bar.w - 80, y: bar.y + 5, width: 70, height: 17, rx: 8.5 }), this.tablaSzoveg.e));
    this.keszletSvg.replaceChildren(this.tabla.e, ...keszlet.map((k) => k.g.e));
    this.alakSvg.replaceChildren(this.jegyzet.g.e, ...j.sorrend.map((i) => this.figurak[i].g.e));
    this.buborekReteg = elem('g', { class: 'buborekok' }, ...this.buborekok.map((b) => b.g.e));
    this.szoSvg.replaceChildren(elem('g', { 'aria-hidden': 'true' }, ...this.figurak.map((f) => f.felirat.e)),
      this.buborekReteg, this.lepesSzoveg.e, this.kimenet.e);
    // The Tab stop: the persons in the scene's order, then the bar's stock.
    this.celpontok = [
      ...this.figurak.map((f, i) => ({ e: f.g.e, cel: () => this.jelenet.alakok[i].cel })),
      ...this.palackok.map((p, i) => ({ e: p.g.e, cel: () => this.jelenet.borok[i].cel })),
      ...this.kellekek.map((k, i) => ({ e: k.g.e, cel: () => this.jelenet.kellekek[i].cel })),
    ];
    this.alatta = -1;
    this.fokusz = -1;
    this.celpontok[0].e.setAttribute('tabindex', '0');
  }

  // Everything but where the persons stand.
  rajzol(j) {
    const t = this.terkep;
    const bar = j.helyek[1];
    this.tabla.osztaly('zarva', !bar.nyitva);
    this.tablaSzoveg.szoveg(j.tabla);
    this.palackok.forEach((p, i) => p.frissit(j.borok[i]));
    this.kellekek.forEach((k, i) => k.frissit(j.kellekek[i]));
    this.hordok.forEach((h, i) => h.frissit(j.hordok[i]));
    this.bolt.forEach((k, i) => k.frissit(j.bolt[i]));
    this.nevek = j.alakok.map((a, i) => {
      const kint = a.fajta === 'vendeg' && a.hely === 'nagyvilag';
      const nevSor = kint ? t.utcaNevSor(i - 1) : 0;
      const nevSzeles = a.hely === 'nagyvilag' ? t.utcaNevSzeles(a.fajta, i - 1) : 100;
      this.figurak[i].frissit(a, kint, nevSor, nevSzeles);
      this.figurak[i].g.attr('aria-label', this.alakSzoveg(a));
      this.figurak[i].g.attr('aria-description', a.beszed.join(' '));
      return { sor: nevSor, szeles: nevSzeles };
    });
    this.lepesSzoveg.szoveg(j.lepesFelirat);
    this.leiras.szoveg(this.kiHol(j));
  }

  helyNev(fajta) { return this.jelenet.helyek.find((h) => h.fajta === fajta)?.nev ?? ''; }

  // A person's accessible name: his name first, then what the picture shows of him.
  alakSzoveg(a) {
    const hol = this.helyNev(a.hely);
    if (a.fajta === 'vinkor') return `${a.nev}, a vinkor, ${hol}, ${a.munka}, ${a.penz} pénz`;
    if (a.fajta === 'ellenor') return `${a.nev}, az ellenőr, ${hol}, hangulata: ${a.hangulat}`;
    const reszek = [a.nev, 'vendég', hol];
    if (a.ules >= 0) reszek.push(`${a.ules + 1}. asztal`, `${a.rendelesek} rendelés vár`);
    reszek.push(`alkoholszint: ${a.alkohol}/10`);
    if (a.reszeg) reszek.push('részeg');
    if (a.tavozik) reszek.push('távozik');
    reszek.push(`${a.penz} pénz`);
    return reszek.join(', ');
  }

  // Who is where, in sentences a screen reader reads; the step is left out,
  // so that the text changes only when someone moves.
  kiHol(j) {
    const mondatok = [];
    for (const h of j.helyek) {
      const kik = j.alakok.filter((a) => a.hely === h.fajta).map((a) => a.nev);
      const cim = h.fajta === 'uzlet' ? `${h.nev} (${h.nyitva ? 'nyitva' : 'zárva'})` : h.nev;
      mondatok.push(`${cim}: ${kik.length ? kik.join(', ') : 'senki'}.`);
    }
    return mondatok.join(' ');
  }

  // Glides only for the next step after a pause long enough to see it, and
  // never while the steps are set to come faster; the ways go through the
  // bar's door. A step that ends a glide early ends its busy state too.
  indul(elozo, honnan, most) {
    const ms = most - this.lepesIdo;
    this.lepesIdo = most;
    this.siklas = null;
    this.helye.removeAttribute('aria-busy');
    const sebesen = this.folyamatos.fut && this.folyamatos.idokoz < cLegrovidebbMs;
    if (this.jelenet.lepes !== elozo.lepes + 1 || ms < cLegrovidebbMs || sebesen) return;
    const utak = this.celok.map((cel, i) => this.terkep.ut(elozo.alakok[i].hely, honnan[i], this.jelenet.alakok[i].hely, cel));
    if (utak.every((ut) => ut[0].x === ut[ut.length - 1].x && ut[0].y === ut[ut.length - 1].y)) return;
    this.siklas = { utak, kezdet: most, ido: Math.min(cLegtovabbMs, 0.8 * ms) };
    this.helye.setAttribute('aria-busy', 'true');
    requestAnimationFrame(() => this.utem());
  }

  utem() {
    if (!this.siklas || !this.helye.isConnected) return;
    this.elhelyez(performance.now());
    if (this.siklas) requestAnimationFrame(() => this.utem());
  }

  // Every person where he is drawn at `most`.
  helyzetek(most) {
    if (!this.siklas) return this.celok;
    const resz = Math.min((most - this.siklas.kezdet) / this.siklas.ido, 1);
    return this.siklas.utak.map((ut) => utMenten(ut, puha(resz)));
  }

  elhelyez(most) {
    const helyek = this.helyzetek(most);
    if (this.siklas && most >= this.siklas.kezdet + this.siklas.ido) {
      this.siklas = null;
      this.helye.removeAttribute('aria-busy');
    }
    const nyitott = this.alatta >= 0 ? this.alatta : this.fokusz < this.figurak.length ? this.fokusz : -1;
    const j = this.jelenet;
    const foglalt = this.foglalt(helyek);
    j.alakok.forEach((a, i) => {
      const p = helyek[i];
      this.figurak[i].hely(p);
      if (a.fajta === 'vinkor') this.jegyzet.frissit(a, p.x, p.y, this.terkep.hely(a.hely).w - 52);
    });
    // His note would cover what he passes on his way.
    const ut = this.siklas?.utak[0];
    this.jegyzet.g.osztaly('rejtett', !!ut && ut.length > 2);
    // The bubbles in the figures' order, each off what is written before it.
    for (const i of j.sorrend) {
      const p = helyek[i];
      const doboz = this.buborekok[i].frissit(j.alakok[i].beszed.join(' '), p.x, p.y - cAlakMagas, i === nyitott,
        { hely: this.terkep.hely(j.alakok[i].hely), foglalt, w: this.terkep.vaszon.w });
      if (doboz && i !== nyitott) foglalt.push(doboz);
    }
    // The whole words over every other bubble.
    if (nyitott >= 0 && this.buborekReteg.lastChild !== this.buborekok[nyitott].g.e)
      this.buborekReteg.append(this.buborekok[nyitott].g.e);
  }

  // What the words must leave free: the places' titles, the stock's names
  // and amounts, and each person's name, mood, orders and note where they
  // stand now.
  foglalt(helyek) {
    const t = this.terkep;
    const boxok = Object.values(t.helyek).map((r) => ({ x: r.x, y: r.y, w: r.w, h: cCimSav }));
    boxok.push(...[...this.palackok, ...this.kellekek, ...this.hordok, ...this.bolt].map((k) => k.feliratok));
    this.jelenet.alakok.forEach((a, i) => {
      const p = helyek[i];
      if (a.fajta === 'vinkor') {
        const w = Math.min(150, t.hely(a.hely).w - 52);
        boxok.push({ x: p.x - 22 - w, y: p.y - 46, w, h: 46 });
        return;
      }
      const { sor, szeles } = this.nevek[i];
      boxok.push({ x: p.x - szeles / 2, y: p.y + 2 + sor, w: szeles, h: a.fajta === 'ellenor' ? 27 : 13 });
      if (a.hely === 'uzlet' && a.rendelesek > 0) boxok.push({ x: p.x + 3, y: p.y - cAlakMagas - 4, w: 16, h: 16 });
    });
    return boxok;
  }

  // A new inspection's outcome shows for a moment, fading at its end.
  kimenetMutat(j) {
    this.kimenet.attr('class', `kimenet ${j.ellenorzes.fajta}`);
    this.kimenet.e.lastChild.textContent = j.kimenet;
    this.kimenet.e.getAnimations().forEach((a) => a.cancel());
    this.kimenet.e.animate([{ opacity: 1 }, { opacity: 1, offset: 0.7 }, { opacity: 0 }], { duration: cKimenetMs });
  }

  // ------------------------------------------------------- the user's hand

  alakIndex(e) {
    const g = e.closest?.('.alak');
    return g ? this.figurak.findIndex((f) => f.g.e === g) : -1;
  }

  mutat(alatta, fokusz) {
    if (alatta === this.alatta && fokusz === this.fokusz) return;
    this.alatta = alatta;
    this.fokusz = fokusz;
    if (this.jelenet?.fut) this.elhelyez(performance.now());
  }

  // The item in focus holds the picture's one Tab stop.
  fokuszal(i) {
    if (i < 0) return;
    for (const [k, c] of this.celpontok.entries()) c.e.setAttribute('tabindex', k === i ? '0' : '-1');
    this.mutat(this.alatta, i);
  }

  aktival(i) {
    const cel = this.celpontok[i]?.cel();
    if (!cel?.fajta) return;
    this.jatek.celValaszt(cel.fajta, cel.index);
    this.valasztott(cel.fajta);
  }

  kattint(e) {
    const i = this.celpontok?.findIndex((c) => c.e === e.target.closest('.alak, .cel')) ?? -1;
    if (i >= 0) this.aktival(i);
  }

  // Enter and Space open; the arrows, Home and End walk the persons and
  // the stock. Enter here does not step the game.
  billentyu(e) {
    const db = this.celpontok?.length ?? 0;
    if (this.fokusz < 0 || !db || e.altKey || e.ctrlKey || e.metaKey) return;
    const lepes = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[e.key];
    if (e.key === 'Enter' || e.key === ' ') this.aktival(this.fokusz);
    else if (lepes) this.celpontok[(this.fokusz + lepes + db) % db].e.focus();
    else if (e.key === 'Home' || e.key === 'End') this.celpontok[e.key === 'Home' ? 0 : db - 1].e.focus();
    else return;
    e.preventDefault();
    e.stopPropagation();
  }
}
