// The worksheet that the page prints, as the desktop prints it: the heading, lines for a name
// and a date, the picture as vectors in the form the user chose (the window's colours, or the
// outline in black on white to save ink), the six figures as the window shows them, and the history from step 0 on, whose header row the
// browser repeats on every page; in the page's foot the program's name and version and the
// page number. Every text comes from the engine (Motor.arbeitsblatt, aufbau.blatt); the layout
// is the print style sheet's.

import { cssFarbe } from './bild.js';

const kSvg = 'http://www.w3.org/2000/svg';

function svgElement(art, attribute) {
  const element = document.createElementNS(kSvg, art);
  for (const [name, wert] of Object.entries(attribute)) {
    element.setAttribute(name, wert);
  }
  return element;
}

// `text` as a CSS string.
function cssText(text) {
  return `"${text.replace(/["\\]/g, '\\$&').replace(/\n/g, '\\a ')}"`;
}

function blattElement(art, klasse, text) {
  const element = document.createElement(art);
  if (klasse) {
    element.className = klasse;
  }
  if (text !== undefined) {
    element.textContent = text;
  }
  return element;
}

export class Arbeitsblatt {
  // `wurzel` takes the worksheet; `aufbau` is the window's description (Motor.aufbau).
  constructor(wurzel, aufbau) {
    this.wurzel = wurzel;
    this.aufbau = aufbau;
    // The picture's form (an entry of aufbau.bildformen): the last one chosen, at first the
    // window's colours. A print from the browser's own menu takes it as it is.
    this.bildform = aufbau.bildformen[0];
    // The foot lies in the page's margin, which only an @page rule reaches.
    const blatt = aufbau.blatt;
    const fuss = new CSSStyleSheet();
    fuss.replaceSync(`@page {
      @bottom-left { content: ${cssText(blatt.fuss)}; font-size: 8pt; }
      @bottom-right {
        content: ${cssText(blatt.seite)} counter(page) ${cssText(blatt.von)} counter(pages); font-size: 8pt;
      }
    }`);
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, fuss];
  }

  // Builds the worksheet of `blatt` (Motor.arbeitsblatt) in place of the last one.
  bauen(blatt) {
    const texte = this.aufbau.blatt;
    const linien = blattElement('div', 'linien');
    linien.append(blattElement('span', '', texte.name), blattElement('span', 'linie'),
                  blattElement('span', '', texte.datum), blattElement('span', 'linie'));

    const oben = blattElement('div', 'oben');
    oben.append(this.bild(blatt.ecken));
    const kennzahlen = blattElement('div', 'kennzahlen');
    let gruppe = null;
    for (const kennzahl of blatt.kennzahlen) {
      if (gruppe?.dataset.panel !== kennzahl.panel) {
        gruppe = blattElement('div', 'gruppe');
        gruppe.dataset.panel = kennzahl.panel;
        kennzahlen.append(gruppe);
      }
      const zeile = blattElement('div', 'kennzahl');
      zeile.append(blattElement('div', 'titel', kennzahl.titel), blattElement('div', 'wert', kennzahl.wert));
      gruppe.append(zeile);
    }
    oben.append(kennzahlen);

    const tabelle = blattElement('table');
    const kopf = blattElement('tr');
    kopf.append(...this.aufbau.kopf.map((titel) => blattElement('th', '', titel)));
    tabelle.append(blattElement('thead'));
    tabelle.tHead.append(kopf);
    const koerper = blattElement('tbody');
    for (const zeile of blatt.zeilen) {
      const tr = blattElement('tr');
      tr.append(...zeile.map((text) => blattElement('td', '', text)));
      koerper.append(tr);
    }
    tabelle.append(koerper);

    this.wurzel.replaceChildren(blattElement('h1', '', blatt.titel), linien, oben, tabelle);
  }

  // No worksheet while no program runs: the page prints its notice.
  leeren() {
    this.wurzel.replaceChildren();
  }

  // The picture as vectors in the chosen form, the corners at their pixels' centres. Browsers
  // print an SVG's fills, where they leave out backgrounds.
  bild(ecken) {
    const seite = this.aufbau.bildSeite;
    const form = this.bildform;
    const svg = svgElement('svg', { viewBox: `0 0 ${seite} ${seite}`, role: 'img' });
    svg.append(svgElement('rect', { width: seite, height: seite, fill: cssFarbe(form.grund) }));
    if (ecken) {
      svg.append(svgElement('polygon', {
        points: ecken.trim(), transform: 'translate(0.5 0.5)',
        fill: form.fuellung === undefined ? 'none' : cssFarbe(form.fuellung), 'fill-rule': 'evenodd',
        stroke: cssFarbe(form.linie), 'stroke-width': form.linienbreite, 'stroke-linejoin': 'miter',
      }));
    }
    // Where the white square meets the white page, a thin frame shows the picture's edge.
    if (form.umriss) {
      svg.append(svgElement('rect', { width: seite, height: seite, fill: 'none', stroke: cssFarbe(form.linie),
                                   'stroke-width': 1.5 }));
    }
    return svg;
  }
}
