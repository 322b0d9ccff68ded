#!/usr/bin/env python3
"""The served folder in headless Chromium: installable as an app, running with the server gone
after one visit, and showing a new build on the next visit.

usage: offline_test.py FOLDER   (build/web/zackenstern)

Each test serves its own copy of the folder from 127.0.0.1 on a free port, so each has an origin,
a service worker and a cache of its own, and may change its files as a new build would.
"""

import functools
import hashlib
import http.server
import json
import pathlib
import re
import shutil
import sys
import tempfile
import threading
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

FOLDER = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else 'build/web/zackenstern').resolve()
# page_test takes its page from the first argument, and leaves the rest to unittest.
sys.argv.insert(1, str(FOLDER / 'zackenstern.html'))
from page_test import MAROON  # noqa: E402
from run_selenium import start_chromium  # noqa: E402

WORKER = 'arbeiter.js'


class Server:
    """A copy of the folder, served from 127.0.0.1 until stopped; while `broken`, it answers
    every request with 503, as a school's proxy does for a server it cannot reach."""

    def __init__(self):
        self.folder = pathlib.Path(tempfile.mkdtemp()) / FOLDER.name
        shutil.copytree(FOLDER, self.folder)
        self.broken = False
        server = self

        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *arguments):
                pass

            def do_GET(self):
                if server.broken:
                    self.send_error(503)
                else:
                    super().do_GET()
        self.http = http.server.ThreadingHTTPServer(
            ('127.0.0.1', 0), functools.partial(Quiet, directory=str(self.folder)))
        self.url = f'http://127.0.0.1:{self.http.server_port}/'
        threading.Thread(target=self.http.serve_forever, daemon=True).start()
        self.running = True

    def stop(self):
        if self.running:
            self.http.shutdown()
            self.http.server_close()
            self.running = False

    def remove(self):
        self.stop()
        shutil.rmtree(self.folder.parent)


def cache_hash(folder):
    """The hash that names the worker's cache, as the build makes it from the bytes of the files
    the worker keeps: the SHA-256 of their SHA-256 sums in hexadecimal, in the worker's order, its
    first 16 digits."""
    kept = re.search(r'kDateien = \[([^\]]*)\]', (folder / WORKER).read_text(encoding='utf-8')).group(1)
    files = re.findall(r"'([^']+)'", kept)
    sums = ''.join(hashlib.sha256((folder / name).read_bytes()).hexdigest() for name in files)
    return hashlib.sha256(sums.encode()).hexdigest()[:16]


class Served(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = start_chromium('de-DE')

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.server = Server()
        self.addCleanup(self.server.remove)

    def tearDown(self):
        errors = [entry['message'] for entry in self.browser.get_log('browser') if entry['level'] == 'SEVERE']
        self.assertEqual(errors, [], 'errors in the browser console')

    def js(self, script, *arguments):
        return self.browser.execute_script(script, *arguments)

    def visit(self, path='', url=None):
        """Opens the page at `path` in the served folder, or at `url`, and waits for the program
        to start."""
        self.browser.get('about:blank')
        self.browser.get((url or self.server.url + path) + '#test')
        WebDriverWait(self.browser, 10).until(
            lambda b: b.execute_script('return document.documentElement.dataset.programm') != 'laedt')
        self.assertEqual(self.js('return document.documentElement.dataset.programm'), 'bereit')

    def caches(self):
        """The names of the origin's caches once its worker is active."""
        return self.js('return navigator.serviceWorker.ready.then(() => caches.keys())')

    def steps(self):
        self.browser.find_element(By.ID, 'Label_Schritt').click()
        WebDriverWait(self.browser, 5).until(
            lambda b: b.find_element(By.ID, 'Label_Schrittzahl').text == '1')

    def test_installable_with_the_windows_name_and_colour(self):
        self.visit()
        self.caches()
        errors = self.browser.execute_cdp_cmd('Page.getInstallabilityErrors', {})['installabilityErrors']
        self.assertEqual(errors, [])
        manifest = self.browser.execute_cdp_cmd('Page.getAppManifest', {})
        self.assertEqual(manifest['errors'], [])
        self.assertEqual(manifest['url'], self.server.url + 'zackenstern.webmanifest')
        self.assertRegex(manifest['data'], r'"name": "Zackenstern"')
        self.assertRegex(manifest['data'], r'"display": "standalone"')
        # The title bar is the maroon in which the page paints its picture.
        colour = re.search(r'"theme_color": "#(\w\w)(\w\w)(\w\w)"', manifest['data'])
        self.assertEqual(tuple(int(part, 16) for part in colour.groups()), MAROON)

    def test_after_one_visit_it_runs_without_the_server(self):
        self.visit()
        self.caches()
        self.server.stop()
        for path in ('', 'index.html', 'index.html?klasse=5b'):
            with self.subTest(path=path):
                self.visit(path)
                self.steps()

    def test_an_error_status_gets_the_copy_and_other_pages_stay_the_servers(self):
        # The folder at the origin's root, beside another page of the same server. It names an
        # icon of its own, so that the browser asks for no /favicon.ico, whose 404 it would log
        # at a moment of its own choosing.
        (self.server.folder / 'anderes.html').write_text('<title>Anderes</title><link rel="icon" href="data:,">',
                                                         encoding='utf-8')
        self.visit()
        self.caches()
        self.server.broken = True
        self.visit('index.html')
        self.steps()
        self.browser.get_log('browser')  # the 503 below is the server's, logged by the browser
        self.browser.get(self.server.url + 'anderes.html')
        self.assertNotEqual(self.browser.title, 'Zackenstern')
        self.browser.get_log('browser')
        self.server.broken = False
        self.browser.get(self.server.url + 'anderes.html')
        self.assertEqual(self.browser.title, 'Anderes')

    def test_a_new_build_shows_on_the_next_visit_and_stays_without_the_server(self):
        folder = self.server.folder
        self.visit()
        old = f'zackenstern {self.server.url} {cache_hash(folder)}'
        self.assertEqual(self.caches(), [old])

        # A new build: other bytes in the page, so a worker with another cache name.
        page = folder / 'index.html'
        page.write_bytes(page.read_bytes().replace(b'<title>Zackenstern</title>', b'<title>Zackenstern neu</title>'))
        worker = folder / WORKER
        worker.write_text(worker.read_text(encoding='utf-8').replace(old.split()[-1], cache_hash(folder)),
                          encoding='utf-8')
        new = f'zackenstern {self.server.url} {cache_hash(folder)}'
        self.assertNotEqual(new, old)

        self.visit()
        self.assertEqual(self.browser.title, 'Zackenstern neu')
        WebDriverWait(self.browser, 10).until(lambda b: self.caches() == [new])
        self.server.stop()
        self.visit()
        self.assertEqual(self.browser.title, 'Zackenstern neu')
        self.steps()

    def test_opened_from_a_disk_it_loads_nothing_but_itself(self):
        url = (self.server.folder / 'index.html').as_uri()
        self.browser.get_log('performance')
        self.visit(url=url)
        self.steps()
        messages = [json.loads(entry['message'])['message'] for entry in self.browser.get_log('performance')]
        requests = [message['params']['request']['url'] for message in messages
                    if message['method'] == 'Network.requestWillBeSent']
        self.assertEqual(requests, [url])


if __name__ == '__main__':
    unittest.main(verbosity=2)
