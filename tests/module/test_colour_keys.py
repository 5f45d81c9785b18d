"""The captions of the colour keys, and what the keys do."""

import os
import resource
import stat
from pathlib import Path

import pytest
from support import (
    ABOUT,
    CAM,
    COLOURS,
    DISPLAY,
    HARDWARE,
    MEMORY,
    NET,
    NO_INFO,
    PROCESSES,
    RECORD,
    STORAGE,
    SYSTEM,
    TUNING,
    WAITING,
    captions,
    fail,
    refreshes,
    rows,
    text,
    translate,
)

from simulator import files
from simulator.host import services
from simulator.host.modules import MENU_PLUGIN, OPTIONAL_PLUGINS, OPTIONAL_SCREENS, SIBLINGS
from simulator.host.screens import InfoBar, MessageBox, PluginDescriptor, Session

GLASS = "Plugins.Extensions.GlassSysUtil.plugin"
CAM_MANAGER = f"{SIBLINGS}.zqtCAMD.plugin"
MOVIE_CENTRE = "Plugins.Extensions.EnhancedMovieCenter.plugin"
LOGS = Path("/home/root/logs")
PATTERN = "/home/root/logs/enigma2_crash_*.log"
SAVED = Path("/tmp/RediRi.log")

# With every optional module installed, and with none.
CAPTIONS = {
    RECORD: ("Stop,Edit,Movies,Recording paths", "Stop,Edit,Movies,Recording paths"),
    TUNING: ("Streaming Info,Event,Guide,Signal info", ",Event,Guide,"),
    HARDWARE: (",,,", ",,,"),
    SYSTEM: (",Backup,Restart,Reboot", ",,Restart,Reboot"),
    NET: (",,Refresh,Setup", ",,Refresh,Setup"),
    STORAGE: (",Manage,Explore,Setup", ",,,Setup"),
    MEMORY: (",,Clean RAM,", ",,Clean RAM,"),
    PROCESSES: ("Del crashlogs,Last crashlog,Save to file,Kernel messages",) * 2,
    DISPLAY: (",Brightness,Skins,Setup", ",,,Setup"),
    ABOUT: (",,,Updates", ",,,Updates"),
    CAM: (",,zqtCAMD,Glass Info", ",,,"),
}

# The end of the origin of the screen that a key opens.
HANDOVERS = {
    (RECORD, "green"): "Screens.TimerEdit:TimerEditList",
    (RECORD, "yellow"): "InfoBar:showMovies",
    (RECORD, "blue"): "Screens.Recordings:RecordingSettings",
    (TUNING, "red"): ":StreamingClientsInfo",
    (TUNING, "green"): "InfoBar:openEventView",
    (TUNING, "yellow"): "norvexTVGuide.plugin:main",
    (TUNING, "blue"): "InfoSignal.plugin:InfoSignal",
    (SYSTEM, "green"): "zqtBackups.plugin:mainHome",
    (NET, "blue"): ":NetworkAdapterSelection",
    (STORAGE, "green"): ":deviceManagerMain",
    (STORAGE, "yellow"): "ViZurudovo.plugin:main",
    (DISPLAY, "green"): ":VideoFinetune",
    (DISPLAY, "yellow"): ":SkinSelector",
    (DISPLAY, "blue"): ":VideoSetup",
    (ABOUT, "blue"): "zivezuzezZQT.plugin:main",
    (CAM, "green"): "zqtCAMD.plugin:startConfig",
    (CAM, "yellow"): "zqtCAMD.plugin:startConfig",
    (CAM, "blue"): "GlassSysUtil.plugin:main",
}


def opened_by(box, panel, key):
    """Presses a key, leaves whatever it opens, and answers where that came from."""
    box.press(key)
    origin = getattr(box.top, "origin", None)
    if box.top is not panel:
        box.press("back")
    return origin


def message(box):
    return box.top.kind, box.top.title, box.top.text


@pytest.mark.parametrize("bare", [False, True])
def test_every_key_on_every_page(box, bare):
    files.program("ping", "")
    if bare:
        box.uninstall(*OPTIONAL_SCREENS, *OPTIONAL_PLUGINS)
        del box.modules[f"{MENU_PLUGIN}.plugin"]["limpiamemoria"]
        InfoBar.instance = None
        box.menus.clear()

    for page, expected in CAPTIONS.items():
        panel = box.open_panel(page)
        assert ",".join(caption or "" for caption in captions(panel)) == expected[bare]
        for key in COLOURS:
            origin = opened_by(box, panel, key)
            wanted = None if bare else HANDOVERS.get((page, key))
            assert origin.endswith(wanted) if wanted else origin is None, (page, key)

    # Every question was left without a yes.
    assert len(box.nav.timer_list) == 1 and len(os.listdir(LOGS)) == 1


