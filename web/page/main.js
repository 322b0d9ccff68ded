// The page's program: starts the engine, builds the window's elements, passes every event to
// the form and shows the form's state after each handler. What a step, the automatic mode or
// the instruction panel does is decided by the engine alone.

import { Ansicht } from './ansicht.js';
import { Arbeitsblatt } from './blatt.js';
import { Lupenfenster } from './lupe.js';
import { Motor } from './motor.js';
import { offlineEinrichten } from './offline.js';
import { Bilddialog, herunterladen, zeilenKopieren } from './speichern.js';
import { Uhr } from './uhr.js';
import { VerlaufTafel } from './verlauf.js';
import { Wahldialog } from './wahl.js';

let motor = null;
let ansicht = null;
let lupe = null; // the magnifier's panel
let unterZeiger = null; // the clickable label (table entry) under a mouse or pen, if any
let offenesMenu = null; // the menu-bar button whose list is open
let blatt = null; // the worksheet for printing
let radRest = 0; // the wheel's turn with Ctrl not yet taken as a zoom step
let hinweisUhr = 0; // the timeout that fades the full-screen hint
let verlauf = null; // the panel "Verlauf"
let bilddialog = null; // the choice of the picture's file

const uhr = new Uhr(() => behandeln(() => motor.tick()));
const fehlerDialog = document.getElementById('Fehlermeldung');
let druckWahl = null; // the print dialog's choice of the picture's form

// The browser's separators for its language, as the engine's raw settings: null where they
// cannot be read, "" where the language writes none. The engine decides what is usable.
function browserTrennzeichen() {
  try {
    const teile = new Intl.NumberFormat(navigator.language).formatToParts(1234567.5);
    const teil = (art) => teile.find((t) => t.type === art)?.value ?? '';
    return { tausender: teil('group'), dezimal: teil('decimal') };
  } catch {
    return { tausender: null, dezimal: null };
  }
}

// Reading the browser's separators loads its number data, which in a fresh tab takes about as
// long as the rest of the start. The first state shows no separators, so they are read after
// the first paint, or before the first handler if that comes sooner.
function trennzeichenSetzen() {
  motor.trennzeichen(browserTrennzeichen);
}

// Runs one handler as the desktop's event loop does: then the page shows the form's state, and
// a failure is shown in a dialog while the page carries on.
function behandeln(handler) {
  if (!motor?.laeuft) {
    return;
  }
  trennzeichenSetzen();
  const fehler = handler();
  anzeigen();
  if (fehler) {
    fehlerZeigen(fehler);
  }
}

function anzeigen() {
  for (;;) {
    ansicht.anzeigen(motor.zustand(), motor.zeichnung());
    // A label hidden under the pointer has lost it, as the desktop reports to the form.
    const verdeckt = ansicht.klickLabels.find(([label, element]) => element.hidden && label === unterZeiger);
    if (!verdeckt) {
      break;
    }
    unterZeiger = null;
    motor.maus(verdeckt[0], false);
  }
  verlauf.anzeigen();
  lupe.anzeigen();
}

function fehlerZeigen(text) {
  document.getElementById('Fehlermeldung_Text').textContent = text;
  if (!fehlerDialog.open) {
    fehlerDialog.showModal();
  }
}

function hinweisZeigen(id) {
  for (const hinweis of document.querySelectorAll('.hinweis')) {
    hinweis.hidden = hinweis.id !== id;
  }
  document.documentElement.dataset.programm = id || 'bereit';
}

function programmStarten() {
  hinweisZeigen('');
  uhr.neueGeneration();
  const fehler = motor.start();
  ansicht = new Ansicht(document.getElementById('Seite'), motor.aufbau, motor.zustand(), motor);
  lupe = new Lupenfenster(document.getElementById('Seite'), motor, ansicht, behandeln, bilddialog);
  // The panel "Verlauf" follows the zoom step, whenever the window is laid out afresh.
  ansicht.beimEinpassen.push(() => verlauf.zoomSetzen(ansicht.zoomFaktor));
  ansicht.vollbildSetzen(Boolean(document.fullscreenElement));
  elementeVerbinden();
  anzeigen();
  if (fehler) {
    fehlerZeigen(fehler);
  }
  performance.mark('zackenstern-bereit');
  requestAnimationFrame(() => setTimeout(trennzeichenSetzen));
}

