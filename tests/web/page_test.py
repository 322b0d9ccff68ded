#!/usr/bin/env python3
"""The web page in headless Chromium, as a user and a screen reader meet it.

usage: page_test.py PAGE   (build/web/zackenstern.html)

The expected figures are the native driver's output in golden/ (see make_golden.sh). The tests
start Chromium themselves (Debian's chromium, chromium-driver and python3-selenium). The page's
test hooks (#test in the address) give the outline and the raw state; everything else is read
from the page as it shows itself.
"""

import base64
import collections
import functools
import http.server
import json
import pathlib
import struct
import subprocess
import sys
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PAGE = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else 'build/web/zackenstern.html').resolve()
GOLDEN = pathlib.Path(__file__).resolve().parent / 'golden'

CREAM = (255, 251, 240)
MAROON = (128, 0, 0)
WHITE = (255, 255, 255)
LABEL = 'rgb(255, 255, 220)'
LABEL_LIT = 'rgb(255, 224, 128)'


def start_browser(lang, width=900, height=700):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-extensions',
                     f'--lang={lang}', f'--window-size={width},{height}',
                     '--force-device-scale-factor=1', '--no-first-run'):
        options.add_argument(argument)
    options.add_experimental_option('prefs', {'intl.accept_languages': lang})
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL', 'performance': 'ALL'})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


def golden_states(name):
    """The driver's state blocks of golden/NAME, each a list of lines; `message` lines kept."""
    blocks, block = [], []
    for line in (GOLDEN / name).read_text(encoding='utf-8').splitlines():
        block.append(line)
        if line.startswith('Timer1 '):
            blocks.append(block)
            block = []
    return blocks


# The page's state in the driver's words: AnzahlSchritte and Timer1 from the test hook, every
# other line from the element of that name as the page shows it.
STATE_JS = r'''
const zustand = zackensternTest.zustand();
const zeilen = [];
for (const vorlage of arguments[0]) {
  const name = vorlage.split(' ')[0];
  if (name === 'message') { zeilen.push(vorlage); continue; }
  if (name === 'AnzahlSchritte') { zeilen.push(`AnzahlSchritte ${zustand.AnzahlSchritte}`); continue; }
  if (name === 'Timer1') { zeilen.push(`Timer1 ${zustand.Timer1 ? 'running' : 'stopped'}`); continue; }
  const element = document.getElementById(name);
  const gezeigt = element.checkVisibility() ? 'shown' : 'hidden';
  zeilen.push(vorlage.includes('"') ? `${name} ${gezeigt} "${element.textContent}"` : `${name} ${gezeigt}`);
}
return zeilen;
'''

# Compares the picture's pixels with the outline (the engine's corners, drawn through pixel
# centres): every pixel further than two pixels from the outline must be exactly cream inside
# and maroon outside (even-odd rule). Returns [wrong, checked, inside].
PIXELS_JS = r'''
const ecken = zackensternTest.ecken();
const canvas = document.getElementById('Image1');
const seite = canvas.width, dpr = seite / 504;
const daten = canvas.getContext('2d').getImageData(0, 0, seite, seite).data;
const n = ecken.length / 2;
const innen = new Uint8Array(seite * seite);
for (let j = 0; j < seite; ++j) {
  const y = (j + 0.5) / dpr - 0.5;
  const schnitte = [];
  for (let k = 0; k < n; ++k) {
    const x1 = ecken[2 * k], y1 = ecken[2 * k + 1];
    const x2 = ecken[(2 * k + 2) % (2 * n)], y2 = ecken[(2 * k + 3) % (2 * n)];
    if ((y1 <= y && y < y2) || (y2 <= y && y < y1)) schnitte.push(x1 + (y - y1) * (x2 - x1) / (y2 - y1));
  }
  schnitte.sort((a, b) => a - b);
  for (let i = 0, s = 0; i < seite; ++i) {
    const x = (i + 0.5) / dpr - 0.5;
    while (s < schnitte.length && schnitte[s] < x) ++s;
    innen[j * seite + i] = s % 2;
  }
}
const r = Math.ceil(2 * dpr);
let falsch = 0, geprueft = 0, drinnen = 0;
for (let j = r; j < seite - r; ++j) {
  for (let i = r; i < seite - r; ++i) {
    const wert = innen[j * seite + i];
    let rand = false;
    for (let b = -r; b <= r && !rand; ++b) for (let a = -r; a <= r; ++a) if (innen[(j + b) * seite + i + a] !== wert) { rand = true; break; }
    if (rand) continue;
    ++geprueft;
    drinnen += wert;
    const p = 4 * (j * seite + i);
    const soll = wert ? arguments[0] : arguments[1];
    if (daten[p] !== soll[0] || daten[p + 1] !== soll[1] || daten[p + 2] !== soll[2]) ++falsch;
  }
}
return [falsch, geprueft, drinnen];
'''


def printed_picture(pdf, box=None):
    """The colours in the picture's area of page 1 of `pdf`, rendered at a pixel a point: a
    Counter of (r, g, b), and the area (left, top, right, bottom). Unless `box` gives it, the
    area is where the maroon pixels are."""
    ppm = subprocess.run(['pdftoppm', '-r', '72', '-f', '1', '-l', '1', '-'], input=pdf,
                         capture_output=True, check=True).stdout
    _, width, height, _, pixels = ppm.split(maxsplit=4)
    width, height = int(width), int(height)
    colour = lambda x, y: tuple(pixels[3 * (y * width + x):3 * (y * width + x) + 3])
    if box is None:
        maroon = [(x, y) for y in range(height) for x in range(width) if colour(x, y) == MAROON]
        box = (min(x for x, _ in maroon), min(y for _, y in maroon),
               max(x for x, _ in maroon) + 1, max(y for _, y in maroon) + 1)
    left, top, right, bottom = box
    return collections.Counter(colour(x, y) for y in range(top, bottom) for x in range(left, right)), box


class Page(unittest.TestCase):
    """One browser for a whole class; every test loads the page afresh."""

    lang = 'de-DE'

    browsers = {} # language -> browser, shared by all classes of that language

    @classmethod
    def setUpClass(cls):
        if cls.lang not in Page.browsers:
            Page.browsers[cls.lang] = start_browser(cls.lang)
        cls.browser = Page.browsers[cls.lang]

    def setUp(self):
        self.viewport()
        self.load()

    def viewport(self, width=760, height=534, dpr=1):
        """The page's viewport; by default the layout's own size, where it shows at 100 %."""
        self.browser.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                     {'width': width, 'height': height, 'deviceScaleFactor': dpr, 'mobile': False})

    def tearDown(self):
        errors = [entry['message'] for entry in self.browser.get_log('browser') if entry['level'] == 'SEVERE']
        self.assertEqual(errors, [], 'errors in the browser console')

    def load(self, url=None):
        self.browser.get('about:blank') # the same address again would only move to the fragment
        self.browser.get(url or PAGE.as_uri() + '#test')
        WebDriverWait(self.browser, 10).until(
            lambda b: b.execute_script('return document.documentElement.dataset.programm') != 'laedt')

    def js(self, script, *arguments):
        return self.browser.execute_script(script, *arguments)

    def element(self, name):
        return self.browser.find_element(By.ID, name)

    def text(self, name):
        return self.js('return document.getElementById(arguments[0]).textContent', name)

    def shown(self, name):
        return self.js('return document.getElementById(arguments[0])?.checkVisibility() ?? false', name)

    def click(self, name):
        self.element(name).click()

    def tap(self, name):
        """A finger's tap at the middle of the element."""
        box = self.js('const r = document.getElementById(arguments[0]).getBoundingClientRect();'
                      'return [r.x + r.width / 2, r.y + r.height / 2]', name)
        self.browser.execute_cdp_cmd('Input.dispatchTouchEvent',
                                     {'type': 'touchStart', 'touchPoints': [{'x': box[0], 'y': box[1]}]})
        self.browser.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})

    def key(self, key, *modifiers, target=None):
        chain = ActionChains(self.browser)
        for modifier in modifiers:
            chain.key_down(modifier)
        if target: # focused without a click
            self.js('arguments[0].focus()', target)
        chain.send_keys(key)
        for modifier in modifiers:
            chain.key_up(modifier)
        chain.perform()

    def state(self, template):
        return self.js(STATE_JS, template)

    def background(self, name):
        return self.js('return getComputedStyle(document.getElementById(arguments[0])).backgroundColor', name)


