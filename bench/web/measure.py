#!/usr/bin/env python3
"""Figures of the web page in headless Chromium.

usage: measure.py PAGE [RUNS]

  size      the page's bytes (goal: at most 250 KB)
  start-up  navigation to the first painted ready state (first contentful paint, which comes
            after the page has built its elements from the engine), beside a bare page of the
            same size that paints one 504 x 504 canvas; each run in a fresh browser, the two
            pages alternating; opened in a browser that has shown a page before (as a user
            opens it in a new tab), and as the browser's first page; medians (goal: at most
            1.5 times the bare page). Beside them, the page's elements as static HTML of the
            same size without the engine: the share of the start that is text and layout.
  step      one click on the step label in the page: the handler, showing the state,
            replaying the picture's records and a forced layout ("page"), then the canvas's
            rasterisation of those records, forced by reading a pixel ("pixels"); medians over
            7 rounds of steps 1 to 36
"""

import pathlib
import statistics
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

PAGE = pathlib.Path(sys.argv[1]).resolve()
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 11


def start_browser():
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-extensions',
                     '--window-size=900,700', '--force-device-scale-factor=1', '--no-first-run'):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


def bare_page(size):
    """A page of `size` bytes that paints a 504 x 504 canvas maroon, the rest a string literal."""
    head = ('<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>bare</title></head>'
            '<body><canvas id="c" width="504" height="504"></canvas><script>const ballast = "')
    tail = ('";\nconst ctx = document.getElementById("c").getContext("2d");\n'
            'ctx.fillStyle = "#800000"; ctx.fillRect(0, 0, 504, 504);\n</script></body></html>\n')
    return head + 'A' * (size - len(head) - len(tail)) + tail


def static_page(url, size):
    """The page's elements as the page builds them, as plain HTML of `size` bytes with no script
    but one that paints the canvas: what the start costs without the engine."""
    browser = start_browser()
    try:
        browser.get(url)
        html = browser.execute_script('''
            const wurzel = document.documentElement.style;
            const programm = document.documentElement.dataset.programm;
            return `<!DOCTYPE html><html lang="de" data-programm="${programm}" style="${wurzel.cssText}">`
                + `<head><meta charset="utf-8">`
                + `${document.querySelector('style').outerHTML}</head><body><div id="Seite">`
                + `${document.getElementById('Form1').outerHTML}</div><script>`
                + `const ctx = document.getElementById("Image1").getContext("2d");`
                + `ctx.fillStyle = "#800000"; ctx.fillRect(0, 0, 504, 504);</script>`''')
    finally:
        browser.quit()
    tail = '</body></html>\n'
    return html + '<!--' + 'A' * (size - len(html.encode()) - len(tail) - 7) + '-->' + tail


def first_paint(url, running):
    """First contentful paint and the ready mark of `url` in a fresh browser, ms after navigation.
    `running`: the browser has shown a page before, as when a user opens the page in a new tab."""
    browser = start_browser()
    try:
        if running:
            browser.get('data:text/html,<p lang="de">Zackenstern</p>')
        browser.get(url)
        return browser.execute_async_script('''
            const fertig = arguments[0];
            const melden = () => {
              const paint = performance.getEntriesByName('first-contentful-paint')[0];
              if (!paint) return setTimeout(melden, 10);
              const bereit = performance.getEntriesByName('zackenstern-bereit')[0];
              fertig([paint.startTime, bereit ? bereit.startTime : null]);
            };
            melden();''')
    finally:
        browser.quit()


def step_times(url):
    """Medians in ms of [page, pixels] for steps 1..5, step 6 and one of steps 7..36: `page` is
    the click's handler, showing the state, replaying the picture's records and a forced
    layout; `pixels` the canvas's rasterisation of those records, forced by reading a pixel."""
    browser = start_browser()
    try:
        browser.get(url)
        return browser.execute_script('''
            const ctx = Image1.getContext('2d');
            const zeiten = [[[], []], [[], []], [[], []]];
            const messen = (gruppe) => {
              const t0 = performance.now();
              Label_Schritt.click();
              document.body.getBoundingClientRect();
              const t1 = performance.now();
              ctx.getImageData(0, 0, 1, 1);
              zeiten[gruppe][0].push(t1 - t0);
              zeiten[gruppe][1].push(performance.now() - t1);
            };
            for (let runde = 0; runde < 7; ++runde) {
              document.dispatchEvent(new KeyboardEvent('keydown', { key: 'F2' }));
              ctx.getImageData(0, 0, 1, 1);
              for (let n = 1; n <= 36; ++n) messen(n <= 5 ? 0 : n === 6 ? 1 : 2);
            }
            const median = (a) => a.sort((x, y) => x - y)[a.length >> 1];
            return zeiten.map(([seite, pixel]) => [median(seite), median(pixel)]);''')
    finally:
        browser.quit()


def main():
    size = PAGE.stat().st_size
    with tempfile.TemporaryDirectory() as folder:
        bare = pathlib.Path(folder, 'bare.html')
        bare.write_text(bare_page(size), encoding='ascii')
        static = pathlib.Path(folder, 'static.html')
        static.write_text(static_page(PAGE.as_uri(), size), encoding='utf-8')
        start_up = {}
        ready_before_paint = 0
        for running in (True, False):
            page_ms, bare_ms, static_ms = [], [], []
            for _ in range(RUNS):
                paint, ready = first_paint(PAGE.as_uri(), running)
                page_ms.append(paint)
                ready_before_paint += ready is not None and ready <= paint
                bare_ms.append(first_paint(bare.as_uri(), running)[0])
                static_ms.append(first_paint(static.as_uri(), running)[0])
            start_up[running] = [statistics.median(ms) for ms in (page_ms, bare_ms, static_ms)]
    steps = step_times(PAGE.as_uri())

    print(f'{"figure":<46} {"page":>10} {"bare page":>10} {"ratio":>6}  goal')
    print(f'{"size of zackenstern.html":<46} {size / 1000:>7.1f} KB {"":>10} {"":>6}  <= 250 KB')
    for running, what in ((True, 'in a running browser'), (False, 'as a browser\'s first page')):
        page_median, bare_median, static_median = start_up[running]
        print(f'{"first painted ready state, " + what:<46} {page_median:>7.1f} ms {bare_median:>7.1f} ms '
              f'{page_median / bare_median:>6.2f}  <= 1.5')
        print(f'{"  the same elements as static HTML":<46} {static_median:>7.1f} ms {bare_median:>7.1f} ms '
              f'{static_median / bare_median:>6.2f}')
    print()
    print(f'{"one click on the step label":<46} {"page":>10} {"pixels":>10}')
    for (page, pixels), what in zip(steps, ('steps 1..5', 'step 6 (3072 corners)', 'steps 7..36 (nothing drawn)')):
        print(f'{"  " + what:<46} {page:>7.1f} ms {pixels:>7.1f} ms')
    print(f'(medians: start-up of {RUNS} runs of each page in each case, a fresh browser for every run, '
          f'ready state painted first in {ready_before_paint} of {2 * RUNS}; steps of 7 rounds)')


if __name__ == '__main__':
    main()
