// The page's tests as every browser engine runs them: Chromium and WebKit through Selenium
// (run_selenium.py), Firefox through puppeteer-core (run_puppeteer.mjs).
//
// A case ({name, steps, lang, engines}) is a list of steps that a runner carries out in order;
// the first opens the page, in the case's language (German unless it says), its viewport the
// layout's own size. A case runs in every engine ('chromium', 'firefox', 'webkit') unless it
// names the engines it applies to, saying why. The steps:
//   open({lang, width, height, before})  the page afresh, in a browser of that language, its
//                          viewport width x height CSS pixels; `before` is a function that runs
//                          in the page before the page's own scripts
//   click(id, count)       the mouse's left button at the element's centre, `count` times
//   tap(id)                a finger's tap at the element's centre (pointer type "touch")
//   hover(id)              the mouse moved to the element's centre
//   key(keys)              a key by its KeyboardEvent.key ('Space' for ' '), after the modifiers
//                          held for it: 'F1', 'Control+p', '+', 'Control++'
//   wheel(id, delta)       the mouse wheel turned over the element with Ctrl held (not in WebKit,
//                          whose WebDriver sends no modifier with the wheel)
//   page(fn, ...args)      fn(t, ...args) run in the page: it may be async, and it fails the
//                          case by throwing (t.equal and the other checks below)
//   download(id, fn, ...args)  a click that downloads a file, then fn(t, file, ...args) in the
//                          page, `file` being {name, text, base64}
// After each case the runner fails it for any error in the browser's console.
//
// The functions that run in the page are sent as their source: they may use their arguments,
// `t` and the page's globals, nothing else of this module. Arguments go as JSON.
//
// Run as a program, this module prints the cases as JSON, functions as their source, for the
// Python runner.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const open = ({ lang = 'de-DE', width = 760, height = 534, before = null } = {}) =>
  ({ op: 'open', lang, width, height, before });
const click = (id, count = 1) => ({ op: 'click', id, count });
const tap = (id) => ({ op: 'tap', id });
const hover = (id) => ({ op: 'hover', id });
const key = (keys) => ({ op: 'key', keys });
const wheel = (id, delta) => ({ op: 'wheel', id, delta });
const page = (fn, ...args) => ({ op: 'page', fn, args });
const download = (id, fn, ...args) => ({ op: 'download', id, fn, args });

// What every function in the page gets as `t`, made in the page for the engine's name.
export function helpers(engine) {
  const element = (id) => {
    const e = document.getElementById(id);
    if (!e) {
      throw new Error(`no element #${id}`);
    }
    return e;
  };
  const show = (value) => JSON.stringify(value);
  // Chromium and Firefox give a box inside an element with a CSS zoom in the viewport's pixels;
  // WebKit gives it in the zoomed element's own, which its zoom and its ancestors' turn into
  // the viewport's.
  const probe = document.createElement('div');
  probe.style.cssText = 'zoom: 2; width: 10px; height: 10px; position: absolute';
  document.documentElement.append(probe);
  const standardZoom = probe.getBoundingClientRect().width === 20;
  probe.remove();
  const box = (id) => {
    const e = element(id);
    const r = e.getBoundingClientRect();
    let zoom = 1;
    for (let a = e; a && !standardZoom; a = a.parentElement) {
      zoom *= parseFloat(getComputedStyle(a).zoom) || 1;
    }
    return {
      left: r.left * zoom, top: r.top * zoom, right: r.right * zoom, bottom: r.bottom * zoom,
      width: r.width * zoom, height: r.height * zoom,
    };
  };
  const t = {
    engine,
    cream: [255, 251, 240],
    maroon: [128, 0, 0],
    el: element,
    text: (id) => element(id).textContent,
    shown: (id) => document.getElementById(id)?.checkVisibility() ?? false,
    style: (id) => getComputedStyle(element(id)),
    box,
    // The element's centre in the viewport, in whole pixels, where a runner points.
    centre: (id) => {
      const b = box(id);
      return [Math.round(b.left + b.width / 2), Math.round(b.top + b.height / 2)];
    },
    // What lies at the element's centre now, for a runner's message: where its click went.
    hit: (id) => document.elementFromPoint(...t.centre(id))?.outerHTML.slice(0, 80) ?? null,
    // A menu entry's text, whether it is disabled, and its keys.
    menuEntry: (id) => {
      const e = element(id);
      return [e.querySelector('.text').textContent, e.disabled, e.getAttribute('aria-keyshortcuts')];
    },
    zustand: () => zackensternTest.zustand(),
    aufbau: () => zackensternTest.aufbau(),

    equal(actual, expected, what) {
      if (show(actual) !== show(expected)) {
        throw new Error(`${what}: ${show(actual)}, expected ${show(expected)}`);
      }
    },
    near(actual, expected, tolerance, what) {
      if (!(Math.abs(actual - expected) <= tolerance)) {
        throw new Error(`${what}: ${actual}, expected ${expected} ± ${tolerance}`);
      }
    },
    ok(value, what) {
      if (!value) {
        throw new Error(`${what}: not so`);
      }
    },
    // Waits for `condition()` to hold, at most `ms` milliseconds.
    async until(condition, what, ms = 5000) {
      const end = performance.now() + ms;
      while (!condition()) {
        if (performance.now() > end) {
          throw new Error(`${what}: not within ${ms} ms`);
        }
        await new Promise((resolve) => setTimeout(resolve, 20));
      }
    },

    // The page's state in the native driver's words (a block of golden/*.out, whose lines give
    // the names): AnzahlSchritte and Timer1 from the test hook, every other line from the
    // element of that name as the page shows it; `message` lines are kept.
    state(template) {
      const zustand = zackensternTest.zustand();
      return template.map((line) => {
        const name = line.split(' ')[0];
        if (name === 'message') {
          return line;
        }
        if (name === 'AnzahlSchritte') {
          return `AnzahlSchritte ${zustand.AnzahlSchritte}`;
        }
        if (name === 'Timer1') {
          return `Timer1 ${zustand.Timer1 ? 'running' : 'stopped'}`;
        }
        const e = element(name);
        const shown = e.checkVisibility() ? 'shown' : 'hidden';
        return line.includes('"') ? `${name} ${shown} "${e.textContent}"` : `${name} ${shown}`;
      });
    },

    // The rows of a table's data, each a list of its cells' texts: those of its last body (a
    // header row may stand in a body of its own before it).
    rows: (id) => [...[...element(id).tBodies].at(-1).rows].map((row) => [...row.cells].map((cell) => cell.textContent)),
    // A canvas with the picture of a PNG file (base64).
    async png(base64) {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bild = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = document.createElement('canvas');
      canvas.width = bild.width;
      canvas.height = bild.height;
      canvas.getContext('2d').drawImage(bild, 0, 0);
      return canvas;
    },

    // The picture's pixels on `canvas` against the outline (the engine's corners, drawn through
    // pixel centres): every pixel further than two pixels from the outline must be exactly
    // cream inside and maroon outside (even-odd rule). Returns [wrong, checked, inside].
    pixels(canvas = element('Image1')) {
      const ecken = zackensternTest.ecken();
      const seite = canvas.width;
      const dpr = seite / 504;
      const daten = canvas.getContext('2d').getImageData(0, 0, seite, seite).data;
      const n = ecken.length / 2;
      const innen = new Uint8Array(seite * seite);
      for (let j = 0; j < seite; ++j) {
        const y = (j + 0.5) / dpr - 0.5;
        const schnitte = [];
        for (let k = 0; k < n; ++k) {
          const x1 = ecken[2 * k], y1 = ecken[2 * k + 1];
          const x2 = ecken[(2 * k + 2) % (2 * n)], y2 = ecken[(2 * k + 3) % (2 * n)];
          if ((y1 <= y && y < y2) || (y2 <= y && y < y1)) {
            schnitte.push(x1 + (y - y1) * (x2 - x1) / (y2 - y1));
          }
        }
        schnitte.sort((a, b) => a - b);
        for (let i = 0, s = 0; i < seite; ++i) {
          const x = (i + 0.5) / dpr - 0.5;
          while (s < schnitte.length && schnitte[s] < x) {
            ++s;
          }
          innen[j * seite + i] = s % 2;
        }
      }
      const r = Math.ceil(2 * dpr);
      let falsch = 0, geprueft = 0, drinnen = 0;
      for (let j = r; j < seite - r; ++j) {
        for (let i = r; i < seite - r; ++i) {
          const wert = innen[j * seite + i];
          let rand = false;
          for (let b = -r; b <= r && !rand; ++b) {
            for (let a = -r; a <= r; ++a) {
              if (innen[(j + b) * seite + i + a] !== wert) {
                rand = true;
                break;
              }
            }
          }
          if (rand) {
            continue;
          }
          ++geprueft;
          drinnen += wert;
          const p = 4 * (j * seite + i);
          const soll = wert ? t.cream : t.maroon;
          if (daten[p] !== soll[0] || daten[p + 1] !== soll[1] || daten[p + 2] !== soll[2]) {
            ++falsch;
          }
        }
      }
      return [falsch, geprueft, drinnen];
    },

    // The magnifier's state and description from the engine (Motor.lupeZustand, lupenAufbau).
    lupe: () => zackensternTest.lupe(),
    lupenAufbau: () => zackensternTest.lupenAufbau(),
    // What the magnifier's element shows: a choice's text is in its span.
    lupeText: (id) => (element(id).querySelector('span') ?? element(id)).textContent,
    // The magnifier's view against the outline the engine gave it (in view units), sampled on
    // a grid of about 60 x 60: a sample further than two units from the outline must be
    // exactly cream inside and maroon outside (even-odd rule). Returns [wrong, checked, inside].
    lupePixels() {
      const p = zackensternTest.lupenUmriss();
      const canvas = element('Lupe_Ansicht');
      const k = canvas.width / 504, schritt = Math.floor(canvas.width / 60);
      const daten = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const n = p.length / 2;
      let falsch = 0, geprueft = 0, drinnen = 0;
      for (let j = schritt >> 1; j < canvas.height; j += schritt) {
        for (let i = schritt >> 1; i < canvas.width; i += schritt) {
          const x = (i + 0.5) / k, y = (j + 0.5) / k;
          let innen = false, abstand = Infinity;
          for (let a = 0; a < n; ++a) {
            const b = (a + 1) % n, x1 = p[2 * a], y1 = p[2 * a + 1], dx = p[2 * b] - x1, dy = p[2 * b + 1] - y1;
            if ((y1 <= y) !== (y1 + dy <= y) && x < x1 + (y - y1) * dx / dy) {
              innen = !innen;
            }
            const u = dx || dy ? Math.max(0, Math.min(1, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy))) : 0;
            abstand = Math.min(abstand, Math.hypot(x - x1 - u * dx, y - y1 - u * dy));
          }
          if (abstand < 2) {
            continue;
          }
          ++geprueft;
          drinnen += innen;
          const q = 4 * (j * canvas.width + i), soll = innen ? t.cream : t.maroon;
          if (daten[q] !== soll[0] || daten[q + 1] !== soll[1] || daten[q + 2] !== soll[2]) {
            ++falsch;
          }
        }
      }
      return [falsch, geprueft, drinnen];
    },
  };
  return t;
}

