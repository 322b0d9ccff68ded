// The picture Image1: replays the engine's drawing records on the HTML canvas at the screen's
// resolution, so the snowflake's edges stay sharp.

const kRechteck = 1;
const kPolygon = 2;

// A TColor (0x00BBGGRR) as a CSS colour: the page's one conversion, for the picture's records
// and the window's description alike.
export function cssFarbe(tcolor) {
  const hex = (wert) => wert.toString(16).padStart(2, '0');
  return `#${hex(tcolor & 0xff)}${hex((tcolor >> 8) & 0xff)}${hex((tcolor >> 16) & 0xff)}`;
}

export class Bild {
  // `dprGeaendert` runs when the device pixel ratio changes: the owner lays the page out and
  // has the picture drawn again at the new resolution (aufloesungBeobachten).
  constructor(canvas, seite, dprGeaendert) {
    this.canvas = canvas;
    this.seite = seite;
    this.dprGeaendert = dprGeaendert;
    // Every record since the last one that covers the whole picture: what the picture shows,
    // drawn again when the resolution changes.
    this.gezeichnet = [];
    this.canvas.style.width = `${seite}px`;
    this.canvas.style.height = `${seite}px`;
  }

  // Draws `records` (an Int32Array, see platform/web/WebCanvas.h) over what the picture shows.
  zeichnen(records) {
    for (let i = 0; i < records.length;) {
      const laenge = records[i] === kRechteck ? 8 : 5 + 2 * records[i + 4];
      const record = records.subarray(i, i + laenge);
      if (record[0] === kRechteck && record[4] <= 0 && record[5] <= 0 &&
          record[6] >= this.seite && record[7] >= this.seite) {
        this.gezeichnet.length = 0;
      }
      this.gezeichnet.push(record);
      this.abspielen(record);
      i += laenge;
    }
  }

  abspielen(record) {
    const ctx = this.canvas.getContext('2d', { alpha: false });
    const dpr = this.canvas.width / this.seite;
    ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
    ctx.imageSmoothingEnabled = false;
    const [art, fill, pen, breite] = record;
    if (art === kRechteck) {
      // Exactly the pixels x1 <= x < x2, y1 <= y < y2: a border as wide as the pen, then the fill.
      const [x1, y1, x2, y2] = record.subarray(4);
      ctx.fillStyle = cssFarbe(pen);
      ctx.fillRect(x1, y1, x2 - x1, y2 - y1);
      if (x2 - x1 > 2 * breite && y2 - y1 > 2 * breite) {
        ctx.fillStyle = cssFarbe(fill);
        ctx.fillRect(x1 + breite, y1 + breite, x2 - x1 - 2 * breite, y2 - y1 - 2 * breite);
      }
    } else if (art === kPolygon) {
      // Corner (x, y) is the centre of pixel (x, y): the path runs through x + 0.5, y + 0.5.
      const n = record[4];
      ctx.beginPath();
      for (let k = 0; k < n; ++k) {
        ctx.lineTo(record[5 + 2 * k] + 0.5, record[6 + 2 * k] + 0.5);
      }
      ctx.closePath();
      ctx.fillStyle = cssFarbe(fill);
      ctx.fill('evenodd');
      ctx.strokeStyle = cssFarbe(pen);
      ctx.lineWidth = breite;
      ctx.lineJoin = 'miter';
      ctx.stroke();
    }
  }

  // The canvas has seite × devicePixelRatio × massstab pixels a side, where the layout is
  // shown at `massstab` times its size; when either changes (the page's zoom, the browser's
  // zoom, another screen) the picture is drawn again at the new resolution, never stretched.
  // Called at start and when the layout or the viewport changes; watches the ratio itself in
  // between.
  aufloesungBeobachten(massstab = this.massstab ?? 1) {
    if (this.abgebaut) {
      return;
    }
    this.massstab = massstab;
    const dpr = window.devicePixelRatio || 1;
    const pixel = Math.round(this.seite * dpr * massstab);
    if (this.canvas.width !== pixel) {
      this.canvas.width = pixel;
      this.canvas.height = pixel;
      for (const record of this.gezeichnet) {
        this.abspielen(record);
      }
    }
    this.dprAbfrage?.removeEventListener('change', this.dprBeobachter);
    this.dprAbfrage = window.matchMedia(`(resolution: ${dpr}dppx)`);
    this.dprBeobachter = () => this.dprGeaendert();
    this.dprAbfrage.addEventListener('change', this.dprBeobachter);
  }

  // The page no longer shows the picture.
  abbauen() {
    this.abgebaut = true;
    this.dprAbfrage?.removeEventListener('change', this.dprBeobachter);
  }
}
