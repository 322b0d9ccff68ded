#!/usr/bin/env python3
"""The web page in headless Chromium where only Chromium can show it: through the DevTools
protocol (a phone's screen, twice the resolution, the accessibility tree, printing to PDF, the
requests made). Everything that every engine shows is in cases.mjs, run in Chromium, Firefox and
WebKit.

usage: page_test.py PAGE   (build/web/zackenstern.html)

The tests start Chromium themselves (Debian's chromium, chromium-driver and python3-selenium).
The page's test hooks (#test in the address) give the outline and the raw state; everything else
is read from the page as it shows itself.
"""

import base64
import collections
import functools
import http.server
import json
import pathlib
import subprocess
import sys
import threading
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from run_selenium import call, description, start_chromium

PAGE = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else 'build/web/zackenstern.html').resolve()
HELPERS = description()['helpers']

CREAM = (255, 251, 240)
MAROON = (128, 0, 0)
WHITE = (255, 255, 255)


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
    """One browser for all tests; every test loads the page afresh."""

    browser = None

    @classmethod
    def setUpClass(cls):
        if Page.browser is None:
            Page.browser = start_chromium('de-DE')

    def setUp(self):
        self.viewport()
        self.load()

    def viewport(self, width=760, height=534, dpr=1, mobile=False):
        """The page's viewport; by default the layout's own size, where it shows at 100 %."""
        self.browser.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                     {'width': width, 'height': height, 'deviceScaleFactor': dpr, 'mobile': mobile})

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

    def page(self, source, *arguments):
        """A page function as the shared cases write them: source(t, ...arguments)."""
        return call(self.browser, HELPERS, 'chromium', source, *arguments)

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

    def key(self, key, *modifiers):
        chain = ActionChains(self.browser)
        for modifier in modifiers:
            chain.key_down(modifier)
        chain.send_keys(key)
        for modifier in modifiers:
            chain.key_up(modifier)
        chain.perform()

    def accessible(self, name):
        remote = self.browser.execute_cdp_cmd('Runtime.evaluate', {'expression': f'document.getElementById("{name}")'})
        tree = self.browser.execute_cdp_cmd('Accessibility.getPartialAXTree',
                                            {'objectId': remote['result']['objectId'], 'fetchRelatives': False})
        return tree['nodes'][0]

    def twice_the_resolution(self):
        """The emulated screen at two device pixels a CSS pixel. It takes the new ratio a moment
        after its first change of size, so a second change of size (as browser zoom brings)
        follows."""
        for width in (761, 760):
            self.viewport(width, dpr=2)
            WebDriverWait(self.browser, 5).until(lambda b: self.js('return devicePixelRatio') == 2)


class Resolution(Page):
    """At twice the resolution (browser zoom) the picture keeps a pixel per device pixel."""

    def test_picture_and_zoom_at_twice_the_resolution(self):
        def sharp(what, side):
            self.assertEqual(self.js('return Image1.width'), side, what)
            wrong, checked, _ = self.page('(t) => t.pixels()')
            self.assertEqual(wrong, 0, f'{what}: {wrong} of {checked} pixels')
            self.assertGreater(checked, 0.9 * (side - 8) ** 2, what) # all but the edges and the outline

        for _ in range(6):
            self.click('Label_Schritt')
        self.twice_the_resolution()
        WebDriverWait(self.browser, 5).until(lambda b: self.js('return Image1.width') == 1008)
        self.assertEqual(self.js('const r = Image1.getBoundingClientRect(); return [r.width, r.height]'), [504, 504])
        sharp('step 6 at 2 x', 1008)
        self.click('MainMenu_Spiel')
        self.click('MainMenu_SpielNeu')
        self.click('Label_Schritt')
        sharp('step 1 at 2 x', 1008)
        # The layout's zoom multiplies the canvas's pixels; the browser's own zoom untouched.
        self.key('=', Keys.CONTROL)
        self.key('=', Keys.CONTROL)
        self.assertEqual(self.js('return devicePixelRatio'), 2)
        sharp('150 % at 2 x', 1512)


