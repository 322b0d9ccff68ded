// The first painted state of pages in Firefox ESR, each page the first of a fresh browser.
//
// usage: node firefox.mjs MODULES WIDTH HEIGHT URL...
//   MODULES  the node_modules folder that `npm ci` made from tests/web/package.json
// Prints, for each URL in order, what first_paint.js reports in the viewport WIDTH x HEIGHT,
// and the browser's name and version, as a line of JSON.

import fs from 'node:fs';

import { startFirefox } from '../../tests/web/firefox.mjs';

const [modules, width, height, ...urls] = process.argv.slice(2);
const firstPaint = fs.readFileSync(new URL('first_paint.js', import.meta.url), 'utf8');

for (const url of urls) {
  const browser = await startFirefox(modules, { lang: 'de-DE' });
  try {
    const [tab] = await browser.pages(); // the browser's first tab, still blank
    await tab.setViewport({ width: Number(width), height: Number(height) });
    await tab.goto(url);
    const report = await tab.evaluate(`new Promise(${firstPaint})`);
    console.log(JSON.stringify({ ...report, browser: `Firefox ${(await browser.version()).split('/').pop()}` }));
  } finally {
    await browser.close();
  }
}
