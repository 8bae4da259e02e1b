// The settings dialog: the game's own key filters and bounds on every
// field, the mood picked only from its list, "Alapbeállítások" and
// "Rendben". The fields are read from the game when it opens and written
// back when it closes.

const cRadiok = ['rbOldal', 'rbSzaz', 'rbOsszes'];

// A text field of the settings, wherever it stands: the game's key filter
// on every character and its bounds once the field is left; `elhagyhato`
// says whether losing the focus leaves the field.
export function mezoSzuro(input, nev, jatek, sipol, elhagyhato = () => true) {
  input.addEventListener('beforeinput', (e) => bevitel(e, nev, input, jatek, sipol));
  input.addEventListener('blur', () => {
    if (elhagyhato()) input.value = jatek.kilepesUtan(nev, input.value);
  });
}

export class SetupAblak {
  constructor(dialog, jatek, sipol) {
    this.dialog = dialog;
    this.jatek = jatek;
    this.sipol = sipol;
    this.mezok = jatek.beallitasok();
    this.hangulat = dialog.querySelector('#cbEHangulat');
    // Only a move within the open dialog leaves a field: closing it does not.
    for (const mezo of this.mezok)
      if (mezo.fajta !== 'Hangulat')
        mezoSzuro(dialog.querySelector(`#${mezo.nev}`), mezo.nev, jatek, sipol, () => dialog.open);
    // Typed characters never change the mood; arrows and the list do.
    this.hangulat.addEventListener('keydown', (e) => {
      if (e.key.length === 1 && e.key !== ' ' && !e.ctrlKey && !e.metaKey && !e.altKey) e.preventDefault();
    });
    dialog.querySelector('#BtnCancel').addEventListener('click', () => this.alapok());
  }

  megnyit() {
    for (const mezo of this.mezok) this.ir(mezo.nev, this.jatek.beallitas(mezo.nev));
    for (const rb of cRadiok) this.dialog.querySelector(`#${rb}`).checked = this.jatek.beallitas(rb) === '1';
    this.dialog.showModal();
  }

  // Back into the game as the fields stand, whichever way the dialog closed:
  // closing leaves no field, so none is bounded.
  lezar() {
    const mezok = Object.fromEntries(this.mezok.map((mezo) => [mezo.nev, this.olvas(mezo.nev)]));
    this.jatek.beallitasokBezart(mezok, cRadiok.find((rb) => this.dialog.querySelector(`#${rb}`).checked));
  }

  alapok() {
    for (const mezo of this.mezok) this.ir(mezo.nev, mezo.alap);
    this.dialog.querySelector('#rbOldal').checked = true;
  }

  olvas(nev) {
    return nev === 'cbEHangulat' ? this.hangulat.value : this.dialog.querySelector(`#${nev}`).value;
  }

  // A mood text outside the list (from a saved game) shows as an extra item.
  ir(nev, szoveg) {
    if (nev !== 'cbEHangulat') {
      this.dialog.querySelector(`#${nev}`).value = szoveg;
      return;
    }
    const elemek = this.jatek.hangulatok();
    if (!elemek.includes(szoveg)) elemek.push(szoveg);
    this.hangulat.replaceChildren(...elemek.map((h) => new Option(h, h)));
    this.hangulat.value = szoveg;
  }
}

// Each typed, pasted or cut character goes through the field's filter, as
// on the desktop; other edits (Delete, undo, dropping text) pass unfiltered
// and are bounded when the field is left.
function bevitel(e, nev, input, jatek, sipol) {
  let karakterek;
  if (e.inputType === 'insertText' || e.inputType === 'insertFromPaste' || e.inputType === 'insertReplacementText') {
    karakterek = [...(e.data ?? e.dataTransfer?.getData('text/plain') ?? '')].map((k) => k.codePointAt(0))
      .filter((k) => k >= 0x20 && k !== 0x7f);
  } else if (e.inputType === 'deleteContentBackward' || e.inputType === 'deleteByCut') {
    karakterek = [8];
  } else {
    return;
  }
  e.preventDefault();
  for (const kod of karakterek) karakter(nev, input, kod, jatek, sipol);
}

function karakter(nev, input, kod, jatek, sipol) {
  const d = jatek.billentyu(nev, [...input.value].length, kod);
  if (d.ujSzoveg !== null && d.ujSzoveg !== undefined) {
    input.value = d.ujSzoveg;
    input.setSelectionRange(input.value.length, input.value.length);
  }
  if (d.sipol) sipol();
  if (!d.elfogad) return;
  const eleje = input.selectionStart ?? input.value.length;
  const vege = input.selectionEnd ?? eleje;
  if (kod !== 8) {
    input.setRangeText(String.fromCodePoint(kod), eleje, vege, 'end');
  } else if (eleje !== vege) {
    input.setRangeText('', eleje, vege, 'end');
  } else if (eleje > 0) {
    const elotte = [...input.value.slice(0, eleje)];
    const hossz = elotte.pop().length;
    input.setRangeText('', eleje - hossz, eleje, 'end');
  }
}