class Figures(Page):
    """Nine steps show the native driver's texts under the browser's separators."""

    def test_nine_steps_show_the_native_drivers_texts(self):
        expected = golden_states(f'steps-{self.lang}.out')
        self.assertEqual(len(expected), 9)
        for step, block in enumerate(expected, start=1):
            self.click('Label_Schritt')
            self.assertEqual(self.state(block), block, f'after step {step}')


class FiguresEnglish(Figures):
    lang = 'en-US'


class FiguresFrench(Figures):
    lang = 'fr-FR' # a narrow no-break space, three bytes in UTF-8, between groups


class LongRun(Page):
    """Up to the last exact step the page shows the native driver's texts."""

    maxDiff = None

    def test_texts_up_to_the_last_exact_step(self):
        # The attempts of golden/long-run.out (see make_golden.sh), each state after the step
        # counter has reached its number; the last is one attempt beyond step 512.
        expected = golden_states('long-run.out')
        attempts = 0
        for block in expected:
            until = int(block[0].split()[1]) + (1 if attempts == 512 else 0)
            self.js('''
                for (let k = arguments[0]; k < arguments[1]; ++k) {
                  if (k >= 36) { Label_Automatik.click(); Label_Automatik.click(); }
                  Label_Schritt.click();
                }''', attempts, until)
            attempts = until
            self.assertEqual(self.state(block), block, f'after {attempts} attempts')