// The text of golden/NAME (see make_golden.sh), or its bytes in base64.
function goldenFile(name, encoding = 'utf8') {
  return fs.readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), 'golden', name), encoding);
}

// The native driver's state blocks of golden/NAME, each a list of lines that ends with Timer1's.
function golden(name) {
  const blocks = [];
  let block = [];
  for (const line of goldenFile(name).split('\n')) {
    block.push(line);
    if (line.startsWith('Timer1 ')) {
      blocks.push(block);
      block = [];
    }
  }
  return blocks;
}

// The layout at `zoom` percent after `how`: its size, and the canvas's pixels a pixel per device
// pixel (the browser's own zoom untouched), drawn sharp at 150 %.
const zoomed = (how, zoom) => page((t, how, zoom) => {
  const box = t.box('Form1');
  t.near(box.width, 760 * zoom / 100, 1, `${how}: width`);
  t.near(box.height, 534 * zoom / 100, 1, `${how}: height`);
  t.equal([t.el('Image1').width, devicePixelRatio], [Math.round(504 * zoom / 100), 1], `${how}: canvas`);
  if (zoom === 150) {
    const [wrong, checked] = t.pixels();
    t.equal(wrong, 0, `${how}: wrong of ${checked} pixels`);
  }
}, how, zoom);

const LABEL = 'rgb(255, 255, 220)';
const LABEL_LIT = 'rgb(255, 224, 128)';

// Nine steps show the native driver's texts under the browser's separators for `lang`.
function nineSteps(lang) {
  const blocks = golden(`steps-${lang}.out`);
  return {
    name: `nine steps show the native driver's texts (${lang})`,
    lang,
    steps: blocks.flatMap((block, index) => [
      click('Label_Schritt'),
      page((t, block, step) => t.equal(t.state(block), block, `after step ${step}`), block, index + 1),
    ]),
  };
}

