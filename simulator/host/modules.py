"""Which host module holds what.

Each is a real one-line file at its real path, since the plug-in also looks for the files.
"""

from functools import partial
from types import SimpleNamespace

from . import screens, services, system, widgets
from .clock import Timer
from .screens import Placeholder
from .system import answers

MENU_PLUGIN = "Plugins.Extensions.kelmoMenu"
SIBLINGS = f"{MENU_PLUGIN}.zqtPlugins"
UPDATER = f"{SIBLINGS}.zivezuzezZQT.plugin"

OPTIONAL_SCREENS = {
    "Screens.CCcamInfo": "CCcamInfoMain",
    "Screens.NetworkSetup": "NetworkAdapterSelection",
    "Screens.OScamInfo": "OscamInfoMenu",
    "Screens.Recordings": "RecordingSettings",
    "Screens.SkinSelector": "SkinSelector",
    "Screens.StreamingClientsInfo": "StreamingClientsInfo",
    "Screens.TimerEdit": "TimerEditList",
    "Screens.VideoMode": "VideoSetup",
    "Plugins.SystemPlugins.InfoSignal.plugin": "InfoSignal",
    "Plugins.SystemPlugins.VideoTune.VideoFinetune": "VideoFinetune",
}
OPTIONAL_PLUGINS = {
    "Plugins.Extensions.CAMDManager.plugin": "startConfig",
    "Plugins.Extensions.EnhancedMovieCenter.plugin": "recordingsOpen",
    "Plugins.Extensions.GlassSysUtil.plugin": "main",
    "Plugins.SystemPlugins.DeviceManager.plugin": "deviceManagerMain",
    "Plugins.SystemPlugins.VideoTune.plugin": "main",
    f"{SIBLINGS}.norvexTVGuide.plugin": "main",
    f"{SIBLINGS}.ViZurudovo.plugin": "main",
    f"{SIBLINGS}.zqtBackups.plugin": "mainHome",
    f"{SIBLINGS}.zqtCAMD.plugin": "startConfig",
    UPDATER: "main",
}

FILE = "from simulator.host.modules import contents; globals().update(contents[__name__])\n"

# The modules of the receiver that is switched on.
contents = {}


def taken(source, names):
    return {name: getattr(source, name) for name in names.split()}


def unused(names):
    return dict.fromkeys(names.split(), object())


def framework(box):
    def desktop(_):
        width, height = (1920, 1080) if box.full_hd else (1280, 720)
        return answers(size=answers(width=width, height=height))

    def plugins_for(places):
        return [descriptor for descriptor in box.descriptors if descriptor.where in places]

    return {
        "enigma": dict(
            taken(widgets, "eListboxPythonMultiContent BT_SCALE BT_KEEP_ASPECT_RATIO"),
            **taken(widgets, "RT_HALIGN_LEFT RT_HALIGN_RIGHT RT_HALIGN_CENTER"),
            **taken(services, "eServiceReference iServiceInformation"),
            **taken(services, "getBestPlayableServiceReference"),
            eServiceCenter=box.service_centre,
            eTimer=partial(Timer, box.clock),
            gFont=widgets.Font,
            getDesktop=desktop,
            getE2Rev=lambda: "7.5+git31842",
        ),
        "skin": {},
        "Components.ActionMap": taken(widgets, "ActionMap"),
        "Components.Label": taken(widgets, "Label"),
        "Components.MenuList": taken(widgets, "MenuList"),
        "Components.MultiContent": taken(
            widgets,
            "MultiContentEntryText MultiContentEntryPixmapAlphaBlend"
            " MultiContentEntryPixmapAlphaTest",
        ),
        "Components.Pixmap": taken(widgets, "Pixmap MovingPixmap"),
        "Components.PluginComponent": {"plugins": SimpleNamespace(getPlugins=plugins_for)},
        "Components.ScrollLabel": taken(widgets, "ScrollLabel"),
        "Plugins.Plugin": taken(screens, "PluginDescriptor"),
        "Screens.ChannelSelection": unused("SimpleChannelSelection"),
        "Screens.ChoiceBox": taken(screens, "ChoiceBox"),
        "Screens.InfoBar": taken(screens, "InfoBar"),
        "Screens.Menu": {"Menu": screens.Menu, "findMenu": box.menus.get},
        "Screens.MessageBox": taken(screens, "MessageBox"),
        "Screens.Screen": taken(screens, "Screen"),
        "Screens.Standby": taken(screens, "TryQuitMainloop"),
        "Tools.LoadPixmap": taken(widgets, "LoadPixmap"),
    }


