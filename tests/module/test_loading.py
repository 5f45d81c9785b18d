"""Loading the module, and what it then offers the host."""

import os
import traceback
from xml.etree import ElementTree

import pytest
from support import FOLDER, HARDWARE, SYSTEM, HostFailure, fail, translate, write_catalogue

from simulator.host.modules import MENU_PLUGIN
from simulator.host.screens import PluginDescriptor, Screen
from simulator.host.widgets import numbers

MENU_FOLDER = "/usr/lib/enigma2/python/Plugins/Extensions/kelmoMenu/"
QUALIFIED_NAME = "plugin.zqtPlugins.RediRi.plugin"
FUNCTIONS = """_ getTemperatura getMemoria getTitulo getPliInfo devhtml ponPorcen
    getKernelVersionString devStrTm inforecord grabando IniciaSelListEntryLista
    IniciaSelListEntryInfo IniciaSelListEntry cargalista Humanizer ajustafr devchfr infocanal
    normalizatam cargaosinfo start_from_mainmenu iniciainfo Plugins"""
CLASSES = "IniciaSelListLista IniciaSelListInfo IniciaSelList rediRiTexto RediRi"
PANEL_METHODS = """__init__ pontitulo cargar cargaacciones detengrab cbseleGrab seleGrab cbborralogs
    devcras acc_red acc_green acc_yellow acc_blue ccamscript ejecutaMenu2 reiniciar MenuClosed
    reiniciargui ejecutaPlugin stopRecordConfirmation muestra accionlistaproc accionlista inicializa
    getListFromRef getServiceInfoValue getFEData readSatXml getOrbitalPosition getServiceNumber
    infored buildList actualizaScrolls key_re key_ok key_info key_left2 key_right2 key_left
    key_right key_up key_down exit"""


def methods(cls):
    return [name for name in vars(cls) if callable(getattr(cls, name))]


def test_everything_is_there_under_its_name(box):
    plugin = box.plugin
    for name in FUNCTIONS.split() + CLASSES.split():
        assert getattr(plugin, name).__module__ == QUALIFIED_NAME
    assert methods(plugin.rediRiTexto) == PANEL_METHODS.split()
    assert methods(plugin.RediRi) == ["__init__", "cargapantalla", "vueltapantalla", "exit"]
    assert (plugin.filename, plugin.carpetaimg) == ("", FOLDER + "res/")
    kinds = "TEXT VALUE_HEX VALUE_DEC VALUE_HEX_DEC SLIDER VALUE_ORBIT_DEC"
    assert [getattr(plugin, "TYPE_" + kind) for kind in kinds.split()] == [0, 1, 2, 3, 4, 5]
    assert [row[2] for row in plugin.listamenu] == [1, 2, 6, 7, 11, 5, 3, 9, 4, 8, 10]


def test_arguments_come_by_keyword_and_numbers_keep_their_kind(box):
    plugin = box.plugin
    assert plugin.Humanizer(mostrarbytes=True, size=6 << 40) == f"6144.00 Gb ({6 << 40} bytes)"
    assert plugin.ponPorcen(valor=100.0).endswith("| 100.0%")
    assert [repr(plugin.ajustafr(frecu=n)) for n in (11494000, 1.5)] == ["11494000000", "1500.0"]
    assert [plugin.devchfr(frecu=n) for n in (474.2, 1)] == [21, "NA"]
    assert plugin.normalizatam(cualo="512K") == 0.5
    assert [plugin.devStrTm(cadena=c, inicio="=", fin=";") for c in ("a=b;", None)] == ["b", ""]
    for function in (plugin.Humanizer, plugin.ponPorcen, plugin.devchfr, plugin.normalizatam):
        with pytest.raises(TypeError):
            function(None)


def test_a_trace_names_each_function_of_ours_that_the_failure_left(box):
    def failure_of(function, *arguments):
        with pytest.raises(Exception) as caught:
            function(*arguments)
        names = [entry.name for entry in traceback.extract_tb(caught.tb)[1:]]
        return caught.value, " ".join(names).replace(QUALIFIED_NAME, "*")

    def refuse(*arguments):
        raise planted

    plugin, panel = box.plugin, box.open_panel(HARDWARE)
    for function, argument, kind, trace in [
        (plugin.cargaosinfo, "missing", FileNotFoundError, "*.cargaosinfo"),
        (plugin.Humanizer, None, TypeError, "*.Humanizer"),
        (panel.getFEData, {"tuner_type": "DVB-C"}, IndexError, "*.rediRiTexto.getFEData"),
    ]:
        error, names = failure_of(function, argument)
        assert (type(error), names) == (kind, trace)

    planted, panel.inicio = HostFailure(), SYSTEM
    plugin.nimmanager.nimList = plugin.ScrollLabel = refuse
    assert failure_of(panel.buildList) == (planted, "*.rediRiTexto.buildList refuse")
    planted = HostFailure()
    assert failure_of(plugin.iniciainfo, box.session) == (
        planted,
        "*.iniciainfo open appear *.RediRi.cargapantalla openWithCallback open"
        " *.rediRiTexto.__init__ refuse",
    )