const described = [
  {
    name: 'start state and layout',
    steps: [
      page(async (t) => {
        t.equal(document.title, 'Zackenstern', 'title');
        t.equal(['Label_Schrittzahl', 'Label_Schritt', 'Label_Automatik', 'Label_DreieckeNeuAnzahl',
                 'Label_QMeterGesamt'].map(t.text), ['0', 'Schritt 1', 'Automatik ein', '0', '0 m²'], 'texts');
        t.equal(t.shown('Panel_Anleitung'), false, 'instructions shown');
        // The picture has a pixel per device pixel; maroon ground, cream figure to come.
        const bild = t.el('Image1');
        t.equal([bild.width, bild.height], [504, 504], 'picture size');
        t.equal([...bild.getContext('2d').getImageData(100, 100, 1, 1).data], [...t.maroon, 255], 'ground');
        t.equal(t.style('Label_Schritt').backgroundColor, 'rgb(255, 255, 220)', 'label colour');
        t.equal(t.style('Label_Schritt').fontSize, '20px', 'label font');
        t.equal(t.style('Label_Schrittzahl').fontWeight, '700', 'figure font');
        t.equal(getComputedStyle(document.body).backgroundColor, 'rgb(255, 251, 240)', 'page colour');
        // The icon, inline.
        const icon = new Image();
        icon.src = document.querySelector('link[rel=icon]').href;
        await icon.decode();
        t.equal([icon.naturalWidth, icon.src.slice(0, 22)], [32, 'data:image/png;base64,'], 'icon');
      }),
    ],
  },
  {
    // After a step with the instructions shown. Every element of the engine's description: its
    // parent, its place in the parent, its size (or, fitting its text, its height), its font,
    // colour, text and accessible name.
    name: 'every element is built as the description says',
    steps: [
      click('Label_Schritt'),
      key('F1'),
      page((t) => {
        const zustand = t.zustand();
        const elemente = t.aufbau().elemente;
        t.equal(elemente.length, 23, 'elements');
        for (const e of elemente) {
          const element = t.el(e.name);
          const box = t.box(e.name);
          const stil = getComputedStyle(element);
          const gezeigt = e.art === 'Textfeld' ? element.value : e.art === 'Bild' ? '' : element.textContent;
          const geschrieben = zustand.labels[e.name];
          if (e.eltern !== e.name) {
            t.equal(element.parentElement.id, e.eltern, `${e.name} parent`);
            const eltern = t.box(e.eltern);
            t.equal([box.left - eltern.left, box.top - eltern.top], [e.x, e.y], `${e.name} place`);
          }
          t.equal(box.height, e.hoehe, `${e.name} height`);
          if (e.breite) {
            t.equal(box.width, e.breite, `${e.name} width`);
          }
          if (e.schrift && e.art !== 'Grund') {
            t.equal([stil.fontSize, stil.fontWeight], [`${e.schrift}px`, e.fett ? '700' : '400'], `${e.name} font`);
          }
          if (e.art !== 'Bild') {
            // The description's colour (a TColor, blue in the high byte), or the one the form's
            // state gives a clickable label ('#rrggbb').
            const rgb = geschrieben?.farbe ? [1, 3, 5].map((i) => parseInt(geschrieben.farbe.slice(i, i + 2), 16))
              : [e.farbe & 0xff, (e.farbe >> 8) & 0xff, (e.farbe >> 16) & 0xff];
            t.equal(stil.backgroundColor, `rgb(${rgb.join(', ')})`, `${e.name} colour`);
          }
          if (!['Grund', 'Bild', 'Panel'].includes(e.art)) {
            t.equal(gezeigt, geschrieben ? geschrieben.text : e.text, `${e.name} text`);
          }
          t.equal(element.getAttribute('aria-label') ?? gezeigt, geschrieben ? geschrieben.zugang : e.zugang,
                  `${e.name} accessible name`);
        }
        t.equal(t.el('Label_QMeterNeu').getAttribute('aria-label'), 'neue Fläche: 0,433012701892219 m²',
                'a figure read out');
      }),
    ],
  },
  {
    // At the engine's own resolution; at twice the resolution in Chromium (page_test.py).
    name: 'the picture matches the outline after steps 1 to 6',
    steps: [
      ...[1, 2, 3, 4, 5, 6].flatMap((step) => [
        click('Label_Schritt'),
        page((t, step) => {
          const [wrong, checked, inside] = t.pixels();
          t.equal(wrong, 0, `step ${step}: wrong of ${checked} pixels`);
          t.ok(inside > 50000, `step ${step}: ${inside} pixels inside`);
          t.ok(checked > 0.9 * 500 * 500, `step ${step}: ${checked} pixels checked`);
        }, step),
      ]),
      page((t) => t.equal(t.text('Image1_Beschreibung'),
                          'Cremefarbene Schneeflocke nach Schritt 6 mit 3072 Ecken auf weinrotem Grund',
                          'the picture described')),
    ],
  },
  nineSteps('de-DE'),
  nineSteps('en-US'),
  nineSteps('fr-FR'), // a narrow no-break space, three bytes in UTF-8, between groups
  {
    // The attempts of golden/long-run.out (see make_golden.sh), each state after the step
    // counter has reached its number; the last is one attempt beyond step 512.
    name: 'texts up to the last exact step',
    steps: [
      page((t, blocks) => {
        let attempts = 0;
        for (const block of blocks) {
          const until = Number(block[0].split(' ')[1]) + (attempts === 512 ? 1 : 0);
          for (; attempts < until; ++attempts) {
            if (attempts >= 36) {
              t.el('Label_Automatik').click();
              t.el('Label_Automatik').click();
            }
            t.el('Label_Schritt').click();
          }
          t.equal(t.state(block), block, `after ${attempts} attempts`);
        }
      }, golden('long-run.out')),
    ],
  },
  {
    name: 'keys, menu and instructions',
    steps: [
      click('Label_Schritt'),
      key('F1'),
      page((t) => {
        t.ok(t.shown('Panel_Anleitung'), 'instructions shown');
        t.ok(t.el('Memo_Anleitung').value.startsWith('Bei einem Gleichseitigen Dreieck'), 'their text');
      }),
      // In the text box too: F2 starts again and leaves the panel open.
      click('Memo_Anleitung'),
      key('F2'),
      page((t) => t.equal([t.text('Label_Schrittzahl'), t.shown('Panel_Anleitung')], ['0', true], 'F2')),
      click('Label_AnleitungOK'),
      page((t) => t.equal(t.shown('Panel_Anleitung'), false, 'instructions shown')),
      // Not with Shift, Ctrl or Alt.
      ...['Shift', 'Control', 'Alt'].flatMap((modifier) => [
        key(`${modifier}+F1`),
        page((t, modifier) => t.equal(t.shown('Panel_Anleitung'), false, `${modifier}+F1`), modifier),
      ]),
      // The menu's entries and texts.
      click('MainMenu_Anleitung'),
      page((t) => t.ok(t.shown('Panel_Anleitung'), 'instructions from the menu')),
      click('Label_Schritt'),
      page((t) => t.equal(t.shown('Panel_Anleitung'), false, 'instructions after a step')),
      click('MainMenu_Info0'),
      page((t) => t.equal(['MainMenu_Info1', 'MainMenu_Info2', 'MainMenu_Info3'].map(t.text),
                          ['Zackenstern 0.1.0', 'Die Schneeflocke aus Dreiecken, Schritt für Schritt',
                           'Freie Software unter der MIT-Lizenz'], 'Info')),
      // With a menu open, the arrow and paging keys move in the menu bar and do no step.
      ...[['ArrowDown', 'MainMenu_InfoListe', 'MainMenu_Info1'],
          ['ArrowRight', 'MainMenu_SpielListe', 'MainMenu_SpielNeu'],
          ['ArrowRight', 'MainMenu_AnsichtListe', 'MainMenu_AnsichtGroesser'],
          ['PageDown', 'MainMenu_AnsichtListe', 'MainMenu_AnsichtGroesser'],
          ['ArrowUp', 'MainMenu_AnsichtListe', 'MainMenu_AnsichtVollbild'],
          ['ArrowLeft', 'MainMenu_SpielListe', 'MainMenu_SpielNeu'],
          ['ArrowLeft', 'MainMenu_InfoListe', 'MainMenu_Info1']].flatMap(([keys, menu, focused]) => [
        key(keys),
        page((t, keys, menu, focused) => t.equal(
          [[...document.querySelectorAll('[role=menu]:not([hidden])')].map((l) => l.id), document.activeElement.id,
           t.text('Label_Schrittzahl')], [[menu], focused, '1'], keys), keys, menu, focused),
      ]),
      key('Escape'), // closes the open menu only
      page((t) => t.equal([t.shown('MainMenu_InfoListe'), t.shown('Form1')], [false, true], 'Esc in a menu')),
      click('MainMenu_Spiel'),
      page((t) => t.equal(t.text('MainMenu_SpielNeu'), 'neuF2', 'entry with its key')),
      click('MainMenu_SpielNeu'),
      page((t) => t.equal(t.text('Label_Schrittzahl'), '0', 'after "neu"')),
    ],
  },
  {
    name: 'keys step and switch only while the instructions are hidden',
    steps: [
      ...['Space', 'PageDown', 'ArrowRight'].flatMap((keys, index) => [
        key(keys),
        page((t, keys, steps) => t.equal(t.text('Label_Schrittzahl'), steps, keys), keys, String(index + 1)),
      ]),
      // A click leaves Space to the step, not to the label or the menu clicked.
      click('Label_Automatik'),
      click('Label_Automatik'),
      click('MainMenu_Anleitung'),
      click('Label_AnleitungOK'),
      key('Space'),
      page((t) => {
        t.equal(t.text('Label_Schrittzahl'), '4', 'Space after clicks');
        t.equal(t.menuEntry('MainMenu_SpielSchritt'), ['Schritt', false, 'Space PageDown ArrowRight'],
                'entry "Schritt"');
      }),
      key('a'),
      page((t) => {
        t.equal(t.text('Label_Automatik'), 'Automatik aus', 'A');
        t.equal(t.menuEntry('MainMenu_SpielAutomatik'), ['Automatik aus', false, 'A'], 'entry "Automatik"');
        t.ok(t.el('MainMenu_SpielSchritt').disabled, 'entry "Schritt" disabled, its label hidden');
      }),
      key('Space'),
      page((t) => t.equal(t.zustand().AnzahlSchritte, 4, 'Space while automatic')),
      key('a'),
      page((t) => t.equal(t.text('Label_Automatik'), 'Automatik ein', 'A again')),
      // With the instructions shown, the text box keeps the keys; F2 still starts again.
      key('F1'),
      click('Memo_Anleitung'),
      key('Space'),
      key('PageDown'),
      key('ArrowRight'),
      key('a'),
      page((t) => {
        t.equal([t.text('Label_Schrittzahl'), t.text('Label_Automatik')], ['4', 'Automatik ein'], 'keys in the text');
        t.ok(t.el('Memo_Anleitung').value.includes(' a'), 'typed into the text');
      }),
      key('F2'),
      page((t) => t.equal(t.text('Label_Schrittzahl'), '0', 'F2 in the text')),
    ],
  },
  {
    name: 'Enter and Space press a focused label',
    steps: [
      key('F1'),
      page((t) => t.el('Label_AnleitungOK').focus()),
      key('Enter'),
      page((t) => {
        t.equal(t.shown('Panel_Anleitung'), false, 'Enter on "OK"');
        t.el('Label_Schritt').focus();
      }),
      key('Space'),
      key('Enter'),
      page((t) => t.equal(t.text('Label_Schrittzahl'), '2', 'Space and Enter on "Schritt"')),
    ],
  },
  ...['Escape', 'menu'].map((end) => ({
    name: `ending with ${end} and starting again`,
    steps: [
      click('Label_Automatik'),
      ...(end === 'menu' ? [click('MainMenu_Spiel'), click('MainMenu_SpielBeenden')] : [key(end)]),
      page((t) => {
        t.equal([t.shown('Form1'), t.shown('Beendet')], [false, true], 'ended');
        t.equal(t.text('Beendet').split(/\s+/).filter(Boolean), ['Zackenstern', 'wurde', 'beendet.', 'Neu', 'starten'],
                'notice');
        t.ok(t.box('Beendet').bottom < innerHeight, 'notice in view');
        t.equal(zackensternTest.uhr.faellig.size, 0, 'timers running');
      }),
      click('NeuStarten'),
      page((t) => {
        t.equal(t.shown('Beendet'), false, 'notice shown');
        t.equal([t.text('Label_Automatik'), t.el('Image1').width, t.zustand().AnzahlSchritte],
                ['Automatik ein', 504, 0], 'started again');
      }),
    ],
  })),
  {
    name: 'a double click is one click, as on the desktop',
    steps: [
      click('Label_Schritt', 2),
      page((t) => t.equal(t.text('Label_Schrittzahl'), '1', 'steps')),
    ],
  },
  {
    name: 'the highlight follows a mouse, not a finger',
    steps: [
      hover('Label_Schritt'),
      page((t, lit) => t.equal(t.style('Label_Schritt').backgroundColor, lit, 'under the mouse'), LABEL_LIT),
      hover('Label_Automatik'),
      page((t, label, lit) => t.equal([t.style('Label_Schritt').backgroundColor, t.style('Label_Automatik').backgroundColor],
                                      [label, lit], 'the mouse moved on'), LABEL, LABEL_LIT),
      hover('Image1'),
      page((t, label) => {
        t.equal(t.style('Label_Automatik').backgroundColor, label, 'the mouse gone');
        window.zeiger = [];
        addEventListener('pointerdown', (e) => zeiger.push(e.pointerType), true);
      }, LABEL),
      tap('Label_Schritt'),
      page(async (t, label, lit) => {
        await t.until(() => t.text('Label_Schrittzahl') === '1', 'a step');
        // WebKitGTK's WebDriver has no touch input: it delivers a tap as a mouse's click, and a
        // mouse lights the label.
        const finger = t.engine !== 'webkit';
        t.equal(zeiger, [finger ? 'touch' : 'mouse'], 'pointer');
        t.equal(t.style('Label_Schritt').backgroundColor, finger ? label : lit, 'after a tap');
      }, LABEL, LABEL_LIT),
    ],
  },
  {
    name: 'a label hidden under the pointer loses its highlight',
    steps: [
      hover('Label_Schritt'),
      page((t) => {
        for (let k = 0; k < 36; ++k) {
          t.el('Label_Schritt').click();
        }
        t.equal(t.shown('Label_Schritt'), false, 'label shown');
        t.equal(t.zustand().labels.Label_Schritt.farbe, '#ffffdc', 'its colour in the form');
      }),
    ],
  },
  {
    name: 'a failing timer is reported and the page goes on',
    steps: [
      page(() => { zackensternTest.uhr.keinTimerFrei = true; }),
      click('Label_Automatik'),
      page((t, expected) => {
        t.ok(t.shown('Fehlermeldung'), 'message shown');
        t.equal([`message "${t.text('Fehlermeldung_Text')}"`, ...t.state(expected.slice(1))], expected, 'state');
        t.equal(t.text('Fehlermeldung_Titel'), 'Zackenstern', 'its title');
      }, golden('no-timer.out')[0]),
      click('Fehlermeldung_OK'),
      page((t) => {
        t.equal(t.shown('Fehlermeldung'), false, 'message shown after OK');
        zackensternTest.uhr.keinTimerFrei = false;
      }),
      click('Label_Schritt'),
      page((t) => t.equal(t.text('Label_Schrittzahl'), '1', 'a step after it')),
    ],
  },
  {
    name: 'automatic mode, and a switch-off waiting at a tick',
    steps: [
      // Two steps, automatic mode on, a tick of the real interval.
      click('Label_Schritt'),
      click('Label_Schritt'),
      click('Label_Automatik'),
      page(async (t, expected) => {
        t.equal([...zackensternTest.uhr.intervalle.values()], [1500], 'interval');
        t.equal(t.shown('Label_Schritt'), false, '"Schritt" shown');
        await t.until(() => t.text('Label_Schrittzahl') === '3', 'a tick', 5000);
        t.equal(t.text('Label_Automatik'), 'Automatik aus', 'label');
        // In one task: wait past the next tick's due time, so that its task is queued behind
        // this one, then click "Automatik aus". The click is handled first; the tick's step
        // still follows it, as on the desktop when a click waits at a tick.
        const [faellig] = zackensternTest.uhr.faellig.values();
        await new Promise((resolve) => setTimeout(() => {
          while (performance.now() < faellig + 5) {
            // busy, as a long handler is
          }
          t.el('Label_Automatik').click();
          setTimeout(resolve, 100);
        }, Math.max(0, faellig - performance.now() - 50)));
        t.equal(t.state(expected), expected, 'state');
      }, golden('automatic.out')[0]),
    ],
  },
  {
    // At the engine's own resolution; the picture at twice the resolution in Chromium
    // (page_test.py).
    name: 'zoom scales the layout and draws the picture sharp',
    steps: [
      ...[1, 2, 3, 4].map(() => click('Label_Schritt')),
      ...[['Control++', 125], ['Control+=', 150], ['menu Größer', 175], ['Control+-', 150], ['Control+0', 100],
          ['Control+=', 125], ['menu Originalgröße', 100]].flatMap(([how, zoom]) => [
        ...(how === 'menu Größer' ? [click('MainMenu_Ansicht'), click('MainMenu_AnsichtGroesser')]
          : how === 'menu Originalgröße' ? [click('MainMenu_Ansicht'), click('MainMenu_AnsichtOriginal')] : [key(how)]),
        zoomed(how, zoom),
      ]),
    ],
  },
  {
    name: 'Ctrl with the wheel zooms by the steps, not in full screen',
    engines: ['chromium', 'firefox'], // WebKitGTK's WebDriver turns the wheel without the held keys
    steps: [
      wheel('Image1', -100),
      zoomed('wheel up', 125),
      wheel('Image1', -100),
      zoomed('wheel up', 150),
      wheel('Image1', 100),
      zoomed('wheel down', 125),
      key('F11'),
      page(async (t) => {
        await t.until(() => t.el('MainMenu_AnsichtVollbild').getAttribute('aria-checked') === 'true', 'full screen');
        window.vollbildBreite = t.box('Form1').width;
      }),
      wheel('Image1', -100),
      page((t) => t.equal(t.box('Form1').width, vollbildBreite, 'zoomed in full screen')),
      key('F11'),
      page((t) => t.until(() => t.el('MainMenu_AnsichtVollbild').getAttribute('aria-checked') === 'false',
                          'full screen left')),
    ],
  },
  {
    // Chromium's notch is 100 pixels: half of one is half a turn, kept until the other half.
    name: 'the wheel keeps the turn not yet taken as a step, as the window does',
    engines: ['chromium', 'firefox'], // WebKitGTK's WebDriver turns the wheel without the held keys
    steps: [
      wheel('Image1', -50),
      zoomed('half a notch up', 100),
      wheel('Image1', -50),
      zoomed('the other half up', 125),
      wheel('Image1', 50),
      zoomed('half a notch down', 125),
      wheel('Image1', 50),
      zoomed('the other half down', 100),
    ],
  },
  {
    name: 'full screen fills the screen and Esc keeps the lesson',
    steps: [
      click('Label_Schritt'),
      page((t) => { window.fensterBreite = t.box('Form1').width; }),
      click('MainMenu_Ansicht'),
      click('MainMenu_AnsichtVollbild'),
      page(async (t) => {
        // WebKit enters and leaves full screen a little before it tells the page.
        await t.until(() => t.el('MainMenu_AnsichtVollbild').getAttribute('aria-checked') === 'true', 'full screen');
        t.equal(document.fullscreenElement, document.documentElement, 'the browser in full screen');
        // The layout without its menu bar, as large as fits, centred.
        const scale = Math.min(innerWidth / 760, innerHeight / 514);
        const box = t.box('Form1');
        t.near(box.width, 760 * scale, 1, 'width');
        t.near(box.height, 514 * scale, 1, 'height');
        t.near(2 * box.left + box.width, innerWidth, 1, 'centred');
        t.equal(t.shown('MainMenu1'), false, 'menu bar shown');
        t.equal(t.text('VollbildHinweis'), 'Vollbild – mit F11 oder Esc zurück zum Fenster', 'hint');
        t.ok(t.shown('VollbildHinweis'), 'hint shown');
        // Drawn as the desktop draws it: bold on the panel colour, its font and spacing at the
        // layout's scale, fading out over its time.
        const aufbau = t.aufbau();
        const panel = aufbau.farben.panel;
        const stil = t.style('VollbildHinweis');
        t.equal([stil.fontWeight, stil.backgroundColor, stil.transitionDuration],
                ['700', `rgb(${panel & 0xff}, ${panel >> 8 & 0xff}, ${panel >> 16 & 0xff})`,
                 `${aufbau.vollbildHinweisVergehenMs / 1000}s`], 'hint drawn');
        t.near(parseFloat(stil.fontSize), aufbau.vollbildHinweisSchrift.pixel * scale, 0.1, 'hint font');
        t.near(parseFloat(stil.paddingLeft), aufbau.vollbildHinweisAbstand * scale, 0.1, 'hint padding');
        t.equal(t.el('MainMenu_AnsichtVollbild').getAttribute('aria-checked'), 'true', 'entry checked');
        // The zoom steps wait for the window: disabled, and their keys do nothing.
        t.equal(['MainMenu_AnsichtGroesser', 'MainMenu_AnsichtKleiner', 'MainMenu_AnsichtOriginal',
                 'MainMenu_AnsichtVollbild'].map((name) => t.el(name).disabled), [true, true, true, false],
                'entries disabled');
        window.vollbildBreite = box.width;
      }),
      key('Control+='),
      key('Control+-'),
      page((t) => t.equal(t.box('Form1').width, vollbildBreite, 'zoomed in full screen')),
      key('Escape'),
      page(async (t) => {
        await t.until(() => t.el('MainMenu_AnsichtVollbild').getAttribute('aria-checked') === 'false',
                      'full screen left');
        t.equal(document.fullscreenElement, null, 'the browser in full screen');
        // The browser gives the window its size back a little after it leaves full screen.
        await t.until(() => t.box('Form1').width === fensterBreite, 'window size', 5000).catch(() => {});
        t.equal(t.box('Form1').width, fensterBreite, 'window width');
        t.equal([t.el('MainMenu_AnsichtGroesser').disabled, t.shown('Form1'), t.text('Label_Schrittzahl'),
                 t.el('MainMenu_AnsichtVollbild').getAttribute('aria-checked')], [false, true, '1', 'false'],
                'the lesson kept');
      }),
      key('F11'),
      page((t) => t.until(() => t.el('MainMenu_AnsichtVollbild').getAttribute('aria-checked') === 'true',
                          'full screen with F11')),
      key('F11'),
      page(async (t) => {
        await t.until(() => t.el('MainMenu_AnsichtVollbild').getAttribute('aria-checked') === 'false',
                      'full screen left with F11');
        t.equal([document.fullscreenElement, t.shown('MainMenu1')], [null, true], 'the window again');
      }),
    ],
  },
  {
    // "Drucken …" and Ctrl+P ask for the form first, the window's colours chosen; Esc and
    // "Abbrechen" print nothing (and Esc does not end the program), "Drucken" prints. Here the
    // outline is chosen from the keyboard. What is printed: page_test.py, in Chromium.
    name: 'the print dialog',
    steps: [
      click('Label_Schritt'),
      page(() => {
        window.gedruckt = 0;
        window.print = () => ++window.gedruckt;
      }),
      ...[['Control+p', ['Escape'], 0], ['menu', null, 0], ['Control+p', ['Shift+Tab', 'ArrowDown', 'Tab', 'Enter'], 1],
          ['menu', ['Escape'], 1]].flatMap(([opened, keys, printed]) => [
        ...(opened === 'menu' ? [click('MainMenu_Spiel'), click('MainMenu_SpielDrucken')] : [key(opened)]),
        page((t) => {
          t.ok(t.shown('Druckdialog'), 'dialog shown');
          t.equal(t.text('Druckdialog_Titel'), 'Drucken', 'title');
          t.equal([...t.el('Druckdialog').querySelectorAll('[type=radio]')].map((k) => [k.id, k.labels[0].textContent, k.checked]),
                  [['Bildform_Fenster', 'In den Farben des Fensters', true],
                   ['Bildform_Umriss', 'Nur der Umriss, schwarz auf weiß (spart Tinte)', false]], 'choices');
        }),
        ...(keys ? keys.map(key) : [click('Druckdialog_Abbrechen')]),
        page((t, printed, how) => t.equal([t.shown('Druckdialog'), gedruckt, t.shown('Form1')], [false, printed, true],
                                          how), printed, `${opened} ${keys ?? 'Abbrechen'}`),
      ]),
      page((t) => t.equal(document.getElementById('MainMenu_SpielPdf'), null, 'an entry for a PDF')),
    ],
  },
  {
    // Before printing, the worksheet is built from the engine's layout: a sheet of A4 in points
    // per page, the history continued under its header row on the second. As this browser sets
    // the texts, each lies inside the sheet's printable part, the table in its full size spans
    // the width inside the margins, and no two texts in a row of it touch: the engine measured
    // them in the same font.
    name: 'the worksheet as the browser sets it',
    steps: [
      page(() => {
        for (let k = 0; k < 36; ++k) {
          Label_Schritt.click();
        }
        window.dispatchEvent(new Event('beforeprint'));
      }),
      page((t) => {
        const wurzel = t.el('Arbeitsblatt');
        const blaetter = [...wurzel.children];
        t.equal(blaetter.map((b) => [b.getAttribute('width'), b.getAttribute('height')]),
                [['595pt', '842pt'], ['595pt', '842pt']], 'two sheets of A4');
        const texte = blaetter.map((b) => [...b.querySelectorAll(':scope > text')].map((x) => x.textContent));
        t.equal([texte[0][0], texte[0].at(-1), texte[1].at(-1)], ['Zackenstern – Schritt 36', 'Seite 1 von 2', 'Seite 2 von 2'],
                'heading and footers');
        t.equal(texte.map((seite) => seite.filter((x) => x === 'Schritt').length), [1, 1], 'the header row on each sheet');
        wurzel.style.display = 'block';
        const ausserhalb = [];
        const beruehren = [];
        const groessen = new Set();
        const raender = new Set();
        for (const blatt of blaetter) {
          const zeilen = new Map();
          for (const text of blatt.querySelectorAll(':scope > text')) {
            const b = text.getBBox();
            if (b.x < 18 || b.y < 18 || b.x + b.width > 595 - 18 || b.y + b.height > 842 - 18) {
              ausserhalb.push(text.textContent);
            }
            if (text.getAttribute('dominant-baseline') === 'central' && parseFloat(text.getAttribute('font-size')) < 7) {
              const y = text.getAttribute('y');
              zeilen.set(y, [...(zeilen.get(y) ?? []), [b.x, b.x + b.width, text.textContent]]);
              groessen.add(parseFloat(text.getAttribute('font-size')));
            }
          }
          for (const zeile of zeilen.values()) {
            zeile.sort((a, b) => a[0] - b[0]);
            raender.add(`${Math.round(zeile[0][0])} ${Math.round(zeile.at(-1)[1])}`);
            for (let i = 1; i < zeile.length; ++i) {
              if (zeile[i][0] - zeile[i - 1][1] < 3) {
                beruehren.push(`${zeile[i - 1][2]} | ${zeile[i][2]}`);
              }
            }
          }
        }
        wurzel.style.display = '';
        t.equal(ausserhalb, [], 'texts outside the printable part');
        t.equal(beruehren, [], 'neighbours in a row of the table closer than the room between columns');
        t.equal([...groessen], [6.5], 'the table in its full size');
        t.equal([...raender], ['45 550'], 'from the left margin to the right, with room beside its texts');
      }),
    ],
  },
  {
    // The whole layout shrinks to fit a small viewport and grows to fill a large one, centred;
    // the picture keeps a pixel per device pixel.
    name: 'the layout scales to fit the viewport',
    steps: [[500, 700], [640, 360], [1920, 1080]].flatMap(([width, height]) => [
      open({ width, height }),
      page((t, width, height) => {
        const what = `${width} x ${height}`;
        t.equal([innerWidth, innerHeight], [width, height], `${what}: viewport`);
        const box = t.box('Form1');
        const scale = Math.min(width / 760, height / 534);
        t.near(box.width, 760 * scale, 1, `${what}: width`);
        t.near(box.height, 534 * scale, 1, `${what}: height`);
        t.near(box.left, width - box.right, 1, `${what}: centred`);
        t.ok(box.left > -0.5 && box.top > -0.5 && box.right < width + 0.5 && box.bottom < height + 0.5,
             `${what}: inside`);
        t.equal(t.el('Image1').width, Math.round(504 * scale), `${what}: canvas`);
        t.ok(t.shown('Label_Automatik'), `${what}: "Automatik" shown`);
      }, width, height),
      click('Label_Schritt'),
      page((t) => t.equal(t.text('Label_Schrittzahl'), '1', 'a step')),
    ]),
  },
  {
    // A tablet in both orientations: every element inside the screen, and a tap is a click.
    name: 'a tablet shows everything and takes a tap',
    steps: [[1024, 768], [768, 1024]].flatMap(([width, height]) => [
      open({ width, height }),
      page((t, width, height) => {
        const aufbau = t.aufbau();
        const outside = [aufbau.form, aufbau.menueleiste, ...aufbau.elemente.map((e) => e.name)]
          .filter((name) => t.shown(name)).filter((name) => {
            const r = t.box(name);
            return r.left < -0.5 || r.top < -0.5 || r.right > width + 0.5 || r.bottom > height + 0.5;
          });
        t.equal(outside, [], `${width} x ${height}: outside the screen`);
        t.ok(document.documentElement.scrollWidth <= width, 'no sideways scrolling');
        window.zeiger = [];
        addEventListener('pointerdown', (e) => zeiger.push(e.pointerType), true);
      }, width, height),
      tap('Label_Schritt'),
      page(async (t) => {
        await t.until(() => t.text('Label_Schrittzahl') === '1', 'a step from a tap');
        t.equal(zeiger, [t.engine === 'webkit' ? 'mouse' : 'touch'], 'pointer'); // see the highlight's case
      }),
    ]),
  },
  {
    name: 'the panel "Verlauf" opens by F3 and the menu, follows the steps and closes',
    steps: [
      page((t) => t.equal(t.shown('Verlauf'), false, 'panel shown')),
      click('MainMenu_Spiel'),
      page((t) => t.equal(['MainMenu_SpielVerlauf', 'MainMenu_SpielBildSpeichern'].map(t.text),
                          ['Verlauf …F3', 'Bild speichern …Strg+S'], 'entries')),
      click('MainMenu_SpielVerlauf'),
      page((t) => {
        t.ok(t.shown('Verlauf'), 'panel shown');
        t.equal(t.text('Verlauf_Titel'), 'Verlauf – Zackenstern', 'title');
        t.equal([...t.el('Tabelle_Verlauf').querySelectorAll('th')].map((c) => c.textContent),
                ['Schritt', 'neue Dreiecke', 'Dreiecke insgesamt', 'neue Fläche', 'Gesamt-Fläche', 'neuer Umfang',
                 'Gesamt-Umfang'], 'header');
        // The buttons in one row below the chart, in the panel's own look: no place, colour or
        // bevel of the form's, and no tooltip, which speaks of the desktop's selection of rows.
        const knoepfe = [...t.el('Verlauf_Schliessen').parentElement.querySelectorAll('button')];
        t.equal(knoepfe.map((b) => [b.id, b.textContent, b.className, b.title, b.getAttribute('style')]),
                [['Button_Kopieren', 'Kopieren', '', '', null], ['Button_CsvSpeichern', 'Als CSV speichern …', '', '', null],
                 ['Verlauf_Schliessen', 'Schließen', '', '', null]], 'buttons');
        const chartUnten = t.el('Diagramm_Verlauf').getBoundingClientRect().bottom;
        const oben = knoepfe.map((b) => b.getBoundingClientRect().top);
        t.ok(oben.every((y) => y === oben[0] && y >= chartUnten), 'buttons in a row below the chart');
        t.equal(getComputedStyle(knoepfe[0]).fontSize, getComputedStyle(knoepfe[2]).fontSize, 'buttons\' font');
      }),
      // Each step, by key or click, adds its row as the native driver shows the figures.
      key('Space'),
      page(async (t, blocks) => {
        for (let k = 0; k < 8; ++k) {
          t.el('Label_Schritt').click();
        }
        const rows = t.rows('Tabelle_Verlauf');
        t.equal(rows.length, 10, 'rows');
        t.equal(rows[0], ['0', '0', '0', '0 m²', '0 m²', '0 m', '0 m'], 'step 0');
        blocks.forEach((block, index) => {
          const shown = Object.fromEntries(block.map((line) => [line.split(' ')[0], line.split('"')[1]]));
          t.equal(rows[index + 1], [String(index + 1), ...['Label_DreieckeNeuAnzahl', 'Label_DreieckeGesamtAnzahl',
                                     'Label_QMeterNeu', 'Label_QMeterGesamt', 'Label_MeterNeu', 'Label_MeterGesamt']
            .map((name) => shown[name])], `step ${index + 1}`);
        });
        // The chart, drawn in the next frame for the latest step, in the engine's colours for its
        // two series.
        await t.until(() => t.text('Diagramm_Verlauf_Beschreibung').includes(' 0 bis 9.'), 'the chart of step 9');
        const chart = t.el('Diagramm_Verlauf');
        const d = chart.getContext('2d').getImageData(0, 0, chart.width, chart.height).data;
        const count = (r, g, b) => {
          let n = 0;
          for (let i = 0; i < d.length; i += 4) {
            n += d[i] === r && d[i + 1] === g && d[i + 2] === b;
          }
          return n;
        };
        t.ok(Math.min(count(128, 0, 0), count(31, 78, 121)) > 20, 'the chart\'s two series');
        // Many rows: the table keeps the latest in view.
        for (let k = 0; k < 20; ++k) {
          t.el('Label_Schritt').click();
        }
        t.equal(t.rows('Tabelle_Verlauf').length, 30, 'rows');
      }, golden('steps-de-DE.out')),
      page(async (t) => {
        const rahmen = t.el('Tabelle_Verlauf').parentElement;
        await t.until(() => rahmen.scrollTop > 0 && rahmen.scrollTop + rahmen.clientHeight >= rahmen.scrollHeight - 1,
                      'the latest row in view');
      }),
      // Esc closes it and leaves the program running; F3 opens it again; a reset starts it over.
      key('Escape'),
      page((t) => t.equal([t.shown('Verlauf'), t.shown('Form1')], [false, true], 'after Esc')),
      key('F2'),
      key('F3'),
      page((t) => t.equal(t.rows('Tabelle_Verlauf'), [['0', '0', '0', '0 m²', '0 m²', '0 m', '0 m']], 'after F2')),
      click('Verlauf_Schliessen'),
      page((t) => t.equal(t.shown('Verlauf'), false, 'panel shown after "Schließen"')),
    ],
  },
  {
    // The CSV and the SVG are the native driver's files, byte for byte.
    name: 'the CSV and the SVG are the desktop\'s files',
    steps: [
      page((t) => {
        for (let k = 0; k < 9; ++k) {
          t.el('Label_Schritt').click();
        }
      }),
      key('F3'),
      download('Button_CsvSpeichern', (t, file, csv) => t.equal([file.name, file.text], ['zackenstern-verlauf.csv', csv],
                                                                'CSV'), goldenFile('verlauf-de-DE.csv')),
      key('F2'),
      page((t) => {
        for (let k = 0; k < 3; ++k) {
          t.el('Label_Schritt').click();
        }
        // Every file the page hands to the browser is a click on a link that downloads.
        window.heruntergeladen = 0;
        document.addEventListener('click', (e) => e.target.download && ++heruntergeladen, true);
      }),
      key('Control+s'),
      page((t) => {
        t.equal(t.text('Bilddialog_Titel'), 'Bild speichern', 'title');
        t.equal([...t.el('Bilddialog').querySelectorAll('label')].map((l) => l.textContent),
                ['PNG-Bild, 504 × 504 Pixel', 'PNG-Bild, 1008 × 1008 Pixel', 'PNG-Bild, 2016 × 2016 Pixel',
                 'SVG-Vektorgrafik', 'PNG-Bild, 504 × 504 Pixel, nur Umriss schwarz auf weiß',
                 'PNG-Bild, 1008 × 1008 Pixel, nur Umriss schwarz auf weiß',
                 'PNG-Bild, 2016 × 2016 Pixel, nur Umriss schwarz auf weiß',
                 'SVG-Vektorgrafik, nur Umriss schwarz auf weiß'], 'choices');
        t.ok(t.el('Bilddatei_0').checked, 'the first chosen');
      }),
      key('Escape'),
      key('Control+s'),
      click('Bilddatei_3'),
      download('Bilddialog_Speichern', (t, file, svg) => {
        t.equal(t.shown('Bilddialog'), false, 'dialog shown');
        t.equal([file.name, file.text], ['zackenstern-schritt-3.svg', svg], 'SVG');
      }, goldenFile('schritt-3.svg')),
      // The outline: the same points, black on white and not filled.
      key('Control+s'),
      click('Bilddatei_7'),
      download('Bilddialog_Speichern', (t, file, svg) => {
        const points = (text) => text.slice(text.indexOf('points='));
        t.equal([file.name, points(file.text)], ['zackenstern-schritt-3.svg', points(svg)], 'outline');
        t.ok(file.text.includes('fill="#ffffff"'), 'white ground');
        t.ok(file.text.includes('<polygon fill="none" fill-rule="evenodd" stroke="#000000"'), 'black line');
      }, goldenFile('schritt-3.svg')),
      // Esc and "Abbrechen" save nothing, and Esc there leaves the program running.
      key('Control+s'),
      key('Escape'),
      key('Control+s'),
      click('Bilddialog_Abbrechen'),
      page((t) => t.equal([t.shown('Bilddialog'), heruntergeladen, t.shown('Form1')], [false, 2, true],
                          'after Esc and "Abbrechen"')),
    ],
  },
  {
    // A dialog fires "close" in a task of its own. Ctrl+S at once after Esc opens the dialog
    // again before that "close" comes, which must not close the new question.
    name: 'the picture dialog asked again before its "close" came stays open and saves',
    steps: [
      key('Control+s'),
      page(async (t) => {
        const dialog = t.el('Bilddialog');
        const closed = new Promise((resolve) => dialog.addEventListener('close', resolve, { once: true }));
        dialog.close(); // as Esc closes it
        t.el('MainMenu_SpielBildSpeichern').click();
        await closed;
        t.ok(dialog.open, 'the dialog asked again is open');
      }),
      click('Bilddatei_3'),
      download('Bilddialog_Speichern', (t, file) => t.equal(file.name, 'zackenstern-schritt-0.svg', 'name')),
    ],
  },
  {
    // The engine writes the PNG, so the page's bytes are the desktop's; drawn at the resolution
    // chosen, not enlarged.
    name: 'the PNG is the desktop\'s at its resolution',
    steps: [
      ...[1, 2, 3, 4].map(() => click('Label_Schritt')),
      key('Control+s'),
      download('Bilddialog_Speichern', (t, file, png) => {
        t.equal(file.name, 'zackenstern-schritt-4.png', 'name');
        t.ok(file.base64 === png, `the native driver's bytes (${file.base64.length} and ${png.length} in base64)`);
      }, goldenFile('schritt-4.png', 'base64')),
      key('Control+s'),
      click('Bilddatei_1'), // 1008 x 1008 in the window's colours
      download('Bilddialog_Speichern', async (t, file) => {
        const png = await t.png(file.base64);
        t.equal([png.width, png.height], [1008, 1008], 'size');
        const [wrong, checked, inside] = t.pixels(png);
        t.equal(wrong, 0, `wrong of ${checked} pixels`);
        t.ok(checked > 0.9 * 1000 ** 2, `${checked} pixels checked`);
        t.ok(inside > 4 * 50000, `${inside} pixels inside`);
      }),
      // The outline at 4 x: greys only, mostly white, and a line.
      key('Control+s'),
      click('Bilddatei_6'),
      download('Bilddialog_Speichern', async (t, file) => {
        const png = await t.png(file.base64);
        t.equal([png.width, png.height], [2016, 2016], 'size');
        const d = png.getContext('2d').getImageData(0, 0, png.width, png.height).data;
        let bunt = 0, weiss = 0, dunkel = 0;
        for (let i = 0; i < d.length; i += 4) {
          bunt += d[i] !== d[i + 1] || d[i + 1] !== d[i + 2];
          weiss += d[i] === 255;
          dunkel += d[i] < 128;
        }
        t.equal(bunt, 0, 'coloured pixels');
        t.ok(weiss > 0.9 * png.width * png.height, 'mostly white');
        t.ok(dunkel > 4000, 'a line');
      }),
    ],
  },
  {
    name: 'Ctrl+S keeps the browser\'s save away',
    steps: [
      page(() => {
        window.gehalten = [];
        addEventListener('keydown', (e) => e.key === 's' && gehalten.push(e.defaultPrevented));
      }),
      key('Control+s'), // opens the dialog
      key('Control+s'), // in the open dialog
      page((t) => {
        t.equal(gehalten, [true, true], 'held back');
        t.ok(t.shown('Bilddialog'), 'dialog shown');
      }),
      key('Escape'),
      page((t) => t.equal(t.shown('Bilddialog'), false, 'dialog shown after Esc')),
    ],
  },
  {
    // The magnifier: a panel over the page, laid out from the engine's description, its state
    // the engine's Lupe. A click in the main picture centres it there: at this viewport the
    // picture has its own size, so its centre is the point (252, 252).
    name: 'the magnifier opens by F4, the menu and a click in the picture, and Esc closes it first',
    steps: [
      page((t) => t.equal(t.shown('Lupe'), false, 'panel shown')),
      key('F4'),
      page((t) => {
        t.ok(t.shown('Lupe'), 'panel shown');
        t.ok(document.activeElement.closest('.lupenfenster'), 'focus in the panel');
        const panel = document.querySelector('.lupenfenster');
        t.equal([panel.querySelector('.titel').textContent, panel.getAttribute('aria-label'),
                 panel.querySelector('.schliessen').getAttribute('aria-keyshortcuts')],
                ['Lupe – Zackenstern', 'Lupe – Zackenstern', 'Escape'], 'title, name and key');
        t.equal(t.text(t.el('Lupe_Ansicht').getAttribute('aria-describedby')),
                'Ausschnitt der Grenzfigur, 1-fach vergrößert', 'the view\'s description');
      }),
      key('Escape'),
      page((t) => t.equal([t.shown('Lupe'), t.shown('Form1')], [false, true], 'after Esc')),
      click('MainMenu_Spiel'),
      page((t) => t.equal(t.menuEntry('MainMenu_SpielLupe'), ['Lupe …', false, 'F4'], 'menu entry')),
      click('MainMenu_SpielLupe'),
      page((t) => {
        t.ok(t.shown('Lupe'), 'panel shown by the menu');
        document.querySelector('.lupenfenster .schliessen').click();
        t.equal(t.shown('Lupe'), false, 'panel shown after its ×');
      }),
      click('Image1'),
      page((t) => {
        t.ok(t.shown('Lupe'), 'panel shown by a click in the picture');
        const { mitteX, mitteY, stufe } = t.lupe();
        t.near(mitteX, 252, 0.5, 'centre x');
        t.near(mitteY, 252, 0.5, 'centre y');
        t.equal(stufe, 0, 'stufe');
      }),
      // Over the panel "Verlauf", Esc closes the magnifier first.
      key('F3'),
      key('F4'),
      key('Escape'),
      page((t) => t.equal([t.shown('Lupe'), t.shown('Verlauf')], [false, true], 'after one Esc')),
      key('Escape'),
      page((t) => t.equal([t.shown('Verlauf'), t.shown('Form1')], [false, true], 'after two')),
    ],
  },
  {
    name: 'the magnifier is built as its description says',
    steps: [
      key('F4'),
      page((t) => {
        const aufbau = t.lupenAufbau();
        const zustand = t.lupe();
        const massstab = t.box('Lupe').width / aufbau.breite;
        const grund = t.box('Lupe');
        t.equal(aufbau.elemente.length, 10, 'elements');
        aufbau.elemente.forEach((e, i) => {
          const element = t.el(e.name);
          const b = t.box(e.name);
          const stil = getComputedStyle(element);
          [b.left - grund.left, b.top - grund.top, b.width, b.height].forEach((wert, k) => {
            t.near(wert / massstab, [e.x, e.y, e.breite, e.hoehe][k], 0.5, `${e.name}: place`);
          });
          t.equal(stil.backgroundColor, `rgb(${e.farbe & 0xff}, ${e.farbe >> 8 & 0xff}, ${e.farbe >> 16 & 0xff})`,
                  `${e.name}: colour`);
          const soll = zustand.elemente[i];
          if (e.art !== 'Grund' && e.art !== 'Bild') {
            t.equal([stil.fontSize, stil.fontWeight], [`${e.schrift}px`, e.fett ? '700' : '400'], `${e.name}: font`);
            t.equal(t.lupeText(e.name), soll.text, `${e.name}: text`);
          }
          if (e.art === 'Knopf') {
            t.equal(element.disabled, !soll.aktiv, `${e.name}: disabled`);
          }
          if (e.art === 'Wahl') {
            t.equal(element.querySelector('input').checked, soll.gewaehlt, `${e.name}: chosen`);
          }
          if (e.art !== 'Grund') {
            t.equal(element.getAttribute('aria-label'), e.zugang || null, `${e.name}: name`);
            if (e.taste) {
              t.equal((element.querySelector('input') ?? element).getAttribute('aria-keyshortcuts'),
                      `${e.strg ? 'Control+' : ''}${e.aria}`, `${e.name}: key`);
            }
          }
        });
        t.equal(t.style('Lupe_Erklaerung').paddingLeft, `${aufbau.erklaerungRand}px`, 'the explanation\'s margin');
        const [wrong, checked] = t.lupePixels();
        t.equal(wrong, 0, `wrong of ${checked} samples`);
      }),
    ],
  },
  {
    // The factor's keys act on the magnifier; Ctrl with + is still the page's zoom.
    name: 'the magnifier\'s factor by + and -, its text and its limits',
    steps: [
      key('F4'),
      page((t) => {
        t.equal(t.text('Lupe_Vergroesserung'), 'Vergrößerung: 3^0 = 1-fach', 'factor');
        t.equal([t.el('Lupe_Vergroessern').disabled, t.el('Lupe_Verkleinern').disabled], [false, true], 'disabled');
      }),
      key('-'), // at 1 already: nothing
      key('+'),
      page((t) => {
        t.equal(t.text('Lupe_Vergroesserung'), 'Vergrößerung: 3^1 = 3-fach', 'factor after +');
        t.equal(t.el('Lupe_Verkleinern').disabled, false, 'Verkleinern disabled');
      }),
      click('Lupe_Verkleinern'),
      page((t) => {
        t.equal(t.lupe().stufe, 0, 'stufe after "÷ 3 verkleinern"');
        for (let k = 0; k < 20; ++k) {
          t.el('Lupe_Vergroessern').click();
        }
        t.equal(t.text('Lupe_Vergroesserung'), 'Vergrößerung: 3^20 = 3.486.784.401-fach', 'factor at 3^20');
        for (let k = 0; k < 10; ++k) {
          t.el('Lupe_Vergroessern').click();
        }
      }),
      key('+'),
      key('+'), // one more than the largest factor
      page((t) => {
        t.equal([t.lupe().stufe, t.el('Lupe_Vergroessern').disabled], [31, true], 'at the largest factor');
        window.lupenBreite = t.box('Lupe').width;
      }),
      key('Control++'),
      page((t) => {
        t.equal(t.lupe().stufe, 31, 'stufe after Ctrl++');
        t.near(t.box('Lupe').width, 1.25 * lupenBreite, 1, 'the panel zoomed with the window');
      }),
    ],
  },
  {
    name: 'the magnifier follows the steps and a new start',
    steps: [
      key('F4'),
      click('Lupe_WahlSchritt'),
      page((t) => {
        t.equal(t.lupeText('Lupe_WahlSchritt'), 'Schritt 0', 'choice');
        t.ok(t.el('Lupe_WahlSchritt').querySelector('input').checked, 'chosen');
        t.ok(t.el('Lupe_Ecke').disabled, 'step 0 has no corner');
        window.lupenMitte = () => {
          const c = t.el('Lupe_Ansicht');
          return [...c.getContext('2d').getImageData(c.width / 2, c.height / 2, 1, 1).data.slice(0, 3)];
        };
        t.equal(lupenMitte(), t.maroon, 'the view\'s centre at step 0');
      }),
      // The main window's keys still act while the panel is open; the panel follows.
      key('Space'),
      page((t) => {
        t.equal(t.lupeText('Lupe_WahlSchritt'), 'Schritt 1', 'choice after a step');
        t.ok(t.lupeText('Lupe_Erklaerung').startsWith('Schritt 1 besteht aus geraden Kanten'), 'explanation');
        t.equal(t.el('Lupe_Ecke').disabled, false, '"An eine Ecke" disabled');
        t.equal(lupenMitte(), t.cream, '(252, 252) inside the triangle');
      }),
      key('F2'),
      page((t) => {
        t.equal(t.lupeText('Lupe_WahlSchritt'), 'Schritt 0', 'choice after F2');
        t.equal(lupenMitte(), t.maroon, 'the view\'s centre after F2');
      }),
      click('Lupe_WahlGrenzfigur'),
      page((t) => t.equal(lupenMitte(), t.cream, 'the limit figure\'s centre')),
    ],
  },
  {
    // The SVG is the native driver's `lupe` line's file, byte for byte; the PNG is drawn at its
    // resolution. The centre (252, 6) is set by a click in the picture at whole pixels.
    name: 'the magnifier saves the driver\'s SVG and the PNG at its resolution',
    steps: [
      page((t) => {
        const bild = t.el('Image1');
        const r = bild.getBoundingClientRect();
        t.equal([r.left % 1, r.top % 1, r.width], [0, 0, 504], 'the picture at whole pixels, its own size');
        bild.dispatchEvent(new MouseEvent('click', { clientX: r.left + 252, clientY: r.top + 6, bubbles: true }));
        t.equal([t.lupe().mitteX, t.lupe().mitteY], [252, 6], 'centre');
        for (let k = 0; k < 3; ++k) {
          t.el('Lupe_Vergroessern').click();
        }
      }),
      // Ctrl+S asks in the picture's dialog for its first four kinds, PNG at the view's size
      // chosen; Esc there asks no more and leaves the panel open.
      key('Control+s'),
      page((t) => {
        t.ok(t.shown('Bilddialog'), 'dialog shown');
        t.equal([...t.el('Bilddialog').querySelectorAll('[type=radio]')].filter((k) => t.shown(k.id))
          .map((k) => [k.id, k.labels[0].textContent, k.checked]),
                [['Bilddatei_0', 'PNG-Bild, 504 × 504 Pixel', true], ['Bilddatei_1', 'PNG-Bild, 1008 × 1008 Pixel', false],
                 ['Bilddatei_2', 'PNG-Bild, 2016 × 2016 Pixel', false], ['Bilddatei_3', 'SVG-Vektorgrafik', false]],
                'choices');
      }),
      key('Escape'),
      page((t) => t.equal([t.shown('Bilddialog'), t.shown('Lupe')], [false, true], 'after Esc')),
      click('Lupe_Speichern'),
      click('Bilddatei_3'),
      download('Bilddialog_Speichern', (t, file, svg) => {
        t.equal(t.shown('Bilddialog'), false, 'dialog shown');
        t.equal([file.name, file.text], ['zackenstern-lupe-grenzfigur-3hoch3.svg', svg], 'the limit figure\'s SVG');
      }, goldenFile('lupe-grenzfigur.svg')),
      ...[1, 2, 3, 4].map(() => key('Space')),
      click('Lupe_WahlSchritt'),
      click('Lupe_Speichern'),
      click('Bilddatei_3'),
      download('Bilddialog_Speichern', (t, file, svg) => t.equal([file.name, file.text],
                                                                  ['zackenstern-lupe-schritt-4-3hoch3.svg', svg],
                                                                  'step 4\'s SVG'), goldenFile('lupe-schritt-4.svg')),
      click('Lupe_Speichern'),
      click('Bilddatei_1'),
      download('Bilddialog_Speichern', async (t, file) => {
        t.equal(file.name, 'zackenstern-lupe-schritt-4-3hoch3.png', 'name');
        const png = await t.png(file.base64);
        t.equal([png.width, png.height], [1008, 1008], 'size');
        // The panel's own view is drawn again after the file's.
        const [wrong, checked] = t.lupePixels();
        t.equal(wrong, 0, `wrong of ${checked} samples`);
      }),
    ],
  },
  {
    // The page says so in German where it cannot run.
    name: 'without WebAssembly, a German message',
    steps: [
      () => { delete globalThis.WebAssembly; },
      () => { WebAssembly.Module = function () { throw new Error('nein'); }; },
    ].flatMap((before) => [
      open({ before }),
      page((t) => {
        t.ok(t.shown('OhneWasm'), 'message shown');
        t.ok(t.text('OhneWasm').includes('WebAssembly'), 'message');
        t.ok(t.box('OhneWasm').bottom < innerHeight, 'message in view');
        t.equal(t.shown('Form1'), false, 'window shown');
        // Without the engine the page has the window's colours: the style sheet carries them.
        t.equal([getComputedStyle(document.body).backgroundColor, t.style('OhneWasm').backgroundColor],
                ['rgb(255, 251, 240)', 'rgb(255, 255, 220)'], 'page and message colours');
      }),
    ]),
  },
  {
    // A browser that cannot unpack the engine says why in German, and names the versions.
    name: 'without DecompressionStream, a German message',
    steps: [
      open({ before: () => { delete globalThis.DecompressionStream; } }),
      page((t) => {
        t.ok(t.shown('BrowserZuAlt'), 'message shown');
        t.ok(t.text('BrowserZuAlt').includes('zu alt') && t.text('BrowserZuAlt').includes('Safari ab 16.4'), 'message');
        t.ok(t.box('BrowserZuAlt').bottom < innerHeight, 'message in view');
        t.equal([t.shown('Form1'), t.shown('OhneWasm')], [false, false], 'window and the other message shown');
        t.equal([getComputedStyle(document.body).backgroundColor, t.style('BrowserZuAlt').backgroundColor],
                ['rgb(255, 251, 240)', 'rgb(255, 255, 220)'], 'page and message colours');
      }),
    ],
  },
  {
    // Browsers before 2025 decode the engine's base64 in the page's own loop.
    name: 'without Uint8Array.fromBase64, the engine loads and steps',
    steps: [
      open({ before: () => { delete Uint8Array.fromBase64; } }),
      click('Label_Schritt'),
      page((t) => t.until(() => t.text('Label_Schrittzahl') === '1', 'a step')),
    ],
  },
];

export const cases = described.map((c) => (c.steps[0].op === 'open' ? c : { ...c, steps: [open(c), ...c.steps] }));

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const source = (value) => (typeof value === 'function' ? value.toString() : value);
  process.stdout.write(JSON.stringify({
    helpers: helpers.toString(),
    cases: cases.map((c) => ({
      ...c,
      steps: c.steps.map((step) => Object.fromEntries(Object.entries(step).map(([k, v]) => [k, source(v)]))),
    })),
  }));
}
