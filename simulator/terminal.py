"""The receiver in a terminal: the keyboard is the remote control, and time is real."""

import os
import re
import select
import sys
import termios
import time
import tty

from . import text_view

KEYS = {
    b"\x1b[A": "up",
    b"\x1b[B": "down",
    b"\x1b[C": "right",
    b"\x1b[D": "left",
    b"\r": "ok",
    b"\n": "ok",
    b"\x1b": "back",
    b"\x7f": "back",
    b"i": "info",
    b"r": "red",
    b"g": "green",
    b"y": "yellow",
    b"b": "blue",
    b"q": "quit",
    b"\x03": "quit",
}
KEYSTROKE = re.compile(rb"\x1b\[[\d;]*.|.", re.DOTALL)
HELP = "arrows · Enter: OK · Esc: back · i: info · r g y b: colour keys · q: quit"

# The alternate screen, without cursor and without line wrap.
ENTER, LEAVE = "\x1b[?1049h\x1b[?25l\x1b[?7l", "\x1b[?7h\x1b[?25h\x1b[?1049l"


def frame(box):
    columns, rows = os.get_terminal_size()
    width, height = max(columns, 60), max(rows, 16) - 1
    lines = text_view.screen_lines(box.top, width, height)[:height]
    lines += [""] * (height - len(lines)) + [text_view.styled("dim", HELP)]
    return "\x1b[H" + "\r\n".join("\x1b[2K" + line for line in lines)


def typed_keys():
    if not select.select([sys.stdin], [], [], 0.05)[0]:
        return []
    typed = os.read(sys.stdin.fileno(), 256) or b"q"
    return [KEYS[stroke] for stroke in KEYSTROKE.findall(typed) if stroke in KEYS]


def main_loop(box):
    drawn = None
    while box.session.screens:
        if (picture := frame(box)) != drawn:
            print(drawn := picture, end="", flush=True)
        for key in typed_keys():
            if key == "quit" or not box.session.screens:
                return
            box.press(key)
        box.wait(max(time.time() - box.clock.now, 0))


def run(box):
    """Lets the user drive the receiver until its last screen closes."""
    settings = termios.tcgetattr(sys.stdin)
    # Raw, since the signal of a Ctrl-C would end the sandbox before the terminal is restored.
    tty.setraw(sys.stdin)
    print(ENTER, end="")
    try:
        main_loop(box)
    finally:
        print(LEAVE, end="", flush=True)
        termios.tcsetattr(sys.stdin, termios.TCSADRAIN, settings)


def print_pages(box):
    """Walks down the categories and prints each page whole."""
    panel = box.top
    for _ in panel["lista"].list:
        lines = [*text_view.page_lines(panel, 100, 1000), "", text_view.captions(panel)]
        category = panel["lista"].list[panel["lista"].index][0]
        print(f"══ {category}: {panel['titulo'].text} ".ljust(100, "═"))
        print("\n".join(text_view.plain(line).rstrip() for line in lines), end="\n\n")
        box.press("down")
        box.wait(2.2)