class Window(Page):
    """The page looks and answers like the desktop window."""

    def test_start_state_and_layout(self):
        self.assertEqual(self.browser.title, 'Zackenstern')
        self.assertEqual([self.text(name) for name in ('Label_Schrittzahl', 'Label_Schritt', 'Label_Automatik',
                                                       'Label_DreieckeNeuAnzahl', 'Label_QMeterGesamt')],
                         ['0', 'Schritt 1', 'Automatik ein', '0', '0 m²'])
        self.assertFalse(self.shown('Panel_Anleitung'))
        # The picture has a pixel per device pixel; maroon ground, cream figure to come.
        self.assertEqual(self.js('return [Image1.width, Image1.height]'), [504, 504])
        self.assertEqual(self.js('return Array.from(Image1.getContext("2d").getImageData(100, 100, 1, 1).data)'),
                         [*MAROON, 255])
        self.assertEqual(self.background('Label_Schritt'), LABEL)
        self.assertEqual(self.element('Label_Schritt').value_of_css_property('font-size'), '20px')
        self.assertEqual(self.element('Label_Schrittzahl').value_of_css_property('font-weight'), '700')
        self.assertEqual(self.js('return getComputedStyle(document.body).backgroundColor'), 'rgb(255, 251, 240)')
        # The icon, inline.
        icon = self.js('''
            const img = new Image();
            img.src = document.querySelector('link[rel=icon]').href;
            return img.decode().then(() => [img.naturalWidth, img.src.slice(0, 22)]);''')
        self.assertEqual(icon, [32, 'data:image/png;base64,'])

    def test_every_element_is_built_as_the_description_says(self):
        # After a step with the instructions shown. Every element of the engine's description:
        # its parent, its place in the parent, its size (or, fitting its text, its height), its
        # font, colour, text and accessible name.
        self.click('Label_Schritt')
        self.key(Keys.F1)
        elements = self.js('''
            const zustand = zackensternTest.zustand();
            return zackensternTest.aufbau().elemente.map((e) => {
              const element = document.getElementById(e.name);
              const box = element.getBoundingClientRect();
              const eltern = element.parentElement.getBoundingClientRect();
              const stil = getComputedStyle(element);
              const gezeigt = e.art === 'Textfeld' ? element.value : e.art === 'Bild' ? '' : element.textContent;
              const geschrieben = zustand.labels[e.name];
              return {
                eintrag: e,
                eltern: e.eltern === e.name ? e.name : element.parentElement.id,
                platz: [box.left - eltern.left, box.top - eltern.top, box.width, box.height],
                schrift: [stil.fontSize, stil.fontWeight],
                farbe: stil.backgroundColor,
                gezeigt,
                zugang: element.getAttribute('aria-label') ?? gezeigt,
                sollZugang: geschrieben ? geschrieben.zugang : e.zugang,
                sollText: geschrieben ? geschrieben.text : e.text,
                sollFarbe: geschrieben?.farbe,
              };
            });''')
        self.assertEqual(len(elements), 23)
        for e in elements:
            entry = e['eintrag']
            name = entry['name']
            x, y, width, height = e['platz']
            self.assertEqual(e['eltern'], entry['eltern'], name)
            if entry['eltern'] != name:
                self.assertEqual([x, y], [entry['x'], entry['y']], name)
            self.assertEqual(height, entry['hoehe'], name)
            if entry['breite']:
                self.assertEqual(width, entry['breite'], name)
            if entry['schrift'] and entry['art'] != 'Grund':
                self.assertEqual(e['schrift'], [f"{entry['schrift']}px", '700' if entry['fett'] else '400'], name)
            if entry['art'] != 'Bild':
                # The description's colour, or the one the form's state gives a clickable label.
                colour = entry['farbe']
                rgb = (colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff)
                if e['sollFarbe']:
                    rgb = tuple(int(e['sollFarbe'][i:i + 2], 16) for i in (1, 3, 5))
                self.assertEqual(e['farbe'], 'rgb({}, {}, {})'.format(*rgb), name)
            if entry['art'] not in ('Grund', 'Bild', 'Panel'):
                self.assertEqual(e['gezeigt'], e['sollText'], name)
            self.assertEqual(e['zugang'], e['sollZugang'], name)
        self.assertEqual(self.js('return Label_QMeterNeu.getAttribute("aria-label")'),
                         'neue Fläche: 0,433012701892219 m²')

    def test_picture_matches_the_outline_after_steps_1_to_6(self):
        def check(what, dpr):
            wrong, checked, inside = self.js(PIXELS_JS, CREAM, MAROON)
            self.assertEqual(wrong, 0, f'{what}: {wrong} of {checked} pixels')
            self.assertGreater(inside, 50000 * dpr * dpr, what)
            self.assertGreater(checked, 0.9 * (500 * dpr) ** 2, what)

        for step in range(1, 7):
            self.click('Label_Schritt')
            check(f'step {step}', 1)
        self.assertEqual(self.js('return Image1_Beschreibung.textContent'),
                         'Cremefarbene Schneeflocke nach Schritt 6 mit 3072 Ecken auf weinrotem Grund')
        # At twice the resolution (browser zoom) the picture is drawn again with a pixel per
        # device pixel, and the next step too. The emulated screen takes the new ratio a moment
        # after its first change of size, so a second change of size (as zoom brings) follows.
        try:
            for width in (761, 760):
                self.viewport(width, dpr=2)
                WebDriverWait(self.browser, 5).until(lambda b: self.js('return devicePixelRatio') == 2)
            WebDriverWait(self.browser, 5).until(lambda b: self.js('return Image1.width') == 1008)
            self.assertEqual(self.js('const r = Image1.getBoundingClientRect(); return [r.width, r.height]'), [504, 504])
            check('step 6 at 2 x', 2)
            self.click('MainMenu_Spiel')
            self.click('MainMenu_SpielNeu')
            self.click('Label_Schritt')
            check('step 1 at 2 x', 2)
        finally:
            self.viewport()

    def test_keys_menu_and_instructions(self):
        self.click('Label_Schritt')
        self.key(Keys.F1)
        self.assertTrue(self.shown('Panel_Anleitung'))
        memo = self.element('Memo_Anleitung')
        self.assertTrue(memo.get_attribute('value').startswith('Bei einem Gleichseitigen Dreieck'))
        # In the text box too: F2 starts again and leaves the panel open.
        memo.click()
        self.key(Keys.F2, target=memo)
        self.assertEqual(self.text('Label_Schrittzahl'), '0')
        self.assertTrue(self.shown('Panel_Anleitung'))
        self.click('Label_AnleitungOK')
        self.assertFalse(self.shown('Panel_Anleitung'))
        # Not with Shift, Ctrl or Alt.
        for modifier in (Keys.SHIFT, Keys.CONTROL, Keys.ALT):
            self.key(Keys.F1, modifier)
            self.assertFalse(self.shown('Panel_Anleitung'), modifier)
        # The menu's entries and texts.
        self.click('MainMenu_Anleitung')
        self.assertTrue(self.shown('Panel_Anleitung'))
        self.click('Label_Schritt')
        self.assertFalse(self.shown('Panel_Anleitung'))
        self.click('MainMenu_Info0')
        self.assertEqual([self.text(f'MainMenu_Info{i}') for i in (1, 2, 3)],
                         ['Zackenstern 0.1.0', 'Die Schneeflocke aus Dreiecken, Schritt für Schritt',
                          'Freie Software unter der MIT-Lizenz'])
        # With a menu open, the arrow and paging keys move in the menu bar and do no step.
        steps = self.text('Label_Schrittzahl')
        for key, menu, focused in ((Keys.ARROW_DOWN, 'MainMenu_InfoListe', 'MainMenu_Info1'),
                                   (Keys.ARROW_RIGHT, 'MainMenu_SpielListe', 'MainMenu_SpielNeu'),
                                   (Keys.ARROW_RIGHT, 'MainMenu_AnsichtListe', 'MainMenu_AnsichtGroesser'),
                                   (Keys.PAGE_DOWN, 'MainMenu_AnsichtListe', 'MainMenu_AnsichtGroesser'),
                                   (Keys.ARROW_UP, 'MainMenu_AnsichtListe', 'MainMenu_AnsichtVollbild'),
                                   (Keys.ARROW_LEFT, 'MainMenu_SpielListe', 'MainMenu_SpielNeu'),
                                   (Keys.ARROW_LEFT, 'MainMenu_InfoListe', 'MainMenu_Info1')):
            with self.subTest(key=key, menu=menu):
                self.key(key)
                self.assertEqual(self.js('''return [[...document.querySelectorAll('[role=menu]:not([hidden])')]
                                                    .map((l) => l.id), document.activeElement.id]'''),
                                 [[menu], focused])
                self.assertEqual(self.text('Label_Schrittzahl'), steps)
        self.key(Keys.ESCAPE) # closes the open menu only
        self.assertFalse(self.shown('MainMenu_InfoListe'))
        self.assertTrue(self.shown('Form1'))
        self.click('MainMenu_Spiel')
        self.assertEqual(self.text('MainMenu_SpielNeu'), 'neuF2')
        self.click('MainMenu_SpielNeu')
        self.assertEqual(self.text('Label_Schrittzahl'), '0')

    def test_ending_and_starting_again(self):
        for end in ('Esc', 'menu'):
            with self.subTest(end=end):
                self.click('Label_Automatik')
                if end == 'Esc':
                    self.key(Keys.ESCAPE)
                else:
                    self.click('MainMenu_Spiel')
                    self.click('MainMenu_SpielBeenden')
                self.assertFalse(self.shown('Form1'))
                self.assertTrue(self.shown('Beendet'))
                self.assertEqual(self.text('Beendet').split(), 'Zackenstern wurde beendet. Neu starten'.split())
                self.assertEqual(self.js('return zackensternTest.uhr.faellig.size'), 0) # timer stopped
                self.click('NeuStarten')
                self.assertFalse(self.shown('Beendet'))
                self.assertEqual(self.text('Label_Automatik'), 'Automatik ein')
                self.assertEqual(self.js('return [Image1.width, zackensternTest.zustand().AnzahlSchritte]'), [504, 0])

    def test_double_click_is_one_click_as_on_the_desktop(self):
        ActionChains(self.browser).double_click(self.element('Label_Schritt')).perform()
        self.assertEqual(self.text('Label_Schrittzahl'), '1')

    def test_highlight_follows_a_mouse_not_a_finger(self):
        ActionChains(self.browser).move_to_element(self.element('Label_Schritt')).perform()
        self.assertEqual(self.background('Label_Schritt'), LABEL_LIT)
        ActionChains(self.browser).move_to_element(self.element('Label_Automatik')).perform()
        self.assertEqual(self.background('Label_Schritt'), LABEL)
        self.assertEqual(self.background('Label_Automatik'), LABEL_LIT)
        ActionChains(self.browser).move_to_element_with_offset(self.element('Image1'), 0, 0).perform()
        self.assertEqual(self.background('Label_Automatik'), LABEL)

        self.tap('Label_Schritt')
        WebDriverWait(self.browser, 5).until(lambda b: self.text('Label_Schrittzahl') == '1')
        self.assertEqual(self.background('Label_Schritt'), LABEL)

    def test_a_label_hidden_under_the_pointer_loses_its_highlight(self):
        ActionChains(self.browser).move_to_element(self.element('Label_Schritt')).perform()
        for _ in range(36):
            self.js('Label_Schritt.click()')
        self.assertFalse(self.shown('Label_Schritt'))
        self.assertEqual(self.js('return zackensternTest.zustand().labels.Label_Schritt.farbe'), '#ffffdc')

    def test_buttons_and_names_for_screen_readers(self):
        self.click('Label_Schritt')
        expected = {
            'Label_Schritt': ('button', 'Schritt 2'),
            'Label_Automatik': ('button', 'Automatik ein'),
            'Label_Schrittzahl': ('status', 'Schrittzahl: 1'),
            'Label_DreieckeNeuAnzahl': ('status', 'neue Dreiecke: 1'),
            'Label_QMeterGesamt': ('status', 'Gesamt-Fläche: 0,433012701892219 m²'),
            'Image1': ('image', 'Bild der Schneeflocke'),
            'Panel_Neu': ('group', 'Der letzte Schritt'),
            'Panel1': ('group', 'Insgesamt'),
            'MainMenu_Anleitung': ('menuitem', 'Anleitung'),
        }
        for name, (role, label) in expected.items():
            node = self.accessible(name)
            self.assertEqual((node['role']['value'], node['name']['value']), (role, label), name)
        description = self.accessible('Image1')['description']['value']
        self.assertEqual(description, 'Cremefarbenes Dreieck auf weinrotem Grund')
        self.assertEqual(self.element('Label_Schrittzahl').get_attribute('aria-live'), 'polite')
        self.key(Keys.F1)
        self.assertEqual(self.accessible('Panel_Anleitung')['name']['value'], 'Anleitung')
        self.assertEqual(self.accessible('Memo_Anleitung')['name']['value'], 'Anleitungstext')
        self.assertEqual(self.accessible('Label_AnleitungOK')['role']['value'], 'button')
        # Enter and Space press a focused label.
        self.js('Label_AnleitungOK.focus()')
        self.key(Keys.ENTER, target=self.element('Label_AnleitungOK'))
        self.assertFalse(self.shown('Panel_Anleitung'))
        self.js('Label_Schritt.focus()')
        self.key(Keys.SPACE, target=self.element('Label_Schritt'))
        self.key(Keys.ENTER, target=self.element('Label_Schritt'))
        self.assertEqual(self.text('Label_Schrittzahl'), '3')

    def accessible(self, name):
        remote = self.browser.execute_cdp_cmd('Runtime.evaluate', {'expression': f'document.getElementById("{name}")'})
        tree = self.browser.execute_cdp_cmd('Accessibility.getPartialAXTree',
                                            {'objectId': remote['result']['objectId'], 'fetchRelatives': False})
        return tree['nodes'][0]

    def test_a_failing_timer_is_reported_and_the_page_goes_on(self):
        self.js('zackensternTest.uhr.keinTimerFrei = true')
        self.click('Label_Automatik')
        expected = golden_states('no-timer.out')[0]
        self.assertTrue(self.shown('Fehlermeldung'))
        self.assertEqual(['message "' + self.text('Fehlermeldung_Text') + '"'] + self.state(expected[1:]), expected)
        self.assertEqual(self.text('Fehlermeldung_Titel'), 'Zackenstern')
        self.click('Fehlermeldung_OK')
        self.assertFalse(self.shown('Fehlermeldung'))
        self.js('zackensternTest.uhr.keinTimerFrei = false')
        self.click('Label_Schritt')
        self.assertEqual(self.text('Label_Schrittzahl'), '1')

    def test_automatic_mode_and_a_switch_off_waiting_at_a_tick(self):
        # Two steps, automatic mode on, a tick of the real interval.
        self.click('Label_Schritt')
        self.click('Label_Schritt')
        self.click('Label_Automatik')
        self.assertEqual(self.js('return [...zackensternTest.uhr.intervalle.values()]'), [1500])
        self.assertFalse(self.shown('Label_Schritt'))
        WebDriverWait(self.browser, 5, poll_frequency=0.05).until(
            lambda b: self.text('Label_Schrittzahl') == '3')
        self.assertEqual(self.text('Label_Automatik'), 'Automatik aus')
        # In one task: wait past the next tick's due time, so that its task is queued behind
        # this one, then click "Automatik aus". The click is handled first; the tick's step
        # still follows it, as on the desktop when a click waits at a tick.
        self.browser.execute_async_script('''
            const fertig = arguments[0];
            const [faellig] = zackensternTest.uhr.faellig.values();
            setTimeout(() => {
              while (performance.now() < faellig + 5) {}
              Label_Automatik.click();
              setTimeout(fertig, 100);
            }, Math.max(0, faellig - performance.now() - 50));''')
        expected = golden_states('automatic.out')[0]
        self.assertEqual(self.state(expected), expected)