def test_captions_and_title_are_renewed_by_a_show_but_not_by_a_refresh(box):
    panel = box.open_panel(RECORD)
    assert panel.title == "Information norvex" + box.plugin.getTitulo()
    assert (panel["key_izq"].text, panel["key_dch"].text) == ("Page Up", "Page Down")
    box.nav.timer_list.clear()
    box.wait(15)
    assert captions(panel)[:2] == ["Stop", "Edit"]
    box.press("red", "info", "ok")
    assert captions(panel)[:2] == [None, "Add rec"]


def test_a_compiled_module_counts_only_for_some(box):
    for module in (f"{SIBLINGS}.ViZurudovo.plugin", "Plugins.SystemPlugins.DeviceManager.plugin"):
        box.uninstall(module)
        files.write(box.file_of(module, ".so"), "")
    panel = box.open_panel(STORAGE)
    assert captions(panel) == [None, None, "Explore", "Setup"]
    assert opened_by(box, panel, "yellow") is None

    files.write(box.file_of("Plugins.Extensions.CAMDManager.plugin", ".pyo"), "")
    assert opened_by(box, box.open_panel(CAM), "red").endswith("CAMDManager.plugin:startConfig")


def test_what_other_plugins_are_handed(box):
    os.makedirs(b"/tmp/caf\xe9")
    box.partitions[1].mountpoint = "/tmp/caf\udce9"
    box.open_panel(STORAGE)
    box.press("right", "yellow")
    assert box.top.arguments == ("/tmp/caf\udce9//",)

    box.partitions.clear()
    assert opened_by(box, box.open_panel(STORAGE), "yellow") is None

    box.open_panel(TUNING)
    box.press("yellow")
    assert box.top.arguments == (InfoBar.instance.servicelist,)
    box.press("back", "blue")
    assert box.top.keywords == {"allowzap": False}


def test_movies_prefers_the_movie_centre_if_it_is_wanted_and_starts(box):
    panel = box.open_panel(RECORD)
    box.config.misc.kelmouseemc.value = True
    assert opened_by(box, panel, "yellow").endswith(":recordingsOpen")
    box.install(MOVIE_CENTRE, recordingsOpen=fail)
    assert opened_by(box, panel, "yellow").endswith(":showMovies")
    del box.config.misc
    assert opened_by(box, panel, "yellow").endswith(":showMovies")


def test_cam_information_takes_the_first_source_that_applies(box):
    panel = box.open_panel(CAM)
    files.write("/tmp/.oscam/oscam.version", "")
    box.install(GLASS, main=fail)
    assert opened_by(box, panel, "blue") is None

    box.uninstall(GLASS)
    assert opened_by(box, panel, "blue").endswith(":OscamInfoMenu")
    assert captions(panel)[3] == "CAM Info"

    files.write("/tmp/ecm0.info", "")
    InfoBar.instance.session = session = Session(box.nav)
    box.press("blue")
    assert session.screens[0].origin.endswith(":CCcamInfoMain")


@pytest.mark.parametrize(
    "key, question, mode", [("yellow", "Restart GUI?", 3), ("blue", "Reboot system?", 2)]
)
def test_restart_and_reboot_need_a_yes(box, key, question, mode):
    panel = box.open_panel(SYSTEM)
    box.press(key)
    assert (box.top.kind, box.top.text) == (MessageBox.TYPE_YESNO, question)
    box.press("down", "ok")
    assert box.top is panel
    box.press(key, "ok")
    assert box.top.mode == mode


def test_the_hard_disk_menu_may_close_without_a_value(box):
    panel = box.open_panel(STORAGE)
    panel.ejecutaMenu2("missing")
    assert not hasattr(box.session, "infobar")
    box.press("blue")
    assert (box.top.title, box.top.options) == ("Setup", ["Initialise"])
    box.press("back")
    assert box.top is panel and box.session.infobar is panel


def test_starting_a_plugin_by_its_translated_name(box):
    translate({"Weather": "Forecast"})
    panel = box.open_panel(HARDWARE)
    started = []
    for number, (name, where) in enumerate(
        [("Weather", 0), ("Forecast", 9), ("Forecast", 3), ("Forecast", 0)]
    ):
        start = lambda *, session, number=number: started.append((number, session))  # noqa: E731
        box.descriptors.append(PluginDescriptor(name=name, description="", where=where, fnc=start))
    panel.ejecutaPlugin("Weather")
    assert started == [(2, box.session)]


