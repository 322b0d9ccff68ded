// The page's cases (cases.mjs) in Firefox, driven over WebDriver BiDi by puppeteer-core.
//
// usage: node run_puppeteer.mjs PAGE MODULES [PATTERN]
//   PAGE     build/web/zackenstern.html
//   MODULES  the node_modules folder that `npm ci` made from package.json here
//   PATTERN  runs only the cases whose names contain it
//
// A browser (firefox.mjs) is started for each language the cases ask for and serves every case
// in it.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { cases, helpers } from './cases.mjs';
import { startFirefox } from './firefox.mjs';

const [pagePath, modules, pattern = ''] = process.argv.slice(2);
const address = `${pathToFileURL(path.resolve(pagePath)).href}#test`;
const engine = 'firefox';
// Seconds a download may take; a file is written in well under a second.
const downloadWait = 10;

class Browser {
  static async start(lang) {
    const browser = new Browser();
    browser.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zackenstern-firefox-'));
    browser.browser = await startFirefox(modules, { lang, downloads: browser.folder });
    browser.tab = await browser.browser.newPage();
    browser.errors = [];
    browser.tab.on('console', (message) => message.type() === 'error' && browser.errors.push(message.text()));
    browser.tab.on('pageerror', (error) => browser.errors.push(String(error.message ?? error)));
    return browser;
  }

  async quit() {
    await this.browser.close();
    fs.rmSync(this.folder, { recursive: true, force: true });
  }

  // fn(t, ...args) in the page, as its source.
  async call(fn, ...args) {
    return this.tab.evaluate(`(async () => {
      const t = (${helpers})(${JSON.stringify(engine)});
      return await (${fn})(t, ...${JSON.stringify(args)});
    })()`);
  }

  consoleErrors() {
    const errors = this.errors;
    this.errors = [];
    return errors;
  }

  async open({ width, height, before }) {
    await this.tab.goto('about:blank'); // the same address again would only move to the fragment
    await this.tab.setViewport({ width, height });
    const script = before && await this.tab.evaluateOnNewDocument(`(${before})()`);
    try {
      await this.tab.goto(address);
    } finally {
      if (script) {
        await this.tab.removeScriptToEvaluateOnNewDocument(script.identifier);
      }
    }
    await this.tab.waitForFunction(() => document.documentElement.dataset.programm !== 'laedt', { timeout: 10000 });
  }

  async centre(id) {
    return this.call((t, id) => t.centre(id), id);
  }

  async click({ id, count }) {
    const [x, y] = await this.centre(id);
    await this.tab.mouse.click(x, y, { count });
  }

  async tap({ id }) {
    const [x, y] = await this.centre(id);
    await this.tab.touchscreen.tap(x, y);
  }

  async hover({ id }) {
    const [x, y] = await this.centre(id);
    await this.tab.mouse.move(x, y);
  }

  async key({ keys }) {
    const parts = keys.endsWith('+') ? [...keys.slice(0, -1).split('+').filter(Boolean), '+'] : keys.split('+');
    const key = parts.pop();
    for (const modifier of parts) {
      await this.tab.keyboard.down(modifier);
    }
    await this.tab.keyboard.press(key === 'Space' ? ' ' : key);
    for (const modifier of parts.reverse()) {
      await this.tab.keyboard.up(modifier);
    }
  }

  async wheel({ id, delta }) {
    const [x, y] = await this.centre(id);
    await this.tab.mouse.move(x, y);
    await this.tab.keyboard.down('Control');
    await this.tab.mouse.wheel({ deltaY: delta });
    await this.tab.keyboard.up('Control');
  }

  async page({ fn, args }) {
    await this.call(fn, ...args);
  }

  async download({ id, fn, args }) {
    for (const old of fs.readdirSync(this.folder)) {
      fs.rmSync(path.join(this.folder, old));
    }
    await this.click({ id, count: 1 });
    // Done when no temporary file is left and the file has stopped growing: Firefox makes the
    // final file empty beside its .part and fills it at the end.
    const end = Date.now() + downloadWait * 1000;
    let files = [];
    let last = -1;
    for (;;) {
      const names = fs.readdirSync(this.folder);
      files = names.filter((name) => !name.endsWith('.part'));
      const size = files.length === names.length && files.length ? fs.statSync(path.join(this.folder, files[0])).size : 0;
      if (size > 0 && size === last) {
        break;
      }
      last = size;
      if (Date.now() > end) {
        const hit = await this.call((t, id) => t.hit(id), id);
        throw new Error(`nothing downloaded within ${downloadWait} s; the folder holds ${JSON.stringify(names.sort())}, ` +
                        `and #${id}'s centre has ${hit}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    const data = fs.readFileSync(path.join(this.folder, files[0]));
    await this.call(fn, { name: files[0], text: data.toString('utf8'), base64: data.toString('base64') }, ...args);
  }
}

const browsers = new Map();
const failed = [];
const start = Date.now();
try {
  for (const c of cases) {
    if (!(c.engines ?? [engine]).includes(engine) || !c.name.includes(pattern)) {
      continue;
    }
    const began = Date.now();
    let browser = null;
    let errors = [];
    let where = 'start';
    try {
      for (const [number, step] of c.steps.entries()) {
        where = `step ${number} (${step.op} ${step.id ?? step.keys ?? ''})`;
        if (step.op === 'open') {
          errors = errors.concat(browser?.consoleErrors() ?? []);
          if (!browsers.has(step.lang)) {
            browsers.set(step.lang, await Browser.start(step.lang));
          }
          browser = browsers.get(step.lang);
          if (number === 0) {
            browser.consoleErrors(); // those of an earlier case that failed
          }
        }
        await browser[step.op](step);
      }
      where = 'the console';
      errors = errors.concat(browser.consoleErrors());
      if (errors.length) {
        throw new Error(`errors in the console: ${JSON.stringify(errors)}`);
      }
      console.log(`ok     ${c.name} (${((Date.now() - began) / 1000).toFixed(1)} s)`);
    } catch (error) { // the next case starts afresh
      failed.push(c.name);
      console.log(`FAILED ${c.name}, ${where}: ${error.message ?? error}`);
    }
  }
} finally {
  for (const browser of browsers.values()) {
    await browser.quit();
  }
}
console.log(`${engine}: ${failed.length} failed, in ${Math.round((Date.now() - start) / 1000)} s`);
process.exitCode = failed.length ? 1 : 0;