// "beenden": a page cannot close a tab the user opened, so the program ends in the page: the
// timer stops, the elements go, and a notice offers to start again.
function programmBeenden() {
  menuSchliessen();
  motor.ende();
  verlauf.zuruecksetzen();
  uhr.neueGeneration();
  lupe.abbauen();
  lupe = null;
  ansicht.abbauen();
  ansicht = null;
  unterZeiger = null;
  hinweisZeigen('Beendet');
  document.getElementById('NeuStarten').focus();
}

function menuSchliessen(fokusZurueck = false) {
  if (!offenesMenu) {
    return;
  }
  offenesMenu.setAttribute('aria-expanded', 'false');
  document.getElementById(offenesMenu.getAttribute('aria-controls')).hidden = true;
  if (fokusZurueck) {
    offenesMenu.focus();
  }
  offenesMenu = null;
}

function menuOeffnen(knopf) {
  menuSchliessen();
  offenesMenu = knopf;
  knopf.setAttribute('aria-expanded', 'true');
  document.getElementById(knopf.getAttribute('aria-controls')).hidden = false;
}

// Focuses the enabled entry of the open menu `schritte` after the focused one, going round;
// where none of its entries has the focus, the first, or the last for a step back. A menu
// without an enabled entry focuses its button.
function menuEintragFokussieren(schritte) {
  const liste = document.getElementById(offenesMenu.getAttribute('aria-controls'));
  const eintraege = [...liste.querySelectorAll('[role^=menuitem]:not(:disabled)')];
  const jetzt = eintraege.indexOf(document.activeElement);
  const neu = jetzt < 0 ? (schritte < 0 ? eintraege.length - 1 : 0) : jetzt + schritte;
  (eintraege[(neu + eintraege.length) % eintraege.length] ?? offenesMenu).focus();
}

// While a menu is open, the arrow and paging keys are the menu's, as in a desktop menu bar,
// wherever the focus is: Up and Down move within the list, Left and Right open the menu
// before or after it on the bar; the others do nothing.
const kMenueTasten = new Set(['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End']);

function menuTaste(ereignis) {
  ereignis.preventDefault();
  const senkrecht = { ArrowDown: 1, ArrowUp: -1 }[ereignis.key];
  const waagrecht = { ArrowRight: 1, ArrowLeft: -1 }[ereignis.key];
  if (senkrecht) {
    menuEintragFokussieren(senkrecht);
  } else if (waagrecht) {
    const menues = [...ansicht.menueleiste.querySelectorAll('[aria-haspopup]')];
    menuOeffnen(menues[(menues.indexOf(offenesMenu) + waagrecht + menues.length) % menues.length]);
    menuEintragFokussieren(0);
  }
}

// A menu entry's command, by its data-befehl (see Ansicht.menuesBauen).
function menuEintrag(eintrag) {
  menuSchliessen();
  if (eintrag.dataset.aktion) {
    behandeln(() => motor.aktion(eintrag.dataset.aktion));
    return;
  }
  switch (eintrag.dataset.befehl) {
  case 'Beenden':
    programmBeenden();
    break;
  case 'Verlauf':
    trennzeichenSetzen();
    verlauf.oeffnen();
    break;
  case 'BildSpeichern':
    bilddialog.speichern();
    break;
  case 'Drucken':
    druckDialogOeffnen();
    break;
  case 'Lupe':
    lupe.oeffnen();
    break;
  case 'Groesser':
    ansicht.zoomSetzen(motor.groessereStufe(ansicht.zoom));
    break;
  case 'Kleiner':
    ansicht.zoomSetzen(motor.kleinereStufe(ansicht.zoom));
    break;
  case 'Originalgroesse':
    ansicht.zoomSetzen(motor.aufbau.zoomStart);
    break;
  case 'Vollbild':
    vollbildUmschalten();
    break;
  }
}