class Classroom(Page):
    """Stepped from the keyboard or a presenter's remote, zoomed, in full screen, printed."""

    def menu_entry(self, name):
        return self.js('''
            const e = document.getElementById(arguments[0]);
            return [e.querySelector('.text').textContent, e.disabled, e.getAttribute('aria-keyshortcuts')];''', name)

    def full_screen(self):
        return self.js('return Boolean(document.fullscreenElement)')

    def test_keys_step_and_switch_only_while_the_instructions_are_hidden(self):
        for key in (Keys.SPACE, Keys.PAGE_DOWN, Keys.ARROW_RIGHT):
            with self.subTest(key=key):
                before = int(self.text('Label_Schrittzahl'))
                self.key(key)
                self.assertEqual(self.text('Label_Schrittzahl'), str(before + 1))
        # A click leaves Space to the step, not to the label or the menu clicked.
        self.click('Label_Automatik')
        self.click('Label_Automatik')
        self.click('MainMenu_Anleitung')
        self.click('Label_AnleitungOK')
        self.key(Keys.SPACE)
        self.assertEqual(self.text('Label_Schrittzahl'), '4')
        self.assertEqual(self.menu_entry('MainMenu_SpielSchritt'), ['Schritt', False, 'Space PageDown ArrowRight'])
        self.key('a')
        self.assertEqual(self.text('Label_Automatik'), 'Automatik aus')
        self.assertEqual(self.menu_entry('MainMenu_SpielAutomatik'), ['Automatik aus', False, 'A'])
        self.assertTrue(self.menu_entry('MainMenu_SpielSchritt')[1]) # its label is hidden
        self.key(Keys.SPACE)
        self.assertEqual(self.js('return zackensternTest.zustand().AnzahlSchritte'), 4)
        self.key('a')
        self.assertEqual(self.text('Label_Automatik'), 'Automatik ein')
        # With the instructions shown, the text box keeps the keys; F2 still starts again.
        self.key(Keys.F1)
        memo = self.element('Memo_Anleitung')
        memo.click()
        for key in (Keys.SPACE, Keys.PAGE_DOWN, Keys.ARROW_RIGHT, 'a'):
            self.key(key, target=memo)
        self.assertEqual(self.text('Label_Schrittzahl'), '4')
        self.assertEqual(self.text('Label_Automatik'), 'Automatik ein')
        self.assertIn(' a', memo.get_attribute('value'))
        self.key(Keys.F2, target=memo)
        self.assertEqual(self.text('Label_Schrittzahl'), '0')

    def test_zoom_scales_the_layout_and_draws_the_picture_sharp(self):
        for _ in range(4):
            self.click('Label_Schritt')
        for width in (761, 760): # as in test_picture_matches_the_outline_after_steps_1_to_6
            self.viewport(width, dpr=2)
            WebDriverWait(self.browser, 5).until(lambda b: self.js('return devicePixelRatio') == 2)
        WebDriverWait(self.browser, 5).until(lambda b: self.js('return Image1.width') == 1008)
        wheel = {'type': 'mouseWheel', 'x': 100, 'y': 100, 'deltaX': 0, 'modifiers': 2}
        menu = {'menu Größer': 'MainMenu_AnsichtGroesser', 'menu Originalgröße': 'MainMenu_AnsichtOriginal'}
        # (how, the zoom it gives in percent)
        for how, zoom in (('Strg++', 125), ('Strg+=', 150), ('menu Größer', 175), ('wheel up', 200),
                          ('Strg+-', 175), ('wheel down', 150), ('Strg+0', 100), ('Strg+=', 125),
                          ('menu Originalgröße', 100)):
            with self.subTest(how=how, zoom=zoom):
                if how in menu:
                    self.click('MainMenu_Ansicht')
                    self.click(menu[how])
                elif how.startswith('wheel'):
                    self.browser.execute_cdp_cmd('Input.dispatchMouseEvent',
                                                 {**wheel, 'deltaY': -100 if how == 'wheel up' else 100})
                else:
                    self.key(how[-1], Keys.CONTROL)
                box = self.js('const r = Form1.getBoundingClientRect(); return [r.width, r.height]')
                self.assertAlmostEqual(box[0], 760 * zoom / 100, delta=1)
                self.assertAlmostEqual(box[1], 534 * zoom / 100, delta=1)
                # The canvas: CSS size x device pixel ratio x zoom; the browser's own zoom untouched.
                self.assertEqual(self.js('return [Image1.width, devicePixelRatio]'), [round(504 * 2 * zoom / 100), 2])
                if zoom == 150:
                    wrong, checked, _ = self.js(PIXELS_JS, CREAM, MAROON)
                    self.assertEqual(wrong, 0, f'{wrong} of {checked} pixels')

    def test_full_screen_fills_the_screen_and_esc_keeps_the_lesson(self):
        self.browser.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {}) # full screen is the window's
        self.load()
        self.click('Label_Schritt')
        window_width = self.js('return Form1.getBoundingClientRect().width')
        self.click('MainMenu_Ansicht')
        self.click('MainMenu_AnsichtVollbild')
        WebDriverWait(self.browser, 5).until(lambda b: self.full_screen())
        width, height = self.js('return [innerWidth, innerHeight]')
        box = self.js('const r = Form1.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]')
        scale = min(width / 760, height / 514) # the layout without its menu bar
        self.assertAlmostEqual(box[2], 760 * scale, delta=1)
        self.assertAlmostEqual(box[3], 514 * scale, delta=1)
        self.assertAlmostEqual(2 * box[0] + box[2], width, delta=1)
        self.assertFalse(self.shown('MainMenu1'))
        self.assertEqual(self.text('VollbildHinweis'), 'Vollbild – mit F11 oder Esc zurück zum Fenster')
        self.assertTrue(self.shown('VollbildHinweis'))
        # Drawn as the desktop draws it: bold on the panel colour, its font and spacing at the
        # layout's scale, fading out over its time.
        aufbau = self.js('return zackensternTest.aufbau()')
        panel = aufbau['farben']['panel']
        hint = self.js('''const s = getComputedStyle(VollbildHinweis);
                          return [s.fontWeight, s.backgroundColor, s.transitionDuration,
                                  [s.fontSize, s.top, s.paddingLeft].map(parseFloat)]''')
        self.assertEqual(hint[:3], ['700', f'rgb({panel & 0xff}, {panel >> 8 & 0xff}, {panel >> 16 & 0xff})',
                                    f"{aufbau['vollbildHinweisVergehenMs'] / 1000:g}s"])
        for size, px in zip(hint[3], (aufbau['vollbildHinweisSchrift']['pixel'], aufbau['vollbildHinweisAbstand'],
                                      aufbau['vollbildHinweisAbstand'])):
            self.assertAlmostEqual(size, px * scale, delta=0.1)
        self.assertEqual(self.element('MainMenu_AnsichtVollbild').get_attribute('aria-checked'), 'true')
        # The zoom steps wait for the window: disabled, and their keys and the wheel do nothing.
        self.assertEqual([self.element(name).get_attribute('disabled') is not None for name in
                          ('MainMenu_AnsichtGroesser', 'MainMenu_AnsichtKleiner', 'MainMenu_AnsichtOriginal',
                           'MainMenu_AnsichtVollbild')], [True, True, True, False])
        self.key('=', Keys.CONTROL)
        self.key('-', Keys.CONTROL)
        self.browser.execute_cdp_cmd('Input.dispatchMouseEvent', {'type': 'mouseWheel', 'x': 100, 'y': 100,
                                                                  'deltaX': 0, 'deltaY': -100, 'modifiers': 2})
        self.key(Keys.ESCAPE)
        WebDriverWait(self.browser, 5).until(lambda b: not self.full_screen())
        # The browser gives the window its size back a little after it leaves full screen.
        try:
            WebDriverWait(self.browser, 5).until(
                lambda b: self.js('return Form1.getBoundingClientRect().width') == window_width)
        except TimeoutException:
            pass
        self.assertEqual(self.js('return Form1.getBoundingClientRect().width'), window_width)
        self.assertFalse(self.element('MainMenu_AnsichtGroesser').get_attribute('disabled'))
        self.assertTrue(self.shown('Form1'))
        self.assertEqual(self.text('Label_Schrittzahl'), '1')
        self.assertEqual(self.element('MainMenu_AnsichtVollbild').get_attribute('aria-checked'), 'false')
        self.key(Keys.F11)
        WebDriverWait(self.browser, 5).until(lambda b: self.full_screen())
        self.key(Keys.F11)
        WebDriverWait(self.browser, 5).until(lambda b: not self.full_screen())
        self.assertTrue(self.shown('MainMenu1'))

    def test_the_printed_worksheet(self):
        # 36 steps: the table of 37 rows continues on a second page under its header row. Before
        # any choice, the picture is printed in the window's colours, a 300 pt square.
        self.js('for (let k = 0; k < 36; ++k) Label_Schritt.click();')
        pdf = self.print_to_pdf()
        colours, box = printed_picture(pdf)
        self.assertEqual((box[2] - box[0], box[3] - box[1]), (300, 300))
        area = 300 * 300
        self.assertGreater(colours[MAROON] + colours[CREAM], 0.95 * area)
        self.assertGreater(min(colours[MAROON], colours[CREAM]), 0.2 * area)
        text = subprocess.run(['pdftotext', '-layout', '-', '-'], input=pdf,
                              capture_output=True, check=True).stdout.decode()
        pages = [page for page in text.split('\f') if page.strip()]
        self.assertEqual(len(pages), 2)
        for expected in ('Zackenstern – Schritt 36', 'Name:', 'Datum:', 'Zackenstern 0.1.0', 'Seite 1 von 2'):
            self.assertIn(expected, pages[0])
        self.assertIn('Seite 2 von 2', pages[1])
        # Every figure under its title, as the window shows them.
        figures = self.js('''
            return ['Label_DreieckeNeu', 'Label_DreieckeNeuAnzahl', 'Label_UmfangNeu', 'Label_MeterNeu',
                    'Label_FlaecheNeu', 'Label_QMeterNeu', 'Label_DreieckeGesamt', 'Label_DreieckeGesamtAnzahl',
                    'Label_UmfangGesamt', 'Label_MeterGesamt', 'Label_FlaecheGesamt', 'Label_QMeterGesamt']
                   .map((name) => document.getElementById(name).textContent);''')
        lines = [line.strip() for line in pages[0].splitlines() if line.strip()]
        for title, value in zip(figures[::2], figures[1::2]):
            self.assertEqual(lines[lines.index(title) + 1], value, title)
        # The header row on both pages, and the rows of steps 0 to 36 once each.
        header = 'Schritt neue Dreiecke Dreiecke insgesamt neue Fläche Gesamt-Fläche neuer Umfang Gesamt-Umfang'
        for page in pages:
            self.assertIn(header, ' '.join(page.split()))
        rows = [line.split() for line in text.splitlines()]
        self.assertEqual([row[0] for row in rows if len(row) >= 7 and row[0].isdigit()], [str(n) for n in range(37)])

        # "Drucken …" and Ctrl+P ask for the form first, the window's colours chosen; Esc and
        # "Abbrechen" print nothing (and Esc does not end the program), "Drucken" prints. Here
        # the outline is chosen from the keyboard.
        self.js('window.gedruckt = 0; window.print = () => ++window.gedruckt;')
        choices = [['Bildform_Fenster', 'In den Farben des Fensters', True],
                   ['Bildform_Umriss', 'Nur der Umriss, schwarz auf weiß (spart Tinte)', False]]
        outline = ((Keys.TAB, Keys.SHIFT), Keys.ARROW_DOWN, Keys.TAB, Keys.ENTER)
        for opened, keys, printed in (('Strg+P', (Keys.ESCAPE,), 0), ('menu', None, 0), ('Strg+P', outline, 1),
                                      ('menu', (Keys.ESCAPE,), 1)):
            with self.subTest(opened=opened, keys=keys):
                if opened == 'menu':
                    self.click('MainMenu_Spiel')
                    self.click('MainMenu_SpielDrucken')
                else:
                    self.key('p', Keys.CONTROL)
                self.assertTrue(self.shown('Druckdialog'))
                self.assertEqual(self.text('Druckdialog_Titel'), 'Drucken')
                self.assertEqual(self.js('''
                    return [...Druckdialog.querySelectorAll('[type=radio]')]
                           .map((k) => [k.id, k.labels[0].textContent, k.checked]);'''), choices)
                if keys is None:
                    self.click('Druckdialog_Abbrechen')
                for key in keys or ():
                    self.key(*key) if isinstance(key, tuple) else self.key(key)
                self.assertFalse(self.shown('Druckdialog'))
                self.assertEqual(self.js('return window.gedruckt'), printed)
                self.assertTrue(self.shown('Form1'))
        self.assertIsNone(self.js('return document.getElementById("MainMenu_SpielPdf")'))
        # A print from the browser's own menu takes the last choice: the outline, black on white.
        colours, _ = printed_picture(self.print_to_pdf(), box)
        self.assertEqual(colours[MAROON] + colours[CREAM], 0)
        self.assertTrue(all(r == g == b for r, g, b in colours), 'only greys')
        self.assertGreater(colours[WHITE], 0.8 * area)
        self.assertGreater(sum(n for (r, _, _), n in colours.items() if r < 128), 1000)

    def print_to_pdf(self):
        pdf = self.browser.execute_cdp_cmd('Page.printToPDF', {'preferCSSPageSize': True})
        return base64.b64decode(pdf['data'])


