// The page's keys and the double click. While a game runs, Enter steps
// outside dialogs and text fields, as the desktop's default button "Léptet"
// does: a control a click left focused does not repeat itself. A control
// reached by the keyboard keeps its own Enter, and so does every control
// while no game runs. F8 switches continuous stepping (F5 would reload the
// page); Escape closes the panel or chart that holds the focus.

const cCelpont = 'button, input, select, label, a[href], summary';
const cSzovegmezo = 'input:not([type="radio"]):not([type="checkbox"]), textarea, [contenteditable]';
const cSajatEnter = 'button, select, a[href], summary, input';

// The second click of a double click belongs to what the first one hit: a
// button that its first click made appear under the pointer (Kilép where
// Leállít was, Léptet where Elindít was) does not take it.
function duplaKattintas() {
  let elsoCel = null;
  addEventListener('mousedown', (e) => {
    if (e.detail <= 1) elsoCel = e.target.closest?.(cCelpont) ?? e.target;
  }, true);
  addEventListener('click', (e) => {
    if (e.detail > 1 && (e.target.closest?.(cCelpont) ?? e.target) !== elsoCel) {
      e.preventDefault();
      e.stopImmediatePropagation();
    }
  }, true);
}

// `lepesGomb` is "Léptet"; `folyamatosKapcsol` switches continuous stepping;
// no key does anything once `bezarva()`.
export function billentyukFigyel(jatek, { lepesGomb, folyamatosKapcsol, bezarva }) {
  duplaKattintas();
  let egerrel = false;     // the last input was the pointer's
  let egerFokusz = null;   // the element that input left focused
  addEventListener('pointerdown', () => { egerrel = true; }, true);
  addEventListener('keydown', () => { egerrel = false; }, true);
  addEventListener('focusin', (e) => { egerFokusz = egerrel ? e.target : null; });
  const sajatEnter = (cel) => {
    if (cel.closest?.(cSzovegmezo)) return true;
    return Boolean(cel.closest?.(cSajatEnter)) && (!jatek.fut() || cel !== egerFokusz);
  };
  addEventListener('keydown', (e) => {
    if (document.querySelector('dialog[open]') || e.altKey || e.ctrlKey || e.metaKey || bezarva()) return;
    if (e.key === 'F8') {
      e.preventDefault();
      if (jatek.fut()) folyamatosKapcsol();
    } else if (e.key === 'Enter' && !sajatEnter(e.target)) {
      e.preventDefault();
      if (jatek.fut()) lepesGomb.click();
    } else if (e.key === 'Escape') {
      e.target.closest?.('.info, .grafikon')?.querySelector('.bezar')?.click();
    }
  });
}