// The panel's buttons: "Kopieren" and "Als CSV speichern …", in the order of the description.
function verlaufKnoepfe() {
  const kopieren = () => {
    trennzeichenSetzen();
    zeilenKopieren(motor).then((meldung) => verlauf.meldung(meldung));
  };
  const csv = () => {
    trennzeichenSetzen();
    herunterladen(motor.verlaufCsv(), motor.aufbau.verlauf.csvDatei, 'text/csv');
  };
  return [kopieren, csv];
}

// "Drucken …" asks for the picture's form first, as the desktop's print dialog does, with the
// window's colours chosen. "Drucken" prints at once, in the form chosen; "Abbrechen" and Esc
// leave the form as it was and print nothing.
async function druckDialogOeffnen() {
  const form = await druckWahl.fragen();
  if (form !== null) {
    blatt.bildform = motor.aufbau.bildformen[form];
    window.print(); // the worksheet is built on 'beforeprint'
  }
}

// Full screen through the browser: the page follows 'fullscreenchange' (vollbildGeaendert),
// whoever starts or ends it.
function vollbildUmschalten() {
  if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  } else {
    document.documentElement.requestFullscreen({ navigationUI: 'hide' }).catch((fehler) => {
      console.warn('Vollbild:', fehler.message);
    });
  }
}

// The full-screen hint as the desktop draws it: its font and spacing scaled with the layout
// (--massstab), on the panel colour with a panel's bevel, fading out after its time.
function vollbildHinweisBauen(hinweis, aufbau) {
  hinweis.textContent = aufbau.vollbildHinweis;
  hinweis.style.setProperty('--hinweis-schrift', `${aufbau.vollbildHinweisSchrift.pixel}px`);
  hinweis.style.setProperty('--hinweis-gewicht', aufbau.vollbildHinweisSchrift.fett ? 'bold' : 'normal');
  hinweis.style.setProperty('--hinweis-abstand', `${aufbau.vollbildHinweisAbstand}px`);
  hinweis.style.setProperty('--hinweis-vergehen', `${aufbau.vollbildHinweisVergehenMs}ms`);
}

function vollbildGeaendert() {
  const vollbild = Boolean(document.fullscreenElement);
  ansicht?.vollbildSetzen(vollbild);
  const hinweis = document.getElementById('VollbildHinweis');
  clearTimeout(hinweisUhr);
  hinweis.classList.remove('verblasst');
  hinweis.hidden = !vollbild;
  if (vollbild) {
    hinweisUhr = setTimeout(() => hinweis.classList.add('verblasst'), motor.aufbau.vollbildHinweisMs);
  }
}

// Ctrl with the wheel zooms by the steps, a step for each notch (or as much turn on a touch
// pad), through the entries "Größer" and "Kleiner": while they are disabled it does nothing.
// The browser's own zoom is held back only then.
function rad(ereignis) {
  if (!ereignis.ctrlKey || !ansicht) {
    return;
  }
  ereignis.preventDefault();
  const kNotch = 50; // pixels; a wheel's notch is at least this
  radRest += ereignis.deltaMode === WheelEvent.DOM_DELTA_PIXEL ? ereignis.deltaY : Math.sign(ereignis.deltaY) * kNotch;
  if (Math.abs(radRest) >= kNotch) {
    const eintrag = ansicht.befehlEintrag(radRest < 0 ? 'Groesser' : 'Kleiner');
    radRest = 0;
    if (!eintrag.disabled) {
      menuEintrag(eintrag);
    }
  }
}