class Viewports(Page):
    """The whole layout shrinks to fit a small viewport and grows to fill a large one, centred;
    the picture keeps a pixel per device pixel."""

    def test_layout_scales_to_fit(self):
        for width, height in ((400, 700), (640, 360), (1920, 1080)):
            with self.subTest(viewport=(width, height)):
                self.viewport(width, height)
                self.load()
                box = self.js('const r = Form1.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]')
                scale = min(width / 760, height / 534)
                self.assertAlmostEqual(box[2] - box[0], 760 * scale, delta=1)
                self.assertAlmostEqual(box[3] - box[1], 534 * scale, delta=1)
                self.assertAlmostEqual(box[0], width - box[2], delta=1)
                self.assertGreaterEqual(min(box[0], box[1]), 0)
                self.assertLessEqual(box[2], width)
                self.assertLessEqual(box[3], height)
                self.assertEqual(self.js('return Image1.width'), round(504 * scale))
                self.assertTrue(self.shown('Label_Automatik'))
                self.click('Label_Schritt')
                self.assertEqual(self.text('Label_Schrittzahl'), '1')

    def test_phones_and_tablets_show_everything_and_take_taps(self):
        # A mobile browser widens its layout viewport to content wider than the screen, so the
        # checks measure against the screen's own size, never the page's innerWidth.
        outside = r'''
          const [breite, hoehe] = arguments;
          const aufbau = zackensternTest.aufbau();
          const namen = [aufbau.form, aufbau.menueleiste, ...aufbau.elemente.map((e) => e.name)];
          return namen.filter((name) => document.getElementById(name).checkVisibility()).filter((name) => {
            const r = document.getElementById(name).getBoundingClientRect();
            return r.left < 0 || r.top < 0 || r.right > breite || r.bottom > hoehe;
          });'''
        self.browser.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        try:
            for width, height, dpr in ((360, 640, 3), (375, 667, 2), (768, 1024, 2)):
                for turned in (False, True):
                    w, h = (height, width) if turned else (width, height)
                    with self.subTest(screen=(w, h), dpr=dpr):
                        self.browser.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                                     {'width': w, 'height': h, 'deviceScaleFactor': dpr, 'mobile': True})
                        self.load()
                        self.assertEqual(self.js(outside, w, h), [])
                        self.assertLessEqual(self.js('return document.documentElement.scrollWidth'), w)
                        self.tap('Label_Schritt')
                        WebDriverWait(self.browser, 5).until(lambda b: self.text('Label_Schrittzahl') == '1')
        finally:
            self.browser.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})


