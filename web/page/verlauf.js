// The window "Verlauf" as a panel over the page: the table of every step since the last reset
// and the engine's chart of the two totals, with the buttons to copy the rows and to save them
// as CSV. Its names, texts, sizes and colours, the chart's layout and every line, text and point
// of it come from the engine (Motor.aufbau.verlauf, Motor.verlaufDiagramm); this file only
// builds the elements and draws what it is given. While it is open it follows every step.

import { cssFarbe } from './bild.js';
import { elementMachen } from './elemente.js';

const kWaagrecht = { Anfang: 'left', Mitte: 'center', Ende: 'right' };
const kSenkrecht = { Anfang: 'top', Mitte: 'middle', Ende: 'bottom' };

export class VerlaufPanel {
  // `wurzel` is the panel's template element; `aufbau` the window's description; `motor` the
  // engine; `knoepfe` the buttons' actions, in the order of the buttons in aufbau.verlauf.elemente.
  constructor(wurzel, aufbau, motor, knoepfe) {
    const v = aufbau.verlauf;
    this.aufbau = aufbau;
    this.motor = motor;
    this.wurzel = wurzel;
    wurzel.id = v.name;
    const titel = wurzel.querySelector('.titel');
    titel.id = `${v.name}_Titel`;
    titel.textContent = v.titel;
    wurzel.setAttribute('aria-labelledby', titel.id);
    this.tabelle = wurzel.querySelector('table');
    this.tabelle.id = v.tabelle;
    this.tabelle.setAttribute('aria-label', v.tabelleZugang);
    // The header row stands in a body of its own, not in a <thead>: Chromium keeps memory each
    // time a table with a <thead> is laid out and hidden, and the panel is opened and closed
    // often. Its <th> cells still head their columns for a screen reader.
    const kopf = aufbau.kopf.map((text) => zelle('th', text));
    kopf.forEach((th) => th.setAttribute('scope', 'col'));
    this.tabelle.tBodies[0].rows[0].append(...kopf);
    this.koerper = this.tabelle.tBodies[1];
    this.rollen = wurzel.querySelector('.tabelle');
    this.canvas = wurzel.querySelector('canvas');
    this.canvas.id = v.diagramm;
    this.canvas.setAttribute('aria-label', v.diagrammZugang);
    // The description is read from a hidden element, as the picture's is.
    this.beschreibung = document.createElement('span');
    this.beschreibung.id = `${v.diagramm}_Beschreibung`;
    this.beschreibung.hidden = true;
    this.canvas.after(this.beschreibung);
    this.canvas.setAttribute('aria-describedby', this.beschreibung.id);
    // The buttons, made by the page's one factory from the engine's table, go at the start of
    // the row below the chart, in the table's order; the panel itself stands for the table's
    // client area. A button without its action stops the page at start.
    const tasten = v.elemente.filter((eintrag) => eintrag.art === 'Knopf');
    if (tasten.length !== knoepfe.length) {
      throw new Error(`the panel "Verlauf" has ${tasten.length} buttons and ${knoepfe.length} actions`);
    }
    wurzel.querySelector('.knoepfe').prepend(...tasten.map((eintrag, i) => {
      const knopf = elementMachen(eintrag);
      knopf.addEventListener('click', knoepfe[i]);
      return knopf;
    }));
    wurzel.style.setProperty('--verlauf-breite', `${v.groesse.breite}px`);
    wurzel.style.setProperty('--verlauf-hoehe', `${v.groesse.hoehe}px`);
    wurzel.style.setProperty('--diagramm-breite', `${v.diagrammMindestgroesse.breite}px`);
    wurzel.style.setProperty('--diagramm-hoehe', `${v.diagrammMindestgroesse.hoehe}px`);
    this.anfaenge = -1; // the history the table shows
    this.bild = 0; // the pending frame of anzeigen(), if any
    this.folgen = true; // whether that frame brings the latest row into view
    // A new size draws the chart afresh; a new device pixel ratio (the browser's zoom, another
    // screen) reaches it through the main window's layout (zoomSetzen).
    new ResizeObserver(() => this.diagrammZeichnen()).observe(this.canvas);
  }

  get offen() {
    return !this.wurzel.hidden;
  }

  // Shows the panel where the engine's view has it open (Motor.zustand().ansicht.offen), and
  // hides it where not.
  sichtbarSetzen(offen) {
    if (offen && !this.offen) {
      this.wurzel.hidden = false;
    } else if (!offen && this.offen) {
      this.schliessen();
    }
  }

  // Brings the open panel to the front: on the latest step, which the table then follows, and
  // with the focus.
  zeigen() {
    this.anzeigen();
    this.rollen.scrollTop = this.rollen.scrollHeight;
    this.folgen = true;
    this.rollen.focus();
  }

  schliessen() {
    this.wurzel.hidden = true;
    this.meldung('');
  }

  // The program has ended: the panel closes and shows the next program's history afresh.
  zuruecksetzen() {
    this.schliessen();
    this.koerper.replaceChildren();
    this.anfaenge = -1;
  }

  // The user's zoom as a factor: the texts scale with it, and the panel, inside the viewport.
  // A table that showed its latest row still shows it.
  zoomSetzen(faktor) {
    const unten = this.zeigtLetzteZeile();
    this.wurzel.style.setProperty('--verlauf-zoom', String(faktor));
    this.wurzel.style.fontSize = `${this.aufbau.verlauf.schrift * faktor}px`;
    if (unten) {
      this.rollen.scrollTop = this.rollen.scrollHeight;
    }
    this.diagrammZeichnen();
  }