class Screens(Page):
    """Phones and tablets, as Chromium's mobile emulation makes them."""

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
                        self.viewport(w, h, dpr, mobile=True)
                        self.load()
                        self.assertEqual(self.js(outside, w, h), [])
                        self.assertLessEqual(self.js('return document.documentElement.scrollWidth'), w)
                        self.tap('Label_Schritt')
                        WebDriverWait(self.browser, 5).until(lambda b: self.text('Label_Schrittzahl') == '1')
        finally:
            self.browser.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})


class ScreenReaders(Page):
    """The roles and names a screen reader reads, from Chromium's accessibility tree."""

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


class Classroom(Page):
    """What is printed."""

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

        # After the outline was chosen in the print dialog (whose keys the shared cases test), a
        # print from the browser's own menu takes that choice: the outline, black on white.
        self.js('window.print = () => {};')
        self.key('p', Keys.CONTROL)
        self.click('Bildform_Umriss')
        self.click('Druckdialog_Drucken')
        self.assertFalse(self.shown('Druckdialog'))
        colours, _ = printed_picture(self.print_to_pdf(), box)
        self.assertEqual(colours[MAROON] + colours[CREAM], 0)
        self.assertTrue(all(r == g == b for r, g, b in colours), 'only greys')
        self.assertGreater(colours[WHITE], 0.8 * area)
        self.assertGreater(sum(n for (r, _, _), n in colours.items() if r < 128), 1000)

    def print_to_pdf(self):
        pdf = self.browser.execute_cdp_cmd('Page.printToPDF', {'preferCSSPageSize': True})
        return base64.b64decode(pdf['data'])


class Isolation(Page):
    """The page loads nothing but itself."""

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


