"""A believable receiver, and the remote control for it."""

import gettext
import importlib
import os
import sys
from unittest import mock

from . import files
from .host import modules, services, system
from .host.clock import Clock
from .host.screens import InfoBar, Menu, Placeholder, Session

PLUGIN = f"{modules.SIBLINGS}.RediRi.plugin"


class Receiver:
    """Plays a satellite channel and records. Whatever a test wants otherwise, it changes.

    There is one at a time: a new one resets the sandbox's files and forgets the loaded plug-in.
    """

    def __init__(self, now, full_hd=False):
        files.reset()
        # Meant for this process, not for its children.
        os.environ.pop("LD_PRELOAD", None)

        self.full_hd = full_hd
        self.clock = Clock(now)
        self.config = system.configuration()
        self.about = system.about()
        self.box_info = {"ChipsetString": "SC7400", "canMultiBoot": False, "feedsurl": "/stable"}
        self.tuners = ["Tuner A: Multistream (DVB-S2)", "Tuner B: Combo (DVB-C/T2)"]
        self.partitions = [
            system.partition("Internal flash", "/"),
            system.partition("Hard disk", "/media/hdd"),
            system.partition("External stick", "/media/usb"),
        ]
        self.network = system.Network()
        self.service_centre = services.ServiceCentre()
        self.nav = services.Navigation(services.satellite())
        self.record("Evening News")

        self.session = Session(self.nav)
        InfoBar.instance = InfoBar(self.session)
        initialise = ("Initialise", lambda session: session.open(Placeholder, "Harddisk:Format"))
        self.menus = {"harddisk": ("Hard disk", [initialise])}
        self.descriptors = []
        # The calls of other plug-ins that leave nothing to see.
        self.calls = []
        self._plugin = None
        self._install_host()

    def _install_host(self):
        self.modules = modules.contents = modules.build(self)
        packages = {name.split(".")[0] for name in self.modules}
        for name in [name for name in sys.modules if name.split(".")[0] in packages]:
            del sys.modules[name]
        for name in self.modules:
            self.install(name)
        if str(files.PYTHON_FOLDER) not in sys.path:
            sys.path.append(str(files.PYTHON_FOLDER))
        gettext._translations.clear()

    def install(self, module, **contents):
        """Adds a host module, or changes what one holds. The plug-in keeps what it has bound."""
        self.modules.setdefault(module, {}).update(contents)
        sys.modules.pop(module, None)
        files.write(self.file_of(module), modules.FILE)

    def uninstall(self, *names):
        for module in names:
            sys.modules.pop(module, None)
            files.remove(self.file_of(module))
        importlib.invalidate_caches()

    @staticmethod
    def file_of(module, ending=".py"):
        return files.PYTHON_FOLDER / (module.replace(".", "/") + ending)

    def record(self, name, **changes):
        """Starts a recording of 90 minutes, of which 30 and a half are over."""
        begin = int(self.clock.now) - 1830
        timer = services.RecordTimerEntry(name, begin, begin + 5400)
        vars(timer).update(changes)
        self.nav.timer_list.append(timer)
        return timer

    @property
    def plugin(self):
        """The module under test, loaded when it is first asked for."""
        if self._plugin is None:
            importlib.invalidate_caches()
            clock = self.clock
            with mock.patch("time.time", lambda: clock.now):
                self._plugin = importlib.import_module(PLUGIN)
            self.descriptors += self._plugin.Plugins(path=os.path.dirname(self._plugin.__file__))
        return self._plugin

    @property
    def top(self):
        """The screen that has the keys."""
        return self.session.screens[-1]

    def open_information_menu(self):
        hooks = [descriptor.fnc for descriptor in self.plugin.Plugins()]
        entries = [entry for hook in hooks for entry in hook("information")]
        return self.session.open(Menu, ("Information", entries))

    def open_panel(self, page, **keywords):
        return self.session.open(self.plugin.rediRiTexto, inicio=page, **keywords)

    def press(self, *keys):
        for key in keys:
            self.top.handle(key)
            self.session.turn()

    def wait(self, seconds):
        until = round(self.clock.now + seconds, 3)
        while timer := self.clock.next_timer(until):
            timer.fire()
            self.session.turn()
        self.clock.now = until
