"""The host's widgets. Whatever the real ones would crash on fails an assertion here."""

import textwrap
from collections import namedtuple

RT_HALIGN_LEFT, RT_HALIGN_RIGHT, RT_HALIGN_CENTER = 1, 2, 4
BT_SCALE, BT_KEEP_ASPECT_RATIO = 4, 8
TYPE_TEXT, TYPE_PIXMAP_ALPHATEST, TYPE_PIXMAP_ALPHABLEND = 0, 3, 4

Entry = namedtuple("Entry", "kind x y width height font flags content")
Font = namedtuple("Font", "name size")
Picture = namedtuple("Picture", "path png")


def drawable(text):
    assert type(text) is str, f"not a text: {text!r}"
    text.encode()  # Fails on a lone surrogate.
    return text


def numbers(pair):
    return [int(number) for number in pair.split(",")]


def font_of(attributes):
    name, size = attributes["font"].split(";")
    return Font(name, int(size))


def pixel_size(font):
    return font.size * (1.5 if font.name.endswith("HD") else 1)


def line_height(font):
    return pixel_size(font) * 1.2


def wrap(text, columns):
    lines = []
    for line in text.expandtabs().split("\n"):
        lines += [line] if len(line) <= columns else textwrap.wrap(line, columns)
    return lines


def columns_in(width, font):
    return int(width / (pixel_size(font) * 0.47))


def LoadPixmap(path):
    with open(path, "rb") as file:
        png = file.read()
    assert png.startswith(b"\x89PNG"), path
    return Picture(path, png)


def MultiContentEntryText(*, pos, size, font, text, flags=0):
    return (TYPE_TEXT, *pos, *size, font, flags, text)


def MultiContentEntryPixmapAlphaTest(*, pos, size, png, flags=0):
    return (TYPE_PIXMAP_ALPHATEST, *pos, *size, None, flags, png)


def MultiContentEntryPixmapAlphaBlend(*, pos, size, png, flags=0):
    return (TYPE_PIXMAP_ALPHABLEND, *pos, *size, None, flags, png)


def entries(row):
    """What a list draws of a row."""
    assert type(row) is list, f"not a list: {row!r}"
    assert all(type(entry) is tuple for entry in row[1:]), f"not tuples: {row!r}"
    return [Entry(*entry) for entry in row[1:]]


def texts(row):
    return [entry.content for entry in entries(row) if entry.kind == TYPE_TEXT]


def pictures(row):
    return [entry for entry in entries(row) if entry.kind != TYPE_TEXT]


class Widget:
    def __init__(self):
        self.visible = True

    def place(self, attributes):
        """Takes the attributes of its element in the layout."""

    def show(self):
        self._set(visible=True)

    def hide(self):
        self._set(visible=False)

    def destroy(self):
        self.__dict__.clear()

    def _set(self, **state):
        assert self.__dict__, "the widget has been destroyed"
        self.__dict__.update(state)


class Pixmap(Widget):
    pass


class MovingPixmap(Pixmap):
    pass


class Label(Widget):
    def __init__(self, text=""):
        super().__init__()
        self.setText(text)

    def place(self, attributes):
        self.setText(attributes.get("text", self.text))

    def setText(self, text):
        self._set(text=drawable(text))


class ScrollLabel(Label):
    def place(self, attributes):
        super().place(attributes)
        width, height = numbers(attributes["size"])
        font = font_of(attributes)
        self.columns, self.page_size = columns_in(width, font), int(height / line_height(font))

    def setText(self, text):
        self._set(text=drawable(text), page=0)

    def pageUp(self):
        self.page = max(self.page - 1, 0)

    def pageDown(self):
        self.page = min(self.page + 1, self.last_page())

    def lastPage(self):
        self.page = self.last_page()

    def last_page(self):
        return (len(wrap(self.text.rstrip() or " ", self.columns)) - 1) // self.page_size

    def page_lines(self):
        first = min(self.page, self.last_page()) * self.page_size
        return wrap(self.text, self.columns)[first : first + self.page_size]


class eListboxPythonMultiContent:
    TYPE_TEXT = TYPE_TEXT

    def __init__(self):
        self.item_height = None
        self.fonts = {}

    def setItemHeight(self, pixels):
        assert type(pixels) is int
        self.item_height = pixels

    def setFont(self, index, font):
        self.fonts[index] = font


class MenuList(Widget):
    def __init__(self, rows, wrap_around, content):
        super().__init__()
        self.l = content()  # noqa: E741
        self.wrap_around = wrap_around
        self.selectable = True
        self.index = 0
        self.setList(rows)

    def place(self, attributes):
        self.page_size = numbers(attributes["size"])[1] // self.l.item_height

    def setList(self, rows):
        assert type(rows) is list
        for entry in (entry for row in rows for entry in entries(row)):
            assert all(type(number) is int for number in entry[1:5]), f"not pixels: {entry}"
            if entry.kind == TYPE_TEXT:
                assert entry.font in self.l.fonts
                drawable(entry.content)
        self._set(list=rows, index=max(min(self.index, len(rows) - 1), 0))

    def getSelectionIndex(self):
        return self.index

    def selectionEnabled(self, enabled):
        self._set(selectable=bool(enabled))

    def moveToIndex(self, index):
        assert 0 <= index < len(self.list), f"no row {index}"
        self.index = index

    def up(self):
        self._move(-1)

    def down(self):
        self._move(1)

    def pageUp(self):
        self._move(-self.page_size)

    def pageDown(self):
        self._move(self.page_size)

    def page_rows(self):
        """The rows on screen, each with whether it is shown selected."""
        first = self.index - self.index % self.page_size
        rows = enumerate(self.list[first : first + self.page_size], first)
        return [(row, self.selectable and index == self.index) for index, row in rows]

    def _move(self, rows):
        if self.selectable:
            self.index = max(min(self.index + rows, len(self.list) - 1), 0)


class ActionMap(Widget):
    KEYS = {
        "WizardActions": {"ok", "back"},
        "DirectionActions": {"up", "down", "left", "right"},
        "ColorActions": {"red", "green", "yellow", "blue"},
        "EPGSelectActions": {"info"},
    }

    def __init__(self, contexts, actions, priority):
        super().__init__()
        self.contexts, self.actions, self.priority = contexts, actions, priority

    def handle(self, key):
        if key in self.actions and any(key in self.KEYS.get(name, ()) for name in self.contexts):
            verdict = self.actions[key]()
            assert verdict is None, f"the action for {key} answered {verdict!r}"
