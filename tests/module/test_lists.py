"""Rows, the lists that are made of them, and the look-ups of the Tuning page."""

import os
from pathlib import Path

import pytest
from support import HARDWARE, MEMORY, PROCESSES, RECORD, STORAGE, picture_names, rows, translate

from simulator import files
from simulator.host import services, system, widgets

SATELLITES = "/etc/tuxbox/satellites.xml"


def test_a_detail_row_with_everything(box):
    box.full_hd = True
    row = box.plugin.IniciaSelListEntryInfo("1", "2", "", "4", "5", 0, progreso=42.5, ruta="")
    assert row[0] == ""
    assert [tuple(entry[:5]) + (entry.flags,) for entry in widgets.entries(row)] == [
        (widgets.TYPE_TEXT, 102, 17, 1500, 49, 0),
        (widgets.TYPE_TEXT, 0, 60, 1116, 33, widgets.RT_HALIGN_CENTER),
        (widgets.TYPE_TEXT, 0, 84, 324, 45, widgets.RT_HALIGN_RIGHT),
        (widgets.TYPE_TEXT, 792, 86, 477, 45, widgets.RT_HALIGN_LEFT),
        (widgets.TYPE_TEXT, 0, 117, 1116, 37, widgets.RT_HALIGN_CENTER),
        (
            widgets.TYPE_PIXMAP_ALPHABLEND,
            5,
            1,
            75,
            75,
            widgets.BT_SCALE | widgets.BT_KEEP_ASPECT_RATIO,
        ),
        (widgets.TYPE_PIXMAP_ALPHATEST, 334, 92, 450, 19, 0),
        (widgets.TYPE_PIXMAP_ALPHABLEND, 334, 92, 191, 19, 0),
    ]
    assert widgets.texts(row) == ["1", "2", "", "4", "5"]
    assert picture_names(row) == [
        f"HD{n}-fs8.png" for n in ("list0", "infoprogreso0", "infoprogreso2")
    ]


def test_the_bar_gets_its_colour_from_the_percentage(box):
    build = box.plugin.IniciaSelListEntryInfo
    files.remove(box.plugin.carpetaimg + "infoprogreso0-fs8.png")
    cases = {(0, None): 1, (35, None): 1, (35.5, None): 2, (60, 1): 2, (61, 1): 3, (80, 1): 3}
    for (percent, icon), bar in {**cases, (81, 1): 4, (10, 5): 4, (10, "5"): 1}.items():
        names = picture_names(build("", imagen1=icon, progreso=percent))
        assert names == [f"list{icon}-fs8.png"] * bool(icon) + [f"infoprogreso{bar}-fs8.png"]
    assert build("only") == ["only", (widgets.TYPE_TEXT, 68, 16, 1000, 33, 0, 0, "only")]


def test_every_detail_icon_is_installed(box_in_each_layout):
    build = box_in_each_layout.plugin.IniciaSelListEntryInfo
    for icon, percent in zip((0, 1, 2, 3, 4, 5, 6, 9), (0, 50, 70, 90) * 2):
        assert len(picture_names(build("", imagen1=icon, progreso=percent))) == 3


def test_the_recordings_list(box):
    panel = box.open_panel(RECORD)
    row = ["Panorama HD - Evening News", "90.0 mins(+59 mins)", "07:29", "08:59", "33.0%"]
    assert (rows(panel["listainfo"]), panel["listainfo"].selectable) == ([row], False)
    (drawn,) = panel["listainfo"].list
    assert picture_names(drawn) == [
        f"{name}-fs8.png" for name in ("list5", "infoprogreso0", "infoprogreso4")
    ]
    assert [picture.width for picture in widgets.pictures(drawn)[1:]] == [300, 99]
    box.record("Film")
    assert (panel.accionlista(), len(rows(panel["listainfo"]))) == ("", 2)

    panel.inicio = HARDWARE
    assert (panel.accionlista(), rows(panel["listainfo"])) == (" ", [])
    assert (panel.accionlistaproc(), rows(panel["listaproc"])) == (" ", [])


def test_storage_lists_each_description_once_if_it_can_be_read(box):
    translate({"External": "Outer"})
    os.makedirs(b"/tmp/caf\xe9")
    box.partitions[1:] = [
        system.partition("Disk", "/media/gone"),
        system.partition("Disk", "/media/hdd"),
        system.partition("Disk", "/media/usb"),
        system.partition("No folder", "/etc/passwd"),
        system.partition("No blocks", "/run/proc"),
        system.partition("External External", "/tmp/caf\udce9"),
    ]
    listing = box.open_panel(STORAGE)["listainfo"]
    assert [row[0] for row in listing.list] == [
        "//",
        "/media/hdd//",
        "/run/proc//",
        "/tmp/caf\udce9//",
    ]
    _, disk, empty, odd = rows(listing)
    assert disk == [
        "Disk - /media/hdd",
        "Size 6144.00 Gb",
        "Used 0 bytes",
        "6144.00 Gb Frees",
        "0%",
    ]
    assert (empty[-1], odd[0]) == ("0%", "Outer Outer - /tmp/caf\ufffd")


