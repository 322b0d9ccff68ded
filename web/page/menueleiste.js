// The window's menu bar on the page: built from the engine's description of the menus
// (Motor.aufbau.menues), its entries shown from the engine's state of each (Motor.zustand().menues:
// shown, enabled, checked, text), and opened, closed and walked through as a desktop's menu bar
// is. Which entries are enabled, checked or renamed, and what a command does, the engine decides.

// A shortcut as aria-keyshortcuts names it ("Control+S"), or as a menu shows it.
function tastenText(strg, taste) {
  return strg ? `${strg}+${taste}` : taste;
}

// While a menu is open, the arrow and paging keys are the menu's, as in a desktop menu bar,
// wherever the focus is: Up and Down move within the list, Left and Right open the menu
// before or after it on the bar; the others do nothing.
const kMenueTasten = new Set(['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End']);

export class Menueleiste {
  // Builds the bar into `leiste` from `aufbau` (Motor.aufbau), with the entries that `menues`
  // (Motor.zustand().menues) shows; `beimBefehl(befehl)` runs an entry's command, named as
  // aufbau.menues[].befehl.
  constructor(leiste, aufbau, menues, beimBefehl) {
    this.leiste = leiste;
    this.offen = null; // the menu's button whose list is open
    this.knoepfe = new Map(); // entry name -> its button
    const listen = new Map(); // menu name -> its list
    for (const eintrag of aufbau.menues) {
      if (!menues[eintrag.name].gezeigt) {
        continue;
      }
      const knopf = document.createElement('button');
      knopf.type = 'button';
      knopf.id = eintrag.name;
      knopf.setAttribute('role', 'menuitem');
      knopf.dataset.befehl = eintrag.befehl;
      this.knoepfe.set(eintrag.name, knopf);
      if (eintrag.befehl === 'Menue') {
        const liste = document.createElement('div');
        liste.className = 'liste';
        // A menu's list is named after the menu, without its number: MainMenu_Info0 has the
        // list MainMenu_InfoListe.
        liste.id = `${eintrag.name.replace(/\d+$/, '')}Liste`;
        liste.setAttribute('role', 'menu');
        liste.setAttribute('aria-label', eintrag.text);
        liste.hidden = true;
        knopf.textContent = eintrag.text;
        knopf.setAttribute('aria-haspopup', 'menu');
        knopf.setAttribute('aria-expanded', 'false');
        knopf.setAttribute('aria-controls', liste.id);
        const menu = document.createElement('div');
        menu.className = 'menu';
        menu.append(knopf, liste);
        leiste.append(menu);
        listen.set(eintrag.name, liste);
        this.#menuVerbinden(knopf);
        continue;
      }
      const tasten = eintrag.taste ? [eintrag, ...eintrag.auchTasten] : eintrag.auchTasten;
      if (tasten.length > 0) {
        knopf.setAttribute('aria-keyshortcuts',
                           tasten.map((k) => tastenText(k.strg && 'Control', k.aria)).join(' '));
      }
      if (eintrag.schalter) {
        knopf.setAttribute('role', 'menuitemcheckbox');
        knopf.setAttribute('aria-checked', 'false');
      }
      if (eintrag.menue) {
        const text = document.createElement('span');
        text.className = 'text';
        text.textContent = eintrag.text;
        knopf.append(text);
        // The shortcut as the menu shows it beside the entry, where it shows one.
        if (eintrag.tasteGezeigt) {
          const taste = document.createElement('span');
          taste.className = 'taste';
          taste.textContent = tastenText(eintrag.strg && aufbau.strg, eintrag.tasteGezeigt);
          knopf.append(taste);
        }
        const liste = listen.get(eintrag.menue);
        if (eintrag.trennerDavor) {
          const trenner = document.createElement('div');
          trenner.className = 'trenner';
          trenner.setAttribute('role', 'separator');
          liste.append(trenner);
        }
        liste.append(knopf);
      } else {
        knopf.textContent = eintrag.text;
        leiste.append(knopf);
      }
      knopf.addEventListener('click', () => {
        this.schliessen();
        beimBefehl(eintrag.befehl);
      });
    }
    // A mouse's click on the menu bar leaves the focus where it was, as a desktop menu does, so
    // that Space still does a step after "Anleitung" was clicked; Tab still reaches the menus.
    leiste.addEventListener('mousedown', (ereignis) => ereignis.preventDefault());
  }

