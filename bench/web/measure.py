#!/usr/bin/env python3
"""Figures of the web page in Chromium, Firefox ESR and WebKit.

usage: measure.py PAGE MODULES [RUNS]
  PAGE     build/web/zackenstern.html
  MODULES  the node_modules folder that `npm ci` made from tests/web/package.json (Firefox)
  RUNS     start-up runs of each page in each engine, 21 by default

The browsers are started as the page's tests start them (tests/web/run_selenium.py for
Chromium and WebKit, tests/web/firefox.mjs for Firefox); WebKit needs a display (run.sh gives
it one under xvfb-run). MB and KB are 10^6 and 10^3 bytes.

  size      the page's bytes (goal: at most 250 KB)
  start-up  navigation to the first painted ready state (the first contentful paint, which
            comes after the page has built its elements from the engine and shown its state),
            beside a bare page of the same size that paints one 504 x 504 canvas; each page the
            first of a fresh browser with a profile of its own, the two pages alternating, in
            the same viewport in every engine; medians (goal: at most 1.5 times the bare page)
  where     the same start of a copy of the page that times the engine's loader
            (loader_times.js): the HTML parsed, the engine's factory (compiling and
            instantiating the WebAssembly, starting the engine; the page decodes and inflates
            it before, after the HTML is parsed), the ready mark, the paint;
            beside them the page's elements as static HTML of the same size without the
            engine, which shows what text and layout alone cost
  step      one click on the step label in Chromium: the handler, showing the state, replaying
            the picture's records and a forced layout ("page"), then the canvas's rasterisation
            of those records, forced by reading a pixel ("pixels"); medians over 7 rounds
  memory    Chromium after 20,000 actions through the handlers a user's clicks and keys reach,
            against the level after the first 1,000 (goal: within 2 MB): the JS heap and
            Blink's heap after garbage collection, the DOM's nodes and listeners, and the private
            memory of the page's renderer process (RssAnon + VmSwap, as Chromium's task
            manager counts its footprint)
"""

import json
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / 'tests' / 'web'))
from run_selenium import WebKit, start_chromium  # noqa: E402

