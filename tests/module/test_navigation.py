"""The launcher, the category list and the keys that move through the panel."""

import pytest
from support import (
    ABOUT,
    DISPLAY,
    HARDWARE,
    MEMORY,
    PROCESSES,
    RECORD,
    STORAGE,
    SYSTEM,
    TUNING,
    WAITING,
    HostFailure,
    captions,
    fail,
    picture_names,
    refreshes,
    rows,
    text,
)

from simulator import files
from simulator.host import services, widgets
from simulator.host.screens import MessageBox

TITLES = (
    "Record,Tuning,Storage,Memory,Emulation,Net,Hardware,Display,Operating system,Processes,Norvex"
)


def test_a_viewer_walks_through_every_page_and_leaves(box_in_each_layout):
    box = box_in_each_layout
    menu = box.open_information_menu()
    box.press("ok")
    panel = box.top
    assert [row[0] for row in rows(panel["lista"])] == TITLES.split(",")

    for _, description, page in box.plugin.listamenu[1:] + box.plugin.listamenu[:1]:
        before = text(panel)
        box.press("down")
        box.wait(1.999)
        assert text(panel) == before
        box.wait(0.2)
        assert (text(panel), panel["titulo"].text, captions(panel)) == (WAITING, " ", [None] * 4)
        assert not panel["listainfo"].visible and not panel["listaproc"].visible
        assert panel["key_izq"].visible
        box.wait(0.001)
        assert (panel.inicio, panel["titulo"].text) == (page, description)
        assert text(panel) != WAITING

    box.press("info")
    assert (box.top.title, box.top.kind) == ("About", MessageBox.TYPE_INFO)
    assert box.top.text.startswith("Advanced Information Panel\n\nBy ")
    box.press("ok", "back")
    assert box.top is menu
    assert box.calls == [("norvexSB", "barrapix", "barrapix", 25, True)]


@pytest.mark.parametrize(
    "keys, seconds, pending",
    [([], 0, "TimerActualizar"), (["up"], 0, "TimerTemp"), (["up"], 2, "TimerCarga")],
)
def test_leaving_stops_whatever_is_pending(box, keys, seconds, pending):
    # Held here, or it would go with the screen, stopped or not.
    timer = getattr(box.open_panel(RECORD), pending)
    box.press(*keys)
    box.wait(seconds)
    assert timer.due is not None
    box.press("back")
    assert timer.due is None


@pytest.mark.parametrize(
    "recording, handed_in, page",
    [(False, False, TUNING), (True, False, RECORD), (True, True, TUNING)],
)
def test_the_launcher_picks_the_first_page(box, recording, handed_in, page):
    if not recording:
        box.nav.timer_list.clear()
    service = services.cable() if handed_in else None
    box.session.open(box.plugin.RediRi, infoservice=service, ignored=1)
    panel = box.top
    assert (panel.inicio, panel.infoservicio) == (page, service)
    assert panel.servicio is (service or box.nav.playing)
    assert (panel.feinfo is None) == handed_in


@pytest.mark.parametrize(
    "value, reopens", [(1, True), (10, True), (0, False), (11, False), ("5", False)]
)
def test_the_launcher_reopens_the_panel_on_a_page_number(box, value, reopens):
    box.session.open(box.plugin.RediRi, services.cable())
    box.top.close(value)
    box.session.turn()
    assert len(box.session.screens) == 2 * reopens
    if reopens:
        assert (box.top.inicio, box.top.infoservicio) == (value, None)


def test_a_panel_that_fails_to_open_is_not_tried_again(box):
    box.plugin.ScrollLabel = fail
    with pytest.raises(HostFailure):
        box.plugin.iniciainfo(box.session, ignored=1)
    box.top.appear()
    assert box.top["textoinfo"].text == "Wait..."
    box.press("back")
    assert not box.session.screens


def test_a_new_panel_holds_its_state_where_the_host_sees_it(box):
    box.nav.playing = None
    panel = box.plugin.rediRiTexto(box.session, ignored=1)
    expected = dict.fromkeys("iniciado bloquear upagina actualizar iniciadoS".split(), False)
    expected |= dict.fromkeys("infoservicio servicio info feinfo tmrecord".split())
    expected |= dict.fromkeys("tv_list radio_list craslogs listarec".split(), [])
    expected |= dict(inicio=2, indice=0, tarea="", session=box.session)
    assert {name: getattr(panel, name) for name in expected} == expected
    assert panel.TimerCerrar.callback == [panel.exit]
    assert panel["setupActions"].priority == -2