def test_clean_ram_reports_only_what_happened(box):
    panel = box.open_panel(MEMORY)
    files.program("free", "echo; echo Mem: 100 1 99")
    working = box.modules[f"{MENU_PLUGIN}.plugin"]["limpiamemoria"]

    box.install(f"{MENU_PLUGIN}.plugin", limpiamemoria=fail)
    box.press("yellow")
    assert box.top is panel and rows(panel["listainfo"])[0][-1] == "38%"

    box.install(f"{MENU_PLUGIN}.plugin", limpiamemoria=working)
    box.press("yellow")
    assert box.calls[-1] == ("limpiamemoria", 3, "manual_info_qo")
    assert message(box) == (MessageBox.TYPE_INFO, "Clean RAM", "Cache RAM memory cleaned!")
    assert rows(panel["listainfo"])[0][-1] == "1%"


@pytest.mark.parametrize("leave", [["ok"], ["down", "up"]])
def test_kernel_messages_last_until_ok_or_a_page_load(box, leave):
    panel = box.open_panel(PROCESSES)
    box.press("blue")
    box.wait(15)
    assert "Linux version" in rows(panel["listaproc"])[0][0]
    box.press(*leave)
    box.wait(3)
    assert " root " in rows(panel["listaproc"])[0][0]


def test_a_colour_key_during_the_pause_acts_on_the_page_shown(box):
    panel = box.open_panel(PROCESSES)
    box.press("down", "green")
    box.wait(60)
    assert (panel["lista"].index, "KeyError" in text(panel)) == (9, True)


def test_the_cam_commands_of_page_1111(box):
    panel = box.open_panel(1111)
    box.press("yellow")
    assert (box.top.title, box.top.options) == (
        "Select option",
        ["Start CCAM", "Stop CCAM", "zqtCAMD Manager"],
    )
    box.press("up", "ok")
    assert box.top.origin.endswith("zqtCAMD.plugin:startConfig")

    box.uninstall(CAM_MANAGER)
    box.press("back", "yellow", "back")
    assert panel.tarea == ""
    box.press("yellow", "up", "ok")
    assert (panel.tarea, text(panel)) == ("stop", WAITING)


class TestStoppingARecording:
    def test_the_only_one(self, box):
        (timer,) = box.nav.timer_list
        box.record("Disabled", disabled=True, justplay=True, Filename=timer.Filename)
        del box.record("Zap", justplay=True).Filename
        panel = box.open_panel(RECORD)
        box.press("red")
        assert box.top.text == "Stop current recording?:\nEvening News"
        box.press("ok")
        assert [other.name for other in box.nav.timer_list] == ["Disabled", "Zap"]
        assert timer.afterEvent == services.AFTEREVENT.NONE
        assert "No records in progress" in text(panel)
        assert captions(panel) == [None, "Add rec", "Movies", "Recording paths"]

    def test_the_twelfth_of_twelve(self, box):
        for name in ["é" * 17, "é" * 18, *"abcdefghi"]:
            box.record(name)
        remaining = box.nav.timer_list[:-1]
        panel = box.open_panel(RECORD)
        box.press("red")
        assert box.top.title == "Select Record to stop"
        assert box.top.rows[1:3] == [
            ("é" * 17 + " (07:29 - 08:59) Panorama HD ", "1"),
            ("é" * 15 + "... (07:29 - 08:59) Panorama HD ", "2"),
        ]
        assert box.top.row_keys == [*"123456789", "10", "", ""]
        box.press("back", "red", "up", "ok")
        assert box.top.text.endswith(":\ni")
        box.press("ok")
        assert box.nav.timer_list == remaining and captions(panel)[:2] == ["Stop", "Edit"]

    def test_one_of_two_without_a_file_name(self, box):
        box.nav.timer_list[0].Filename = ""
        box.record("Film", Filename="")
        box.open_panel(RECORD)
        box.press("red", "down", "ok", "ok")
        assert [timer.name for timer in box.nav.timer_list] == ["Evening News"]

    def test_one_that_ended_while_the_question_was_open(self, box):
        box.open_panel(RECORD)
        box.press("red")
        box.nav.timer_list.clear()
        next_one = box.record("Weather")
        box.press("ok")
        assert box.nav.timer_list == [next_one]

    def test_not_one_that_repeats(self, box):
        box.nav.timer_list[0].repeated = 127
        panel = box.open_panel(RECORD)
        box.press("red", "ok")
        assert box.nav.timer_list[0].afterEvent == services.AFTEREVENT.AUTO
        assert box.top is panel and not refreshes(box, panel)


