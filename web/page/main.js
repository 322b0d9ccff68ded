// The page's program: starts the engine, builds the window's elements, passes every event to
// the engine in the form's own words (eingabe.js) and shows the form's state after each handler,
// then carries out what the engine leaves to the page (its Auftrag). What a step, the automatic
// mode, the instruction panel, a key, the wheel or a click does is decided by the engine alone.

import { FensterView } from './fenster.js';
import { Arbeitsblatt } from './blatt.js';
import { achtelGrad, tastendruck, zeigerArt } from './eingabe.js';
import { LupePanel } from './lupe.js';
import { Motor } from './motor.js';
import { offlineEinrichten } from './offline.js';
import { Bilddialog, herunterladen, zeilenKopieren } from './speichern.js';
import { Uhr } from './uhr.js';
import { VerlaufPanel } from './verlauf.js';
import { Vollbild } from './vollbild.js';
import { Wahldialog } from './wahl.js';

let motor = null;
let fenster = null; // the main window (FensterView)
let lupe = null; // the magnifier's panel
let unterZeiger = null; // {label, art}: the clickable label (table entry) under a pointer, if any
let blatt = null; // the worksheet for printing
let verlauf = null; // the panel "Verlauf"
let bilddialog = null; // the choice of the picture's file
let vollbild = null; // the browser's full screen

const uhr = new Uhr(() => behandeln(() => motor.tick()));
const fehlerDialog = document.getElementById('Fehlermeldung');
let druckWahl = null; // the print dialog's choice of the picture's form

// What the page does for each Auftrag the engine names (Motor.aufbau.auftraege): checked
// against the engine's list at start, so that an Auftrag without its handler fails at once.
const kAuftraege = {
  Keiner: () => {},
  VerlaufZeigen: () => verlauf.zeigen(),
  LupeZeigen: () => lupe.zeigen(),
  BildSpeichern: () => bilddialog.speichern(),
  Drucken: () => druckDialogOeffnen(),
  // The page has no entry of its own for it: its print dialog saves the worksheet as PDF.
  PdfSpeichern: () => druckDialogOeffnen(),
  Beenden: () => programmBeenden(),
};

function auftraegePruefen(auftraege) {
  const fehlend = auftraege.filter((name) => !(name in kAuftraege));
  if (fehlend.length > 0) {
    throw new Error(`kein Handler für ${fehlend.join(', ')}`);
  }
}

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

// Runs one handler of the engine as the desktop's event loop does: then the page shows the
// form's state, a failure is shown in a dialog while the page carries on, and the page carries
// out the handler's Auftrag. Returns the handler's Ergebnis (Motor), or nothing while no program
// runs.
function behandeln(handler) {
  if (!motor?.laeuft) {
    return undefined;
  }
  trennzeichenSetzen();
  const ergebnis = handler();
  anzeigen();
  if (ergebnis.fehler) {
    fehlerZeigen(ergebnis.fehler);
  }
  kAuftraege[ergebnis.auftrag]();
  return ergebnis;
}

