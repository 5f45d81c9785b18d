"""The screens as lines of text for a terminal."""

import re

from .host import widgets
from .host.screens import Dialog

SIDEBAR = 20
DETAIL_ROW_LINES = 4
STYLES = dict(bold=1, dim=2, selected=7, red=31, green=32, yellow=33, blue=94)
BAR_STYLES = {"1": "green", "2": "yellow", "3": "yellow", "4": "red"}
STYLE_CODE = re.compile(r"\x1b\[\d+m")


def styled(style, text):
    return f"\x1b[{STYLES[style]}m{text}\x1b[0m"


def plain(line):
    return STYLE_CODE.sub("", line)


def fitted(text, width):
    printable = "".join(c if c.isprintable() else " " for c in text.expandtabs())
    return printable[:width].ljust(width)


def option(text, width, selected):
    return styled("selected", fitted(text, width)) if selected else fitted(text, width)


def detail_lines(row, selected, width):
    heading, above, left, right, below = widgets.texts(row)
    *_, track, bar = widgets.pictures(row)
    filled = min(round(20 * bar.width / track.width), 20)
    style = BAR_STYLES[re.search(r"progreso(\d)", bar.content.path)[1]]
    gauge = styled(style, "█" * filled) + styled("dim", "░" * (20 - filled))
    return [
        styled("bold", option(heading, width, selected)),
        f"{above}   {below}".center(53),
        f"{left:>16} {gauge} {right}",
        "",
    ]


def page_lines(panel, width, height):
    """The text, with whichever list is shown lying over it. Pages get the terminal's size."""
    text, details, listing = panel["textoinfo"], panel["listainfo"], panel["listaproc"]
    text.columns, text.page_size, listing.page_size = width, height, height
    details.page_size = max(height // DETAIL_ROW_LINES, 1)

    lines = []
    if details.visible:
        for row, selected in details.page_rows():
            lines += detail_lines(row, selected, width)
    if listing.visible:
        lines += [fitted(widgets.texts(row)[0], width) for row, _ in listing.page_rows()]
    return lines + [fitted(line, width) for line in text.page_lines()[len(lines) :]]


def captions(panel):
    colours = [name for name in ("red", "green", "yellow", "blue") if panel[f"key_{name}"].visible]
    marks = {name: "■ " if panel[f"img_{name}"].visible else "  " for name in colours}
    return "  ".join(styled(name, marks[name] + panel[f"key_{name}"].text) for name in colours)


def panel_lines(panel, width, height):
    page_width, page_height = width - SIDEBAR - 3, height - 4
    categories = [
        option(" " + widgets.texts(row)[0], SIDEBAR, selected)
        for row, selected in panel["lista"].page_rows()
    ]
    page = [styled("bold", panel["titulo"].text.center(page_width))]
    page += page_lines(panel, page_width, page_height)

    lines = [styled("selected", fitted(" " + panel.title, width))]
    for index in range(page_height + 1):
        left = categories[index] if index < len(categories) else " " * SIDEBAR
        lines.append(left + styled("dim", " │ ") + "".join(page[index : index + 1]))
    hints = f" ◄ {panel['key_izq'].text}   ► {panel['key_dch'].text} "
    return lines + [styled("dim", hints.center(width, "─")), " " + captions(panel)]


def dialog_lines(dialog, width):
    inner = min(width - 4, 64)
    body = [fitted(line, inner) for line in widgets.wrap(dialog.text, inner) if dialog.text]
    body += [" " * inner] * bool(dialog.text and dialog.options)
    body += [option(text, inner, n == dialog.index) for n, text in enumerate(dialog.options)]
    top = f"┌─ {dialog.title} ".ljust(inner + 3, "─") + "┐"
    box = [top, *(f"│ {line} │" for line in body), "└" + "─" * (inner + 2) + "┘"]
    return [""] * 4 + [" " * ((width - inner - 4) // 2) + line for line in box]


def screen_lines(screen, width, height):
    if isinstance(screen, Dialog):
        return dialog_lines(screen, width)
    return panel_lines(screen, width, height)