class TestDeletingCrashLogs:
    def test_only_crash_logs_go(self, box):
        others = {"enigma2_crash_1.log.bak", "enigma2_crash_1.txt", "other.log"}
        for name in [*others, "enigma2_crash_\udce9 *.log"]:
            files.write(LOGS / name, "")
        box.open_panel(PROCESSES)
        box.press("red")
        assert (
            box.top.text
            == f"Delete crashlogs 2 file(s):\n{PATTERN}\nYou are sure to delete .log files?"
        )

        os.symlink("other.log", LOGS / "enigma2_crash_.log")
        box.press("ok")
        assert message(box) == (
            MessageBox.TYPE_INFO,
            "Del crashlogs",
            f"Delete crashlogs:\n{PATTERN}\nHave been deleted!",
        )
        assert set(os.listdir(LOGS)) == others

        box.press("ok", "red")
        assert box.top.text == "No crashlogs found in path: /home/root/logs/"

    def test_one_that_stays_is_reported(self, box):
        (LOGS / "enigma2_crash_folder.log").mkdir()
        files.write(LOGS / "enigma2_crash_newest.log", "")
        box.open_panel(PROCESSES)
        box.press("red", "ok")
        assert message(box) == (
            MessageBox.TYPE_ERROR,
            "Del crashlogs",
            f"Delete crashlogs:\n{PATTERN}\nCould not be deleted!",
        )
        assert os.listdir(LOGS) == ["enigma2_crash_folder.log"]

    def test_a_folder_that_cannot_be_read_at_the_yes_is_reported(self, box):
        box.open_panel(PROCESSES)
        box.press("red")
        limits = resource.getrlimit(resource.RLIMIT_NOFILE)
        resource.setrlimit(resource.RLIMIT_NOFILE, (0, limits[1]))
        try:
            box.press("ok")
        finally:
            resource.setrlimit(resource.RLIMIT_NOFILE, limits)
        assert (box.top.kind, len(os.listdir(LOGS))) == (MessageBox.TYPE_ERROR, 1)

    def test_a_folder_that_has_gone_is_no_failure(self, box):
        box.open_panel(PROCESSES)
        box.press("red")
        files.remove(LOGS)
        box.press("ok")
        assert box.top.text.endswith("Have been deleted!")


class TestSavingTheList:
    def test_a_link_in_its_place_is_replaced_not_followed(self, box):
        files.write("/etc/precious", "kept")
        SAVED.symlink_to("/etc/precious")
        files.program("ps", "printf 'PID\\n 1 año\\n 2 b\\n'")
        files.program("date", "printf 'Fri\\n15'")
        panel = box.open_panel(PROCESSES)
        box.press("green", "yellow")

        assert message(box) == (
            MessageBox.TYPE_INFO,
            "Save to file",
            f"Log File saved to:\n\n{SAVED}",
        )
        assert SAVED.read_text("utf-8") == " ******** QoInfoLog Fri15*************\n 1 año\n 2 b\n"
        assert SAVED.lstat().st_mode == stat.S_IFREG | 0o644
        assert Path("/etc/precious").read_text() == "kept" and refreshes(box, panel)

    def test_without_rows_and_without_a_date(self, box):
        files.remove("/bin/date")
        files.remove("/bin/ps")
        box.open_panel(PROCESSES)
        box.press("yellow")
        assert SAVED.read_text() == f" ******** QoInfoLog {NO_INFO}*************\n"

    @pytest.mark.parametrize("obstacle", ["full", "folder"])
    def test_a_failure_leaves_all_as_it_was(self, box, obstacle):
        earlier = SAVED if obstacle == "full" else SAVED / "inside"
        files.write(earlier, "earlier")
        if obstacle == "full":
            with pytest.raises(OSError, match="No space"):
                files.write("/tmp/ballast", bytes(5 << 20))
        before = sorted(os.listdir("/tmp"))
        panel = box.open_panel(PROCESSES)
        box.press("yellow")

        assert message(box) == (MessageBox.TYPE_ERROR, "RediRi", "Error by writing log file !!!")
        assert (earlier.read_text(), sorted(os.listdir("/tmp"))) == ("earlier", before)
        assert refreshes(box, panel)