// The one apply function: the form's state, the view and the menu entries on the window, the
// browser's full screen asked for where the view differs, and the panels as the view has them.
function anzeigen() {
  for (;;) {
    let zustand = motor.zustand();
    const imBrowser = vollbild.abgleichen(zustand.ansicht.vollbild);
    if (imBrowser !== null) {
      motor.vollbildGemeldet(imBrowser);
      zustand = motor.zustand();
    }
    fenster.anzeigen(zustand, motor.zeichnung());
    verlauf.sichtbarSetzen(zustand.ansicht.offen.Verlauf);
    lupe.sichtbarSetzen(zustand.ansicht.offen.Lupe);
    // A label hidden under the pointer has lost it, as the desktop reports to the form.
    const verdeckt = fenster.klickLabels.find(([label, element]) => element.hidden && label === unterZeiger?.label);
    if (!verdeckt) {
      break;
    }
    motor.zeiger(verdeckt[0], unterZeiger.art, false);
    unterZeiger = null;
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
  motor.vollbildGemeldet(vollbild.imBrowser);
  fenster = new FensterView(document.getElementById('Seite'), motor.aufbau, motor.zustand(), motor,
                        (befehl) => behandeln(() => motor.befehl(befehl)));
  lupe = new LupePanel(document.getElementById('Seite'), motor, fenster, behandeln, bilddialog);
  // The panel "Verlauf" follows the zoom step, whenever the window is laid out afresh.
  fenster.beimEinpassen.push(() => verlauf.zoomSetzen(fenster.zoomFaktor));
  verlauf.zoomSetzen(fenster.zoomFaktor);
  klickLabelsVerbinden();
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
  fenster.menueleiste.schliessen();
  motor.ende();
  verlauf.zuruecksetzen();
  uhr.neueGeneration();
  lupe.abbauen();
  lupe = null;
  fenster.abbauen();
  fenster = null;
  unterZeiger = null;
  hinweisZeigen('Beendet');
  document.getElementById('NeuStarten').focus();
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

// The wheel, over the window or a panel: the engine zooms with Ctrl, a step for each notch, and
// where it took the turn so the browser's own zoom or scrolling is held back.
function radGedreht(ereignis) {
  if (!fenster) {
    return;
  }
  if (behandeln(() => motor.rad(achtelGrad(ereignis), ereignis.ctrlKey))?.genommen) {
    ereignis.preventDefault();
  }
}

function hatModifikator(ereignis) {
  return ereignis.shiftKey || ereignis.ctrlKey || ereignis.altKey || ereignis.metaKey;
}

// The clickable labels: a press with its kind of pointer and its count (event.detail), a key
// that presses the label as a single click, and a pointer over them.
function klickLabelsVerbinden() {
  for (const [label, element] of fenster.klickLabels) {
    let art = 'Maus'; // the kind of pointer of the last press
    const klick = (art, klickzahl) => behandeln(() => motor.klick(label, art, klickzahl));
    element.addEventListener('pointerdown', (ereignis) => {
      art = zeigerArt(ereignis.pointerType);
    });
    // A mouse's click leaves the focus where it was, so that Space still does a step after
    // a click on "Automatik aus"; Tab still reaches the label.
    element.addEventListener('mousedown', (ereignis) => ereignis.preventDefault());
    element.addEventListener('click', (ereignis) => klick(art, Math.max(1, ereignis.detail)));
    // A button's keys: Enter presses it at once, Space when released.
    element.addEventListener('keydown', (ereignis) => {
      if (ereignis.key === 'Enter' && !ereignis.repeat && !hatModifikator(ereignis)) {
        ereignis.preventDefault();
        klick('Maus', 1);
      } else if (ereignis.key === ' ') {
        ereignis.preventDefault();
      }
    });
    element.addEventListener('keyup', (ereignis) => {
      if (ereignis.key === ' ' && !hatModifikator(ereignis)) {
        klick('Maus', 1);
      }
    });
    element.addEventListener('pointerenter', (ereignis) => {
      unterZeiger = { label, art: zeigerArt(ereignis.pointerType) };
      behandeln(() => motor.zeiger(label, unterZeiger.art, true));
    });
    element.addEventListener('pointerleave', (ereignis) => {
      if (unterZeiger?.label === label) {
        unterZeiger = null;
        behandeln(() => motor.zeiger(label, zeigerArt(ereignis.pointerType), false));
      }
    });
  }
}

// Every key, wherever the focus is (the text box too), goes to the engine, which runs the menu
// entry whose key it is where that acts now; the browser's own meaning of an entry's key is then
// held back, and with Ctrl also where it does not act (the browser would zoom the page), and
// while a dialog is open. An open menu takes its keys first, as on the desktop, then the
// magnifier's panel, which lies over the window.
function tasteGedrueckt(ereignis) {
  if (!fenster) {
    return;
  }
  const druck = tastendruck(ereignis);
  if (document.querySelector('dialog[open]')) {
    if (ereignis.ctrlKey && motor.tasteEintrag(druck)) {
      ereignis.preventDefault();
    }
    return;
  }
  if (fenster.menueleiste.taste(ereignis) || lupe.taste(druck, ereignis)) {
    return;
  }
  // Space presses a focused button, and a choice keeps its keys.
  const ziel = ereignis.target;
  if ((ereignis.key === ' ' && ziel.closest?.('button, [role=button], [role^=menuitem]')) || ziel.matches?.('input')) {
    if (!ereignis.ctrlKey && !/^F\d+$|^Escape$/.test(ereignis.key)) {
      return;
    }
  }
  if (!motor.tasteEintrag(druck)) {
    return;
  }
  const wirkung = behandeln(() => motor.taste(druck));
  if (wirkung && (wirkung.ausgefuehrt || ereignis.ctrlKey)) {
    ereignis.preventDefault();
  }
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
  auftraegePruefen(motor.aufbau.auftraege);
  document.addEventListener('keydown', tasteGedrueckt, true);
  document.addEventListener('pointerdown', (ereignis) => fenster?.menueleiste.gedrueckt(ereignis));
  window.addEventListener('resize', () => fenster?.einpassen());
  window.addEventListener('wheel', radGedreht, { passive: false });
  vollbild = new Vollbild(document.getElementById('VollbildHinweis'), motor.aufbau,
                          (an) => behandeln(() => motor.vollbildGemeldet(an)));
  blatt = new Arbeitsblatt(document.getElementById('Arbeitsblatt'), motor.aufbau);
  window.addEventListener('beforeprint', () => (motor.laeuft ? blatt.bauen(motor) : blatt.leeren()));
  druckWahl = new Wahldialog(document.getElementById('Druckdialog'), motor.aufbau.bildformen);
  verlauf = new VerlaufPanel(document.querySelector('.verlauf'), motor.aufbau, motor, verlaufKnoepfe());
  document.getElementById('Verlauf_Schliessen').addEventListener('click', () => behandeln(() => motor.geschlossen('Verlauf')));
  bilddialog = new Bilddialog(document.getElementById('Bilddialog'), motor.aufbau, motor);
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
