// The window's elements on the page, built from the engine's description of the window
// (Motor.aufbau: form/Fenster.h) and shown from the form's state in one function (anzeigen). No
// element keeps state that the form owns, and no place, size, colour, font or text is written
// here: this file only knows how an element of each kind is made on a page.

import { Bild, cssFarbe } from './bild.js';
import { Menueleiste } from './menueleiste.js';

// The element of each kind. A label whose text the form writes is an <output>, a live region
// where the description says that its changes are announced.
function machen(eintrag, schreibtDieForm) {
  let element;
  switch (eintrag.art) {
  case 'Grund':
    element = document.createElement('main');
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
  default:
    throw new Error(`unbekannte Art ${eintrag.art}`);
  }
  platzieren(element, eintrag);
  if (eintrag.art === 'Text') {
    element.style.lineHeight = `${eintrag.hoehe}px`;
  }
  if (eintrag.art !== 'Bild') {
    element.style.backgroundColor = cssFarbe(eintrag.farbe);
  }
  if (eintrag.art === 'Text' || eintrag.art === 'Klick') {
    element.textContent = eintrag.text;
  }
  if (eintrag.zugang !== eintrag.text) {
    element.setAttribute('aria-label', eintrag.zugang);
  }
  return element;
}

// Gives `element` the id, place, size and font of `eintrag`, an element of a window's
// description (Motor.aufbau.elemente, Motor.lupenAufbau.elemente); the client area ('Grund')
// has no place of its own.
export function platzieren(element, eintrag) {
  element.id = eintrag.name;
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

export class Ansicht {
  // Builds the window's elements into `wurzel` from the template and the engine's description
  // `aufbau` (Motor.aufbau); `zustand` is the form's state (Motor.zustand), which names the
  // labels whose text the form writes.
  // `regeln` gives the zoom's rules (Motor.passenderZoom); `beimBefehl(befehl)` runs a menu
  // entry's command (see Menueleiste).
  constructor(wurzel, aufbau, zustand, regeln, beimBefehl) {
    this.aufbau = aufbau;
    this.regeln = regeln;
    // The view as last shown (Motor.zustand().ansicht), which the engine owns: the zoom step
    // and whether the page fills the screen.
    this.sicht = zustand.ansicht;
    // What else is laid out afresh with the window (a panel over it), after it.
    this.beimEinpassen = [];
    const vorlage = document.getElementById('Vorlage').content.cloneNode(true);
    this.form1 = vorlage.querySelector('.form');
    this.form1.id = aufbau.form;
    const leiste = vorlage.querySelector('.menueleiste');
    leiste.id = aufbau.menueleiste;
    leiste.setAttribute('aria-label', aufbau.menueleisteZugang);
    const stil = document.documentElement.style;
    // The window's colours are in the style sheet from the start (zackenstern.css).
    // The same families as the desktop, in its order; then the browser's own sans-serif.
    stil.setProperty('--schrift', [...aufbau.schriften.map((f) => `"${f}"`), 'sans-serif'].join(', '));

    const imZustand = new Set(Object.keys(zustand.labels));
    const elemente = new Map(); // element name -> element
    for (const eintrag of aufbau.elemente) {
      const element = machen(eintrag, imZustand.has(eintrag.name));
      if (eintrag.eltern === eintrag.name) {
        this.form1.style.width = `${eintrag.breite}px`;
        this.form1.style.setProperty('--client-hoehe', `${eintrag.hoehe}px`);
        this.form1.append(element);
      } else {
        elemente.get(eintrag.eltern).append(element);
      }
      elemente.set(eintrag.name, element);
    }
    this.labels = new Map([...imZustand].map((name) => [name, elemente.get(name)]));
    this.klickLabels = aufbau.klickLabels.map((label) => [label, elemente.get(label.name)]);
    this.panelAnleitung = elemente.get(aufbau.anleitung);
    this.panelAnleitung.hidden = true;

    // The picture's description is read from a hidden element, as a long text should be.
    const bild = elemente.get(aufbau.elemente.find((e) => e.art === 'Bild').name);
    this.bildBeschreibung = document.createElement('span');
    this.bildBeschreibung.id = `${bild.id}_Beschreibung`;
    this.bildBeschreibung.hidden = true;
    bild.after(this.bildBeschreibung);
    bild.setAttribute('aria-describedby', this.bildBeschreibung.id);

    this.menueleiste = new Menueleiste(leiste, aufbau, zustand.menues, beimBefehl);
    wurzel.append(vorlage);
    // A new device pixel ratio lays out everything afresh, so that every canvas follows it.
    this.bild = new Bild(bild, aufbau.bildSeite, () => this.einpassen());
    this.einpassen();
  }

  // Shows the form's state (Motor.zustand): its labels, the menu entries and the view, and
  // draws the picture's new records.
  anzeigen(zustand, zeichnung) {
    for (const [name, label] of Object.entries(zustand.labels)) {
      const element = this.labels.get(name);
      if (element.textContent !== label.text) {
        element.textContent = label.text;
      }
      element.hidden = !label.sichtbar;
      if (label.farbe !== undefined) {
        element.style.backgroundColor = label.farbe;
      }
      if (label.zugang !== label.text) {
        element.setAttribute('aria-label', label.zugang);
      } else {
        element.removeAttribute('aria-label');
      }
    }
    this.panelAnleitung.hidden = !zustand.Panel_Anleitung;
    this.menueleiste.anzeigen(zustand.menues);
    this.bildBeschreibung.textContent = zustand.bild;
    this.bild.zeichnen(zeichnung);
    const vorher = this.sicht;
    this.sicht = zustand.ansicht;
    if (this.sicht.stufe !== vorher.stufe || this.sicht.vollbild !== vorher.vollbild) {
      this.einpassen();
    }
  }

  // The whole layout at the largest size that fits the viewport, times the user's zoom step;
  // in full screen without the menu bar and at the size that fits, whatever the step. The
  // picture is drawn afresh at the resulting resolution. Beyond the viewport the page scrolls.
  // The viewport is the layout viewport (innerWidth), which on a phone or tablet stays the
  // screen's width because the page's meta viewport does not let it widen to the content.
  einpassen() {
    this.form1.classList.toggle('vollbild', this.sicht.vollbild);
    const client = this.aufbau.elemente.find((e) => e.eltern === e.name);
    const menueleiste = this.sicht.vollbild ? 0 : parseFloat(getComputedStyle(this.form1).getPropertyValue('--menueleiste'));
    this.massstab = this.massstabFuer(client.breite, client.hoehe + menueleiste);
    this.form1.style.zoom = String(this.massstab);
    document.documentElement.style.setProperty('--massstab', String(this.massstab));
    this.bild.aufloesungBeobachten(this.massstab);
    // A change of the viewport may come with one of the resolution (browser zoom), which a
    // browser may report only by the next frame.
    requestAnimationFrame(() => this.bild.aufloesungBeobachten(this.massstab));
    for (const einpassen of this.beimEinpassen) {
      einpassen();
    }
  }

  // The scale at which a layout of breite x hoehe pixels shows: the largest that fits the
  // viewport, times the user's zoom step except in full screen.
  massstabFuer(breite, hoehe) {
    const passend = this.regeln.passenderZoom(breite, hoehe, window.innerWidth, window.innerHeight);
    return (passend / 100) * this.zoomFaktor;
  }

  // The user's zoom step as a factor: none in full screen, which shows the size that fits.
  get zoomFaktor() {
    return this.sicht.vollbild ? 1 : this.sicht.stufe / 100;
  }

  abbauen() {
    this.bild.abbauen();
    this.form1.remove();
  }
}
