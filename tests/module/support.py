"""What the tests of the module have in common."""

import os
import struct
from contextlib import suppress
from pathlib import Path

from simulator import files
from simulator.host import widgets

RECORD, TUNING, HARDWARE, SYSTEM, NET, STORAGE, MEMORY, PROCESSES, DISPLAY, ABOUT, CAM = range(
    1, 12
)
COLOURS = ("red", "green", "yellow", "blue")
FOLDER = "/usr/lib/enigma2/python/Plugins/Extensions/kelmoMenu/zqtPlugins/RediRi/"
NO_INFO = "No info avaiable"
WAITING = "\nWait..."


class HostFailure(Exception):
    pass


def fail(*arguments, **keywords):
    raise HostFailure


def text(panel):
    return panel["textoinfo"].text


def page_text(box, page, **keywords):
    return text(box.open_panel(page, **keywords))


def rows(widget):
    """The texts of each row of a list that is shown."""
    assert widget.visible
    return [widgets.texts(row) for row in widget.list]


def picture_names(row):
    return [entry.content.path.removeprefix(FOLDER + "res/") for entry in widgets.pictures(row)]


def captions(panel):
    """Red to blue, with None for a key that is hidden."""
    assert all(panel[f"key_{c}"].visible == panel[f"img_{c}"].visible for c in COLOURS)
    return [panel[f"key_{c}"].text if panel[f"key_{c}"].visible else None for c in COLOURS]


def refreshes(box, panel):
    """Whether a rebuild is due in 15 seconds; it must not be due at any other time."""
    assert panel.TimerActualizar.due in (None, round(box.clock.now + 15, 3))
    return panel.TimerActualizar.due is not None


def children():
    """The numbers of this process's children, zombies included."""
    found = set()
    for status in Path("/run/proc").glob("[0-9]*/status"):
        with suppress(FileNotFoundError, ProcessLookupError):
            if f"\nPPid:\t{os.getpid()}\n" in status.read_text():
                found.add(int(status.parent.name))
    return found


def write_catalogue(path, messages):
    entries = sorted({"": "Content-Type: text/plain; charset=UTF-8\n", **messages}.items())
    strings = [entry[side].encode() for side in (0, 1) for entry in entries]
    table, offset = b"", 28 + 8 * len(strings)
    for string in strings:
        table += struct.pack("<II", len(string), offset)
        offset += len(string) + 1
    header = struct.pack("<7I", 0x950412DE, 0, len(entries), 28, 28 + 8 * len(entries), 0, 0)
    files.write(path, header + table + b"\0".join(strings) + b"\0")


def translate(messages):
    """Gives the plug-in an English catalogue."""
    write_catalogue(FOLDER + "locale/en/LC_MESSAGES/RediRi.mo", messages)
