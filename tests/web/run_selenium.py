#!/usr/bin/env python3
"""The page's cases (cases.mjs) in Chromium or in WebKit, through Selenium.

usage: run_selenium.py chromium|webkit PAGE [PATTERN]
  PAGE     build/web/zackenstern.html
  PATTERN  runs only the cases whose names contain it

Chromium runs headless (Debian's chromium and chromium-driver); WebKit is WebKitGTK's
MiniBrowser driven by WebKitWebDriver (webkit2gtk-driver) and needs a display: run it under
xvfb-run with a screen larger than the largest viewport. A browser is started for each language
the cases ask for and serves every case in it.
"""

import base64
import glob
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.remote.webdriver import WebDriver as RemoteWebDriver
from selenium.webdriver.webkitgtk.service import Service as WebKitService

HERE = pathlib.Path(__file__).resolve().parent
# The names browsers give a download while they write it.
TEMPORARY_DOWNLOADS = ('.crdownload', '.download', '.part', '.wkdownload')
# Seconds a download may take; a file is written in well under a second.
DOWNLOAD_WAIT = 10


# A page function called with the helpers (cases.mjs), its result or its failure for the runner.
CALL = '''
const done = arguments[arguments.length - 1];
const t = (%s)(arguments[0]);
Promise.resolve().then(() => (%s)(t, ...arguments[1])).then(
  (value) => done({ value: value === undefined ? null : value }),
  (error) => done({ error: String(error && error.message || error) }));
'''


def selenium_key(name):
    """The cases' name of a key (KeyboardEvent.key, 'Space' for ' ') as Selenium writes it:
    a character as itself, 'PageDown' as Keys.PAGE_DOWN."""
    return name if len(name) == 1 else getattr(Keys, re.sub(r'(?<=.)(?=[A-Z])', '_', name).upper())


def description():
    """cases.mjs as JSON: {helpers, cases}, every function as its source."""
    return json.loads(subprocess.run(['node', str(HERE / 'cases.mjs')], capture_output=True, check=True).stdout)


def call(driver, helpers, engine, source, *args):
    """The page function `source` called with the helpers made for `engine`; its result."""
    result = driver.execute_async_script(CALL % (helpers, source), engine, list(args))
    if 'error' in result:
        raise AssertionError(result['error'])
    return result['value']


def start_chromium(lang, width=900, height=700):
    """Headless Chromium in `lang`, its window `width` x `height`."""
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-extensions',
                     f'--lang={lang}', f'--window-size={width},{height}',
                     '--force-device-scale-factor=1', '--no-first-run'):
        options.add_argument(argument)
    options.add_experimental_option('prefs', {'intl.accept_languages': lang})
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL', 'performance': 'ALL'})
    return webdriver.Chrome(service=ChromeService('/usr/bin/chromedriver'), options=options)