  // Shows every entry as the engine's state `menues` (Motor.zustand().menues) has it.
  anzeigen(menues) {
    for (const [name, knopf] of this.knoepfe) {
      const zustand = menues[name];
      knopf.disabled = !zustand.aktiv;
      if (knopf.hasAttribute('aria-checked')) {
        knopf.setAttribute('aria-checked', String(zustand.markiert));
      }
      const text = knopf.querySelector('.text') ?? knopf;
      if (text.textContent !== zustand.text) {
        text.textContent = zustand.text;
      }
    }
  }

  // Closes the open menu, if any; with `fokusZurueck` its button takes the focus.
  schliessen(fokusZurueck = false) {
    if (!this.offen) {
      return;
    }
    this.offen.setAttribute('aria-expanded', 'false');
    document.getElementById(this.offen.getAttribute('aria-controls')).hidden = true;
    if (fokusZurueck) {
      this.offen.focus();
    }
    this.offen = null;
  }

  // A press anywhere on the page: outside the open menu it closes the menu.
  gedrueckt(ereignis) {
    if (this.offen && !this.offen.parentElement.contains(ereignis.target)) {
      this.schliessen();
    }
  }

  // The key event `ereignis` where an open menu takes it: Esc closes it, as on the desktop,
  // and the arrow and paging keys are the menu's. Returns whether it took the key.
  taste(ereignis) {
    if (!this.offen) {
      return false;
    }
    const modifikator = ereignis.shiftKey || ereignis.ctrlKey || ereignis.altKey || ereignis.metaKey;
    if (ereignis.key === 'Escape' && !modifikator) {
      ereignis.preventDefault();
      this.schliessen(true);
      return true;
    }
    if (!kMenueTasten.has(ereignis.key)) {
      return false;
    }
    ereignis.preventDefault();
    const senkrecht = { ArrowDown: 1, ArrowUp: -1 }[ereignis.key];
    const waagrecht = { ArrowRight: 1, ArrowLeft: -1 }[ereignis.key];
    if (senkrecht) {
      this.#eintragFokussieren(senkrecht);
    } else if (waagrecht) {
      const menues = [...this.leiste.querySelectorAll('[aria-haspopup]')];
      this.#oeffnen(menues[(menues.indexOf(this.offen) + waagrecht + menues.length) % menues.length]);
      this.#eintragFokussieren(0);
    }
    return true;
  }

  #menuVerbinden(knopf) {
    knopf.addEventListener('click', () => (this.offen === knopf ? this.schliessen() : this.#oeffnen(knopf)));
    // With a list open, pointing at another menu opens that one, as in a desktop menu bar.
    knopf.addEventListener('pointerenter', () => this.offen && this.offen !== knopf && this.#oeffnen(knopf));
    knopf.addEventListener('keydown', (ereignis) => {
      if (ereignis.key === 'ArrowDown') {
        ereignis.preventDefault();
        this.#oeffnen(knopf);
        this.#eintragFokussieren(0);
      }
    });
  }

  #oeffnen(knopf) {
    this.schliessen();
    this.offen = knopf;
    knopf.setAttribute('aria-expanded', 'true');
    document.getElementById(knopf.getAttribute('aria-controls')).hidden = false;
  }

  // Focuses the enabled entry of the open menu `schritte` after the focused one, going round;
  // where none of its entries has the focus, the first, or the last for a step back. A menu
  // without an enabled entry focuses its button.
  #eintragFokussieren(schritte) {
    const liste = document.getElementById(this.offen.getAttribute('aria-controls'));
    const eintraege = [...liste.querySelectorAll('[role^=menuitem]:not(:disabled)')];
    const jetzt = eintraege.indexOf(document.activeElement);
    const neu = jetzt < 0 ? (schritte < 0 ? eintraege.length - 1 : 0) : jetzt + schritte;
    (eintraege[(neu + eintraege.length) % eintraege.length] ?? this.offen).focus();
  }
}
