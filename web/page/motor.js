// The engine compiled to WebAssembly, its functions bound by embind (web/*Exporte.cpp): its
// handlers, the form's state and the picture's drawing records, each as plain JavaScript
// values. Every handler returns its Ergebnis: {fehler, auftrag, eintrag, ausgefuehrt,
// genommen}, the failure's text or "", the Auftrag the page carries out (aufbau.auftraege), and
// for a key and the wheel what they did. The page passes the engine's enumerations as the
// engine registers them (Module.Befehl.Neu, ...), found here by the names the page uses.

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
    this.aufbau = modul.aufbau();
    // The magnifier's panel (see web/WebForm.h), described as the window is.
    this.lupenAufbau = modul.lupenAufbau();
    // The keys by their web names, as the engine's Taste.
    this.tasten = new Map(this.aufbau.tasten.map((name, nummer) => [name, modul.Taste.values[nummer]]));
    this.laeuft = false;
  }

  // Starts the program afresh and returns its failure's text, or "". Its first texts have no
  // separators.
  start() {
    const { fehler } = this.modul.start();
    this.laeuft = true;
    this.ohneTrennzeichen = true;
    return fehler;
  }

  // Once per start: the separators for every later text, from `lesen()`, which returns the
  // browser's raw settings {tausender, dezimal}.
  trennzeichen(lesen) {
    if (this.laeuft && this.ohneTrennzeichen) {
      const { tausender, dezimal } = lesen();
      this.modul.trennzeichen(tausender ?? null, dezimal ?? null);
      this.ohneTrennzeichen = false;
    }
  }

  ende() {
    this.modul.ende();
    this.laeuft = false;
  }

  // The command of a menu entry, named as aufbau.menues[].befehl.
  befehl(name) {
    return this.modul.befehl(this.#wert('Befehl', name));
  }

  // A key pressed (eingabe.js tastendruck): the entry whose key it is, whether it acted, and its
  // Auftrag.
  taste(druck) {
    return this.modul.taste(this.#taste(druck));
  }

  // The name of the menu entry whose key that is, acting or not, or "".
  tasteEintrag(druck) {
    return this.modul.tasteEintrag(this.#taste(druck));
  }

  // The index in lupenAufbau.elemente of the element whose key that is, or -1.
  lupeTaste(druck) {
    return this.modul.lupeTaste(this.#taste(druck));
  }

  // The wheel turned by `achtelGrad` eighths of a degree, with Ctrl held or not; "genommen"
  // where it zoomed, so that the page does not scroll.
  rad(achtelGrad, strg) {
    return this.modul.rad(achtelGrad, Boolean(strg));
  }

  // The `klickzahl`-th press of a quick series on the clickable label `label` (an entry of
  // aufbau.klickLabels) by a pointer of the kind `art` (aufbau.zeigerArten).
  klick(label, art, klickzahl) {
    return this.modul.klick(label.nummer, this.#wert('ZeigerArt', art), klickzahl);
  }

  // A pointer of the kind `art` entered or left the clickable label `label`.
  zeiger(label, art, drin) {
    return this.modul.zeiger(label.nummer, this.#wert('ZeigerArt', art), Boolean(drin));
  }

  // A click in the main picture, after lupeImBild.
  bildKlick() {
    return this.modul.bildKlick();
  }

  // The page closed the panel `fenster` (aufbau.nebenfenster).
  geschlossen(fenster) {
    return this.modul.geschlossen(this.#wert('Nebenfenster', fenster));
  }

  // The browser is in full screen or not, whoever started or ended it.
  vollbildGemeldet(an) {
    return this.modul.vollbildGemeldet(Boolean(an));
  }

  tick() {
    return this.modul.tick();
  }

  // The form's state (see web/WebForm.h): its labels (their colours as CSS colours), the view
  // and every menu entry's state.
  zustand() {
    const zustand = this.modul.zustand();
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
    return this.modul.arbeitsblattSeiten(this.modul.Bildform.values[form], blattmass);
  }

  // The largest zoom, in percent, at which a layout of breite x hoehe fits into frei_breite x
  // frei_hoehe (form/Ansicht.h).
  passenderZoom(breite, hoehe, freiBreite, freiHoehe) {
    return this.modul.passenderZoom(breite, hoehe, freiBreite, freiHoehe);
  }

  // The drawing records made since the last call (see platform/web/WebCanvas.h), as a copy.
  zeichnung() {
    const records = this.modul.zeichnung().slice();
    this.modul.zeichnungGelesen();
    return records;
  }

  // The history's rows from row `ab` on, and the count of histories begun (see web/WebForm.h).
  verlaufZeilen(ab) {
    return this.modul.verlaufZeilen(ab);
  }

  // The history's chart in breite x hoehe pixels (see web/WebForm.h), its texts measured by
  // `schriftmass`: {breite(text), zeile()} in pixels of the page's font.
  verlaufDiagramm(breite, hoehe, schriftmass) {
    this.modul.schriftmass = schriftmass;
    try {
      return this.modul.verlaufDiagramm(breite, hoehe);
    } finally {
      this.modul.schriftmass = null;
    }
  }

  // What "Kopieren" puts on the clipboard: every row as tab-separated text and as HTML.
  verlaufKopie() {
    return { text: this.modul.verlaufKopie(false), html: this.modul.verlaufKopie(true) };
  }

  // The files the desktop writes, as bytes: the history as CSV, and the picture as SVG in the
  // form numbered `form` (an index of aufbau.bildformen).
  verlaufCsv() {
    return this.modul.verlaufCsv().slice();
  }

  bildSvg(form) {
    return this.modul.bildSvg(this.modul.Bildform.values[form]).slice();
  }

  // The name of the picture's file after the current step, without its suffix.
  dateiStamm() {
    return this.modul.dateiStamm();
  }

  // The picture after the current step as the PNG file the desktop saves, `faktor` pixels a
  // side per pixel of the picture, in the form numbered `form`.
  bildPng(faktor, form) {
    return this.modul.bildPng(faktor, this.modul.Bildform.values[form]).slice();
  }

  // The outline buffer: x0, y0, x1, y1, ... of all aufbau.eckpunkte entries.
  ecken() {
    return Array.from(this.modul.ecken());
  }

  // What the magnifier's elements show, in the order of lupenAufbau.elemente, and the name of
  // its file without suffix (see web/WebForm.h).
  lupeZustand() {
    return this.modul.lupeZustand();
  }

  // A click at (x, y) on the main picture or on the magnifier's view, shown `seite` pixels a
  // side in the same pixels.
  lupeImBild(x, y, seite) {
    return this.modul.lupeImBild(x, y, seite);
  }

  lupeImAusschnitt(x, y, seite) {
    return this.modul.lupeImAusschnitt(x, y, seite);
  }

  // The magnifier's command of the element `eintrag` (lupenAufbau.elemente, with "aktion"),
  // its view drawn at `geraetepixel` device pixels per unit.
  lupeBefehl(eintrag, geraetepixel) {
    return this.modul.lupeBefehl(this.#wert('LupenBefehl', eintrag.befehl), geraetepixel);
  }

  // The view at `geraetepixel` device pixels per unit: whether it differs from the one this
  // gave last, its outline (x0, y0, x1, y1, ... in view units; valid until the next call into
  // the engine) and, where it has none, whether the view lies wholly inside the figure.
  lupeBild(geraetepixel) {
    return this.modul.lupeBild(geraetepixel);
  }

  // The view as the SVG file holds it.
  lupeSvg() {
    return this.modul.lupeSvg();
  }

  // The member `name` of the engine's enumeration `aufzaehlung` (Befehl, ZeigerArt, ...).
  #wert(aufzaehlung, name) {
    const wert = Object.hasOwn(this.modul[aufzaehlung], name) && name !== 'values' ? this.modul[aufzaehlung][name] : undefined;
    if (wert === undefined) {
      throw new Error(`unbekannt in ${aufzaehlung}: ${name}`);
    }
    return wert;
  }

  // A key (eingabe.js tastendruck) as the engine takes it: its Taste, a key it does not know
  // none, and the modifiers.
  #taste({ taste, strg, alt, umschalt, meta }) {
    return {
      taste: this.tasten.get(taste) ?? this.modul.Taste.Keine,
      strg: Boolean(strg),
      alt: Boolean(alt),
      umschalt: Boolean(umschalt),
      meta: Boolean(meta),
    };
  }
}
