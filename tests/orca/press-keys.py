# Presses keys in the game's window under Xvfb and waits after each for Orca to say what is expected, from its log.
# Usage: press-keys.py ORCA_LOG KEY=EXPECTED... (a key as X names it after S- for Shift, C- for Control and A- for
# Alt, or "focus" for the main window
# given the focus back; EXPECTED begins what Orca says, any saying when it is empty, and "A + B" is a saying that
# begins with A and a later one with B; KEY==EXPECTED: the first thing Orca says after the key begins so)
# Plain ctypes over libX11 and libXtst: no window manager runs, so the window is given the focus directly.
import ctypes
import re
import sys
import time

x11 = ctypes.CDLL('libX11.so.6')
xtst = ctypes.CDLL('libXtst.so.6')
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = x11.XOpenDisplay(None)
REVERT_TO_PARENT = 2
POINTER_ROOT = 1
IS_VIEWABLE = 2


def main_window():
    """The largest window on show: without a window manager every top level is a child of the root."""
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    x11.XQueryTree(display, x11.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(parent),
                   ctypes.byref(children), ctypes.byref(count))
    best, best_area = None, 0
    for index in range(count.value):
        attributes = ctypes.create_string_buffer(256)  # XWindowAttributes, read by its x86-64 offsets
        x11.XGetWindowAttributes(display, children[index], attributes)
        width, height, map_state = (int.from_bytes(attributes.raw[at:at + 4], 'little') for at in (8, 12, 92))
        if map_state == IS_VIEWABLE and width * height > max(best_area, 100 * 100):
            best, best_area = children[index], width * height
    return best


def spoken(log):
    """Every text Orca said, in order: SPEECH OUTPUT: 'text' followed by the voice, "{...}"; a text may hold
    line breaks (the note of an escape)."""
    with open(log, encoding='utf-8', errors='replace') as text:
        return [said.replace('\n', ' ') for said in re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{", text.read(), re.S)]


MODIFIERS = {'S-': b'Shift_L', 'C-': b'Control_L', 'A-': b'Alt_L'}


def press(name):
    """A key with the modifiers its name begins with, held in order and let go in reverse."""
    held = []
    while name[:2] in MODIFIERS:
        held.append(x11.XKeysymToKeycode(display, x11.XStringToKeysym(MODIFIERS[name[:2]])))
        name = name[2:]
    code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
    for modifier in held:
        xtst.XTestFakeKeyEvent(display, modifier, 1, 0)
    xtst.XTestFakeKeyEvent(display, code, 1, 0)
    xtst.XTestFakeKeyEvent(display, code, 0, 0)
    for modifier in reversed(held):
        xtst.XTestFakeKeyEvent(display, modifier, 0, 0)
    x11.XFlush(display)


def found(sayings, expected):
    """The sayings that begin with each part of `expected` in turn, joined by " + ", or None."""
    matched = []
    parts = expected.split(' + ')
    for said in sayings:
        if len(matched) < len(parts) and said.startswith(parts[len(matched)]):
            matched.append(said)
    return ' + '.join(matched) if len(matched) == len(parts) else None


def wait_for(log, said_before, expected, seconds, first=False):
    """What Orca said since `said_before` sayings that begins with `expected` (only the first of them when `first`);
    else all it said by the deadline."""
    deadline = time.monotonic() + seconds
    while True:
        new = spoken(log)[said_before:]
        said = found(new[:1] if first else new, expected)
        if said is not None:
            return said
        if time.monotonic() > deadline:
            return ' | '.join(new) if new else None
        time.sleep(0.1)


def main(log, steps):
    deadline = time.monotonic() + 30
    while main_window() is None and time.monotonic() < deadline:
        time.sleep(0.1)
    window = main_window()
    if window is None:
        print('orca-hears-the-game: the game showed no window', file=sys.stderr)
        return 1
    # Focused, the board is spoken with the labyrinth just opened; when its focus reached Orca before the window's
    # activation, which Orca ignores, the window is activated once more.
    for attempt in range(5):
        x11.XSetInputFocus(display, window, REVERT_TO_PARENT, 0)
        x11.XFlush(display)
        if wait_for(log, 0, 'Opened ', 3) is not None:
            break
        x11.XSetInputFocus(display, POINTER_ROOT, REVERT_TO_PARENT, 0)
        x11.XFlush(display)
        time.sleep(0.5)
    if wait_for(log, 0, 'Opened ', 1) is None:
        print('orca-hears-the-game: Orca never spoke the board as the game started', file=sys.stderr)
        return 1
    failures = 0
    for step in steps:
        key, expected = step.split('=', 1)
        first = expected.startswith('=')
        expected = expected[1:] if first else expected
        before = len(spoken(log))
        if key == 'focus':
            # What a window manager does once a dialog has closed: the main window is active again.
            x11.XSetInputFocus(display, window, REVERT_TO_PARENT, 0)
            x11.XFlush(display)
        else:
            press(key)
        said = wait_for(log, before, expected, 10, first)
        ok = said is not None and found(said.split(' + '), expected) is not None
        print(('ok   ' if ok else 'FAIL ') + key + ': ' + (said or '(nothing)'))
        failures += 0 if ok else 1
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2:]))