  zeigtLetzteZeile() {
    return this.rollen.scrollTop + this.rollen.clientHeight >= this.rollen.scrollHeight - 1;
  }

  // Takes in what the history gained since the last call: new rows are appended at once, after a
  // reset the table starts over. Keeping the latest row in view and drawing the chart wait for
  // the next frame, so that a burst of steps (a held key, quick clicks) lays the table out and
  // draws the chart once: in Chromium a layout and a chart for every row left the page's memory
  // a few megabytes larger after some thousand steps. Nothing while the panel is closed.
  anzeigen() {
    if (!this.offen) {
      return;
    }
    if (this.bild === 0) {
      this.folgen = this.zeigtLetzteZeile(); // before the burst's first row comes
      this.bild = requestAnimationFrame(() => this.bildZeigen());
    }
    let neu = this.motor.verlaufZeilen(this.koerper.rows.length);
    if (neu.anfaenge !== this.anfaenge) {
      this.koerper.replaceChildren();
      this.anfaenge = neu.anfaenge;
      neu = this.motor.verlaufZeilen(0);
    }
    for (const texte of neu.zeilen) {
      const zeile = document.createElement('tr');
      zeile.append(...texte.map((text) => zelle('td', text)));
      this.koerper.append(zeile);
    }
  }

  // The frame after new rows: they come into view while the view showed the latest row, and the
  // chart shows them.
  bildZeigen() {
    this.bild = 0;
    if (this.folgen) {
      this.rollen.scrollTop = this.rollen.scrollHeight;
    }
    this.diagrammZeichnen();
  }

  // Shows one of the panel's messages by its element id, or none.
  meldung(id) {
    for (const text of this.wurzel.querySelectorAll('.meldung > *')) {
      text.hidden = text.id !== id;
    }
  }

  // The chart at the canvas's size on the screen, with a canvas pixel per device pixel, in the
  // panel's font.
  diagrammZeichnen() {
    const breite = this.canvas.clientWidth;
    const hoehe = this.canvas.clientHeight;
    if (!this.offen || breite === 0 || hoehe === 0) {
      return;
    }
    const dpr = window.devicePixelRatio || 1;
    this.canvas.width = Math.round(breite * dpr);
    this.canvas.height = Math.round(hoehe * dpr);
    const ctx = this.canvas.getContext('2d');
    ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
    const stil = getComputedStyle(this.wurzel);
    const pixel = parseFloat(stil.fontSize);
    const schrift = (skala) => `${pixel * skala}px ${stil.fontFamily}`;
    ctx.font = schrift(1);
    const zeile = ctx.measureText('Hg');
    const diagramm = this.motor.verlaufDiagramm(breite, hoehe, {
      breite: (text) => ctx.measureText(text).width,
      zeile: () => (zeile.fontBoundingBoxAscent + zeile.fontBoundingBoxDescent) || pixel * 1.2,
    });
    this.beschreibung.textContent = diagramm.beschreibung;

    const v = this.aufbau.verlauf;
    ctx.fillStyle = cssFarbe(this.aufbau.farben.grund);
    ctx.fillRect(0, 0, breite, hoehe);
    const rechteck = ([x, y, b, h]) => {
      ctx.beginPath();
      ctx.rect(x, y, b, h);
      ctx.clip();
    };
    for (const tafel of diagramm.tafeln) {
      ctx.save();
      rechteck(tafel.aussen);
      ctx.lineWidth = 1;
      for (const [x1, y1, x2, y2, farbe, gestrichelt] of tafel.linien) {
        ctx.strokeStyle = cssFarbe(farbe);
        ctx.setLineDash(gestrichelt ? v.strichmuster : []);
        ctx.beginPath();
        ctx.moveTo(x1, y1);
        ctx.lineTo(x2, y2);
        ctx.stroke();
      }
      ctx.setLineDash([]);
      for (const text of tafel.texte) {
        ctx.font = schrift(text.skala);
        ctx.fillStyle = cssFarbe(text.farbe);
        ctx.textAlign = kWaagrecht[text.waagrecht];
        ctx.textBaseline = kSenkrecht[text.senkrecht];
        ctx.fillText(text.text, text.x, text.y);
      }
      reiheZeichnen(ctx, tafel.reihe, v, rechteck);
      ctx.restore();
    }
  }
}

// Each piece and each dot stroked on its own, with round caps, as the desktop draws them.
function reiheZeichnen(ctx, reihe, v, rechteck) {
  rechteck(reihe.rahmen);
  const farbe = cssFarbe(reihe.farbe);
  ctx.strokeStyle = farbe;
  ctx.fillStyle = farbe;
  ctx.lineWidth = v.reihenBreite;
  ctx.lineCap = 'round';
  ctx.lineJoin = 'round';
  const p = reihe.punkte;
  for (let i = 0; i < p.length; i += 2) {
    if (i > 0) {
      ctx.beginPath();
      ctx.moveTo(p[i - 2], p[i - 1]);
      ctx.lineTo(p[i], p[i + 1]);
      ctx.stroke();
    }
    if (reihe.mitPunkten) {
      ctx.beginPath();
      ctx.arc(p[i], p[i + 1], v.punktRadius, 0, 2 * Math.PI);
      ctx.fill();
      ctx.stroke();
    }
  }
}

function zelle(art, text) {
  const element = document.createElement(art);
  element.textContent = text;
  return element;
}
