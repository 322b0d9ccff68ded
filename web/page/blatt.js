// The worksheet that the page prints, as the desktop prints it: the engine lays out every page
// (Motor.arbeitsblatt, form/ArbeitsblattSeiten.h) with its texts measured in the page's font,
// and this draws each page as an SVG in points on a sheet of the paper's size: its texts and
// rules where the layout puts them, and the picture as vectors in the form the user chose (the
// window's colours, or the outline in black on white to save ink).

import { cssFarbe } from './bild.js';

const kSvg = 'http://www.w3.org/2000/svg';

function svgElement(art, attribute) {
  const element = document.createElementNS(kSvg, art);
  for (const [name, wert] of Object.entries(attribute)) {
    element.setAttribute(name, wert);
  }
  return element;
}

// Font families as CSS lists them, the generic one last.
function cssSchriften(schriften) {
  return [...schriften.map((f) => `"${f.replace(/["\\]/g, '\\$&')}"`), 'sans-serif'].join(', ');
}

// How an SVG text stands on its anchor, for the layout's anchors.
const kTextWaagrecht = { Anfang: 'start', Mitte: 'middle', Ende: 'end' };
const kTextSenkrecht = { Grundlinie: 'alphabetic', Mitte: 'central' };

export class Arbeitsblatt {
  // `wurzel` takes the worksheet; `aufbau` is the window's description (Motor.aufbau).
  constructor(wurzel, aufbau) {
    this.wurzel = wurzel;
    this.aufbau = aufbau;
    // The picture's form (an entry of aufbau.bildformen): the last one chosen, at first the
    // window's colours. A print from the browser's own menu takes it as it is.
    this.bildform = aufbau.bildformen[0];
    // The paper's size, which only an @page rule sets; the layout holds its own margins.
    this.papier = new CSSStyleSheet();
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, this.papier];
    this.messen = document.createElement('canvas').getContext('2d');
  }

  // Builds the worksheet of `motor`'s current step in place of the last one.
  bauen(motor) {
    const blatt = motor.arbeitsblatt(this.aufbau.bildformen.indexOf(this.bildform),
                                     (text, punkte, fett, schriften) => this.breite(text, punkte, fett, schriften));
    this.papier.replaceSync(`@page { size: ${blatt.breite}pt ${blatt.hoehe}pt; margin: 0; }`);
    const schrift = cssSchriften(blatt.schriften);
    this.wurzel.replaceChildren(...blatt.seiten.map((seite) => {
      const svg = svgElement('svg', {
        width: `${blatt.breite}pt`, height: `${blatt.hoehe}pt`, viewBox: `0 0 ${blatt.breite} ${blatt.hoehe}`,
        'font-family': schrift,
      });
      if (seite.bild) {
        svg.append(this.bild(seite.bild, blatt.ecken));
      }
      for (const [x1, y1, x2, y2, breite] of seite.linien) {
        svg.append(svgElement('line', { x1, y1, x2, y2, stroke: '#000', 'stroke-width': breite, 'stroke-linecap': 'square' }));
      }
      for (const t of seite.texte) {
        const text = svgElement('text', {
          x: t.x, y: t.y, 'font-size': t.punkte, 'font-weight': t.fett ? 'bold' : 'normal',
          'text-anchor': kTextWaagrecht[t.waagrecht], 'dominant-baseline': kTextSenkrecht[t.senkrecht],
        });
        text.textContent = t.text;
        svg.append(text);
      }
      return svg;
    }));
  }

  // No worksheet while no program runs: the page prints its notice.
  leeren() {
    this.wurzel.replaceChildren();
  }

  // The width of `text` set `punkte` high in the font `schriften` (its families, one a line),
  // in the same unit.
  breite(text, punkte, fett, schriften) {
    this.messen.font = `${fett ? 'bold ' : ''}${punkte}px ${cssSchriften(schriften.split('\n'))}`;
    return this.messen.measureText(text).width;
  }

  // The picture in its box as vectors in the chosen form, the corners at their pixels' centres,
  // and its frame where the layout gives one. Browsers print an SVG's fills, where they leave out
  // backgrounds.
  bild({ x, y, seite, rahmen }, ecken) {
    const pixel = this.aufbau.bildSeite;
    const form = this.bildform;
    const gruppe = svgElement('g', {});
    const svg = svgElement('svg', { x, y, width: seite, height: seite, viewBox: `0 0 ${pixel} ${pixel}`, role: 'img' });
    svg.append(svgElement('rect', { width: pixel, height: pixel, fill: cssFarbe(form.grund) }));
    if (ecken) {
      svg.append(svgElement('polygon', {
        points: ecken.trim(), transform: 'translate(0.5 0.5)',
        fill: form.fuellung === undefined ? 'none' : cssFarbe(form.fuellung), 'fill-rule': 'evenodd',
        stroke: cssFarbe(form.linie), 'stroke-width': form.linienbreite, 'stroke-linejoin': 'miter',
      }));
    }
    gruppe.append(svg);
    if (rahmen > 0) {
      gruppe.append(svgElement('rect', { x, y, width: seite, height: seite, fill: 'none', stroke: '#000',
                                         'stroke-width': rahmen }));
    }
    return gruppe;
  }
}