def test_lists_and_category_rows_scale_with_the_layout(box_in_each_layout):
    box = box_in_each_layout
    panel = box.open_panel(MEMORY)
    heights = [panel[name].l.item_height for name in ("lista", "listainfo", "listaproc")]
    boxes = [entry[1:5] for entry in widgets.entries(panel["lista"].list[0])]
    if box.full_hd:
        assert (heights, boxes) == ([80, 150, 43], [(81, 21, 1000, 45), (1, 5, 72, 72)])
    else:
        assert (heights, boxes) == ([50, 100, 29], [(54, 14, 1000, 30), (1, 1, 48, 48)])
    infix = "HD" * box.full_hd
    assert panel["lista"].l.fonts == {0: ("Regular" + infix, 21), 1: ("Regular" + infix, 17)}
    assert [picture_names(row) for row in panel["lista"].list] == [
        [f"{infix}info{number}-fs8.png"] for number in (99, 2, 6, 7, 11, 5, 3, 9, 4, 8, 10)
    ]


def test_cargalista_finds_a_pages_row_and_does_without_icons(box):
    files.remove(box.plugin.carpetaimg + "info2-fs8.png")
    index, categories = box.plugin.cargalista(MEMORY)
    assert (index, box.plugin.cargalista(RECORD, True)[0]) == (3, 0)
    assert [picture_names(row) for row in categories[:2]] == [["info1-fs8.png"], []]


def test_a_run_of_keys_loads_one_page_and_stops_the_refresh(box):
    panel = box.open_panel(RECORD)
    for _ in range(3):
        box.press("up")
        box.wait(2.1)  # Into the waiting state, which the next key cancels.
        assert (panel.inicio, refreshes(box, panel)) == (RECORD, False)
    box.wait(0.1)
    assert panel.inicio == SYSTEM


def test_ok_rebuilds_the_page_shown_or_skips_the_pause(box):
    panel = box.open_panel(DISPLAY)
    panel.setTitle("unchanged")
    box.config.av.aspect.value = "4:3"
    box.press("down", "up", "ok")
    assert ("Aspect ratio: 4:3" in text(panel), panel.title) == (True, "unchanged")
    assert panel.TimerTemp.due is None

    box.press("up", "ok")
    assert text(panel) == WAITING
    box.wait(0.2)
    assert (panel.inicio, panel.title[:18]) == (HARDWARE, "Information norvex")


def test_a_load_under_way_blocks_another(box):
    panel = box.open_panel(ABOUT)
    box.press("down")
    panel.bloquear = True
    panel.key_ok()
    assert (panel.inicio, panel.TimerTemp.due) == (ABOUT, None)


def test_after_paging_forward_a_rebuilt_text_shows_its_end(box):
    files.write("/proc/cpuinfo", "line\n" * 100)
    label = box.open_panel(HARDWARE)["textoinfo"]
    box.press("right")
    assert label.page == 1
    box.press("ok")
    assert label.page == label.last_page() > 1
    for keys in (["left"], ["up", "down"]):
        box.press("right", *keys, "ok")
        assert label.page == 0, keys


def test_lists_are_paged_without_showing_a_selection(box):
    files.program("ps", "busybox seq 100")
    listing = box.open_panel(PROCESSES)["listaproc"]
    box.press("right", "right", "left")
    assert (listing.index, listing.selectable) == (listing.page_size, False)


def test_left_and_right_go_round_the_storage_devices(box):
    panel = box.open_panel(STORAGE)
    visited = []
    for key in ("left", "left", "right", "right"):
        box.press(key)
        visited.append((panel["listainfo"].index, panel.upagina))
    assert visited == [(2, False), (1, False), (2, True), (0, True)]
    assert panel["listainfo"].selectable

    box.partitions.clear()
    box.press("ok", "left", "right")
    assert rows(panel["listainfo"]) == []
