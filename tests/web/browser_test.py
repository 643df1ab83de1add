#!/usr/bin/python3
"""The browser game in Debian's Chromium, headless and offline: played by real key, mouse and touch events, opened
from links and files, taken back and started again, edited and saved, generated in a worker, shown in German, kept
for offline play, its progress and the game in progress kept across a reload, and its wasm core answering as vantor-cli does.

Usage: browser_test.py SITE_FOLDER VANTOR_CLI [unittest options]. Chromium and ChromeDriver are found on PATH, or
in VG_CHROMIUM and VG_CHROMEDRIVER."""

import base64
import functools
import http.server
import json
import os
import pathlib
import shutil
import socketserver
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import xml.etree.ElementTree as ElementTree

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITE = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 2 else None
CLI = pathlib.Path(sys.argv[2]).resolve() if len(sys.argv) > 2 else None
PACK = pathlib.Path(__file__).resolve().parents[2] / "Labirints"
ARROWS = {"U": Keys.ARROW_UP, "D": Keys.ARROW_DOWN, "L": Keys.ARROW_LEFT, "R": Keys.ARROW_RIGHT, "P": Keys.SPACE}
WAIT_SECONDS = 20


def recorded_solution(level):
    lines = (PACK / f"{level}.lbr").read_text().splitlines()
    return lines[lines.index("sol") + 2]


def link_code(level):
    return base64.urlsafe_b64encode((PACK / f"{level}.lbr").read_bytes()).decode().rstrip("=")


def native_resave(level):
    """The level as vantor-cli writes it again, as the desktop game saves it."""
    with tempfile.TemporaryDirectory() as scratch:
        written = pathlib.Path(scratch) / "written.lbr"
        subprocess.run([str(CLI), "resave", str(PACK / f"{level}.lbr"), str(written)], check=True)
        return written.read_bytes().decode()


def translated(language, source, *args, form=None, context_name="CoreTexts"):
    """A catalogue's text for an English source (a core message's unless another context is named), its %1, %2
    filled in; `form` picks a plural form."""
    root = ElementTree.parse(PACK.parent / "translations" / f"vantor_{language}.ts").getroot()
    for context in root.iter("context"):
        if context.findtext("name") != context_name:
            continue
        for message in context.iter("message"):
            if message.findtext("source") == source:
                translation = message.find("translation")
                text = translation.text if form is None else list(translation.iter("numerusform"))[form].text
                for index, value in enumerate(args, 1):
                    text = text.replace(f"%{index}", str(value))
                return text
    raise KeyError(source)


def german(source, *args):
    return translated("de", source, *args)


def without_file_access(driver):
    """The browser as one without the File System Access API (Firefox, Safari): the page's own dialogs and pickers."""
    driver.execute_script("window.showOpenFilePicker = undefined; window.showSaveFilePicker = undefined")


def catch_downloads(driver):
    """A browser that saves by downloads only: each download's link is caught before it is followed, and its name
    and bytes kept in window.saved."""
    without_file_access(driver)
    driver.execute_script(
        "window.saved = []; HTMLAnchorElement.prototype.click = function () {"
        " fetch(this.href).then(r => r.arrayBuffer()).then(bytes => {"
        " window.saved.push([this.download, Array.from(new Uint8Array(bytes))]); }); }")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Site:
    """The built site on a free port of 127.0.0.1, for the length of the tests."""

    def __enter__(self):
        handler = functools.partial(QuietHandler, directory=str(SITE))
        self.server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
        self.server.daemon_threads = True
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        return self

    def __exit__(self, *args):
        self.server.shutdown()
        self.server.server_close()


def start_chromium(profile, languages="en-US"):
    options = webdriver.ChromeOptions()
    options.add_experimental_option("prefs", {"intl.accept_languages": languages})
    options.binary_location = os.environ.get("VG_CHROMIUM") or shutil.which("chromium")
    # Offline: no background traffic, and every host name but the local one fails at once.
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--window-size=1000,800",
                 "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1", f"--user-data-dir={profile}"):
        options.add_argument(flag)
    # Chromium will not start as root with its sandbox; players are not root, so only then is it turned off.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    service = Service(executable_path=os.environ.get("VG_CHROMEDRIVER") or shutil.which("chromedriver"))
    return webdriver.Chrome(options=options, service=service)


class BrowserGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.profile = tempfile.TemporaryDirectory()
        cls.site = Site().__enter__()
        cls.driver = start_chromium(cls.profile.name)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.site.__exit__()
        cls.profile.cleanup()

    def setUp(self):
        self.driver.get(self.site.url)
        self.driver.execute_script("localStorage.clear()")

    def load(self, address=""):
        self.driver.get(self.site.url + address)
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda driver: driver.execute_script("return document.documentElement.dataset.ready === 'true'"))

    def press(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def wait_said(self, text):
        """The live region says `text`, or begins with it: a move's words go on with where the pieces stand."""
        announcer = self.driver.find_element(By.ID, "announcer")
        try:
            WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: announcer.text.startswith(text))
        except Exception:
            self.fail(f"the live region says {announcer.text!r}, not {text!r}")

    def position(self):
        return self.driver.execute_script("const p = vantor.game.position(); return {history: p.history, "
                                          "undone: p.undone, mode: p.mode, fileName: p.fileName}")

    def board_label(self):
        return self.driver.find_element(By.ID, "board").get_attribute("aria-label")

    def play_recorded_escape(self, level):
        self.load(f"?level={level}")
        self.press(*(ARROWS[letter] for letter in recorded_solution(level)))
        self.wait_said(f"Escaped in {len(recorded_solution(level))} moves.")

    def test_the_recorded_escape_of_level_01_played_by_keys_is_announced(self):
        self.play_recorded_escape("01-first-steps")
        self.assertEqual(self.position()["mode"], 3)
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.board_label().startswith(
            "Labyrinth of 5 rows and 5 columns. The hero has escaped."))
        self.assertEqual(self.driver.find_element(By.ID, "panel-Mode").text, "Exit")
        self.assertEqual(self.driver.find_element(By.ID, "board").get_attribute("role"), "img")

    def test_a_step_says_where_it_went_or_what_stopped_it(self):
        self.load("?level=01-first-steps")
        self.assertEqual(self.board_label(), "Labyrinth of 5 rows and 5 columns. Play mode. Hero at row 2, column 1. "
                         "Monster at row 2, column 5. Exit left from row 5.")
        self.press(Keys.ARROW_LEFT)
        self.wait_said("Blocked by a wall.")
        self.press(Keys.ARROW_DOWN)
        self.wait_said("Moved down. Hero at row 3, column 1. Monster at row ")
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.board_label().startswith(
            "Labyrinth of 5 rows and 5 columns. Play mode. Hero at row 3, column 1."))

    def cell_point(self, row, col):
        """The middle of a cell, in the window's CSS pixels."""
        return self.driver.execute_script(
            "const [row, col] = arguments; const rect = board.getBoundingClientRect();"
            "const unit = rect.width / (vantor.game.position().cols * 20 + 2);"
            "return [rect.left + (1 + 20 * col + 10) * unit, rect.top + (1 + 20 * row + 10) * unit]", row, col)

    def touch(self, start, end):
        """A finger put down at `start`, moved to `end` and lifted, as a touch screen reports it."""
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        path = [start] + [[start[0] + (end[0] - start[0]) * k / 4, start[1] + (end[1] - start[1]) * k / 4]
                          for k in range(1, 5)]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchStart", "touchPoints": [{"x": start[0], "y": start[1]}]})
        for x, y in path[1:]:
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchMove", "touchPoints": [{"x": x, "y": y}]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def test_a_swipe_steps_that_way_and_a_tap_on_the_hero_passes(self):
        self.load("?level=01-first-steps")
        hero = self.cell_point(2, 1)
        self.touch(hero, hero)
        self.wait_said("Stayed where you are.")
        self.assertEqual(self.position()["history"], "P")
        self.touch(hero, [hero[0], hero[1] + 80])
        self.wait_said("Moved down.")
        self.assertEqual(self.position()["history"], "PD")

    def test_the_hint_frames_the_first_move_of_a_shortest_escape(self):
        self.load("?level=01-first-steps")
        self.press("h")
        self.wait_said("Hint: down.")
        self.assertEqual(self.driver.execute_script("return vantor.view.hint"), {"row": 3, "col": 1})
        self.press(Keys.ARROW_DOWN)
        self.wait_said("Moved down.")
        self.assertIsNone(self.driver.execute_script("return vantor.view.hint"))
        self.driver.find_element(By.ID, "hint").click()
        self.wait_said("Hint: right.")

    def test_show_solution_plays_the_recorded_escape_without_solving_the_level(self):
        self.load("?level=01-first-steps")
        self.driver.find_element(By.ID, "solution").click()
        self.wait_said("Escaped in 6 moves.")
        self.assertEqual(self.driver.find_element(By.ID, "panel-Moves").text, "6")
        self.assertEqual(self.position()["history"], "")
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "#level-list a.solved"), [])

    def test_escape_stops_the_escape_from_here_and_leaves_the_rest_to_redo(self):
        # The largest level's escape of 84 moves takes seconds to play, so the stop comes well before its end.
        self.load("?level=51-grusvalds-lair")
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys("h").key_up(Keys.SHIFT).perform()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: len(self.position()["history"]) >= 2)
        self.press(Keys.ESCAPE)
        self.wait_said("Replay stopped: Ctrl+Y plays the next move")
        made, rest = self.position()["history"], self.position()["undone"]
        self.assertTrue(made and rest, (made, rest))
        self.assertEqual(self.position()["mode"], 0)

    def test_a_link_with_the_file_in_it_opens_that_labyrinth(self):
        self.load("?level=02-past-the-guard")
        by_level = self.board_label()
        self.load(f"#lbr={link_code('02-past-the-guard')}")
        self.assertEqual(self.board_label(), by_level)
        self.assertEqual(self.position()["fileName"], "linked.lbr")
        self.load("#lbr=not*base64")
        self.wait_said("The link holds no labyrinth")

    def test_copy_link_gives_the_link_that_holds_the_labyrinth(self):
        self.load("?level=02-past-the-guard")
        self.driver.find_element(By.ID, "copy-link").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: "#lbr=" in driver.current_url)
        self.assertEqual(self.driver.current_url, f"{self.site.url}#lbr={link_code('02-past-the-guard')}")

    def test_a_file_picked_opens_under_its_own_name(self):
        self.load("?level=01-first-steps")
        self.driver.find_element(By.ID, "file-picker").send_keys(str(PACK / "04-two-rooms.lbr"))
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.position()["fileName"] == "04-two-rooms.lbr")
        self.assertEqual(self.driver.find_element(By.ID, "title").text, "04-two-rooms")
        self.assertTrue(self.board_label().startswith("Labyrinth of "))

    def test_undo_takes_a_move_back_and_restart_keeps_them_all_to_redo(self):
        self.load("?level=01-first-steps")
        start = self.board_label()
        self.press(Keys.ARROW_DOWN, Keys.ARROW_RIGHT)
        self.wait_said("Moved right.")
        self.press(Keys.BACKSPACE)
        self.wait_said("Move taken back.")
        self.assertEqual(self.position()["history"], "D")
        self.driver.find_element(By.ID, "restart").click()
        self.wait_said("Started again.")
        self.assertEqual(self.position()["history"], "")
        self.assertEqual(self.board_label(), start)
        self.driver.find_element(By.ID, "redo").click()
        self.wait_said("Moved down.")
        self.assertEqual(self.position()["history"], "D")

    @unittest.skipUnless(CLI, "needs vantor-cli")
    def test_save_downloads_the_labyrinth_as_the_game_writes_it(self):
        self.load("?level=01-first-steps")
        catch_downloads(self.driver)
        self.driver.find_element(By.ID, "save").click()
        name = self.driver.find_element(By.ID, "question-name")
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: name.is_displayed())
        self.assertEqual(name.get_attribute("value"), "01-first-steps.lbr")
        self.driver.find_element(By.XPATH, "//div[@id='question-buttons']/button[text()='Save']").click()
        saved = WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda driver: driver.execute_script("return saved[0]"))
        self.assertEqual([saved[0], bytes(saved[1]).decode()], ["01-first-steps.lbr", native_resave("01-first-steps")])

    # The browser's pickers cannot be answered by a driver, so they are stood in for by ones that hand over real
    # handles to files of the page's own storage (the origin's private file system), which the page writes through
    # the same API as a file on the disk.
    def stored_file(self, name, contents=None):
        """The bytes of a file of the page's own storage, written first when `contents` is given."""
        return bytes(self.driver.execute_async_script(
            "const [name, contents, done] = arguments; navigator.storage.getDirectory()"
            ".then(root => root.getFileHandle(name, {create: true})).then(async handle => {"
            " if (contents) { const writable = await handle.createWritable();"
            "  await writable.write(new Uint8Array(contents)); await writable.close(); }"
            " done(Array.from(new Uint8Array(await (await handle.getFile()).arrayBuffer()))); })", name, contents))

    def stand_in_pickers(self, opened=None, saved=None):
        """showOpenFilePicker hands over the stored file `opened`; showSaveFilePicker the stored file `saved`, or
        is closed without a choice when `saved` is None. The options each got are kept in window.pickerOptions."""
        self.driver.execute_script(
            "const [opened, saved] = arguments; window.pickerOptions = [];"
            "const handle = async name => (await navigator.storage.getDirectory()).getFileHandle(name, {create: true});"
            "window.showOpenFilePicker = async options => {"
            " pickerOptions.push(options); return [await handle(opened)]; };"
            "window.showSaveFilePicker = async options => { pickerOptions.push(options);"
            " if (!saved) throw new DOMException('closed', 'AbortError'); return handle(saved); };", opened, saved)

    def note_downloads(self):
        """A download begun sets window.downloaded rather than leaving the page."""
        self.driver.execute_script("HTMLAnchorElement.prototype.click = function () { window.downloaded = true; }")

    def test_a_file_opened_by_the_browsers_picker_is_offered_to_save_in_and_written_in_place(self):
        self.load("?level=02-past-the-guard")
        original = (PACK / "04-two-rooms.lbr").read_bytes()
        self.stored_file("04-two-rooms.lbr", list(original))
        self.stand_in_pickers(opened="04-two-rooms.lbr", saved="04-two-rooms.lbr")
        self.note_downloads()
        self.driver.find_element(By.ID, "open-file").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.position()["fileName"] == "04-two-rooms.lbr")
        self.driver.find_element(By.ID, "edit").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.position()["mode"] == 1)
        before = self.lattice()
        self.click_at(self.slot_point(7, 6))
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.lattice() != before)
        self.driver.find_element(By.ID, "edit-ok").click()
        self.answer_questions_until(lambda: self.position()["mode"] == 0)
        # Save asks for the file as on the desktop: the browser's picker, begun at the file the labyrinth came from,
        # and that file chosen is written in place.
        self.driver.find_element(By.ID, "save").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.stored_file("04-two-rooms.lbr") != original)
        written = self.driver.execute_script("return Array.from(vantor.game.fileBytes('04-two-rooms.lbr'))")
        self.assertEqual(self.stored_file("04-two-rooms.lbr"), bytes(written))
        offered = self.driver.execute_async_script(
            "const done = arguments[0]; const [open, save] = pickerOptions;"
            "navigator.storage.getDirectory().then(root => root.getFileHandle('04-two-rooms.lbr'))"
            ".then(file => save.startIn.isSameEntry(file)).then(same => done([save.suggestedName, same,"
            " open.types[0].accept]))")
        self.assertEqual(offered, ["04-two-rooms.lbr", True, {"application/octet-stream": [".lbr"]}])
        self.assertIsNone(self.driver.execute_script("return window.downloaded"))

    @unittest.skipUnless(CLI, "needs vantor-cli")
    def test_save_writes_to_the_file_the_browsers_picker_chose_and_a_closed_picker_saves_nothing(self):
        self.load("?level=01-first-steps")
        self.stand_in_pickers(saved="copy.lbr")
        self.note_downloads()
        self.driver.find_element(By.ID, "save").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.stored_file("copy.lbr"))
        self.assertEqual(self.stored_file("copy.lbr").decode(), native_resave("01-first-steps"))
        self.assertEqual(self.driver.execute_script("return pickerOptions[0].suggestedName"), "01-first-steps.lbr")
        self.assertEqual(self.position()["fileName"], "copy.lbr")
        self.assertFalse(self.driver.find_element(By.ID, "question").is_displayed())
        self.stand_in_pickers(saved=None)
        self.driver.find_element(By.ID, "save").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda driver: driver.execute_script("return pickerOptions.length") == 1)
        self.assertEqual(self.driver.execute_script("return pickerOptions[0].suggestedName"), "copy.lbr")
        self.press(Keys.ARROW_DOWN)
        self.wait_said("Moved down.")
        self.assertFalse(self.driver.find_element(By.ID, "question").is_displayed())
        self.assertIsNone(self.driver.execute_script("return window.downloaded"))

    def test_a_file_that_refuses_the_write_is_downloaded_instead_and_said_so(self):
        self.load("?level=01-first-steps")
        catch_downloads(self.driver)
        self.driver.execute_script(
            "window.showSaveFilePicker = async () => ({kind: 'file', name: 'locked.lbr',"
            " createWritable: async () => { throw new DOMException('refused', 'NotAllowedError'); }})")
        self.driver.find_element(By.ID, "save").click()
        saved = WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda driver: driver.execute_script("return saved[0]"))
        self.assertEqual(saved[0], "locked.lbr")
        self.wait_said("locked.lbr could not be written in place, so it was downloaded")

    def test_escape_in_a_question_cancels_it_and_the_game_goes_on(self):
        self.load("?level=01-first-steps")
        without_file_access(self.driver)
        self.driver.find_element(By.ID, "save").click()
        name = self.driver.find_element(By.ID, "question-name")
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: name.is_displayed())
        name.send_keys(Keys.ESCAPE)
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: not name.is_displayed())
        self.press(Keys.ARROW_DOWN)
        self.wait_said("Moved down.")

    def level_marks(self):
        """Each level the list marks, once the page has read the pack: its name, its mark's words and its stars."""
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda driver: driver.execute_script("return document.documentElement.dataset.levelsRead === 'true'"))
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#level-list li')].filter(item => item.querySelector('.stars'))"
            ".map(item => [item.querySelector('a').textContent, item.querySelector('a').getAttribute("
            "'aria-description'), item.querySelector('.stars').textContent])")

    def test_progress_solved_best_and_stars_are_kept_across_a_reload(self):
        # Level 01 by its shortest escape and no help: all three stars. Level 02 after a hint: solved with help,
        # and no star for an escape without help.
        self.play_recorded_escape("01-first-steps")
        self.load("?level=02-past-the-guard")
        solved = self.driver.find_elements(By.CSS_SELECTOR, "#level-list a.solved")
        self.assertEqual([link.text for link in solved], ["01-first-steps"])
        details = self.driver.find_element(By.CSS_SELECTOR, "#level-list li:first-child .level-details")
        self.assertIn("solved, Your best: 6", details.text)
        self.press("h")
        self.wait_said("Hint: down")
        self.press(*(ARROWS[letter] for letter in recorded_solution("02-past-the-guard")))
        self.wait_said(f"Escaped in {len(recorded_solution('02-past-the-guard'))} moves")
        self.load("?level=03-wait-a-moment")
        self.assertEqual(self.level_marks(), [
            ["01-first-steps", "solved, Your best: 6, 3 of 3 stars", "★★★"],
            ["02-past-the-guard",
             f"solved with help, Your best: {len(recorded_solution('02-past-the-guard'))}, 2 of 3 stars", "★★☆"],
        ])
        self.assertEqual([link.text for link in self.driver.find_elements(By.CSS_SELECTOR, "#level-list a.solved")],
                         ["01-first-steps"])
        # A longer escape later keeps the best, and the stars once won stay won.
        self.load("?level=01-first-steps")
        self.press(Keys.SPACE, *(ARROWS[letter] for letter in recorded_solution("01-first-steps")))
        self.wait_said(f"Escaped in {len(recorded_solution('01-first-steps')) + 1} moves")
        self.load("?level=03-wait-a-moment")
        self.assertEqual(self.level_marks()[0], ["01-first-steps", "solved, Your best: 6, 3 of 3 stars", "★★★"])

    def stored_records(self):
        return self.driver.execute_script(
            "return Object.fromEntries(Object.keys(localStorage).filter(key => key.startsWith('vantor.journey.'))"
            ".map(key => [key.slice(15), localStorage.getItem(key)]))")

    def test_stored_records_long_unused_are_forgotten_undated_ones_dated_and_unreadable_ones_ignored(self):
        self.play_recorded_escape("01-first-steps")
        [(key, fields)] = self.stored_records().items()
        today = json.loads(fields)["used"]
        self.driver.execute_script(
            "const [key, today] = arguments;"
            "const record = JSON.parse(localStorage.getItem('vantor.journey.' + key));"
            "localStorage.setItem('vantor.journey.' + key, JSON.stringify({...record, used: today - 91}));"
            "localStorage.setItem('vantor.journey.00000000000000aa', JSON.stringify({best: 9, solved: true}));"
            "localStorage.setItem('vantor.journey.00000000000000bb', 'not a record');", key, today)
        self.load("?level=02-past-the-guard")
        self.assertEqual(self.level_marks(), [])
        records = self.stored_records()
        self.assertNotIn(key, records)
        self.assertEqual(json.loads(records["00000000000000aa"]), {"best": 9, "solved": True, "used": today})
        self.assertNotIn("00000000000000bb", records)

    def test_a_game_in_progress_is_resumed_after_a_reload(self):
        self.load("?level=01-first-steps")
        self.press(Keys.ARROW_DOWN, Keys.ARROW_RIGHT)
        self.wait_said("Moved right")
        played = self.board_label()
        self.load("?level=01-first-steps")
        self.assertEqual(self.position()["history"], "DR")
        self.assertEqual(self.board_label(), played)
        self.wait_said("Resumed at move 2 — Enter starts again")
        self.assertEqual(self.driver.find_element(By.ID, "notice").text, "Resumed at move 2 — Enter starts again")
        self.assertEqual(self.driver.find_element(By.ID, "panel-Moves").text, "2")
        # A return with no link takes up the level played last, and its game too.
        self.load()
        self.assertEqual((self.position()["fileName"], self.position()["history"]), ("01-first-steps.lbr", "DR"))
        # Started again, the level has no game left to take up.
        self.press(Keys.ENTER)
        self.wait_said("Started again")
        self.load("?level=01-first-steps")
        self.assertEqual(self.position()["history"], "")

    def test_an_escape_resumed_and_finished_after_a_reload_counts_and_leaves_no_game(self):
        escape = recorded_solution("01-first-steps")
        self.load("?level=01-first-steps")
        self.press(*(ARROWS[letter] for letter in escape[:3]))
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.position()["history"] == escape[:3])
        self.load("?level=01-first-steps")
        self.press(*(ARROWS[letter] for letter in escape[3:]))
        self.wait_said(f"Escaped in {len(escape)} moves")
        self.load("?level=01-first-steps")
        self.assertEqual(self.position()["history"], "")
        self.assertEqual(self.level_marks(), [["01-first-steps", "solved, Your best: 6, 3 of 3 stars", "★★★"]])

    def choose(self, select_id, value):
        self.driver.execute_script(
            "const select = document.getElementById(arguments[0]); select.value = arguments[1];"
            "select.dispatchEvent(new Event('change'));", select_id, value)

    def test_german_is_shown_from_the_catalogues_and_kept_for_the_next_visit(self):
        self.load("?level=01-first-steps")
        self.choose("language", "de")
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda driver: self.board_label().startswith(german("Labyrinth of %1 rows and %2 columns.", 5, 5)))
        self.assertEqual(self.driver.find_element(By.ID, "panel-Mode").text, german("Play"))
        self.load("?level=01-first-steps")
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "de")
        self.press(Keys.ARROW_LEFT)
        self.wait_said(german("Blocked by a wall."))
        self.choose("language", "en")

    def notice(self):
        return self.driver.find_element(By.ID, "notice").text

    def test_an_escape_notes_the_shortest_known_escape_the_best_and_the_star_still_to_win(self):
        self.play_recorded_escape("01-first-steps")
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.notice())
        self.assertEqual(self.notice(), "Escaped in 6 moves! Shortest known escape: 6. Your best: 6.")
        # Helped by a hint, the escape leaves the star for one without help to win.
        escape = recorded_solution("02-past-the-guard")
        self.load("?level=02-past-the-guard")
        self.press("h")
        self.wait_said("Hint: down")
        self.press(*(ARROWS[letter] for letter in escape))
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.notice().startswith("Escaped"))
        self.assertEqual(self.notice(), f"Escaped in {len(escape)} moves! Shortest known escape: {len(escape)}. "
                         f"Your best: {len(escape)}.\nA star is still to win for an escape with no hint, no escape "
                         "from here and no solution shown.")
        # The note follows the language chosen.
        self.choose("language", "de")
        journey = functools.partial(translated, "de", context_name="vg::ui::Journey")
        self.assertEqual(self.notice(), journey("Escaped in %n moves!", form=1).replace("%n", str(len(escape)))
                         + " " + journey("Shortest known escape: %1. Your best: %2.", len(escape), len(escape))
                         + "\n" + journey("A star is still to win for an escape with no hint, no escape from here and "
                                          "no solution shown."))
        self.choose("language", "en")

    def test_german_names_the_keys_as_the_desktop_does_and_the_levels_list_speaks_german(self):
        self.play_recorded_escape("01-first-steps")
        self.load("?level=02-past-the-guard")
        self.choose("language", "de")
        titles = [self.driver.find_element(By.ID, button).get_attribute("title")
                  for button in ("undo", "redo", "restart")]
        self.assertEqual(titles, ["Rücktaste", "Strg+Y", "Enter"])
        # Caught: the journey's note, then the hint's help, which names the keys by Qt's German names.
        self.press(Keys.SPACE, Keys.SPACE)
        caught = translated("de", "Caught! Backspace takes the move back, Enter starts again.",
                            context_name="vg::ui::Journey")
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.notice() == caught)
        self.press("h")
        helped = german("Caught: %1 takes the move back, %2 starts again", "Rücktaste", "Enter")
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.notice() == helped)
        words = ", ".join([translated("de", "solved", context_name="vg::ui::Progress"),
                           translated("de", "Your best", context_name="vg::ui::LevelsWindow") + ": 6",
                           translated("de", "%n of 3 stars", form=1, context_name="vg::ui::LevelsWindow")
                           .replace("%n", "3")])
        self.assertEqual(self.level_marks(), [["01-first-steps", words, "★★★"]])
        self.choose("language", "en")

    def test_every_message_of_the_core_has_its_rendering_on_the_page(self):
        self.load()
        missing = self.driver.execute_async_script(
            "const done = arguments[0]; import('./message-text.js').then(m => done(m.unrenderedIds()))")
        self.assertEqual(missing, [])

    def test_the_classic_look_and_the_speed_are_remembered(self):
        self.load("?level=01-first-steps")
        self.choose("theme", "classic")
        self.choose("speed", "instant")
        self.load("?level=01-first-steps")
        self.assertEqual(self.driver.execute_script("return [vantor.view.theme, vantor.view.speed]"),
                         ["classic", "instant"])
        # Classic's floor is white with a silver rim in each cell, as the desktop's pictures are.
        corner = self.driver.execute_script(
            "const c = board.getContext('2d'); const s = vantor.view.scale;"
            "return [Array.from(c.getImageData(Math.floor(10 * s), Math.floor(10 * s), 1, 1).data),"
            " Array.from(c.getImageData(Math.floor(1.5 * s), Math.floor(1.5 * s), 1, 1).data)]")
        self.assertEqual(corner, [[255, 255, 255, 255], [192, 192, 192, 255]])
        self.press(Keys.ARROW_DOWN)
        self.wait_said("Moved down.")

    @unittest.skipUnless(CLI, "needs vantor-cli")
    def test_the_levels_list_shows_each_rating_as_vantor_cli_rates_it(self):
        self.load("?level=01-first-steps")
        details = "#level-list li:first-child .level-details"
        shown = f"return document.querySelector('{details}').textContent"
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: "Rating" in driver.execute_script(shown))
        rating = subprocess.run([str(CLI), "rate", str(PACK / "01-first-steps.lbr")], capture_output=True,
                                text=True).stdout.split("rating: ")[1].strip()
        self.assertEqual(self.driver.execute_script(shown), f"Rating {rating}")

    def save_as(self, file_name):
        """Save, and the file name given in the dialog that asks for it."""
        self.driver.find_element(By.ID, "save").click()
        name = self.driver.find_element(By.ID, "question-name")
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: name.is_displayed())
        name.clear()
        name.send_keys(file_name)
        self.driver.find_element(By.XPATH, "//div[@id='question-buttons']/button[text()='Save']").click()

    def open_random_dialog(self, rows, cols, difficulty):
        self.driver.find_element(By.ID, "random").click()
        for field, value in (("random-rows", rows), ("random-cols", cols), ("random-seed", 1), ("random-walls", 40)):
            element = self.driver.find_element(By.ID, field)
            element.clear()
            element.send_keys(str(value))
        self.choose("random-difficulty", difficulty)

    @unittest.skipUnless(CLI, "needs vantor-cli")
    def test_a_random_labyrinth_generated_in_the_worker_is_the_one_vantor_cli_generates(self):
        self.load("?level=01-first-steps")
        self.open_random_dialog(10, 10, "0")
        self.driver.find_element(By.ID, "random-generate").click()
        WebDriverWait(self.driver, 60).until(lambda driver: self.position()["fileName"] == "")
        self.wait_said("New labyrinth.")
        catch_downloads(self.driver)
        self.save_as("random.lbr")
        saved = WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: driver.execute_script("return saved[0]"))
        with tempfile.TemporaryDirectory() as scratch:
            native = pathlib.Path(scratch) / "random.lbr"
            subprocess.run([str(CLI), "generate", "--rows", "10", "--cols", "10", "--difficulty", "easy", "--walls",
                            "40", "--seed", "1", "--jobs", "1", "-o", str(native)], check=True, capture_output=True)
            self.assertEqual(bytes(saved[1]), native.read_bytes())

    def test_cancel_ends_the_search_and_keeps_the_dialog_open(self):
        self.load("?level=01-first-steps")
        self.open_random_dialog(30, 30, "4")
        self.driver.find_element(By.ID, "random-generate").click()
        progress = self.driver.find_element(By.ID, "random-progress")
        WebDriverWait(self.driver, 60).until(lambda driver: float(progress.get_attribute("value")) > 0)
        self.assertTrue(self.driver.find_element(By.ID, "random-generate").get_attribute("disabled"))
        self.driver.find_element(By.ID, "random-cancel").click()
        self.assertEqual(self.driver.find_element(By.ID, "random-status").text, "Cancelled.")
        self.assertIsNone(self.driver.find_element(By.ID, "random-generate").get_attribute("disabled"))
        self.assertEqual(self.position()["fileName"], "01-first-steps.lbr")
        self.driver.find_element(By.ID, "random-cancel").click()
        self.assertFalse(self.driver.find_element(By.ID, "random-dialog").is_displayed())

    def slot_point(self, lattice_row, lattice_col):
        """The middle of a lattice slot (a wall's place), in the window's CSS pixels."""
        return self.driver.execute_script(
            "const [row, col] = arguments; const rect = board.getBoundingClientRect();"
            "const unit = rect.width / (vantor.game.position().cols * 20 + 2);"
            "return [rect.left + (1 + 10 * col) * unit, rect.top + (1 + 10 * row) * unit]", lattice_row, lattice_col)

    def lattice(self):
        return self.driver.execute_script("return Array.from(vantor.game.position().lattice)")

    def click_at(self, point):
        """A real mouse click at a point of the window, in CSS pixels."""
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(point[0]), int(point[1])).click()
        actions.perform()

    def test_edit_by_mouse_and_touch_with_a_live_verdict_undo_test_and_back(self):
        self.load("?level=01-first-steps")
        self.driver.find_element(By.ID, "edit").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.position()["mode"] == 1)
        verdict = self.driver.find_element(By.ID, "verdict")
        self.assertIn("escape in 6", verdict.text)
        before = self.lattice()
        # A click on the slot right of cell (3, 2) toggles its wall; a finger's tap on the one below it too.
        self.click_at(self.slot_point(7, 6))
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.lattice() != before)
        once = self.lattice()
        width = 2 * self.driver.execute_script("return vantor.game.position().cols") + 1
        self.assertEqual([i for i in range(len(once)) if once[i] != before[i]], [7 * width + 6])
        tap = self.slot_point(8, 5)
        self.touch(tap, tap)
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.lattice() != once)
        self.driver.find_element(By.ID, "edit-undo").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.lattice() == once)
        self.driver.find_element(By.ID, "edit-redo").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.lattice() != once)
        self.driver.find_element(By.ID, "edit-undo").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.lattice() == once)
        self.driver.find_element(By.ID, "edit-test").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.position()["mode"] == 0)
        self.assertTrue(self.driver.find_element(By.ID, "back-to-editing").is_displayed())
        self.driver.find_element(By.ID, "back-to-editing").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.position()["mode"] == 1)
        self.assertEqual(self.lattice(), once)

    def test_a_drag_in_the_editor_draws_a_wall_along_its_way(self):
        self.load("?level=01-first-steps")
        self.driver.find_element(By.ID, "edit").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.position()["mode"] == 1)
        # The open slots right of the fourth column, rows 1 to 3 of the interior: lattice column 10 with the ring.
        width = 2 * self.driver.execute_script("return vantor.game.position().cols") + 1
        slots = [row * width + 10 for row in (3, 5, 7)]
        self.assertEqual([self.lattice()[slot] for slot in slots], [0, 0, 0])
        actions = ActionBuilder(self.driver)
        start, end = self.slot_point(3, 10), self.slot_point(7, 10)
        actions.pointer_action.move_to_location(int(start[0]), int(start[1])).pointer_down()
        for step in range(1, 9):
            actions.pointer_action.move_to_location(int(start[0]), int(start[1] + (end[1] - start[1]) * step / 8))
        actions.pointer_action.pointer_up()
        actions.perform()
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda driver: [self.lattice()[slot] for slot in slots] == [1, 1, 1])

    def test_the_editor_from_the_keyboard_as_on_the_desktop(self):
        self.load("?level=01-first-steps")
        self.driver.find_element(By.ID, "edit").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.position()["mode"] == 1)
        self.driver.find_element(By.ID, "board").click()
        start = self.lattice()
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.ARROW_RIGHT).key_up(Keys.SHIFT).perform()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.lattice() != start)
        walled = self.lattice()
        self.assertEqual(len([i for i in range(len(start)) if start[i] != walled[i]]), 1)
        cursor = self.driver.execute_script("return vantor.game.editCursor()")
        self.press(Keys.ARROW_DOWN, "m")
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.lattice() != walled)
        width = 2 * self.driver.execute_script("return vantor.game.position().cols") + 1
        self.assertEqual(self.lattice()[(2 * cursor["row"] + 3) * width + 2 * cursor["col"] + 1], 2)
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.lattice() == walled)

    def test_whole_board_edits_turn_and_mirror_the_labyrinth(self):
        self.load("?level=01-first-steps")
        self.driver.find_element(By.ID, "edit").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.position()["mode"] == 1)
        start = self.lattice()
        for _ in range(2):
            self.driver.find_element(By.ID, "edit-mirror-lr").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.lattice() == start)
        self.driver.find_element(By.ID, "edit-rotate").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.lattice() != start)
        self.assertIn("rotated", self.driver.find_element(By.ID, "verdict").text)
        self.driver.find_element(By.ID, "edit-clear").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda driver: "walls cleared" in self.driver.find_element(By.ID, "verdict").text)

    def answer_questions_until(self, done):
        """Each question the game asks answered by its first button (OK, Save) until `done` holds."""
        def step(driver):
            if done():
                return True
            buttons = driver.find_elements(By.CSS_SELECTOR, "#question[open] #question-buttons button")
            if buttons:
                buttons[0].click()
            return False
        WebDriverWait(self.driver, WAIT_SECONDS).until(step)

    def test_an_edited_labyrinth_saved_downloads_bytes_that_open_as_that_labyrinth(self):
        self.load("?level=01-first-steps")
        self.driver.find_element(By.ID, "edit").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.position()["mode"] == 1)
        before = self.lattice()
        self.click_at(self.slot_point(7, 6))
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.lattice() != before)
        edited = self.lattice()
        # OK commits the edits, as on the desktop; Save then writes the labyrinth to its own file, a download here.
        self.driver.find_element(By.ID, "edit-ok").click()
        self.answer_questions_until(lambda: self.position()["mode"] == 0)
        catch_downloads(self.driver)
        self.driver.find_element(By.ID, "save").click()
        self.answer_questions_until(lambda: self.driver.execute_script("return saved.length > 0"))
        saved = self.driver.execute_script("return saved[0]")
        self.assertEqual(saved[0], "01-first-steps.lbr")
        with tempfile.TemporaryDirectory() as scratch:
            path = pathlib.Path(scratch) / "edited.lbr"
            path.write_bytes(bytes(saved[1]))
            self.load("?level=02-past-the-guard")
            self.driver.find_element(By.ID, "file-picker").send_keys(str(path))
            WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.position()["fileName"] == "edited.lbr")
        self.assertEqual(self.lattice(), edited)
        self.assertEqual(self.position()["mode"], 0)