class Isolation(Page):
    """The page loads nothing but itself, and says so in German where it cannot run."""

    def test_no_request_besides_the_page(self):
        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *arguments):
                pass
        handler = functools.partial(Quiet, directory=str(PAGE.parent))
        server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            for url in (PAGE.as_uri(), f'http://127.0.0.1:{server.server_port}/{PAGE.name}'):
                with self.subTest(url=url):
                    self.browser.get_log('performance')
                    self.load(url)
                    self.click('Label_Schritt')
                    self.key(Keys.F1)
                    requests = []
                    for entry in self.browser.get_log('performance'):
                        message = json.loads(entry['message'])['message']
                        if message['method'] == 'Network.requestWillBeSent':
                            requested = message['params']['request']['url']
                            if not requested.startswith('data:'):
                                requests.append(requested)
                    self.assertEqual(requests, [url])
        finally:
            server.shutdown()
            server.server_close()

    def test_without_webassembly_a_german_message(self):
        for name, sabotage in (('no WebAssembly', 'delete globalThis.WebAssembly'),
                               ('compilation fails', 'WebAssembly.Module = function () { throw new Error("nein"); }')):
            with self.subTest(name):
                script = self.browser.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': sabotage})
                try:
                    self.load()
                finally:
                    self.browser.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                                 {'identifier': script['identifier']})
                self.assertTrue(self.shown('OhneWasm'))
                self.assertIn('WebAssembly', self.text('OhneWasm'))
                self.assertFalse(self.shown('Form1'))
                self.browser.get_log('browser') # the engine's own report of the failure


# The native driver's files the magnifier's saved files must equal (make_golden.sh).
LUPE_GOLDEN = pathlib.Path(__file__).resolve().parent / 'golden'

# Compares the magnifier's view with the outline the engine gives for it (view units, filled
# by the even-odd rule): about 60 x 60 pixels spread over the canvas, each further than two
# units from the outline, must be exactly cream inside and maroon outside. Returns [wrong,
# checked, inside].
LUPE_PIXELS_JS = r'''
const [innenFarbe, aussenFarbe] = arguments;
const p = zackensternTest.lupenUmriss();
const canvas = document.getElementById('Lupe_Ansicht');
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
      if ((y1 <= y) !== (y1 + dy <= y) && x < x1 + (y - y1) * dx / dy) innen = !innen;
      const t = dx || dy ? Math.max(0, Math.min(1, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy))) : 0;
      abstand = Math.min(abstand, Math.hypot(x - x1 - t * dx, y - y1 - t * dy));
    }
    if (abstand < 2) continue;
    ++geprueft;
    drinnen += innen;
    const q = 4 * (j * canvas.width + i), soll = innen ? innenFarbe : aussenFarbe;
    if (daten[q] !== soll[0] || daten[q + 1] !== soll[1] || daten[q + 2] !== soll[2]) ++falsch;
  }
}
return [falsch, geprueft, drinnen];
'''

