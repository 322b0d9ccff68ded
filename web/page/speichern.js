// The exports as the page makes them: files the browser downloads, with the bytes and names
// the desktop writes (the engine makes them), and the history's rows on the clipboard.

import { Wahldialog } from './wahl.js';

// Hands `inhalt` (bytes or a Blob) to the browser as a download named `name`.
export function herunterladen(inhalt, name, typ) {
  const adresse = URL.createObjectURL(inhalt instanceof Blob ? inhalt : new Blob([inhalt], { type: typ }));
  const verweis = document.createElement('a');
  verweis.href = adresse;
  verweis.download = name;
  verweis.hidden = true;
  document.body.append(verweis);
  verweis.click();
  verweis.remove();
  // The download has taken its bytes by the time the page could do anything else with them.
  setTimeout(() => URL.revokeObjectURL(adresse), 60000);
}

// "Kopieren": the rows as tab-separated text and as an HTML table through the async Clipboard
// API. Returns the id of the message to show: copied, no clipboard (no API, or not a secure
// context), or refused by the browser.
export async function zeilenKopieren(motor) {
  const { text, html } = motor.verlaufKopie();
  if (!window.isSecureContext || !navigator.clipboard?.write || typeof ClipboardItem !== 'function') {
    return 'Verlauf_OhneZwischenablage';
  }
  try {
    await navigator.clipboard.write([new ClipboardItem({
      'text/plain': new Blob([text], { type: 'text/plain' }),
      'text/html': new Blob([html], { type: 'text/html' }),
    })]);
    return 'Verlauf_Kopiert';
  } catch {
    return 'Verlauf_Abgelehnt';
  }
}

// "Bild speichern …": a choice dialog (Wahldialog) offers the kinds of file the desktop's save
// dialog offers (aufbau.bildDateien), the first chosen; "Speichern" downloads the picture after
// the current step as that kind. The magnifier asks the same dialog for its first kinds.
export class Bilddialog {
  constructor(dialog, aufbau, motor) {
    this.aufbau = aufbau;
    this.motor = motor;
    dialog.querySelector('h1').textContent = aufbau.bildDateien.titel;
    this.wahl = new Wahldialog(dialog, aufbau.bildDateien.arten.map((art, i) => ({ name: `Bilddatei_${i}`, text: art.text })));
  }

  // Asks for one of the first `anzahl` kinds of file; resolves to it (an entry of
  // aufbau.bildDateien.arten), or null where the user cancelled.
  async fragen(anzahl) {
    const gewaehlt = await this.wahl.fragen(anzahl);
    return gewaehlt === null ? null : this.aufbau.bildDateien.arten[gewaehlt];
  }

  // The main window's "Bild speichern …": "Abbrechen" and Esc save nothing.
  async speichern() {
    const art = await this.fragen();
    if (art === null) {
      return;
    }
    const name = `${this.motor.dateiStamm()}.${art.endung}`;
    if (art.faktor === 0) {
      herunterladen(this.motor.bildSvg(art.form), name, 'image/svg+xml');
    } else {
      herunterladen(this.motor.bildPng(art.faktor, art.form), name, 'image/png');
    }
  }
}