function elementeVerbinden() {
  // A mouse's click on the menu bar leaves the focus where it was, as a desktop menu does, so
  // that Space still does a step after "Anleitung" was clicked; Tab still reaches the menus.
  ansicht.menueleiste.addEventListener('mousedown', (ereignis) => ereignis.preventDefault());
  for (const knopf of ansicht.menueleiste.querySelectorAll('[aria-haspopup]')) {
    knopf.addEventListener('click', () => (offenesMenu === knopf ? menuSchliessen() : menuOeffnen(knopf)));
    // With a list open, pointing at another menu opens that one, as in a desktop menu bar.
    knopf.addEventListener('pointerenter', () => offenesMenu && offenesMenu !== knopf && menuOeffnen(knopf));
    knopf.addEventListener('keydown', (ereignis) => {
      if (ereignis.key === 'ArrowDown') {
        ereignis.preventDefault();
        menuOeffnen(knopf);
        menuEintragFokussieren(0);
      }
    });
  }
  for (const eintrag of ansicht.menueleiste.querySelectorAll('[role^=menuitem]:not([aria-haspopup])')) {
    if (eintrag.dataset.aktion && !(eintrag.dataset.aktion in motor.aufbau.aktionen)) {
      throw new Error(`unbekannte Aktion ${eintrag.dataset.aktion}`);
    }
    eintrag.addEventListener('click', () => menuEintrag(eintrag));
  }

  for (const [label, element] of ansicht.klickLabels) {
    const klick = () => behandeln(() => motor.klick(label));
    // A mouse's click leaves the focus where it was, so that Space still does a step after
    // a click on "Automatik aus"; Tab still reaches the label.
    element.addEventListener('mousedown', (ereignis) => ereignis.preventDefault());
    element.addEventListener('click', (ereignis) => {
      // As on the desktop, the second press of a double click is not a click.
      if (ereignis.detail > 1 && ereignis.detail % 2 === 0) {
        return;
      }
      klick();
    });
    // A button's keys: Enter presses it at once, Space when released.
    element.addEventListener('keydown', (ereignis) => {
      if (ereignis.key === 'Enter' && !ereignis.repeat && !hatModifikator(ereignis)) {
        ereignis.preventDefault();
        klick();
      } else if (ereignis.key === ' ') {
        ereignis.preventDefault();
      }
    });
    element.addEventListener('keyup', (ereignis) => {
      if (ereignis.key === ' ' && !hatModifikator(ereignis)) {
        klick();
      }
    });
    // The highlight follows a mouse or a pen. A finger has no hover: a tap is only a click.
    element.addEventListener('pointerenter', (ereignis) => {
      if (ereignis.pointerType !== 'touch') {
        unterZeiger = label;
        behandeln(() => motor.maus(label, true));
      }
    });
    element.addEventListener('pointerleave', (ereignis) => {
      if (ereignis.pointerType !== 'touch' && unterZeiger === label) {
        unterZeiger = null;
        behandeln(() => motor.maus(label, false));
      }
    });
  }
}

function hatModifikator(ereignis) {
  return ereignis.shiftKey || ereignis.ctrlKey || ereignis.altKey || ereignis.metaKey;
}

