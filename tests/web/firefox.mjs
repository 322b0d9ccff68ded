// Firefox ESR as the page's tests and benchmarks start it: Debian's firefox-esr, headless,
// driven over WebDriver BiDi by puppeteer-core. puppeteer-core comes from `modules`, the
// node_modules folder that `npm ci` made from package.json here; it only drives the browser
// and never downloads one.

import { createRequire } from 'node:module';
import path from 'node:path';

// A fresh browser with a profile of its own (a new temporary one each time, so nothing is
// cached from an earlier start) in the language `lang`. With `downloads`, files go to that
// folder without a question.
export async function startFirefox(modules, { lang, downloads = null }) {
  const puppeteer = createRequire(path.join(path.resolve(modules), 'index.js'))('puppeteer-core');
  const prefs = { 'intl.accept_languages': lang };
  if (downloads) {
    Object.assign(prefs, {
      'browser.download.dir': downloads,
      'browser.download.folderList': 2,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
    });
  }
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    protocol: 'webDriverBiDi',
    headless: true,
    extraPrefsFirefox: prefs,
  });
}
