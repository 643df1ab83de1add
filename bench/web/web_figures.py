#!/usr/bin/python3
"""The browser game's figures, measured rather than tested: the site's size with gzip, the first frame in a new
browser profile, how soon a move's slide is drawn after its key, and the random labyrinth's generation in the page's
worker against vantor-cli on one thread.

Usage: web_figures.py SITE_FOLDER VANTOR_CLI (after bash scripts/web --build-only and a native build)."""

import gzip
import pathlib
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
import browser_test  # noqa: E402  (the tests' server and Chromium, the same flags)
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

SITE, CLI = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
FIRST_FRAME_RUNS = 5
# Interior size and preset (0 Easy … 4 Nightmare), seed 1, walls 40 %.
GENERATIONS = [(10, 1), (20, 2), (30, 3)]
SLIDE_RUNS = 20

# From a key's event to the page's handling of it, to the slide's first drawing of the piece, and to the animation
# frame that puts that drawing on the screen (its callbacks run just before its paint); the frame's length beside.
WATCH_SLIDE = """
  const view = vantor.view;
  window.slideStart = null;
  let keyAt = null, handledAt = null;
  document.addEventListener('keydown', (event) => { keyAt = event.timeStamp; handledAt = performance.now(); },
                            {capture: true, once: true});
  const draw = view.draw;
  view.draw = function (sprite) {
    if (sprite && keyAt !== null) {
      view.draw = draw;
      const drawnAt = performance.now();
      requestAnimationFrame((frameAt) => {
        const shownAt = performance.now();
        requestAnimationFrame((nextAt) => {
          window.slideStart = [handledAt - keyAt, drawnAt - handledAt, shownAt - keyAt, nextAt - frameAt];
        });
      });
    }
    return draw.call(this, sprite);
  };"""
BANDS = ["easy", "medium", "hard", "fiendish", "nightmare"]

WORKER_GENERATION = """
  const [rows, low, high, done] = arguments;
  const worker = new Worker('core-worker.js', {type: 'module'});
  let started = 0;
  worker.onmessage = ({data}) => {
    if (data.kind === 'ready') {
      started = performance.now();
      worker.postMessage({kind: 'generate', settings: {rows, cols: rows, seed: 1, walls: 40, rating: {low, high},
                                                       minMoves: 1, maxMoves: null}});
    } else if (data.kind === 'generated') {
      worker.terminate();
      done(performance.now() - started);
    }
  };"""


def ready(driver):
    WebDriverWait(driver, 30).until(
        lambda driver: driver.execute_script("return document.documentElement.dataset.ready === 'true'"))


def main():
    size = sum(len(gzip.compress(path.read_bytes(), 9)) for path in SITE.rglob("*") if path.is_file())
    print(f"site: {size / 1024:.0f} KiB with gzip")
    with browser_test.Site() as site:
        frames = []
        for _ in range(FIRST_FRAME_RUNS):
            with tempfile.TemporaryDirectory() as profile:
                driver = browser_test.start_chromium(profile)
                driver.get(site.url + "?level=01-first-steps")
                ready(driver)
                frames.append(int(driver.execute_script("return document.documentElement.dataset.firstFrameMs")))
                driver.quit()
        print(f"first frame, new profile: {min(frames)} to {max(frames)} ms ({frames})")
        with tempfile.TemporaryDirectory() as profile:
            driver = browser_test.start_chromium(profile)
            driver.get(site.url + "?level=01-first-steps")
            ready(driver)
            starts = []
            for _ in range(SLIDE_RUNS):
                driver.execute_script(WATCH_SLIDE)
                ActionChains(driver).send_keys(Keys.ARROW_DOWN).perform()
                starts.append(WebDriverWait(driver, 30).until(lambda driver: driver.execute_script(
                    "return window.slideStart")))
                ActionChains(driver).send_keys(Keys.ENTER).perform()
                WebDriverWait(driver, 30).until(
                    lambda driver: driver.execute_script("return vantor.game.position().history === ''"))
            handled, drawn, shown, frames = (sorted(run[k] for run in starts) for k in range(4))
            median = lambda figures: figures[len(figures) // 2]
            print(f"slide after its key ({SLIDE_RUNS} moves): the key handled {median(handled):.1f} ms after its "
                  f"event (median), the piece drawn {drawn[0]:.1f} to {drawn[-1]:.1f} ms after that, on the screen "
                  f"{shown[0]:.1f} to {shown[-1]:.1f} ms after the event (median {median(shown):.1f}); a frame "
                  f"{median(frames):.1f} ms")
            driver.quit()
        with tempfile.TemporaryDirectory() as profile:
            driver = browser_test.start_chromium(profile)
            driver.set_script_timeout(600)
            driver.get(site.url)
            ready(driver)
            presets = driver.execute_script("return vantor.core.difficultyPresets().map(p => [p.low, p.high])")
            for rows, band in GENERATIONS:
                low, high = presets[band]
                worker_ms = driver.execute_async_script(WORKER_GENERATION, rows, low, high)
                with tempfile.TemporaryDirectory() as scratch:
                    started = time.perf_counter()
                    subprocess.run([str(CLI), "generate", "--rows", str(rows), "--cols", str(rows), "--difficulty",
                                    BANDS[band], "--walls", "40", "--seed", "1", "--jobs", "1", "-o",
                                    str(pathlib.Path(scratch) / "out.lbr")], check=True, capture_output=True)
                    native_ms = (time.perf_counter() - started) * 1000
                print(f"generate {rows}x{rows} {BANDS[band]}: worker {worker_ms / 1000:.2f} s, one native thread "
                      f"{native_ms / 1000:.2f} s ({worker_ms / native_ms:.2f}x)")
            driver.quit()


if __name__ == "__main__":
    main()
