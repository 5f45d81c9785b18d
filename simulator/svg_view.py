"""A screen as a television would show it, drawn from its own layout, rows and pictures."""

import base64
import os
import re
from xml.sax.saxutils import escape

from .host import widgets
from .host.widgets import numbers

TEXT, FAINT, SELECTION, FRAME = "#e8eef5", "#9fb0c3", "#24466b", "#0b121b"
KEY_COLOURS = {"red": "#f0564f", "green": "#58c08a", "yellow": "#d9c455", "blue": "#4f95f0"}
ALIGNMENTS = {widgets.RT_HALIGN_CENTER: "center", widgets.RT_HALIGN_RIGHT: "right"}


def rectangle(x, y, width, height, colour, radius=0):
    place = f'x="{x}" y="{y}" width="{width}" height="{height}"'
    return f'<rect {place} rx="{radius}" fill="{colour}"/>'


def clipped(x, y, width, height, content):
    """The content, in coordinates of its own, cut off at the box's edges."""
    return f'<svg x="{x}" y="{y}" width="{width}" height="{height}">{content}</svg>'


def image(png, width, height):
    data = base64.b64encode(png).decode()
    return f'<image width="{width}" height="{height}" href="data:image/png;base64,{data}"/>'


def text(lines, font, width, align="left", top=0, colour=TEXT):
    x, anchor = {"left": (0, "start"), "center": (width / 2, "middle"), "right": (width, "end")}[
        align
    ]
    size = widgets.pixel_size(font)
    return "".join(
        f'<text x="{x}" y="{top + size * 0.95 + number * widgets.line_height(font)}"'
        f' font-size="{size}" text-anchor="{anchor}" fill="{colour}">{escape(line)}</text>'
        for number, line in enumerate(lines)
    )


def entry_drawing(entry, fonts):
    if entry.kind == widgets.TYPE_TEXT:
        align = ALIGNMENTS.get(entry.flags, "left")
        content = text([entry.content.rstrip("\n")], fonts[entry.font], entry.width, align)
    elif entry.flags & widgets.BT_SCALE:
        content = image(entry.content.png, entry.width, entry.height)
    else:
        png = entry.content.png
        content = image(png, int.from_bytes(png[16:20], "big"), int.from_bytes(png[20:24], "big"))
    return clipped(entry.x, entry.y, entry.width, entry.height, content)


def list_drawing(widget, width):
    height, drawing = widget.l.item_height, ""
    for number, (row, selected) in enumerate(widget.page_rows()):
        content = rectangle(0, 0, width, height, SELECTION) if selected else ""
        content += "".join(entry_drawing(entry, widget.l.fonts) for entry in widgets.entries(row))
        drawing += clipped(0, number * height, width, height, content)
    return drawing


def label_drawing(widget, attributes, width, height):
    font = widgets.font_of(attributes)
    if isinstance(widget, widgets.ScrollLabel):
        return text(widget.page_lines(), font, width)
    lines = widgets.wrap(widget.text, widgets.columns_in(width, font))
    spare = height - len(lines) * widgets.line_height(font)
    top = spare / 2 if attributes.get("valign") == "center" else 0
    return text(lines, font, width, attributes["halign"], top)


def picture_drawing(path, width, height):
    """The menu plug-in's pictures are not here, and are drawn after their names."""
    if os.path.exists(path):
        return image(widgets.LoadPixmap(path).png, width, height)
    name = re.search(r"kelmoMenu/img(?:HD)?/(red|green|yellow|blue|izq|dch)", path)[1]
    if name in KEY_COLOURS:
        return rectangle(width * 0.04, height * 0.68, width * 0.85, height / 16, KEY_COLOURS[name])
    arrow = "M18.5 7l-5.5 5.5 5.5 5.5" if name == "izq" else "M13.5 7l5.5 5.5-5.5 5.5"
    plate = rectangle(3, 1, 26, 23, "#26364a", 4)
    stroke = f'fill="none" stroke="{TEXT}" stroke-width="2.2" stroke-linecap="round"'
    return f'<g transform="scale({height / 25})">{plate}<path d="{arrow}" {stroke}/></g>'


def element_drawing(screen, element):
    widget = screen.get(element.get("name"))
    width, height = numbers(element.get("size"))
    content = ""
    if widget is None or widget.visible:
        if "pixmap" in element.attrib:
            content = picture_drawing(element.get("pixmap"), width, height)
        elif isinstance(widget, widgets.MenuList):
            content = list_drawing(widget, width)
        elif isinstance(widget, widgets.Label):
            content = label_drawing(widget, element.attrib, width, height)
    return clipped(*numbers(element.get("position")), width, height, content)


def drawing(screen):
    width, height = numbers(screen.layout.get("size"))
    font = widgets.font_of(screen.layout.find("*[@name='textoinfo']").attrib)
    bar, margin = 2 * widgets.pixel_size(font), widgets.pixel_size(font) // 2

    elements = sorted(screen.layout, key=lambda element: int(element.get("zPosition", 0)))
    window = "".join(element_drawing(screen, element) for element in elements)
    size = (width + 2 * margin, height + bar + margin)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}"'
        ' font-family="Roboto Condensed, sans-serif" xml:space="preserve">'
        + rectangle(0, 0, *size, FRAME)
        + clipped(2 * margin, margin * 0.8, width, bar, text([screen.title], font, 0, colour=FAINT))
        + clipped(margin, bar, width, height, window)
        + "</svg>"
    )