class Browser:
    """One browser in one language, and the runner's operations in it."""

    engine = None
    # Presses at one place within this time (seconds) make one double click in some engines. A
    # click waits it out after a press at its place, as a user who means two clicks does.
    double_click_time = 0

    def __init__(self, lang, html, helpers):
        self.html = html
        self.helpers = helpers
        self.last_press = (None, 0) # where, and when
        self.folder = tempfile.TemporaryDirectory(prefix=f'zackenstern-{self.engine}-')
        self.downloads = pathlib.Path(self.folder.name, 'Downloads')
        self.downloads.mkdir()
        self.driver = self.start(lang)
        self.driver.set_script_timeout(30)

    def quit(self):
        self.driver.quit()
        self.folder.cleanup()

    def call(self, source, *args):
        return call(self.driver, self.helpers, self.engine, source, *args)

    def page(self, fn, args):
        self.call(fn, *args)

    def open(self, width, height, before):
        self.driver.get('about:blank') # the same address again would only move to the fragment
        # The window's size that gives the viewport: the window's frame and bars around the
        # viewport are measured afresh, as they change (WebKit's list of downloads), until the
        # viewport has the size; a GTK window without a window manager takes a new size a moment
        # after it was asked for, later still on a busy machine.
        deadline = time.monotonic() + 10
        while (inner := self.driver.execute_script('return [innerWidth, innerHeight]')) != [width, height]:
            if time.monotonic() > deadline:
                raise AssertionError(f'viewport {inner} before loading, asked for {[width, height]}')
            outer = self.driver.get_window_size()
            self.driver.set_window_size(width + outer['width'] - inner[0], height + outer['height'] - inner[1])
            time.sleep(0.05)
        self.load(before)
        deadline = time.monotonic() + 10
        while self.driver.execute_script('return document.documentElement.dataset.programm') == 'laedt':
            if time.monotonic() > deadline:
                raise AssertionError('the page did not start within 10 s')
            time.sleep(0.02)
        viewport = self.driver.execute_script('return [innerWidth, innerHeight]')
        if viewport != [width, height]:
            raise AssertionError(f'viewport {viewport}, asked for {[width, height]}')

    def pointer(self, kind, id, presses):
        x, y = self.call('(t, id) => t.centre(id)', id)
        if presses and self.last_press[0] == (x, y):
            time.sleep(max(0, self.last_press[1] + self.double_click_time - time.monotonic()))
        actions = ActionBuilder(self.driver, mouse=PointerInput(kind, kind))
        actions.pointer_action.move_to_location(x, y)
        for _ in range(presses):
            actions.pointer_action.pointer_down().pointer_up()
        actions.perform()
        if presses:
            self.last_press = ((x, y), time.monotonic())

    def click(self, id, count):
        self.pointer(interaction.POINTER_MOUSE, id, count)

    def tap(self, id):
        self.pointer(interaction.POINTER_TOUCH, id, 1)

    def hover(self, id):
        self.pointer(interaction.POINTER_MOUSE, id, 0)

    def key(self, keys):
        *modifiers, key = [*filter(None, keys[:-1].split('+')), '+'] if keys.endswith('+') else keys.split('+')
        chain = ActionChains(self.driver)
        for modifier in modifiers:
            chain.key_down(selenium_key(modifier))
        chain.send_keys(selenium_key(key))
        for modifier in reversed(modifiers):
            chain.key_up(selenium_key(modifier))
        chain.perform()

    def wheel(self, id, delta):
        x, y = self.call('(t, id) => t.centre(id)', id)
        ActionChains(self.driver).key_down(Keys.CONTROL) \
            .scroll_from_origin(ScrollOrigin.from_viewport(x, y), 0, delta).key_up(Keys.CONTROL).perform()

    def download(self, id, fn, args):
        for old in self.downloads.iterdir():
            old.unlink()
        self.click(id, 1)
        # Done when no browser's temporary file is left and the file has stopped growing: Firefox
        # makes the final file empty beside its .part, WebKit writes the final name as it goes.
        deadline = time.monotonic() + DOWNLOAD_WAIT
        last = None
        while True:
            names = list(self.downloads.iterdir())
            files = [f for f in names if not f.name.endswith(TEMPORARY_DOWNLOADS)]
            if files and len(files) == len(names) and files[0].stat().st_size > 0:
                size = files[0].stat().st_size
                if size == last:
                    break
                last = size
            if time.monotonic() > deadline:
                hit = self.call('(t, id) => t.hit(id)', id)
                raise AssertionError(f'nothing downloaded within {DOWNLOAD_WAIT} s; the folder holds '
                                     f'{sorted(name.name for name in names)}, and #{id}\'s centre has {hit}')
            time.sleep(0.1)
        data = files[0].read_bytes()
        self.call(fn, {'name': files[0].name, 'text': data.decode(errors='replace'),
                       'base64': base64.b64encode(data).decode()}, *args)


class Chromium(Browser):
    """Headless Chromium; its console is its log."""

    engine = 'chromium'

    def start(self, lang):
        driver = start_chromium(lang)
        driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': str(self.downloads)})
        return driver

    def load(self, before):
        script = before and self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                                        {'source': f'({before})()'})
        try:
            self.driver.get(self.html.as_uri() + '#test')
        finally:
            if script:
                self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                            {'identifier': script['identifier']})

    def console_errors(self):
        return [entry['message'] for entry in self.driver.get_log('browser') if entry['level'] == 'SEVERE']