@pytest.mark.parametrize("module", ["Components.NimManager", "skin", f"{MENU_PLUGIN}.scrollbar"])
def test_a_missing_host_module_fails_the_load(box, module):
    box.uninstall(module)
    with pytest.raises(ModuleNotFoundError, match=module):
        box.plugin


def test_a_missing_member_fails_the_load_even_if_nothing_uses_it(box):
    del box.modules["Components.config"]["ConfigClock"]
    with pytest.raises(ImportError, match="ConfigClock"):
        box.plugin


def test_a_failure_of_the_host_during_the_load_keeps_its_type(box):
    box.install(f"{MENU_PLUGIN}.plugin", esHD=fail)
    with pytest.raises(HostFailure):
        box.plugin


@pytest.mark.parametrize(
    "dreambox, stb, version, errordream",
    [(True, True, 9, False), (False, True, 3, True), (False, False, None, True)],
)
def test_the_front_processor_reader_is_optional(box, dreambox, stb, version, errordream):
    if dreambox:
        box.install("Tools.DreamboxHardware", getFPVersion=lambda: 9)
    if not stb:
        box.uninstall("Tools.StbHardware")
    assert getattr(box.plugin, "getFPVersion", lambda: None)() == version
    assert box.plugin.errordream is errordream
    assert ("Frontprocessor" in box.plugin.getPliInfo()) == (version is not None)


def test_our_catalogue_comes_before_the_hosts(box):
    box.config.osd.language.value = "es_ES"
    host_texts = {"Memory": "del receptor", "Hardware": "Equipo", "Standby": "Reposo"}
    write_catalogue("/share/enigma2/po/es/LC_MESSAGES/enigma2.mo", host_texts)
    plugin = box.plugin

    assert (plugin.lang, plugin.lenguaje, os.environ["LANGUAGE"]) == ("es_ES", "es", "es")
    # Ours leaves "Hardware" as it is, which counts as no translation.
    assert [plugin._(text) for text in [*host_texts, "?"]] == ["Memoria", "Equipo", "Reposo", "?"]
    assert plugin.listamenu[0] == ("Grabación", "Información de las grabaciones en curso", 1)
    assert box.open_panel(7)["key_yellow"].text == "Liberar RAM"


def test_the_layouts_are_chosen_once_and_survive_any_translation(box_in_each_layout):
    box = box_in_each_layout
    translate({"Information": '<"50%s" &', "Wait...": '{font} "<'})
    plugin = box.plugin
    size, font = ("1575,903", "RegularHD; 18") if box.full_hd else ("1050,602", "Regular; 18")
    box.full_hd = not box.full_hd

    for screen, children in ((plugin.RediRi, 1), (plugin.rediRiTexto, 20)):
        layout = ElementTree.fromstring(screen.skin)
        assert (layout.get("size"), len(layout)) == (size, children)
        assert layout.get("title") == '<"50%s" & norvex'
        page_text = layout.find("*[@name='textoinfo']")
        assert (page_text.get("text"), page_text.get("font")) == ('{font} "<', font)


def test_the_full_hd_layout_is_half_as_large_again(box):
    def places(menu_pictures):
        layout = ElementTree.fromstring(box.plugin.rediRiTexto.skin)
        for element in layout.findall("*[@pixmap]"):
            path = element.get("pixmap")
            assert os.path.exists(path) or os.path.dirname(path) == MENU_FOLDER + menu_pictures
        return [n for e in layout for n in numbers(e.get("position") + "," + e.get("size"))]

    hd = places("img")
    box = type(box)(box.clock.now, full_hd=True)
    assert places("imgHD") == [int(number * 1.5) for number in hd]


def test_only_the_information_menu_gets_an_entry(box):
    plugin = box.plugin
    (descriptor,) = plugin.Plugins()
    assert vars(descriptor) == {
        "name": "Advanced Information Panel",
        "description": "norvex Advanced Information Panel",
        "where": PluginDescriptor.WHERE_MENU,
        "fnc": plugin.start_from_mainmenu,
    }
    entry = ("Advanced Information Panel", plugin.iniciainfo, "RediRi", 1)
    assert descriptor(menuid="information", extra=1) == [entry]
    assert [descriptor(menu) for menu in ("Information", "mainmenu", "", None)] == [[]] * 4


def test_no_argument_crashes_the_process(box):
    plugin = box.plugin
    panel = box.open_panel(3)
    callables = [getattr(plugin, name) for name in FUNCTIONS.split() + CLASSES.split()]
    for cls in (plugin.rediRiTexto, plugin.RediRi):
        callables += [getattr(cls, name) for name in methods(cls)]
    callables += [getattr(panel, name) for name in methods(plugin.rediRiTexto)[1:]]

    raised = set()
    for wrong in (None, -(2**63), 10**30, float("nan"), "\ud800\0", b"x", [[]], Screen(None)):
        for function in callables:
            for count in (1, 2, 3):
                try:
                    function(*[wrong] * count)
                except Exception as error:
                    raised.add(type(error))
    assert TypeError in raised and SystemError not in raised
