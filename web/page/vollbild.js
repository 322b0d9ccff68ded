// Full screen through the browser: the engine's view says whether the page should fill the
// screen (Motor.zustand().ansicht.vollbild), this asks the browser for it and reports what the
// browser does, whoever starts or ends it; and it shows the full-screen hint while it fills.

export class Vollbild {
  // `hinweis` is the hint's element, drawn from `aufbau` (Motor.aufbau); `melden(an)` reports
  // to the engine that the browser is in full screen or not.
  constructor(hinweis, aufbau, melden) {
    this.hinweis = hinweis;
    this.aufbau = aufbau;
    this.uhr = 0; // the timeout that fades the hint
    // The hint as the desktop draws it: its font and spacing scaled with the layout
    // (--massstab), on the panel colour with a panel's bevel, fading out after its time.
    hinweis.textContent = aufbau.vollbildHinweis;
    hinweis.style.setProperty('--hinweis-schrift', `${aufbau.vollbildHinweisSchrift.pixel}px`);
    hinweis.style.setProperty('--hinweis-gewicht', aufbau.vollbildHinweisSchrift.fett ? 'bold' : 'normal');
    hinweis.style.setProperty('--hinweis-abstand', `${aufbau.vollbildHinweisAbstand}px`);
    hinweis.style.setProperty('--hinweis-vergehen', `${aufbau.vollbildHinweisVergehenMs}ms`);
    document.addEventListener('fullscreenchange', () => {
      this.#hinweisZeigen();
      melden(this.imBrowser);
    });
  }

  // Whether the browser shows the page in full screen now.
  get imBrowser() {
    return Boolean(document.fullscreenElement);
  }

  // Asks the browser for the engine's `vollbild` where it differs. The browser changes later,
  // or not at all (it may refuse), and tells by 'fullscreenchange': until then the page stays
  // as the browser is. Returns the browser's state where the engine must be told it now, or
  // null where they agree.
  abgleichen(vollbild) {
    const imBrowser = this.imBrowser;
    if (vollbild === imBrowser) {
      return null;
    }
    if (vollbild) {
      document.documentElement.requestFullscreen({ navigationUI: 'hide' }).catch((fehler) => {
        console.warn('Vollbild:', fehler.message);
      });
    } else {
      document.exitFullscreen().catch(() => {});
    }
    return imBrowser;
  }

  #hinweisZeigen() {
    const vollbild = this.imBrowser;
    clearTimeout(this.uhr);
    this.hinweis.classList.remove('verblasst');
    this.hinweis.hidden = !vollbild;
    if (vollbild) {
      this.uhr = setTimeout(() => this.hinweis.classList.add('verblasst'), this.aufbau.vollbildHinweisMs);
    }
  }
}
