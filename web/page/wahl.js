// A choice dialog of the page's own: a modal <dialog> from the page's template (its title and
// buttons) with radio buttons built from the engine's texts. Its button with the value "ok"
// accepts the choice; any other button and Esc cancel it.

export class Wahldialog {
  // `dialog` holds a <form method="dialog"> with an element of the class "wahl" for the
  // choices; `wahlen` are the choices in order, each with its element name and text.
  constructor(dialog, wahlen) {
    this.dialog = dialog;
    this.knoepfe = wahlen.map((wahl) => {
      const knopf = document.createElement('input');
      knopf.type = 'radio';
      knopf.name = dialog.id;
      knopf.id = wahl.name;
      const label = document.createElement('label');
      label.append(knopf, wahl.text);
      dialog.querySelector('.wahl').append(label);
      return knopf;
    });
    this.antwort = null; // resolves the open question
    dialog.querySelector('form').addEventListener('submit', (ereignis) => {
      ereignis.preventDefault();
      const gewaehlt = this.knoepfe.findIndex((knopf) => knopf.checked);
      this.schliessen(ereignis.submitter?.value === 'ok' ? gewaehlt : null);
    });
    // A dialog fires "close" in a task of its own after it has closed: by then a key (Ctrl+S
    // after Esc) may have asked again, and that open question is not the one closed.
    dialog.addEventListener('close', () => {
      if (!dialog.open) {
        this.schliessen(null);
      }
    });
  }

  // Opens the dialog with its first `anzahl` choices, the others hidden, and the first chosen;
  // resolves to the index of the choice taken, or null where the user cancelled.
  fragen(anzahl = this.knoepfe.length) {
    this.schliessen(null); // an earlier question whose "close" has not yet come was cancelled
    this.knoepfe.forEach((knopf, i) => {
      knopf.parentElement.hidden = i >= anzahl;
    });
    this.knoepfe[0].checked = true;
    this.dialog.showModal();
    return new Promise((antwort) => {
      this.antwort = antwort;
    });
  }

  schliessen(gewaehlt) {
    const antwort = this.antwort;
    this.antwort = null;
    if (this.dialog.open) {
      this.dialog.close();
    }
    antwort?.(gewaehlt);
  }
}