# WebKit's driver gives no console, and in its private sessions the browser writes none to its
# output: a first script, before the page's own and its Content-Security-Policy, records what
# the console would show as errors.
CONSOLE_TRAP = '''
window.konsolenFehler = [];
const konsoleError = console.error;
console.error = function (...werte) {
  konsolenFehler.push(werte.map(String).join(' '));
  return konsoleError.apply(this, werte);
};
addEventListener('error', (e) => konsolenFehler.push(e.error ? String(e.error) : e.message ||
                                                     `not loaded: ${e.target && e.target.outerHTML}`), true);
addEventListener('unhandledrejection', (e) => konsolenFehler.push(`unhandled rejection: ${e.reason}`));
document.addEventListener('securitypolicyviolation', (e) => konsolenFehler.push(
  `refused by ${e.violatedDirective}: ${e.blockedURI}`));
'''


class WebKit(Browser):
    """WebKitGTK's MiniBrowser on the display of $DISPLAY. It takes its language from the
    environment, and its downloads folder and GTK's settings from its own home."""

    engine = 'webkit'
    # GTK joins presses into a double click within its double-click time, left at GTK's own
    # 400 ms: the two presses of a double click reach it more than 100 ms apart on a busy machine.
    double_click_time = 0.45
    minibrowser = '/usr/lib/*/webkit2gtk-4.1/MiniBrowser'

    def start(self, lang):
        home = pathlib.Path(self.folder.name)
        (home / '.config/gtk-3.0').mkdir(parents=True)
        (home / '.config/user-dirs.dirs').write_text(f'XDG_DOWNLOAD_DIR="{self.downloads}"\n')
        (home / '.config/gtk-3.0/settings.ini').write_text('[Settings]\ngtk-double-click-time=400\n')
        locale = lang.replace('-', '_')
        environment = {**os.environ, 'HOME': str(home), 'LANGUAGE': locale, 'LANG': f'{locale}.UTF-8'}
        environment.pop('LC_ALL', None)
        self.service = WebKitService('/usr/bin/WebKitWebDriver', env=environment)
        self.service.start()
        options = webdriver.WebKitGTKOptions()
        options.binary_location = glob.glob(self.minibrowser)[0]
        options.add_argument('--automation')
        self.errors = []
        return RemoteWebDriver(command_executor=self.service.service_url, options=options)

    def quit(self):
        try:
            super().quit()
        finally:
            self.service.stop()

    def load(self, before):
        self.errors += self.page_errors()
        prelude = CONSOLE_TRAP + (f'({before})();' if before else '')
        html = self.html.read_text(encoding='utf-8').replace('<head>', f'<head>\n<script>{prelude}</script>', 1)
        copy = pathlib.Path(self.folder.name, self.html.name)
        copy.write_text(html, encoding='utf-8')
        self.driver.get(copy.as_uri() + '#test')

    def page_errors(self):
        return self.driver.execute_script('return (window.konsolenFehler || []).splice(0)')

    def console_errors(self):
        errors, self.errors = self.errors + self.page_errors(), []
        return errors


def run(engine, page, pattern):
    cases = description()
    kind = {'chromium': Chromium, 'webkit': WebKit}[engine]
    browsers = {}
    failed = []
    start = time.monotonic()
    try:
        for case in cases['cases']:
            if engine not in case.get('engines', [engine]) or pattern not in case['name']:
                continue
            began = time.monotonic()
            where = 'start'
            browser = None
            errors = []
            try:
                for number, step in enumerate(case['steps']):
                    where = f'step {number} ({step["op"]} {step.get("id") or step.get("keys") or ""})'
                    arguments = {k: v for k, v in step.items() if k not in ('op', 'lang')}
                    if step['op'] == 'open':
                        if browser:
                            errors += browser.console_errors()
                        if step['lang'] not in browsers:
                            browsers[step['lang']] = kind(step['lang'], page, cases['helpers'])
                        browser = browsers[step['lang']]
                        if number == 0:
                            browser.console_errors() # those of an earlier case that failed
                    getattr(browser, step['op'])(**arguments)
                where = 'the console'
                errors += browser.console_errors()
                if errors:
                    raise AssertionError(f'errors in the console: {errors}')
                print(f'ok     {case["name"]} ({time.monotonic() - began:.1f} s)', flush=True)
            except Exception as error: # the next case starts afresh
                failed.append(case['name'])
                print(f'FAILED {case["name"]}, {where}: {error}', flush=True)
    finally:
        for browser in browsers.values():
            browser.quit()
    print(f'{engine}: {len(failed)} failed, in {time.monotonic() - start:.0f} s')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(run(sys.argv[1], pathlib.Path(sys.argv[2]).resolve(), sys.argv[3] if len(sys.argv) > 3 else ''))
