// The engine compiled to WebAssembly (web/Exporte.cpp): its handlers, the form's state and the
// picture's drawing records. Every handler returns its Ergebnis: {fehler, auftrag, eintrag,
// ausgefuehrt, genommen}, the failure's text or "", the Auftrag the page carries out
// (aufbau.auftraege), and for a key and the wheel what they did.

import { cssFarbe } from './bild.js';

// The bytes that the base64 `text` gives: decoded by the browser where it can (Chrome 140,
// Firefox 133, Safari 18.2), in under a millisecond for the engine's 68 KB; elsewhere in a plain
// loop, 3 to 8 ms. Uint8Array.from with a mapping function took 15 to 25 ms of Chromium's start.
function bytes(text) {
  if (typeof Uint8Array.fromBase64 === 'function') {
    return Uint8Array.fromBase64(text);
  }
  const binaer = atob(text);
  const b = new Uint8Array(binaer.length);
  for (let i = 0; i < binaer.length; ++i) {
    b[i] = binaer.charCodeAt(i);
  }
  return b;
}

// The gzip-compressed `gepackt`, inflated. Its pieces are read from the stream and joined here:
// a Response over the stream took 15 to 35 ms in Chromium, reading it 3 to 13.
async function entpacken(gepackt) {
  const strom = new DecompressionStream('gzip');
  const schreiber = strom.writable.getWriter();
  // A damaged stream fails the reading below; these two would only fail the same way again.
  schreiber.write(gepackt).catch(() => {});
  schreiber.close().catch(() => {});
  const leser = strom.readable.getReader();
  const teile = [];
  let laenge = 0;
  for (let teil = await leser.read(); !teil.done; teil = await leser.read()) {
    teile.push(teil.value);
    laenge += teil.value.length;
  }
  const ganz = new Uint8Array(laenge);
  let stelle = 0;
  for (const teil of teile) {
    ganz.set(teil, stelle);
    stelle += teil.length;
  }
  return ganz.buffer;
}

export class Motor {
  // The engine, its timers on `uhr`: its WebAssembly, which the page carries gzip-compressed in
  // base64 (see web/assemble.cmake), inflated and compiled.
  static async laden(uhr) {
    const wasmBinary = await entpacken(bytes(document.getElementById('MotorWasm').textContent));
    return new Motor(await globalThis.ZackensternModul({ uhr, wasmBinary }));
  }

