// The window's elements on the page: built from the template and the engine's element tables,
// shown from the form's state in one function (anzeigen). No element keeps state that the form
// owns.

import { Bild } from './bild.js';

// Where each clickable label sits, by element name: x, y, width, height in the client area,
// text height in px, bold. The labels themselves come from the engine's table.
const kKlickPlatz = {
  Label_Schritt: [555, 420, 120, 30, 20, false],
  Label_Automatik: [555, 468, 120, 30, 20, false],
  Label_AnleitungOK: [186, 93, 60, 30, 13, true], // on the instruction panel
};

function platzieren(element, x, y) {
  element.style.left = `${x}px`;
  element.style.top = `${y}px`;
}

export class Ansicht {
  // Builds the window's elements into `wurzel` from the template; `aufbau` is the engine's
  // element tables (Motor.aufbau).
  constructor(wurzel, aufbau) {
    this.aufbau = aufbau;
    const vorlage = document.getElementById('Vorlage').content.cloneNode(true);
    this.form1 = vorlage.getElementById('Form1');
    const farben = document.documentElement.style;
    farben.setProperty('--grund', aufbau.farben.grund);
    farben.setProperty('--panel', aufbau.farben.panel);

    this.labels = new Map(); // element name -> element, for every label the form's state names
    this.klickLabels = []; // [entry of aufbau.klickLabels, element]
    const panelAnleitung = vorlage.getElementById('Panel_Anleitung');
    const vorDenPanels = vorlage.getElementById('Panel_Neu');
    for (const label of aufbau.klickLabels) {
      const platz = kKlickPlatz[label.name];
      if (!platz) {
        throw new Error(`kein Platz für ${label.name}`);
      }
      const [x, y, breite, hoehe, schrift, fett] = platz;
      const element = document.createElement('div');
      element.id = label.name;
      element.className = 'klick';
      element.setAttribute('role', 'button');
      element.tabIndex = 0;
      platzieren(element, x, y);
      element.style.width = `${breite}px`;
      element.style.height = `${hoehe}px`;
      element.style.fontSize = `${schrift}px`;
      element.style.fontWeight = fett ? 'bold' : 'normal';
      if (label.imPanelAnleitung) {
        panelAnleitung.append(element);
      } else {
        vorDenPanels.before(element);
      }
      this.labels.set(label.name, element);
      this.klickLabels.push([label, element]);
    }

    // Each value sits under its title on its panel, 48 px a row.
    this.wertLabels = []; // [element, title]
    for (const wert of aufbau.wertLabels) {
      const tafel = vorlage.getElementById(wert.tafel);
      const oben = 6 + 48 * wert.zeile;
      const titel = document.createElement('span');
      titel.id = wert.titelName;
      titel.className = 'text';
      titel.textContent = wert.titel;
      platzieren(titel, 6, oben);
      const element = document.createElement('output');
      element.id = wert.name;
      element.className = 'text fett';
      element.setAttribute('aria-live', 'off');
      platzieren(element, 6, oben + 18);
      tafel.append(titel, element);
      this.labels.set(wert.name, element);
      this.wertLabels.push([element, wert.titel]);
    }

    this.labelSchrittzahl = vorlage.getElementById('Label_Schrittzahl');
    this.labels.set('Label_Schrittzahl', this.labelSchrittzahl);
    this.panelAnleitung = panelAnleitung;
    this.bildBeschreibung = vorlage.getElementById('Image1_Beschreibung');
    wurzel.append(vorlage);
    this.bild = new Bild(document.getElementById('Image1'), aufbau.bildSeite);
    this.einpassen();
  }

  // Shows the form's state (Motor.zustand) and draws the picture's new records.
  anzeigen(zustand, zeichnung) {
    for (const [name, label] of Object.entries(zustand.labels)) {
      const element = this.labels.get(name);
      if (element.textContent !== label.text) {
        element.textContent = label.text;
      }
      element.hidden = !label.sichtbar;
      if (label.farbe) {
        element.style.backgroundColor = label.farbe;
      }
    }
    this.labelSchrittzahl.setAttribute('aria-label', `Schrittzahl: ${this.labelSchrittzahl.textContent}`);
    for (const [element, titel] of this.wertLabels) {
      element.setAttribute('aria-label', `${titel}: ${element.textContent}`);
    }
    this.panelAnleitung.hidden = !zustand.Panel_Anleitung;
    this.bildBeschreibung.textContent = zustand.bild;
    this.bild.zeichnen(zeichnung);
  }

  // The whole layout shrinks uniformly until it fits the viewport; it never grows. A change of
  // the viewport may come with one of the resolution (browser zoom), which a browser may report
  // only by the next frame.
  einpassen() {
    this.bild.aufloesungBeobachten();
    requestAnimationFrame(() => this.bild.aufloesungBeobachten());
    const breite = this.form1.offsetWidth;
    const hoehe = this.form1.offsetHeight;
    const massstab = Math.min(1, window.innerWidth / breite, window.innerHeight / hoehe);
    this.form1.style.transform = massstab < 1 ? `scale(${massstab})` : '';
  }

  abbauen() {
    this.bild.abbauen();
    this.form1.remove();
  }
}