class History(Page):
    """The panel "Verlauf" where only Chromium shows it: its names for screen readers, twice the
    resolution, a phone's screen, and the clipboard, which Chromium's DevTools open to the page."""

    def steps(self, n):
        self.js('for (let k = 0; k < arguments[0]; ++k) Label_Schritt.click();', n)

    def test_the_chart_is_sharp_and_described_as_on_the_desktop(self):
        self.steps(2)
        self.key(Keys.F3)
        chart = self.accessible('Diagramm_Verlauf')
        self.assertEqual((chart['role']['value'], chart['name']['value']), ('image', 'Diagramm des Verlaufs'))
        self.assertEqual(chart['description']['value'],
                         'Gesamt-Fläche und Gesamt-Umfang über den Schritten 0 bis 2. Nach Schritt 2: Gesamt-Fläche '
                         '0,577350269189626 m², Gesamt-Umfang 4,000 m. Grenzwert der Gesamt-Fläche ≈ 0,6654 m².')
        self.assertEqual(self.accessible('Tabelle_Verlauf')['name']['value'], 'Tabelle der Schritte')
        # A canvas pixel per device pixel, at the browser's zoom, and drawn again after a step.
        self.twice_the_resolution()
        self.steps(1)
        WebDriverWait(self.browser, 5).until(lambda b: self.js(
            'return Diagramm_Verlauf_Beschreibung.textContent.includes(" 0 bis 3.")'))
        self.assertTrue(self.js('return Diagramm_Verlauf.width === Math.round(Diagramm_Verlauf.clientWidth * 2)'))
        self.assertTrue(self.js('return Diagramm_Verlauf.height === Math.round(Diagramm_Verlauf.clientHeight * 2)'))
        # The zoom step scales its texts, as the desktop's window follows the main window's zoom.
        self.key('=', Keys.CONTROL)
        self.assertEqual(self.js('return getComputedStyle(Verlauf).fontSize'), '15px')
        self.assertTrue(self.js('return Diagramm_Verlauf.width === Math.round(Diagramm_Verlauf.clientWidth * 2)'))

    def test_fits_a_phone_and_1024_by_768(self):
        for width, height, mobile in ((1024, 768, False), (375, 667, True), (667, 375, True)):
            with self.subTest(screen=(width, height)):
                self.viewport(width, height, 2, mobile)
                self.load()
                self.steps(3)
                self.key(Keys.F3)
                box = self.js('const r = Verlauf.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]')
                self.assertGreaterEqual(min(box[:2]), 0)
                self.assertLessEqual(box[2], width)
                self.assertLessEqual(box[3], height)
                for name in ('Button_Kopieren', 'Button_CsvSpeichern', 'Verlauf_Schliessen', 'Diagramm_Verlauf'):
                    self.assertTrue(self.shown(name), name)
                self.tap('Verlauf_Schliessen')
                WebDriverWait(self.browser, 5).until(lambda b: not self.shown('Verlauf'))

    def test_copies_text_and_html_or_says_why_not(self):
        self.steps(3)
        self.key(Keys.F3)
        self.browser.execute_cdp_cmd('Browser.grantPermissions',
                                     {'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        self.click('Button_Kopieren')
        WebDriverWait(self.browser, 5).until(lambda b: self.shown('Verlauf_Kopiert'))
        self.assertEqual(self.text('Verlauf_Kopiert'), 'Die Zeilen sind in der Zwischenablage.')
        flavours = self.browser.execute_async_script('''
            const fertig = arguments[0];
            navigator.clipboard.read().then(async ([item]) => fertig([[...item.types].sort(),
                await (await item.getType('text/plain')).text(), await (await item.getType('text/html')).text()]),
              (fehler) => fertig(String(fehler)));''')
        self.assertEqual(flavours[0], ['text/html', 'text/plain'], flavours)
        self.assertEqual(flavours[1].split('\n'),
                         ['Schritt\tneue Dreiecke\tDreiecke insgesamt\tneue Fläche\tGesamt-Fläche\tneuer Umfang'
                          '\tGesamt-Umfang', '0\t0\t0\t0 m²\t0 m²\t0 m\t0 m', '1\t1\t1\t0,433012701892219 m²'
                          '\t0,433012701892219 m²\t3,00 m\t3,000 m', '2\t3\t4\t0,144337567297406 m²'
                          '\t0,577350269189626 m²\t1,00 m\t4,000 m', '3\t12\t16\t0,064150029909958 m²'
                          '\t0,641500299099584 m²\t1,33 m\t5,333 m', ''])
        self.assertIn('<th>Gesamt-Fläche (m²)</th>', flavours[2])
        self.assertIn('<td>0,433012701892219323</td>', flavours[2])
        # Where the browser refuses, or gives the page no clipboard, the panel says so.
        for sabotage, message in (('navigator.clipboard.write = () => Promise.reject(new DOMException("nein"))',
                                   'Verlauf_Abgelehnt'),
                                  ('delete window.ClipboardItem', 'Verlauf_OhneZwischenablage')):
            with self.subTest(message=message):
                self.js(sabotage)
                self.click('Button_Kopieren')
                WebDriverWait(self.browser, 5).until(lambda b: self.shown(message))
                self.assertFalse(self.shown('Verlauf_Kopiert'))
        self.assertEqual(self.text('Verlauf_OhneZwischenablage'),
                         'Dieser Browser lässt die Seite nichts in die Zwischenablage legen.')


class Magnifier(Page):
    """The magnifier ("Lupe") at device pixel ratios and on touch screens that only DevTools
    emulate; what every engine shows is in cases.mjs."""

    def lupe(self):
        return self.js('return zackensternTest.lupe()')

    def lupe_scale(self):
        return float(self.js('return document.querySelector(".lupenfenster .form").style.zoom'))

    def test_view_is_drawn_at_device_pixels_as_the_engine_outlines_it(self):
        for width in (1025, 1024): # a new size makes the browser take the new ratio
            self.viewport(width, 768, dpr=2)
            WebDriverWait(self.browser, 5).until(lambda b: self.js('return devicePixelRatio') == 2)
        self.load()
        # Near the top corner of the start triangle, (252, 12); then on it, the nearest corner
        # of step 1.
        self.key(Keys.SPACE)
        ActionChains(self.browser).move_to_element_with_offset(self.element('Image1'), 5, -235).click().perform()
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
                wrong, checked, inside = self.page('(t) => t.lupePixels()')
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
    if Page.browser:
        Page.browser.quit()


if __name__ == '__main__':
    unittest.main(verbosity=2)
