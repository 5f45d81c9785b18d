"""The host's screens, and the session that stacks them."""

from types import MethodType
from xml.etree import ElementTree

from .widgets import ActionMap, drawable


class Screen(dict):
    """A dictionary of widgets, and so false while it has none."""

    skin = "<screen/>"

    def __init__(self, session):
        self.session = session
        self.onLayoutFinish = []
        self.onShow = []
        self.title = ""
        self.on_close = None
        self.close_values = None

    def setTitle(self, title):
        self.title = drawable(title)

    def close(self, *values):
        self.close_values = values

    def lay_out(self):
        self.layout = ElementTree.fromstring(self.skin)
        self.title = self.layout.get("title", self.title)
        for element in self.layout.findall("widget"):
            self[element.get("name")].place(element.attrib)
        for hook in self.onLayoutFinish:
            assert type(hook) is MethodType, f"the host would take {hook!r} for source text"
            hook()

    def appear(self):
        for hook in self.onShow:
            hook()

    def handle(self, key):
        for widget in list(self.values()):
            if isinstance(widget, ActionMap):
                widget.handle(key)

    def destroy(self):
        for widget in self.values():
            widget.destroy()
        self.clear()
        self.__dict__.clear()


class Session:
    def __init__(self, navigation):
        self.nav = navigation
        self.screens = []

    def open(self, screen_class, *arguments, **keywords):
        screen = screen_class(self, *arguments, **keywords)
        screen.lay_out()
        self.screens.append(screen)
        screen.appear()
        return screen

    def openWithCallback(self, callback, screen_class, *arguments, **keywords):
        screen = self.open(screen_class, *arguments, **keywords)
        screen.on_close = callback
        return screen

    def turn(self):
        """The main loop's part: only now do screens that asked to close go away."""
        while self.screens and self.screens[-1].close_values is not None:
            screen = self.screens.pop()
            callback, values = screen.on_close, screen.close_values
            screen.destroy()
            if self.screens:
                self.screens[-1].appear()
            if callback is not None:
                callback(*values)


class Dialog(Screen):
    """A text above a list of options, of which OK picks one."""

    def __init__(self, session, title, text="", options=()):
        super().__init__(session)
        self.title, self.text = drawable(title), drawable(text)
        self.options = [drawable(option) for option in options]
        self.index = 0

    def handle(self, key):
        if key in ("up", "down") and self.options:
            self.index = (self.index + (1 if key == "down" else -1)) % len(self.options)
        elif key == "ok":
            self.accept()
        elif key == "back":
            self.cancel()

    def accept(self):
        self.close()

    def cancel(self):
        self.close()


class MessageBox(Dialog):
    TYPE_YESNO, TYPE_INFO, TYPE_ERROR = 0, 1, 3

    def __init__(self, session, text, kind):
        title = {self.TYPE_YESNO: "Question", self.TYPE_INFO: "Message", self.TYPE_ERROR: "Error"}
        super().__init__(session, title[kind], text, ["Yes", "No"] * (kind == self.TYPE_YESNO))
        self.kind = kind

    def accept(self):
        self.close(self.index == 0)

    def cancel(self):
        self.close(False)


class ChoiceBox(Dialog):
    def __init__(self, session, *, title, list, keys=None):
        assert keys is None or len(keys) == len(list)
        super().__init__(session, title, options=[row[0] for row in list])
        self.rows, self.row_keys = list, keys

    def accept(self):
        self.close(self.rows[self.index])

    def cancel(self):
        self.close(None)


class Menu(Dialog):
    """A node is a title and its entries, each a text and a function of the session."""

    def __init__(self, session, node):
        title, self.entries = node
        super().__init__(session, title, options=[entry[0] for entry in self.entries])

    def accept(self):
        self.entries[self.index][1](self.session)


class Placeholder(Dialog):
    """Stands for a screen that is none of ours. It remembers who opened it, and with what."""

    def __init__(self, session, origin, *arguments, **keywords):
        super().__init__(session, origin.split(":")[-1], f"On a receiver this is\n{origin}")
        self.origin, self.arguments, self.keywords = origin, arguments, keywords


class TryQuitMainloop(Dialog):
    def __init__(self, session, mode):
        text = {2: "A receiver would reboot now.", 3: "A receiver would restart its GUI now."}
        super().__init__(session, "Goodbye", text[mode])
        self.mode = mode


class InfoBar(Screen):
    instance = None

    def __init__(self, session):
        super().__init__(session)
        self.servicelist = object()

    def openEventView(self):
        self.session.open(Placeholder, "Screens.InfoBar:openEventView")

    def showMovies(self):
        self.session.open(Placeholder, "Screens.InfoBar:showMovies")


class PluginDescriptor:
    WHERE_PLUGINMENU, WHERE_MENU, WHERE_EXTENSIONSMENU, WHERE_EVENTINFO = range(4)

    def __init__(self, *, name, description, where, fnc):
        self.name, self.description, self.where, self.fnc = name, description, where, fnc

    def __call__(self, *arguments, **keywords):
        return self.fnc(*arguments, **keywords)
