// The magnifier ("Lupe") as a panel over the page, as the desktop shows it in a window of its
// own: its elements made by elemente.js from the engine's description (Motor.lupenAufbau:
// form/Lupe.h kLupenElemente), every click, key and command passed to the engine's Lupe, and its
// state shown in one function (anzeigen). The view is the outline of lupenBild on a canvas at
// the device's resolution. No rule, text, place or colour is written here: this file only wires
// the elements and draws the outline.

import { cssFarbe } from './bild.js';
import { elementeBauen, textElement } from './elemente.js';
import { herunterladen } from './speichern.js';

// Draws the outline `bild` (Motor.lupeBild) in view units over the whole of `canvas`: the
// ground, then the figure filled by the even-odd rule.
function umrissZeichnen(canvas, aufbau, bild) {
  const ctx = canvas.getContext('2d', { alpha: false });
  const k = canvas.width / aufbau.seite;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.fillStyle = cssFarbe(aufbau.grund);
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  ctx.fillStyle = cssFarbe(aufbau.figur);
  if (bild.innen) {
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    return;
  }
  const p = bild.punkte;
  ctx.beginPath();
  for (let i = 0; i < p.length; i += 2) {
    ctx.lineTo(p[i] * k, p[i + 1] * k);
  }
  ctx.fill('evenodd');
}

export class LupePanel {
  // Builds the panel into `wurzel` from the template #LupenVorlage and `motor.lupenAufbau`,
  // hidden; `hauptfenster` is the main window (FensterView), whose picture's clicks set the
  // centre and whose scale the panel follows. `behandeln(handler)` runs a handler of the engine as
  // main.js does, then shows every state. `bilddialog` (speichern.js) asks for the kind of file
  // to save.
  constructor(wurzel, motor, hauptfenster, behandeln, bilddialog) {
    this.motor = motor;
    this.aufbau = motor.lupenAufbau;
    this.hauptfenster = hauptfenster;
    this.behandeln = behandeln;
    this.offen = false;
    const vorlage = document.getElementById('LupenVorlage').content.cloneNode(true);
    this.fenster = vorlage.querySelector('.lupenfenster');
    this.form = vorlage.querySelector('.form');
    vorlage.querySelector('.titel').textContent = this.aufbau.titel;
    const schliessen = vorlage.querySelector('.schliessen');

    // Every text of the panel is the Lupe's.
    this.elemente = elementeBauen(this.form, this.aufbau.elemente,
                                  { schreibtDieForm: () => true, erklaerungRand: this.aufbau.erklaerungRand });
    this.aufbau.elemente.forEach((eintrag, i) => {
      const element = this.elemente[i];
      // The client area's command (closing) is its title bar's button's; the panel's name
      // for screen readers is the client area's.
      const ausloeser = eintrag.art === 'Grund' ? schliessen : element.querySelector('input') ?? element;
      if (eintrag.art === 'Grund') {
        element.removeAttribute('aria-label');
        this.fenster.setAttribute('aria-label', eintrag.zugang);
      }
      if (eintrag.art === 'Wahl') {
        ausloeser.addEventListener('change', () => this.befehl(eintrag));
      } else if (ausloeser instanceof HTMLButtonElement) {
        ausloeser.addEventListener('click', () => this.befehl(eintrag));
      }
      if (eintrag.taste) {
        ausloeser.setAttribute('aria-keyshortcuts', `${eintrag.strg ? 'Control+' : ''}${eintrag.aria}`);
      }
    });

    // A mouse's click on a button or a choice leaves the focus where it was, as on the main
    // window, so that Space still does a step; Tab still reaches them. A click on a choice's
    // label would focus its radio button (in WebKit only after the click): the label's click
    // clicks the radio button from here instead, which checks it without focusing it.
    this.form.addEventListener('mousedown', (ereignis) => {
      if (ereignis.target.closest('.knopf, .wahl')) {
        ereignis.preventDefault();
      }
    });
    this.form.addEventListener('click', (ereignis) => {
      const knopf = ereignis.target.closest('.wahl')?.querySelector('input');
      if (knopf && ereignis.target !== knopf) {
        ereignis.preventDefault();
        knopf.click();
      }
    });

    const ausschnitt = this.aufbau.elemente.find((e) => e.art === 'Bild');
    this.canvas = this.elemente[this.aufbau.elemente.indexOf(ausschnitt)];
    this.canvas.style.width = `${this.aufbau.seite}px`;
    this.canvas.style.height = `${this.aufbau.seite}px`;
    // The view's description is read from a hidden element, as the main picture's is.
    this.beschreibung = document.createElement('span');
    this.beschreibung.id = `${ausschnitt.name}_Beschreibung`;
    this.beschreibung.hidden = true;
    this.canvas.after(this.beschreibung);
    this.canvas.setAttribute('aria-describedby', this.beschreibung.id);
    this.canvas.addEventListener('click', (ereignis) => {
      const r = this.canvas.getBoundingClientRect();
      this.behandeln(() => motor.lupeInAnsicht(ereignis.clientX - r.left, ereignis.clientY - r.top, r.width));
    });
    // A click in the main picture sets the centre, and the engine opens the panel where it is
    // closed.
    const bild = hauptfenster.bild.canvas;
    bild.classList.add('zielbar');
    bild.addEventListener('click', (ereignis) => {
      const r = bild.getBoundingClientRect();
      this.behandeln(() => {
        const ergebnis = motor.lupeImBild(ereignis.clientX - r.left, ereignis.clientY - r.top, r.width);
        return ergebnis.fehler ? ergebnis : motor.bildKlick();
      });
    });

    this.bilddialog = bilddialog;
    wurzel.append(vorlage);
    hauptfenster.beimEinpassen.push(() => this.einpassen());
  }