  // `modul` is the instantiated engine (ZackensternModul).
  constructor(modul) {
    this.modul = modul;
    // The window's description (see web/WebForm.h); colours are TColor numbers.
    this.aufbau = JSON.parse(this.#text(modul._zs_aufbau()));
    // The magnifier's panel (see web/WebForm.h), described as the window is.
    this.lupenAufbau = JSON.parse(this.#text(modul._zs_lupe_aufbau()));
    // The keys by their web names, numbered as the engine numbers them.
    this.tasten = new Map(this.aufbau.tasten.map((name, nummer) => [name, nummer]));
    this.laeuft = false;
  }

  // Starts the program afresh and returns its failure's text, or "". Its first texts have no
  // separators.
  start() {
    const { fehler } = this.#ergebnis(this.modul._zs_start());
    this.laeuft = true;
    this.ohneTrennzeichen = true;
    return fehler;
  }

  // Once per start: the separators for every later text, from `lesen()`, which returns the
  // browser's raw settings {tausender, dezimal}.
  trennzeichen(lesen) {
    if (this.laeuft && this.ohneTrennzeichen) {
      const { tausender, dezimal } = lesen();
      this.modul.ccall('zs_trennzeichen', null, ['string', 'string'], [tausender, dezimal]);
      this.ohneTrennzeichen = false;
    }
  }

  ende() {
    this.modul._zs_ende();
    this.laeuft = false;
  }

  // The command of a menu entry, named as aufbau.menues[].befehl.
  befehl(name) {
    return this.#ergebnis(this.modul._zs_befehl(this.#nummer('befehle', name)));
  }

  // A key pressed (eingabe.js tastendruck): the entry whose key it is, whether it acted, and its
  // Auftrag.
  taste(druck) {
    return this.#ergebnis(this.modul._zs_taste(...this.#taste(druck)));
  }

  // The name of the menu entry whose key that is, acting or not, or "".
  tasteEintrag(druck) {
    return this.#text(this.modul._zs_taste_eintrag(...this.#taste(druck)));
  }

  // The index in lupenAufbau.elemente of the element whose key that is, or -1.
  lupeTaste(druck) {
    return this.modul._zs_lupe_taste(...this.#taste(druck));
  }

  // The wheel turned by `achtelGrad` eighths of a degree, with Ctrl held or not; "genommen"
  // where it zoomed, so that the page does not scroll.
  rad(achtelGrad, strg) {
    return this.#ergebnis(this.modul._zs_rad(achtelGrad, strg ? 1 : 0));
  }

  // The `klickzahl`-th press of a quick series on the clickable label `label` (an entry of
  // aufbau.klickLabels) by a pointer of the kind `art` (aufbau.zeigerArten).
  klick(label, art, klickzahl) {
    return this.#ergebnis(this.modul._zs_klick(label.nummer, this.#nummer('zeigerArten', art), klickzahl));
  }

  // A pointer of the kind `art` entered or left the clickable label `label`.
  zeiger(label, art, drin) {
    return this.#ergebnis(this.modul._zs_zeiger(label.nummer, this.#nummer('zeigerArten', art), drin ? 1 : 0));
  }

  // A click in the main picture, after lupeImBild.
  bildKlick() {
    return this.#ergebnis(this.modul._zs_bild_klick());
  }

  // The page closed the panel `fenster` (aufbau.nebenfenster).
  geschlossen(fenster) {
    return this.#ergebnis(this.modul._zs_geschlossen(this.#nummer('nebenfenster', fenster)));
  }

  // The browser is in full screen or not, whoever started or ended it.
  vollbildGemeldet(an) {
    return this.#ergebnis(this.modul._zs_vollbild_gemeldet(an ? 1 : 0));
  }

  tick() {
    return this.#ergebnis(this.modul._zs_tick());
  }

  // The form's state (see web/WebForm.h): its labels (their colours as CSS colours), the view
  // and every menu entry's state.
  zustand() {
    const zustand = JSON.parse(this.#text(this.modul._zs_zustand()));
    for (const label of Object.values(zustand.labels)) {
      if (label.farbe !== undefined) {
        label.farbe = cssFarbe(label.farbe);
      }
    }
    return zustand;
  }

  // The worksheet of the current step with the picture in the form numbered `form` (an index of
  // aufbau.bildformen), laid out in points (see web/ArbeitsblattExport.cpp), its texts measured
  // by `blattmass(text, punkte, fett, schriften)` in points.
  arbeitsblatt(form, blattmass) {
    this.modul.blattmass = blattmass;
    try {
      return JSON.parse(this.#text(this.modul._zs_arbeitsblatt_seiten(form)));
    } finally {
      this.modul.blattmass = null;
    }
  }

  // The largest zoom, in percent, at which a layout of breite x hoehe fits into frei_breite x
  // frei_hoehe (form/Ansicht.h).
  passenderZoom(breite, hoehe, freiBreite, freiHoehe) {
    return this.modul._zs_zoom_passend(breite, hoehe, freiBreite, freiHoehe);
  }

  // The drawing records made since the last call (see web/WebCanvas.h), as a copy.
  zeichnung() {
    const anfang = this.modul._zs_zeichnung() >> 2;
    const laenge = this.modul._zs_zeichnung_laenge();
    const records = this.modul.HEAP32.slice(anfang, anfang + laenge);
    this.modul._zs_zeichnung_gelesen();
    return records;
  }

  // The history's rows from row `ab` on, and the count of histories begun (see web/WebForm.h).
  verlaufZeilen(ab) {
    return JSON.parse(this.#text(this.modul._zs_verlauf_zeilen(ab)));
  }

  // The history's chart in breite x hoehe pixels (see web/WebForm.h), its texts measured by
  // `schriftmass`: {breite(text), zeile()} in pixels of the page's font.
  verlaufDiagramm(breite, hoehe, schriftmass) {
    this.modul.schriftmass = schriftmass;
    try {
      return JSON.parse(this.#text(this.modul._zs_verlauf_diagramm(breite, hoehe)));
    } finally {
      this.modul.schriftmass = null;
    }
  }

  // What "Kopieren" puts on the clipboard: every row as tab-separated text and as HTML.
  verlaufKopie() {
    const kopie = (html) => this.modul.ccall('zs_verlauf_kopie', 'string', ['string', 'number'], ['', html]);
    return { text: kopie(0), html: kopie(1) };
  }

  // The files the desktop writes, as bytes: the history as CSV, and the picture as SVG in the
  // form numbered `form` (an index of aufbau.bildformen).
  verlaufCsv() {
    return this.#bytes(this.modul._zs_verlauf_csv());
  }

  bildSvg(form) {
    return this.#bytes(this.modul._zs_bild_svg(form));
  }

  // The name of the picture's file after the current step, without its suffix.
  dateiStamm() {
    return this.#text(this.modul._zs_datei_stamm());
  }

  // The picture after the current step as the PNG file the desktop saves, `faktor` pixels a
  // side per pixel of the picture, in the form numbered `form`.
  bildPng(faktor, form) {
    return this.#bytes(this.modul._zs_bild_png(faktor, form));
  }

  // The outline buffer: x0, y0, x1, y1, ... of all aufbau.eckpunkte entries.
  ecken() {
    const anfang = this.modul._zs_ecken() >> 2;
    return Array.from(this.modul.HEAP32.subarray(anfang, anfang + 2 * this.aufbau.eckpunkte));
  }

  // What the magnifier's elements show, in the order of lupenAufbau.elemente, and the name of
  // its file without suffix (see web/WebForm.h).
  lupeZustand() {
    return JSON.parse(this.#text(this.modul._zs_lupe_zustand()));
  }

  // A click at (x, y) on the main picture or on the magnifier's view, shown `seite` pixels a
  // side in the same pixels.
  lupeImBild(x, y, seite) {
    return this.#ergebnis(this.modul._zs_lupe_im_bild(x, y, seite));
  }

  lupeInAnsicht(x, y, seite) {
    return this.#ergebnis(this.modul._zs_lupe_in_ansicht(x, y, seite));
  }

  // The magnifier's command of the element `eintrag` (lupenAufbau.elemente, with "aktion"),
  // its view drawn at `geraetepixel` device pixels per unit.
  lupeBefehl(eintrag, geraetepixel) {
    return this.#ergebnis(this.modul._zs_lupe_befehl(eintrag.nummer, geraetepixel));
  }

  // The view at `geraetepixel` device pixels per unit: whether it differs from the one this
  // gave last, its outline (x0, y0, x1, y1, ... in view units; valid until the next call into
  // the engine) and, where it has none, whether the view lies wholly inside the figure.
  lupeBild(geraetepixel) {
    const neu = this.modul._zs_lupe_bild(geraetepixel) === 1;
    const anfang = this.modul._zs_lupe_punkte() >> 3;
    const punkte = this.modul.HEAPF64.subarray(anfang, anfang + 2 * this.modul._zs_lupe_punkte_anzahl());
    return { neu, punkte, innen: this.modul._zs_lupe_innen() === 1 };
  }

  // The view as the SVG file holds it.
  lupeSvg() {
    return this.#text(this.modul._zs_lupe_svg());
  }

  // A handler's Ergebnis; while no program runs, one of nothing done.
  #ergebnis(adresse) {
    const text = this.#text(adresse);
    return text ? JSON.parse(text) : { fehler: '', auftrag: 'Keiner', eintrag: '', ausgefuehrt: false, genommen: false };
  }

  // The number of the value `name` in the description's list `liste` (aufbau.befehle, ...).
  #nummer(liste, name) {
    const nummer = this.aufbau[liste].indexOf(name);
    if (nummer < 0) {
      throw new Error(`unbekannt in ${liste}: ${name}`);
    }
    return nummer;
  }

  // A key (eingabe.js tastendruck) as the engine takes it: its number, a key it does not know
  // none, and the modifiers.
  #taste({ taste, strg, alt, umschalt, meta }) {
    return [this.tasten.get(taste) ?? 0, ...[strg, alt, umschalt, meta].map((an) => (an ? 1 : 0))];
  }

  #text(adresse) {
    return this.modul.UTF8ToString(adresse);
  }

  // The last text the engine returned, as its bytes.
  #bytes(adresse) {
    return this.modul.HEAPU8.slice(adresse, adresse + this.modul._zs_laenge());
  }
}
