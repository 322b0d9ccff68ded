// The page's main window: its elements made from the engine's description of the window
// (Motor.aufbau: form/Fenster.h) by elemente.js, its menu bar, its picture, and the layout at
// the form's zoom step; shown from the form's state in one function (anzeigen). No element
// keeps state that the form owns, and no place, size, colour, font or text is written here.

import { Bild, cssFarbe } from './bild.js';
import { elementeBauen } from './elemente.js';
import { Menueleiste } from './menueleiste.js';

export class FensterView {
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
    stil.setProperty('--grund', cssFarbe(aufbau.farben.grund));
    stil.setProperty('--panel', cssFarbe(aufbau.farben.panel));
    stil.setProperty('--text', cssFarbe(aufbau.farben.text));
    stil.setProperty('--bevel-hell', cssFarbe(aufbau.farben.bevelHell));
    stil.setProperty('--bevel-schatten', cssFarbe(aufbau.farben.bevelSchatten));
    // The same families as the desktop, in its order; then the browser's own sans-serif.
    stil.setProperty('--schrift', [...aufbau.schriften.map((f) => `"${f}"`), 'sans-serif'].join(', '));

    const imZustand = new Set(Object.keys(zustand.labels));
    const gebaut = elementeBauen(this.form1, aufbau.elemente,
                                 { schreibtDieForm: (name) => imZustand.has(name), hauptbereich: true });
    const elemente = new Map(aufbau.elemente.map((eintrag, i) => [eintrag.name, gebaut[i]]));
    this.labels = new Map([...imZustand].map((name) => [name, elemente.get(name)]));
    this.klickLabels = aufbau.klickLabels.map((label) => [label, elemente.get(label.name)]);
    this.panelAnleitung = elemente.get(aufbau.anleitung);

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
