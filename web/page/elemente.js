// The elements of any window's table on the page (Motor.aufbau.elemente for the window,
// Motor.lupenAufbau.elemente for the magnifier, Motor.aufbau.verlauf.elemente for the panel
// "Verlauf": form/Fenster.h ElementEintrag), each made by its
// kind, placed, sized, lettered and coloured. No place, size, colour, font or text is written
// here: this file only knows how an element of each kind is made on a page. The window or panel
// that asks for them wires what they do and shows the form's state on them.

import { cssFarbe } from './bild.js';

// The element of `eintrag`. A label whose text the form writes (`schreibtDieForm`) is an
// <output>, a live region where the table says that its changes are announced. The client area
// of the page's own window (`hauptbereich`) is its <main>; an Erklaerung lies `erklaerungRand`
// pixels inside its edges. Choices of one parent are one group.
function machen(eintrag, { schreibtDieForm, hauptbereich, erklaerungRand }) {
  let element;
  switch (eintrag.art) {
  case 'Grund':
    element = document.createElement(hauptbereich ? 'main' : 'div');
    element.className = 'grund';
    break;
  case 'Bild':
    element = document.createElement('canvas');
    element.setAttribute('role', 'img');
    break;
  case 'Text':
    element = document.createElement(schreibtDieForm ? 'output' : 'span');
    element.className = eintrag.fett ? 'text fett' : 'text';
    if (schreibtDieForm) {
      element.setAttribute('aria-live', eintrag.angesagt ? 'polite' : 'off');
      if (eintrag.angesagt) {
        element.setAttribute('aria-atomic', 'true');
      }
    }
    break;
  case 'Klick':
    element = document.createElement('div');
    element.className = 'klick';
    element.setAttribute('role', 'button');
    element.tabIndex = 0;
    break;
  case 'Panel':
    element = document.createElement('div');
    element.className = 'panel';
    element.setAttribute('role', 'group');
    break;
  case 'Textfeld':
    element = document.createElement('textarea');
    element.spellcheck = false;
    element.value = eintrag.text;
    break;
  case 'Knopf':
    element = document.createElement('button');
    element.type = 'button';
    element.className = 'knopf';
    break;
  case 'Wahl': {
    element = document.createElement('label');
    element.className = 'wahl';
    const knopf = document.createElement('input');
    knopf.type = 'radio';
    knopf.name = `${eintrag.eltern}_Wahl`;
    element.append(knopf, document.createElement('span'));
    break;
  }
  case 'Erklaerung':
    element = document.createElement('div');
    element.className = 'erklaerung';
    element.style.padding = `${erklaerungRand}px`;
    break;
  default:
    throw new Error(`unbekannte Art ${eintrag.art}`);
  }
  platzieren(element, eintrag);
  if (imLayout(eintrag)) {
    // It looks as the panel's own controls do.
    element.removeAttribute('class');
  } else {
    if (eintrag.art === 'Text') {
      element.style.lineHeight = `${eintrag.hoehe}px`;
    }
    element.style.backgroundColor = cssFarbe(eintrag.farbe);
  }
  if (!['Grund', 'Bild', 'Panel', 'Textfeld'].includes(eintrag.art)) {
    textElement(element).textContent = eintrag.text;
  }
  if (eintrag.zugang && eintrag.zugang !== eintrag.text) {
    element.setAttribute('aria-label', eintrag.zugang);
  }
  element.hidden = eintrag.verborgen;
  return element;
}

// The element that shows the text of an element made here: a choice's is the span beside its
// radio button.
export function textElement(element) {
  return element.querySelector(':scope > span') ?? element;
}

// Whether the layout of its window or panel places `eintrag`, which has no place, size, font
// or colour of its own: an entry of width and height 0 (form/Fenster.h, ElementEintrag).
export function imLayout(eintrag) {
  return eintrag.breite === 0 && eintrag.hoehe === 0;
}

// Gives `element` the id, place, size and font of `eintrag`; the client area ('Grund') has no
// place of its own, and an element in its window's layout only its id.
export function platzieren(element, eintrag) {
  element.id = eintrag.name;
  if (imLayout(eintrag)) {
    return;
  }
  if (eintrag.art !== 'Grund') {
    element.style.left = `${eintrag.x}px`;
    element.style.top = `${eintrag.y}px`;
  }
  // A label as wide as its text has no width of its own.
  if (eintrag.breite > 0) {
    element.style.width = `${eintrag.breite}px`;
  }
  element.style.height = `${eintrag.hoehe}px`;
  if (eintrag.schrift > 0) {
    element.style.fontSize = `${eintrag.schrift}px`;
    element.style.fontWeight = eintrag.fett ? 'bold' : 'normal';
  }
}

// Makes every element of `eintraege` (a window's table) into `form`, the window's frame: the
// client area (the entry that names itself its parent) into it, sized as its client area, every
// other element into its parent. `optionen`: `schreibtDieForm(name)` says which labels the form
// writes; `hauptbereich` and `erklaerungRand` as for machen. Returns the elements in the order
// of the table.
export function elementeBauen(form, eintraege, optionen = {}) {
  const { schreibtDieForm = () => false, hauptbereich = false, erklaerungRand = 0 } = optionen;
  const elemente = new Map(); // element name -> element
  for (const eintrag of eintraege) {
    const element = machen(eintrag, { schreibtDieForm: schreibtDieForm(eintrag.name), hauptbereich, erklaerungRand });
    if (eintrag.eltern === eintrag.name) {
      form.style.width = `${eintrag.breite}px`;
      form.style.setProperty('--client-hoehe', `${eintrag.hoehe}px`);
      form.append(element);
    } else {
      elemente.get(eintrag.eltern).append(element);
    }
    elemente.set(eintrag.name, element);
  }
  return [...elemente.values()];
}

// The element of the entry `eintrag` of a window's table alone, for a panel whose client area
// is its own and which puts the element into its layout itself (the panel "Verlauf").
// `optionen` as for elementeBauen.
export function elementMachen(eintrag, optionen = {}) {
  const { schreibtDieForm = () => false, hauptbereich = false, erklaerungRand = 0 } = optionen;
  return machen(eintrag, { schreibtDieForm: schreibtDieForm(eintrag.name), hauptbereich, erklaerungRand });
}