  // Shows the panel where the engine's view has it open (Motor.zustand().ansicht.offen), and
  // hides it where not, the focus back where it was before.
  sichtbarSetzen(offen) {
    if (offen && !this.offen) {
      this.offen = true;
      this.zurueck = document.activeElement;
      this.fenster.hidden = false;
      this.einpassen();
    } else if (!offen && this.offen) {
      this.#schliessen();
    }
  }

  // Brings the open panel to the front: it takes the focus.
  zeigen() {
    this.fenster.focus();
  }

  #schliessen() {
    this.offen = false;
    this.fenster.hidden = true;
    if (this.zurueck?.isConnected) {
      this.zurueck.focus();
    } else {
      document.activeElement?.blur();
    }
  }

  // What a button, a choice or a key of the element `eintrag` does: the engine's Lupe carries
  // out its actions; closing is reported to the engine's view, saving is the panel's own.
  befehl(eintrag) {
    if (eintrag.aktion) {
      this.behandeln(() => this.motor.lupeBefehl(eintrag, this.geraetepixel));
    } else if (eintrag.befehl === 'Schliessen') {
      this.behandeln(() => this.motor.geschlossen('Lupe'));
    } else if (eintrag.befehl === 'BildSpeichern') {
      this.speichern();
    }
  }

  // The key `druck` (eingabe.js tastendruck) of the key event `ereignis` where the engine
  // finds it the shortcut of an element of the open panel: carried out where that can act, and
  // held back from the browser. Returns whether it was one.
  taste(druck, ereignis) {
    const nummer = this.offen ? this.motor.lupeTaste(druck) : -1;
    if (nummer < 0) {
      return false;
    }
    ereignis.preventDefault();
    const eintrag = this.aufbau.elemente[nummer];
    const element = this.elemente[nummer];
    if (!element.disabled) {
      this.befehl(eintrag);
    }
    return true;
  }

  // Shows the Lupe's state and draws its view where the picture or the resolution changed.
  anzeigen() {
    if (!this.offen) {
      return;
    }
    const zustand = this.motor.lupeZustand();
    this.zustand = zustand;
    this.aufbau.elemente.forEach((eintrag, i) => {
      const element = this.elemente[i];
      const { text, aktiv, gewaehlt } = zustand.elemente[i];
      if (eintrag.art === 'Bild') {
        this.beschreibung.textContent = text;
      } else if (eintrag.art !== 'Grund' && textElement(element).textContent !== text) {
        textElement(element).textContent = text;
      }
      if (eintrag.art === 'Knopf') {
        element.disabled = !aktiv;
      } else if (eintrag.art === 'Wahl') {
        element.querySelector('input').checked = gewaehlt;
      }
    });
    this.zeichnen();
  }

  zeichnen() {
    const pixel = Math.round(this.aufbau.seite * this.geraetepixel);
    const neueGroesse = this.canvas.width !== pixel;
    if (neueGroesse) {
      this.canvas.width = pixel;
      this.canvas.height = pixel;
    }
    const bild = this.motor.lupeBild(this.geraetepixel);
    if (bild.neu || neueGroesse) {
      umrissZeichnen(this.canvas, this.aufbau, bild);
    }
  }

  // The panel at the scale the main window's rules give its layout, title bar included; the
  // view's device pixels per unit follow the scale and the device pixel ratio.
  einpassen() {
    if (!this.offen) {
      return;
    }
    const leiste = parseFloat(getComputedStyle(this.form).getPropertyValue('--menueleiste'));
    const massstab = this.hauptfenster.massstabFuer(this.aufbau.breite, this.aufbau.hoehe + leiste);
    this.form.style.zoom = String(massstab);
    this.geraetepixel = (window.devicePixelRatio || 1) * massstab;
    this.zeichnen();
  }

  // "Bild speichern …": the picture's first kinds of file in its dialog, then the view as PNG,
  // drawn afresh at the chosen resolution, or as the engine's SVG, named as the engine names it.
  async speichern() {
    const art = await this.bilddialog.fragen(this.aufbau.bildDateien);
    if (art === null) {
      return;
    }
    const name = `${this.zustand.dateiname}.${art.endung}`;
    if (art.faktor === 0) {
      herunterladen(this.motor.lupeSvg(), name, 'image/svg+xml');
      return;
    }
    const canvas = document.createElement('canvas');
    canvas.width = canvas.height = this.aufbau.seite * art.faktor;
    umrissZeichnen(canvas, this.aufbau, this.motor.lupeBild(art.faktor));
    canvas.toBlob((png) => herunterladen(png, name), 'image/png');
  }

  abbauen() {
    this.fenster.remove();
  }
}