class BrowserLanguage(unittest.TestCase):
    """A browser that prefers Russian gets the game in Russian, counts in their Russian plural forms."""

    def test_the_first_of_the_browsers_languages_the_game_speaks_is_its_language(self):
        with tempfile.TemporaryDirectory() as profile, Site() as site:
            driver = start_chromium(profile, languages="fr-FR,ru,en")
            try:
                driver.get(site.url + "?level=01-first-steps")
                WebDriverWait(driver, WAIT_SECONDS).until(
                    lambda driver: driver.execute_script("return document.documentElement.dataset.ready === 'true'"))
                self.assertEqual(driver.execute_script("return document.documentElement.lang"), "ru")
                self.assertEqual(driver.find_element(By.ID, "language").get_attribute("value"), "ru")
                ActionChains(driver).send_keys(*(ARROWS[letter] for letter in recorded_solution("01-first-steps")))\
                    .perform()
                # Six is Russian's "many": the third form.
                escaped = translated("ru", "Escaped in %Ln moves.", form=2).replace("%Ln", "6")
                announcer = driver.find_element(By.ID, "announcer")
                WebDriverWait(driver, WAIT_SECONDS).until(lambda driver: announcer.text == escaped)
            finally:
                driver.quit()


class Offline(unittest.TestCase):
    """After one visit the service worker has kept every file: the game starts with the server gone."""

    def test_the_game_starts_with_no_network_after_the_first_visit(self):
        with tempfile.TemporaryDirectory() as profile:
            driver = start_chromium(profile)
            try:
                with Site() as site:
                    url = site.url
                    driver.get(url + "?level=01-first-steps")
                    driver.set_script_timeout(WAIT_SECONDS)
                    driver.execute_async_script(
                        "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done())")
                    WebDriverWait(driver, WAIT_SECONDS).until(
                        lambda driver: driver.execute_script("return navigator.serviceWorker.controller !== null")
                        or driver.refresh())
                driver.get(url + "?level=02-past-the-guard")
                WebDriverWait(driver, WAIT_SECONDS).until(
                    lambda driver: driver.execute_script("return document.documentElement.dataset.ready === 'true'"))
                self.assertEqual(driver.execute_script("return vantor.game.position().fileName"),
                                 "02-past-the-guard.lbr")
            finally:
                driver.quit()