def receiver_services(box):
    folders = {"plugins": "/usr/lib/enigma2/python/Plugins/", "language": "/share/enigma2/po/"}
    return {
        "boxbranding": vars(system.branding()),
        "NavigationInstance": {"instance": box.nav},
        "RecordTimer": taken(services, "AFTEREVENT"),
        "ServiceReference": taken(services, "ServiceReference"),
        "Components.About": {"about": box.about},
        "Components.config": dict(
            unused("getConfigListEntry ConfigEnableDisable ConfigYesNo ConfigText ConfigClock"),
            **unused("ConfigNumber ConfigSelection ConfigSubsection ConfigSubList ConfigSubDict"),
            **unused("ConfigDirectory"),
            config=box.config,
        ),
        "Components.Harddisk": {"harddiskmanager": answers(getMountedPartitions=box.partitions)},
        "Components.Language": {
            "language": SimpleNamespace(getLanguage=lambda: box.config.osd.language.value)
        },
        "Components.Network": {"iNetwork": box.network},
        "Components.NimManager": {"nimmanager": answers(nimList=box.tuners)},
        "Components.SystemInfo": {"BoxInfo": SimpleNamespace(getItem=box.box_info.get)},
        "Tools.Directories": dict(
            taken(system, "fileExists fileContains"),
            resolveFilename=folders.get,
            SCOPE_PLUGINS="plugins",
            SCOPE_LANGUAGE="language",
            SCOPE_SKIN="skin",
        ),
        "Tools.FuzzyDate": taken(services, "FuzzyTime"),
        "Tools.HardwareInfo": {"HardwareInfo": lambda: answers(get_device_name="aurora1")},
        "Tools.MultiBoot": {"MultiBoot": answers(getCurrentSlotAndBootCodes=("2", "12"))},
        "Tools.StbHardware": {"getFPVersion": lambda: 3},
        "Tools.Transponder": taken(services, "ConvertToHumanReadable"),
    }


def menu_plugin(box):
    def norvexSB(*, objectoself, nombrelista, barra, altoitem, imagen):
        assert f"{barra}_arr" in objectoself and f"{barra}_abj" in objectoself
        box.calls.append(("norvexSB", nombrelista, barra, altoitem, imagen))

    return {
        f"{MENU_PLUGIN}.plugin": {
            "esHD": lambda: box.full_hd,
            # A fractional size stays fractional in the HD layout.
            "fhd": lambda size, factor=1.5: int(size * factor) if box.full_hd else size,
            "fontHD": lambda name: name + "HD" * box.full_hd,
            "limpiamemoria": lambda *arguments: box.calls.append(("limpiamemoria", *arguments)),
        },
        f"{MENU_PLUGIN}.scrollbar": {"norvexSB": norvexSB},
        f"{MENU_PLUGIN}.hardware": {
            "tipoModelo": lambda model: "Aurora One" if model else "aurora"
        },
    }


def optional(box):
    def screen(origin):
        return lambda session, **keywords: Placeholder(session, origin, **keywords)

    def entry(origin):
        return lambda session, *arguments: session.open(Placeholder, origin, *arguments)

    modules = {
        module: {name: stand_in(f"{module}:{name}")}
        for table, stand_in in ((OPTIONAL_SCREENS, screen), (OPTIONAL_PLUGINS, entry))
        for module, name in table.items()
    }
    modules[UPDATER].update(
        devupdates=lambda _: ("7.5.002: faster channel changes, new tuner drivers", ""),
        guardatxt=lambda text: box.calls.append(("guardatxt", text)),
    )
    return modules


def build(box):
    return framework(box) | receiver_services(box) | menu_plugin(box) | optional(box)