def test_the_real_programs_are_read_without_a_temporary_file(box):
    files.write("/etc/precious", "kept")
    for name in ("tempinfo", "tempinfo1"):
        os.symlink("/etc/precious", f"/tmp/{name}")
    files.program("free", "exec busybox free")

    labels = [row[0].split(" - ")[0] for row in rows(box.open_panel(MEMORY)["listainfo"])]
    assert labels == ["Ram memory", "Swap memory", "Total memory"]
    processes = [row[0][:11] for row in rows(box.open_panel(PROCESSES)["listaproc"])]
    assert "    1 root " in processes and not processes[0].startswith("PID")
    assert Path("/etc/precious").read_text() == "kept"

    for name in ("free", "ps"):
        files.remove(f"/bin/{name}")
    assert rows(box.open_panel(MEMORY)["listainfo"]) == []
    assert rows(box.open_panel(PROCESSES)["listaproc"]) == []


def test_wild_figures_do_not_fail_a_page(box):
    files.program("free", "echo; echo Swap: 1 9007199254740991 1")
    box.record("From before the clock was set", begin=0, end=1)
    assert [len(rows(box.open_panel(page)["listainfo"])) for page in (MEMORY, RECORD)] == [2, 2]


def test_kernel_messages_keep_their_first_line_and_their_line_ends(box):
    files.write("/var/log/dmesg", b" first\ncaf\xe9\nlast")
    listing = box.open_panel(PROCESSES)["listaproc"]
    box.press("blue")
    assert listing.list == [
        [line, (widgets.TYPE_TEXT, 5, 1, 1000, 33, 0, 0, line)]
        for line in (" first\n", "caf\ufffd\n", "last")
    ]


@pytest.mark.parametrize("encoding", ["utf-8", "utf-16", "iso-8859-1", "windows-1252"])
def test_satellites_are_read_in_the_declared_encoding(box, encoding):
    positions = {"192": "19.2E", "-300": "30.0W", "5": "0.5E", "-8": "0.8W", "0": "0.0E"}
    satellites = "".join(f'<sat position="{p}" name="Año {p}"><t/></sat>' for p in positions)
    document = f"""<?xml version="1.0" encoding="{encoding}"?><satellites>
        <sat name="Replaced" position="192"/><sat position="10"/><sat name="Nowhere" position=""/>
        <group><sat name="Nested" position="20"/></group><other name="Other" position="30"/>
        {" " * 100_000}{satellites}</satellites>"""
    files.write(SATELLITES, document.encode(encoding))
    assert box.open_panel(HARDWARE).satNames == {key: f"Año {p}" for p, key in positions.items()}


@pytest.mark.parametrize(
    "document",
    [None, "", '<s><sat name="A" position="1"/>', '<?xml version="1.0" encoding="x"?><s/>'],
)
def test_the_panel_opens_without_a_sound_satellite_list(box, document):
    files.remove(SATELLITES) if document is None else files.write(SATELLITES, document)
    assert box.open_panel(HARDWARE).satNames == {}


def test_orbital_positions(box):
    panel = box.open_panel(HARDWARE)

    def position(transponder):
        return panel.getOrbitalPosition(
            services.PlayingService(services.Channel("", "", transponder))
        )

    for tenths, expected in {
        0: "0.0E",
        1800: "180.0E",
        1801: "179.9W",
        "3550": "5.0W",
        19.9: "1.9E",
    }.items():
        assert position({"tuner_type": "DVB-S2", "orbital_position": tenths}) == expected
    assert {position(data) for data in (None, -1.0, {}, {"tuner_type": "DVB-C"})} == {""}
    with pytest.raises(LookupError):
        position({"tuner_type": "DVB-S"})


def test_tuner_data_and_service_values_keep_their_kinds(box):
    panel = box.open_panel(HARDWARE)
    assert panel.getFEData(None) == panel.getFEData(frontendDataOrg={}) == []
    assert panel.getFEData(services.cable().transponder) == [
        ("NIM", "B", 0),
        ("Type", "DVB-C", 0),
        ("Frequency", 346000, 2),
        ("Symbolrate", 6900000, 2),
        ("Modulation", "QAM256", 0),
        ("Inversion", "Auto", 0),
        ("FEC inner", "None", 0),
    ]

    index = services.iServiceInformation
    box.nav.playing.items = {"sProvider": "", "sSID": 0}
    asked = (index.sProvider, index.sSID, index.sONID)
    assert [panel.getServiceInfoValue(what) for what in asked] == ["", 0, "N/A"]
    panel.info = None
    assert panel.getServiceInfoValue(index.sSID) == ""


def test_bouquet_look_ups(box):
    box.service_centre.lists = {
        "root": [("first", "Favourites"), ("second", "Radio")],
        "first": [("1:64:1", "A marker"), ("1:0:1", "\xc2\x86One\xc2\x87 HD")],
        "second": [("1:0:2", "Jazz")],
    }
    panel = box.open_panel(HARDWARE)
    assert panel.getListFromRef(services.eServiceReference("root")) == ["One HD", "Jazz"]

    panel.tv_list, panel.radio_list = ["Jazz"], ["a", "b", "Jazz"]
    numbers = [panel.getServiceNumber("Jazz", ref) for ref in ("1:0:2:", "1:0:19:", "4097:")]
    assert numbers == ["3", "1", ""]