// The menu entries' shortcuts, wherever the focus is (the text box too), with the browser's own
// meaning of those keys held back, also while a dialog is open. An open menu takes Esc for
// itself, as on the desktop, then the magnifier's panel and then the panel "Verlauf", which Esc
// closes as it closes the desktop's windows.
function taste(ereignis) {
  if (!ansicht) {
    return;
  }
  if (document.querySelector('dialog[open]')) {
    if (ereignis.ctrlKey && ansicht.kuerzel(ereignis)) {
      ereignis.preventDefault();
    }
    return;
  }
  const esc = ereignis.key === 'Escape' && !hatModifikator(ereignis);
  if (esc && offenesMenu) {
    ereignis.preventDefault();
    menuSchliessen(true);
    return;
  }
  if (offenesMenu && kMenueTasten.has(ereignis.key)) {
    menuTaste(ereignis);
    return;
  }
  // The magnifier's panel, while open, lies over the window: its keys come first, Esc too.
  if (lupe.taste(ereignis)) {
    return;
  }
  if (esc && verlauf.offen) {
    ereignis.preventDefault();
    verlauf.schliessen();
    return;
  }
  // Space presses a focused button, and a text box keeps its keys.
  const ziel = ereignis.target;
  if ((ereignis.key === ' ' && ziel.closest?.('button, [role=button], [role^=menuitem]')) ||
      ziel.matches?.('textarea, input')) {
    if (!ereignis.ctrlKey && !/^F\d+$|^Escape$/.test(ereignis.key)) {
      return;
    }
  }
  const eintrag = ansicht.kuerzel(ereignis);
  if (!eintrag) {
    return;
  }
  // A disabled entry's key does nothing. With Ctrl it is still held back from the browser,
  // whose Ctrl with + or - would zoom the page instead.
  if (eintrag.disabled) {
    if (ereignis.ctrlKey) {
      ereignis.preventDefault();
    }
    return;
  }
  ereignis.preventDefault();
  // The key of "beenden" leaves full screen instead where the engine says so.
  if (eintrag.dataset.befehl === 'Beenden' && motor.escVerlaesstVollbild(Boolean(document.fullscreenElement))) {
    document.exitFullscreen().catch(() => {});
    return;
  }
  menuEintrag(eintrag);
}

async function seiteStarten() {
  if (typeof WebAssembly !== 'object') {
    hinweisZeigen('OhneWasm');
    return;
  }
  // The page carries the engine compressed and unpacks it with DecompressionStream, which
  // browsers before 2023 lack (Safari before 16.4, Firefox before 113).
  if (typeof DecompressionStream !== 'function') {
    hinweisZeigen('BrowserZuAlt');
    return;
  }
  try {
    motor = await Motor.laden(uhr);
  } catch (fehler) {
    console.warn('WebAssembly:', fehler);
    hinweisZeigen('OhneWasm');
    return;
  }
  document.addEventListener('keydown', taste, true);
  document.addEventListener('pointerdown', (ereignis) => {
    if (offenesMenu && !offenesMenu.parentElement.contains(ereignis.target)) {
      menuSchliessen();
    }
  });
  window.addEventListener('resize', () => ansicht?.einpassen());
  window.addEventListener('wheel', rad, { passive: false });
  document.addEventListener('fullscreenchange', vollbildGeaendert);
  blatt = new Arbeitsblatt(document.getElementById('Arbeitsblatt'), motor.aufbau);
  window.addEventListener('beforeprint', () => (motor.laeuft ? blatt.bauen(motor.arbeitsblatt()) : blatt.leeren()));
  druckWahl = new Wahldialog(document.getElementById('Druckdialog'), motor.aufbau.bildformen);
  verlauf = new VerlaufTafel(document.querySelector('.verlauf'), motor.aufbau, motor, verlaufKnoepfe());
  document.getElementById('Verlauf_Schliessen').addEventListener('click', () => verlauf.schliessen());
  bilddialog = new Bilddialog(document.getElementById('Bilddialog'), motor.aufbau, motor);
  vollbildHinweisBauen(document.getElementById('VollbildHinweis'), motor.aufbau);
  document.getElementById('Fehlermeldung_Titel').textContent = motor.aufbau.titel;
  document.getElementById('Fehlermeldung_OK').addEventListener('click', () => fehlerDialog.close());
  document.getElementById('NeuStarten').addEventListener('click', programmStarten);

  // Hooks for the page's tests, only when asked for: the outline, the raw state, the window's
  // description and the clock; the magnifier's raw state and the outline its view shows.
  if (location.hash === '#test') {
    globalThis.zackensternTest = {
      ecken: () => motor.ecken(), zustand: () => motor.zustand(), aufbau: () => motor.aufbau, uhr,
      lupe: () => motor.lupeZustand(), lupenAufbau: () => motor.lupenAufbau,
      lupenUmriss: () => Array.from(motor.lupeBild(lupe.geraetepixel).punkte),
    };
  }
  programmStarten();
  offlineEinrichten();
}

seiteStarten();