PAGE = pathlib.Path(sys.argv[1]).resolve()
MODULES = pathlib.Path(sys.argv[2]).resolve()
RUNS = int(sys.argv[3]) if len(sys.argv) > 3 else 21
PROFILE_RUNS = max(5, RUNS // 3)
LANG = 'de-DE'
FIRST_PAINT = (HERE / 'first_paint.js').read_text(encoding='utf-8')
MB = 1e6


def load_average():
    """The machine's load over the last minute."""
    return float(pathlib.Path('/proc/loadavg').read_text().split()[0])


def bare_page(size):
    """A page of `size` bytes that paints a 504 x 504 canvas maroon, the rest a string literal."""
    head = ('<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>bare</title></head>'
            '<body><canvas id="c" width="504" height="504"></canvas><script>const ballast = "')
    tail = ('";\nconst ctx = document.getElementById("c").getContext("2d");\n'
            'ctx.fillStyle = "#800000"; ctx.fillRect(0, 0, 504, 504);\n</script></body></html>\n')
    return head + 'A' * (size - len(head) - len(tail)) + tail


def static_page(url, size):
    """The page's elements as the page builds them in Chromium's window, as plain HTML of `size`
    bytes with no script but one that paints the canvas: what the start costs without the
    engine."""
    browser = start_chromium(LANG)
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


def timed_copy():
    """The page with loader_times.js before its own scripts."""
    return PAGE.read_text(encoding='utf-8').replace(
        '<head>', f'<head>\n<script>{(HERE / "loader_times.js").read_text(encoding="utf-8")}</script>', 1)


def in_page(driver):
    """first_paint.js's report in the page that `driver` has just loaded."""
    return driver.execute_async_script(f'({FIRST_PAINT})(arguments[0])')


def chromium_paints(urls, viewport=None):
    """first_paint.js's report for each of `urls`, each the first page of a fresh Chromium. Its
    window (900 x 700) gives the viewport that the other engines are given as `viewport`."""
    reports = []
    for url in urls:
        browser = start_chromium(LANG)
        try:
            browser.get(url)
            reports.append({**in_page(browser), 'browser': f'Chromium {browser.capabilities["browserVersion"]}'})
        finally:
            browser.quit()
    return reports


def webkit_paints(urls, viewport):
    """The same in a fresh WebKit (MiniBrowser) each, its window sized to give `viewport`. The
    window's frame around its viewport is measured in a browser of its own, so that each
    measured page is its browser's first."""
    frame = WebKit(LANG, PAGE, None)
    try:
        outer = frame.driver.get_window_size()
        inner = frame.driver.execute_script('return [innerWidth, innerHeight]')
    finally:
        frame.quit()
    reports = []
    for url in urls:
        browser = WebKit(LANG, PAGE, None)
        try:
            browser.driver.set_window_size(viewport[0] + outer['width'] - inner[0],
                                           viewport[1] + outer['height'] - inner[1])
            browser.driver.get(url)
            reports.append({**in_page(browser.driver),
                            'browser': f'WebKitGTK {browser.driver.capabilities["browserVersion"]}'})
        finally:
            browser.quit()
    return reports


def firefox_paints(urls, viewport):
    """The same in a fresh Firefox each (firefox.mjs, through puppeteer-core)."""
    lines = subprocess.run(['node', str(HERE / 'firefox.mjs'), str(MODULES), *map(str, viewport), *urls],
                           capture_output=True, text=True, check=True).stdout.splitlines()
    return [json.loads(line) for line in lines]


ENGINES = (('Chromium', chromium_paints), ('Firefox', firefox_paints), ('WebKit', webkit_paints))


def median(reports, field):
    return statistics.median(report[field] for report in reports)


def start_up(folder, size):
    """Per engine: the alternating runs of the page and the bare page, then the timed copy and
    the static elements; the load average while each engine ran."""
    bare = pathlib.Path(folder, 'bare.html')
    bare.write_text(bare_page(size), encoding='ascii')
    timed = pathlib.Path(folder, 'timed.html')
    timed.write_text(timed_copy(), encoding='utf-8')
    static = pathlib.Path(folder, 'static.html')
    static.write_text(static_page(PAGE.as_uri(), size), encoding='utf-8')
    figures = {}
    viewport = None
    for name, paints in ENGINES:
        loads = [load_average()]
        runs = paints([PAGE.as_uri(), bare.as_uri()] * RUNS, viewport)
        # Every engine shows the pages in the viewport that Chromium's window gives.
        viewport = viewport or runs[0]['viewport']
        loads.append(load_average())
        profile = paints([timed.as_uri(), static.as_uri()] * PROFILE_RUNS, viewport)
        loads.append(load_average())
        figures[name] = {'page': runs[0::2], 'bare': runs[1::2], 'timed': profile[0::2],
                         'static': profile[1::2], 'loads': loads}
    return figures


def step_times(url):
    """Medians in ms of [page, pixels] for steps 1..5, step 6 and one of steps 7..36: `page` is
    the click's handler, showing the state, replaying the picture's records and a forced
    layout; `pixels` the canvas's rasterisation of those records, forced by reading a pixel."""
    browser = start_chromium(LANG)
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


# One round of the memory run: "neu" (F2), "Verlauf …" (F3), 17 clicks on the step label (the
# panel follows each step and draws its chart) and "Schließen" on the panel: 20 actions, each
# through the listener that a user's key or click reaches, then a frame. Resolves with the step
# count and whether the panel is open, which every round leaves at 17 and closed.
ROUNDS = '''
const [runden, fertig] = arguments;
const schritt = document.getElementById('Label_Schritt');
const schliessen = document.getElementById('Verlauf_Schliessen');
const taste = (key) => document.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
(async () => {
  for (let runde = 0; runde < runden; ++runde) {
    taste('F2');
    taste('F3');
    for (let n = 0; n < 17; ++n) {
      schritt.click();
    }
    schliessen.click();
    await new Promise((weiter) => requestAnimationFrame(() => setTimeout(weiter)));
  }
  fertig([zackensternTest.zustand().AnzahlSchritte, !schliessen.closest('[role=dialog]').hidden]);
})();
'''
ROUND_ACTIONS = 20


def processes_under(root):
    """The processes descended from `root`, by id."""
    parents = {}
    for entry in pathlib.Path('/proc').iterdir():
        try:
            parents[int(entry.name)] = int((entry / 'stat').read_text().rsplit(')', 1)[1].split()[1])
        except (ValueError, OSError):
            continue
    found = {root}
    while True:
        more = {pid for pid, parent in parents.items() if parent in found} - found
        if not more:
            return found
        found |= more


def page_renderer(driver):
    """The id of the renderer process that shows the page: of the browser's renderers, the one
    that has done the most work (the others are spares and the first blank page's)."""
    renderers = []
    for pid in processes_under(driver.service.process.pid):
        try:
            if b'--type=renderer' in pathlib.Path(f'/proc/{pid}/cmdline').read_bytes():
                stat = pathlib.Path(f'/proc/{pid}/stat').read_text().rsplit(')', 1)[1].split()
                renderers.append((int(stat[11]) + int(stat[12]), pid))
        except OSError:
            continue
    return max(renderers)[1]


def private_memory(pid):
    """RssAnon + VmSwap of process `pid`, in bytes."""
    fields = dict(line.split(':', 1) for line in pathlib.Path(f'/proc/{pid}/status').read_text().splitlines())
    return sum(int(fields[name].split()[0]) * 1024 for name in ('RssAnon', 'VmSwap'))


def memory_levels(driver, renderer):
    """The page's memory after collecting garbage and letting the renderer give back its caches,
    as a critical memory pressure makes it: [JS heap, Blink's heap, renderer] in bytes, and
    the DOM's nodes and event listeners."""
    for _ in range(2):
        driver.execute_cdp_cmd('HeapProfiler.collectGarbage', {})
        driver.execute_cdp_cmd('Memory.simulatePressureNotification', {'level': 'critical'})
    time.sleep(1)
    heap = driver.execute_cdp_cmd('Runtime.getHeapUsage', {})
    dom = driver.execute_cdp_cmd('Memory.getDOMCounters', {})
    return ([heap['usedSize'], heap['embedderHeapUsedSize'], private_memory(renderer)],
            [dom['nodes'], dom['jsEventListeners']])


def memory(url, actions=20000, first=1000):
    """The levels after the first `first` actions and after `actions`, in rounds of 20, with
    the load average before and after."""
    browser = start_chromium(LANG)
    try:
        browser.set_script_timeout(600)
        browser.get(url + '#test')
        loads = [load_average()]
        done = 0
        levels = []
        for target in (first, actions):
            while done < target:
                rounds = min(50, (target - done) // ROUND_ACTIONS)
                steps, open_panel = browser.execute_async_script(ROUNDS, rounds)
                if steps != 17 or open_panel:
                    raise AssertionError(f'a round left step {steps}, the panel open: {open_panel}')
                done += rounds * ROUND_ACTIONS
            levels.append(memory_levels(browser, page_renderer(browser)))
        loads.append(load_average())
        return levels, loads
    finally:
        browser.quit()


def print_start_up(figures):
    print(f'first painted ready state, each page the first of a fresh browser (medians of {RUNS} '
          f'alternating runs of each page)')
    print(f'{"engine":<24} {"viewport":>10} {"page":>10} {"bare page":>10} {"ratio":>6}  goal')
    for name, runs in figures.items():
        page, bare = median(runs['page'], 'paint'), median(runs['bare'], 'paint')
        ratio = page / bare
        viewport = ' x '.join(map(str, runs['page'][0]['viewport']))
        print(f'{runs["page"][0]["browser"]:<24} {viewport:>10} {page:>7.1f} ms {bare:>7.1f} ms {ratio:>6.2f}  '
              f'<= 1.5{"" if ratio <= 1.5 else "  missed"}')
    for name, runs in figures.items():
        late = sum(run['ready'] is None or run['ready'] > run['paint'] for run in runs['page'])
        if late:
            print(f'  {name}: in {late} of {RUNS} runs the page painted content before its ready state')
    print()
    print(f'where the start goes, ms after navigation (medians of {PROFILE_RUNS} runs of a copy that times '
          f'the engine, and of the page\'s elements as static HTML)')
    print(f'{"engine":<10} {"HTML parsed":>11} {"engine loaded":>13} {"compiling":>9} {"engine calls":>12} '
          f'{"ready":>5} {"painted":>7}  {"static HTML painted":>19} {"bare page painted":>17}')
    for name, runs in figures.items():
        timed = runs['timed']
        phase = lambda f: statistics.median(map(f, timed))
        engine = phase(lambda run: run['measures']['engine'][0][0])
        loaded = f'{engine:.0f} .. {phase(lambda run: sum(run["measures"]["engine"][0])):.0f}'
        calls = phase(lambda run: sum(d for start, d in run['measures']['engine call'] if start < run['ready']))
        print(f'{name:<10} {median(timed, "parsed"):>11.0f} {loaded:>13} '
              f'{phase(lambda run: run["measures"]["compile"][0][1]):>9.1f} {calls:>12.1f} '
              f'{median(timed, "ready"):>5.0f} {median(timed, "paint"):>7.0f}  '
              f'{median(runs["static"], "paint"):>19.0f} {median(runs["bare"], "paint"):>17.0f}')


def print_memory(levels, actions=20000, first=1000):
    (before, dom_before), (after, dom_after) = levels
    print(f'memory in Chromium after {actions:,} actions against after the first {first:,} (rounds of '
          '"neu" F2, "Verlauf" F3, 17 clicks on the step label, "Schließen"; after garbage collection)')
    print(f'{"":<34} {"after " + format(first, ","):>12} {"after " + format(actions, ","):>13} {"growth":>10}  goal')
    names = ('JS heap', "Blink's heap", "the page's renderer, private")
    for name, b, a in zip(names, before, after):
        goal = '' if name == "Blink's heap" else f'  within 2 MB{"" if a - b <= 2 * MB else "  missed"}'
        print(f'{name:<34} {b / MB:>9.2f} MB {a / MB:>10.2f} MB {(a - b) / MB:>+7.2f} MB{goal}')
    print(f'{"DOM nodes, event listeners":<34} {" / ".join(map(str, dom_before)):>12} '
          f'{" / ".join(map(str, dom_after)):>13}')


def main():
    size = PAGE.stat().st_size
    with tempfile.TemporaryDirectory() as folder:
        figures = start_up(folder, size)
    steps = step_times(PAGE.as_uri())
    levels, memory_loads = memory(PAGE.as_uri())

    print(f'{"size of zackenstern.html":<34} {size / 1000:>7.1f} KB  goal <= 250 KB')
    print()
    print_start_up(figures)
    print()
    print(f'{"one click on the step label":<46} {"page":>10} {"pixels":>10}')
    for (page, pixels), what in zip(steps, ('steps 1..5', 'step 6 (3072 corners)', 'steps 7..36 (nothing drawn)')):
        print(f'{"  " + what:<46} {page:>7.1f} ms {pixels:>7.1f} ms')
    print()
    print_memory(levels)
    print()
    loads = [load for runs in figures.values() for load in runs['loads']] + memory_loads
    print(f'load average (1 minute) on {os.cpu_count()} cores while measuring: {min(loads):.1f} .. {max(loads):.1f}')


if __name__ == '__main__':
    main()