# Every element of the magnifier's description as the page built it, beside its entry and the
# state the engine gives it; places relative to the panel's client area.
LUPE_ELEMENTS_JS = r'''
const aufbau = zackensternTest.lupenAufbau();
const zustand = zackensternTest.lupe();
const grund = document.getElementById(aufbau.name).getBoundingClientRect();
return aufbau.elemente.map((e, i) => {
  const element = document.getElementById(e.name);
  const box = element.getBoundingClientRect();
  const stil = getComputedStyle(element);
  return {
    eintrag: e, soll: zustand.elemente[i],
    platz: [box.left - grund.left, box.top - grund.top, box.width, box.height],
    schrift: [stil.fontSize, stil.fontWeight], farbe: stil.backgroundColor,
    text: (element.querySelector('span') ?? element).textContent,
    zugang: element.getAttribute('aria-label'),
    kuerzel: (element.querySelector('input') ?? element).getAttribute('aria-keyshortcuts'),
    disabled: element.disabled, checked: element.querySelector('input')?.checked,
  };
});
'''


class Magnifier(Page):
    """The magnifier ("Lupe"): a panel over the page, built from the engine's description,
    driven by its Lupe and drawn from the outline the engine computes for the view."""

    def lupe(self):
        return self.js('return zackensternTest.lupe()')

    def lupe_text(self, name):
        return self.js('const e = document.getElementById(arguments[0]); return (e.querySelector("span") ?? e).textContent',
                       name)

    def picture_click(self, dx, dy):
        """A click `dx`, `dy` CSS pixels from the middle of the main picture: at the default
        viewport the picture has its own size, so this is the point (252 + dx, 252 + dy)."""
        ActionChains(self.browser).move_to_element_with_offset(self.element('Image1'), dx, dy).click().perform()

    def lupe_scale(self):
        return float(self.js('return document.querySelector(".lupenfenster .form").style.zoom'))

    def test_opened_by_f4_the_menu_and_the_picture_closed_by_esc_and_its_button(self):
        self.assertFalse(self.shown('Lupe'))
        self.key(Keys.F4)
        self.assertTrue(self.shown('Lupe'))
        self.assertTrue(self.js('return document.activeElement.closest(".lupenfenster") !== null'))
        self.key(Keys.ESCAPE) # closes the panel; the program goes on
        self.assertFalse(self.shown('Lupe'))
        self.assertTrue(self.shown('Form1'))
        self.click('MainMenu_Spiel')
        self.assertEqual(self.element('MainMenu_SpielLupe').get_attribute('aria-keyshortcuts'), 'F4')
        self.click('MainMenu_SpielLupe')
        self.assertTrue(self.shown('Lupe'))
        self.js('document.querySelector(".lupenfenster .schliessen").click()')
        self.assertFalse(self.shown('Lupe'))
        # A click in the picture opens the panel on that point; so does another one after Esc.
        for dx, dy in ((0, -246), (40, -100)):
            self.picture_click(dx, dy)
            self.assertTrue(self.shown('Lupe'))
            state = self.lupe()
            self.assertEqual([state['mitteX'], state['mitteY'], state['stufe']], [252 + dx, 252 + dy, 0])
            self.key(Keys.ESCAPE)
        # A click in the view moves the centre there: at 3^k, a CSS pixel of the view is
        # 1 / (scale * 3^k) pixels of the picture.
        self.key(Keys.F4)
        for stufe in (0, 2):
            while self.lupe()['stufe'] < stufe:
                self.key('+')
            before = self.lupe()
            ActionChains(self.browser).move_to_element_with_offset(self.element('Lupe_Ansicht'), 60, -30).click().perform()
            after = self.lupe()
            unit = 1 / (self.lupe_scale() * 3 ** stufe)
            self.assertAlmostEqual(after['mitteX'] - before['mitteX'], 60 * unit, delta=unit)
            self.assertAlmostEqual(after['mitteY'] - before['mitteY'], -30 * unit, delta=unit)

    def test_every_element_is_built_as_the_description_says(self):
        self.key(Keys.F4)
        scale = self.lupe_scale()
        elements = self.js(LUPE_ELEMENTS_JS)
        self.assertEqual(len(elements), 10)
        for e in elements:
            entry, state, name = e['eintrag'], e['soll'], e['eintrag']['name']
            for got, want in zip(e['platz'], (entry['x'], entry['y'], entry['breite'], entry['hoehe'])):
                self.assertAlmostEqual(got / scale, want, delta=0.5, msg=name)
            colour = entry['farbe']
            self.assertEqual(e['farbe'], f'rgb({colour & 0xff}, {colour >> 8 & 0xff}, {colour >> 16 & 0xff})', name)
            if entry['art'] not in ('Grund', 'Ansicht'):
                self.assertEqual(e['schrift'], [f"{entry['schrift']}px", '700' if entry['fett'] else '400'], name)
                self.assertEqual(e['text'], state['text'], name)
            if entry['art'] == 'Knopf':
                self.assertEqual(e['disabled'], not state['aktiv'], name)
            if entry['art'] == 'Wahl':
                self.assertEqual(e['checked'], state['gewaehlt'], name)
            if entry['art'] != 'Grund':
                self.assertEqual(e['zugang'], entry['zugang'] or None, name)
                if entry.get('taste'):
                    self.assertEqual(e['kuerzel'], ('Control+' if entry['strg'] else '') + entry['aria'], name)
        # The panel's title and name, its close button's key, the view's description.
        panel = self.js('''const p = document.querySelector('.lupenfenster');
                           return [p.querySelector('.titel').textContent, p.getAttribute('aria-label'),
                                   p.querySelector('.schliessen').getAttribute('aria-keyshortcuts')]''')
        self.assertEqual(panel, ['Lupe – Zackenstern', 'Lupe – Zackenstern', 'Escape'])
        self.assertEqual(self.text(self.element('Lupe_Ansicht').get_attribute('aria-describedby')),
                         'Ausschnitt der Grenzfigur, 1-fach vergrößert')
        self.assertEqual(self.element('Lupe_Erklaerung').value_of_css_property('padding-left'),
                         f"{self.js('return zackensternTest.lupenAufbau().erklaerungRand')}px")

    def test_factor_keys_and_limits(self):
        self.key(Keys.F4)
        self.assertEqual(self.text('Lupe_Vergroesserung'), 'Vergrößerung: 3^0 = 1-fach')
        self.assertFalse(self.element('Lupe_Vergroessern').get_attribute('disabled'))
        self.assertTrue(self.element('Lupe_Verkleinern').get_attribute('disabled'))
        self.key('-') # at 1 already: nothing
        self.key('+')
        self.assertEqual(self.text('Lupe_Vergroesserung'), 'Vergrößerung: 3^1 = 3-fach')
        self.assertFalse(self.element('Lupe_Verkleinern').get_attribute('disabled'))
        self.click('Lupe_Verkleinern')
        self.assertEqual(self.lupe()['stufe'], 0)
        for _ in range(20):
            self.key('+')
        self.assertEqual(self.text('Lupe_Vergroesserung'), 'Vergrößerung: 3^20 = 3.486.784.401-fach')
        for press in range(12): # one more than the largest factor
            self.click('Lupe_Vergroessern') if press < 5 else self.key('+')
        self.assertEqual(self.lupe()['stufe'], 31)
        self.assertTrue(self.element('Lupe_Vergroessern').get_attribute('disabled'))
        # Ctrl with + is the page's zoom, not the magnifier's: the panel grows with the window.
        scale = self.lupe_scale()
        self.key('=', Keys.CONTROL)
        self.assertEqual(self.lupe()['stufe'], 31)
        self.assertAlmostEqual(self.lupe_scale(), scale * 1.25, delta=1e-4)

    def test_view_is_drawn_at_device_pixels_as_the_engine_outlines_it(self):
        for width in (1025, 1024): # a new size makes the browser take the new ratio
            self.viewport(width, 768, dpr=2)
            WebDriverWait(self.browser, 5).until(lambda b: self.js('return devicePixelRatio') == 2)
        self.load()
        # Near the top corner of the start triangle, (252, 12); then on it, the nearest corner
        # of step 1.
        self.key(Keys.SPACE)
        self.picture_click(5, -235)
        self.click('Lupe_WahlSchritt')
        self.click('Lupe_Ecke')
        state = self.lupe()
        self.assertEqual([state['mitteX'], state['mitteY']], [252, 12])
        self.click('Lupe_WahlGrenzfigur')
        for _ in range(4):
            self.key('+')

        def check(what):
            with self.subTest(what):
                self.assertEqual(self.js('return Lupe_Ansicht.width'), round(504 * 2 * self.lupe_scale()))
                wrong, checked, inside = self.js(LUPE_PIXELS_JS, CREAM, MAROON)
                self.assertEqual(wrong, 0, f'{wrong} of {checked} pixels')
                self.assertGreater(checked, 1500)
                self.assertTrue(0.1 * checked < inside < 0.9 * checked, f'{inside} of {checked} inside')
        check('limit figure, 3^4')
        self.key('=', Keys.CONTROL)
        check('zoomed to 125 %')
        for _ in range(2):
            self.key(Keys.SPACE)
        self.click('Lupe_WahlSchritt')
        self.key('-')
        check('step 3, 3^3')

    def test_follows_steps_and_a_new_start(self):
        self.key(Keys.F4)
        self.click('Lupe_WahlSchritt')
        self.assertEqual(self.lupe_text('Lupe_WahlSchritt'), 'Schritt 0')
        self.assertTrue(self.js('return Lupe_WahlSchritt.querySelector("input").checked'))
        self.assertTrue(self.element('Lupe_Ecke').get_attribute('disabled')) # step 0 has no corner
        centre = ('return Array.from(Lupe_Ansicht.getContext("2d").getImageData(Lupe_Ansicht.width / 2, '
                  'Lupe_Ansicht.height / 2, 1, 1).data).slice(0, 3)')
        self.assertEqual(self.js(centre), list(MAROON))
        # The main window's keys still act while the panel is open; the panel follows.
        self.key(Keys.SPACE)
        self.assertEqual(self.lupe_text('Lupe_WahlSchritt'), 'Schritt 1')
        self.assertTrue(self.lupe_text('Lupe_Erklaerung').startswith('Schritt 1 besteht aus geraden Kanten'))
        self.assertFalse(self.element('Lupe_Ecke').get_attribute('disabled'))
        self.assertEqual(self.js(centre), list(CREAM)) # (252, 252) lies inside the triangle
        self.key(Keys.F2)
        self.assertEqual(self.lupe_text('Lupe_WahlSchritt'), 'Schritt 0')
        self.assertEqual(self.js(centre), list(MAROON))
        self.click('Lupe_WahlGrenzfigur')
        self.assertEqual(self.js(centre), list(CREAM))

    def test_saves_the_drivers_svg_and_png_at_its_resolution(self):
        with tempfile.TemporaryDirectory() as folder:
            self.browser.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': folder})

            def save(choice, name):
                self.click('Lupe_Speichern')
                self.click(choice)
                self.click('LupenSpeichern_Speichern')
                path = pathlib.Path(folder) / name
                WebDriverWait(self.browser, 10).until(lambda b: path.exists())
                self.assertFalse(self.shown('LupenSpeichern'))
                return path.read_bytes()

            self.picture_click(0, -246) # the centre (252, 6)
            for _ in range(3):
                self.key('+')
            # Ctrl+S asks for the kind of file, PNG at the view's size chosen; Esc asks no more.
            self.key('s', Keys.CONTROL)
            self.assertTrue(self.shown('LupenSpeichern'))
            self.assertEqual(self.js('''return [...LupenSpeichern.querySelectorAll('[type=radio]')]
                                          .map((k) => [k.id, k.labels[0].textContent, k.checked]);'''),
                             [['LupenDatei_Png1x', 'PNG-Bild, 504 × 504 Pixel', True],
                              ['LupenDatei_Png2x', 'PNG-Bild, 1008 × 1008 Pixel', False],
                              ['LupenDatei_Png4x', 'PNG-Bild, 2016 × 2016 Pixel', False],
                              ['LupenDatei_Svg', 'SVG-Vektorgrafik', False]])
            self.key(Keys.ESCAPE)
            self.assertFalse(self.shown('LupenSpeichern'))
            self.assertTrue(self.shown('Lupe'))
            self.assertEqual(save('LupenDatei_Svg', 'zackenstern-lupe-grenzfigur-3hoch3.svg'),
                             (LUPE_GOLDEN / 'lupe-grenzfigur.svg').read_bytes())
            for _ in range(4):
                self.key(Keys.SPACE)
            self.click('Lupe_WahlSchritt')
            self.assertEqual(save('LupenDatei_Svg', 'zackenstern-lupe-schritt-4-3hoch3.svg'),
                             (LUPE_GOLDEN / 'lupe-schritt-4.svg').read_bytes())
            png = save('LupenDatei_Png2x', 'zackenstern-lupe-schritt-4-3hoch3.png')
            self.assertEqual(png[:8], b'\x89PNG\r\n\x1a\n')
            self.assertEqual(struct.unpack('>II', png[16:24]), (1008, 1008))
            # The panel's own view is drawn again after the file's.
            wrong, checked, _ = self.js(LUPE_PIXELS_JS, CREAM, MAROON)
            self.assertEqual(wrong, 0, f'{wrong} of {checked} pixels')

    def test_fits_phones_and_small_and_large_screens_and_takes_taps(self):
        # The largest screen shows the whole figure refined for the finest device pixels, in
        # the most pieces a view can hold.
        outside = r'''
          const [breite, hoehe] = arguments;
          return zackensternTest.lupenAufbau().elemente.map((e) => e.name).filter((name) => {
            const r = document.getElementById(name).getBoundingClientRect();
            return r.left < 0 || r.top < 0 || r.right > breite || r.bottom > hoehe;
          });'''
        self.browser.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        try:
            for width, height, dpr, mobile in ((375, 667, 2, True), (667, 375, 2, True), (1024, 768, 1, False),
                                               (2560, 1440, 4, False)):
                with self.subTest(screen=(width, height)):
                    self.browser.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                                 {'width': width, 'height': height, 'deviceScaleFactor': dpr,
                                                  'mobile': mobile})
                    self.load()
                    self.key(Keys.F4)
                    self.assertEqual(self.js(outside, width, height), [])
                    self.assertEqual(self.js('return Lupe_Ansicht.width'), round(504 * dpr * self.lupe_scale()))
                    self.tap('Lupe_Vergroessern')
                    WebDriverWait(self.browser, 5).until(lambda b: self.lupe()['stufe'] == 1)
        finally:
            self.browser.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})


def tearDownModule():
    for browser in Page.browsers.values():
        browser.quit()


if __name__ == '__main__':
    unittest.main(verbosity=2)
