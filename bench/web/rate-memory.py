#!/usr/bin/python3
"""The wasm core's memory after it rates a labyrinth, in headless Chromium, offline: a measurement, never a test.

Usage: rate-memory.py SITE_FOLDER LABYRINTH... (the site of `bash scripts/web --build-only`, build-web/site). Prints
the memory when the page is ready and after each labyrinth is rated, in MiB; the memory grows and never shrinks."""

import functools
import http.server
import os
import pathlib
import shutil
import socketserver
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    site, labyrinths = pathlib.Path(sys.argv[1]).resolve(), sys.argv[2:]
    server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=str(site)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    options = webdriver.ChromeOptions()
    options.binary_location = os.environ.get("VG_CHROMIUM") or shutil.which("chromium")
    with tempfile.TemporaryDirectory() as profile:
        for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1", f"--user-data-dir={profile}"):
            options.add_argument(flag)
        # Chromium will not start as root with its sandbox.
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        service = Service(os.environ.get("VG_CHROMEDRIVER") or shutil.which("chromedriver"))
        driver = webdriver.Chrome(service=service, options=options)
        try:
            driver.get(f"http://127.0.0.1:{server.server_address[1]}/")
            WebDriverWait(driver, 30).until(lambda d: d.execute_script("return !!window.vantor"))
            mib = lambda: driver.execute_script("return window.vantor.core.memoryBytes()") / 2**20
            print(f"ready: {mib():.1f} MiB")
            for name in labyrinths:
                bytes_ = list(pathlib.Path(name).read_bytes())
                rating = driver.execute_script("return window.vantor.core.rate(new Uint8Array(arguments[0]))",
                                               bytes_)
                print(f"{name}: rated {rating.get('rating')}, {mib():.1f} MiB")
        finally:
            driver.quit()
            server.shutdown()


main()