@unittest.skipUnless(CLI, "needs vantor-cli")
class CoreParity(unittest.TestCase):
    """The wasm core finds the same shortest escapes and ratings as the native one, in the same browser."""

    LEVELS = sorted(path.stem for path in PACK.glob("*.lbr"))

    @classmethod
    def setUpClass(cls):
        cls.profile = tempfile.TemporaryDirectory()
        cls.site = Site().__enter__()
        cls.driver = start_chromium(cls.profile.name)
        cls.driver.set_script_timeout(120)
        cls.driver.get(cls.site.url)
        WebDriverWait(cls.driver, WAIT_SECONDS).until(
            lambda driver: driver.execute_script("return document.documentElement.dataset.ready === 'true'"))

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.site.__exit__()
        cls.profile.cleanup()

    def wasm(self, function, level):
        return self.driver.execute_async_script(
            "const [fn, level, done] = arguments; fetch(`levels/${level}.lbr`).then(r => r.arrayBuffer())"
            ".then(bytes => done(vantor.core[fn](new Uint8Array(bytes))))", function, level)

    def native(self, command, level):
        run = subprocess.run([str(CLI), command, str(PACK / f"{level}.lbr")], capture_output=True, text=True)
        return dict(line.split(": ", 1) for line in run.stdout.splitlines() if ": " in line)

    def test_every_pack_level_solved_alike(self):
        for level in self.LEVELS:
            with self.subTest(level=level):
                native, wasm = self.native("solve", level), self.wasm("solve", level)
                self.assertEqual((wasm["nodes"], wasm["depth"], wasm["path"]),
                                 (int(native["nodes"]), int(native["depth"]), native["path"]))

    def test_every_pack_level_rated_alike(self):
        for level in self.LEVELS:
            with self.subTest(level=level):
                self.assertEqual(self.wasm("rate", level)["rating"], self.native("rate", level)["rating"])

    def test_every_pack_level_coded_alike_and_decoded_back(self):
        for level in self.LEVELS:
            with self.subTest(level=level):
                code = subprocess.run([str(CLI), "code", str(PACK / f"{level}.lbr")], capture_output=True,
                                      text=True, check=True).stdout.strip()
                self.assertEqual(self.wasm("encodeLabyrinthCode", level), code)
                decoded = self.driver.execute_script(
                    "return Array.from(vantor.core.decodeLabyrinthCode(arguments[0]).bytes)", f"x/?level=1#lbr={code}")
                self.assertEqual(bytes(decoded), (PACK / f"{level}.lbr").read_bytes())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
