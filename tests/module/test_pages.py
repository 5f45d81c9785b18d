"""The page builder and the text of each page. The Net page has a file of its own."""

import os
import re

import pytest
from support import (
    ABOUT,
    CAM,
    DISPLAY,
    HARDWARE,
    MEMORY,
    NO_INFO,
    PROCESSES,
    RECORD,
    STORAGE,
    SYSTEM,
    TUNING,
    WAITING,
    HostFailure,
    captions,
    fail,
    page_text,
    picture_names,
    refreshes,
    text,
)

from simulator import files
from simulator.host import services
from simulator.host.modules import MENU_PLUGIN, UPDATER

HARDWARE_MODULE = f"{MENU_PLUGIN}.hardware"


def test_which_pages_refresh(box):
    refreshing = {page for page in range(1, 12) if refreshes(box, box.open_panel(page))}
    assert refreshing == {RECORD, TUNING, MEMORY, SYSTEM, PROCESSES, CAM}


def test_a_number_without_a_page(box):
    panel = box.open_panel(12)
    assert (text(panel), panel["titulo"].text, panel.indice) == (
        "Information not avaiable",
        " ",
        -1,
    )
    assert (captions(panel), refreshes(box, panel)) == ([None] * 4, False)


def test_a_failure_that_no_page_forgives_reaches_the_host(box):
    panel = box.open_panel(DISPLAY)
    box.plugin.nimmanager.nimList = fail
    box.press("down")
    with pytest.raises(HostFailure):
        box.wait(3)
    assert (text(panel), panel["titulo"].text) == (WAITING, "Current operating system information")
    assert (captions(panel), refreshes(box, panel)) == ([None] * 4, False)
    box.press("down")
    box.wait(3)
    assert panel.inicio == PROCESSES


def test_the_record_page_follows_the_recording_even_beneath_a_box(box):
    panel = box.open_panel(RECORD)
    assert text(panel) == "\n\n\n\n\nFile name: /media/hdd/movie/Evening News\n"
    box.record("Film")
    box.press("info")
    box.wait(15)
    assert text(panel) == "\n" * 6

    box.nav.timer_list.clear()
    box.wait(15)
    assert text(panel) == (
        "\nNo records in progress\n\n"
        "Records path: /media/hdd/movie/\nInstant Records path: <default>\n"
    )
    assert not panel["listainfo"].visible and not refreshes(box, panel)
    assert picture_names(panel["lista"].list[0]) == ["info99-fs8.png"]


def test_the_list_pages_have_only_blanks_behind_their_lists(box):
    texts = [page_text(box, page) for page in (STORAGE, MEMORY, PROCESSES)]
    assert texts == ["\n\n\n\n\n ", "  ", "   "]


def test_the_ram_allocation(box):
    panel = box.open_panel(MEMORY)
    label = panel["systemram"]
    assert label.text.startswith("RAM allocation:\n1012336K/1048576K available (5116K kernel code")

    box.config.osd.language.value = "es_ES"
    box.wait(15)
    assert label.text == (
        "RAM allocation:\n1012336KB de 1048576KB disponibles\n(5116KB código kernel, 186KB bss,\n"
        "31952KB reservada, 4288KB reservada a memoria contigua, 0KB reservada a memoria alta)\n"
    )

    files.write("/var/log/dmesg", b"Memory: 1\nMemory: 5\xff Memory: 7\nmemory: 9\n")
    box.wait(15)
    assert label.text == "RAM allocation:\n5\ufffd "
    files.remove("/var/log/dmesg")
    box.wait(15)
    assert label.text == "RAM allocation:\n5\ufffd " and refreshes(box, panel)
    box.press("up")
    box.wait(3)
    assert label.text == ""


def test_the_hardware_page_falls_back_on_the_hosts_device_name(box):
    files.write("/proc/cpuinfo", "cpu\t: MIPS\n\n")
    assert page_text(box, HARDWARE) == "Model Aurora One\ncpu\t: MIPS"
    box.uninstall(HARDWARE_MODULE)
    files.remove("/proc/cpuinfo")
    assert page_text(box, HARDWARE) == f"Model aurora1\n{NO_INFO}"


def test_the_operating_system_page(box):
    files.write("/proc/version", "Linux 4\n")
    files.program("date", "")
    files.program("uptime", "echo ' up 3 days'")
    assert page_text(box, SYSTEM) == (
        f"Operating system:\nLinux 4\n{box.plugin.getPliInfo()}\n"
        f"Date/Time: {NO_INFO}\nUp time:\n  up 3 days"
    )


CHANNEL = "Channel-> Panorama HD :: Provider-> Northern Broadcasting\n"
REFERENCE = "Service reference-> 1:0:19:283D:3FB:1:C00000:0:0:0:\n"
BROADCAST = (
    f"{CHANNEL}{REFERENCE}"
    "Signal quality |_________  | 87% :: Intensity |________    | 74%, 0% of error\n\n"
    "Videoformat-> 16:9 :: Videosize-> 1920x1080\n"
    "VideoPID-> 5101 :: AudioPID-> 5102\nPCRPID-> 5101 :: PMTPID-> 5100\n"
    "TXTPID-> 5104 :: TSID-> 1019 :: ONID-> 1 :: SID-> 10301 :: \n"
)
HINT = "\nPress [BLUE] for floating window signal/quality/ber"


def test_a_satellite_channel(box):
    assert page_text(box, TUNING) == (
        f"{BROADCAST}\nTuner A: Multistream (DVB-S2)\nService-> Polaris 1KR/1L (19.2E)\n"
        "Type-> DVB-S2\nModulation-> 8PSK\nFrequency-> 11494000\nSymbolrate-> 22000000\n"
        "Polarization-> Horizontal\nInversion-> Auto\nFEC inner-> 2/3\nPilot-> Auto\n"
        f"Rolloff-> 0.35\n{HINT}"
    )


def test_a_terrestrial_channel(box):
    box.nav.playing = services.terrestrial()
    assert page_text(box, TUNING).endswith(
        " :: \n\nTuner B: Combo (DVB-C/T2)\nType-> DVB-T\nFrequency-> 474 MHz (474000 Khz)\n"
        "Channel-> 21\nInversion-> Auto\nBandwidth-> 8 MHz\nCodeRateLP-> 1/2\nCodeRateHP-> 2/3\n"
        "Constellation-> QAM256\nTransmission Mode-> 32k\nGuard Interval-> 1/128\n"
        f"Hierarchy Inform.-> None\n{HINT}"
    )


def test_odd_values_do_not_cut_the_tuning_page_short(box):
    channel = box.nav.playing
    channel.name = "\xc2\x86Caf\udce9\xc2\x87"
    channel.items.update(sProvider="Espa\udcf1a", sAspect=9, sVideoWidth=0)
    channel.status.update(tuner_signal_quality=65535, tuner_bit_error_rate=2**31)
    channel.transponder.update(orbital_position=130)
    del channel.items["sTXTPID"], channel.transponder["pilot"]
    page = page_text(box, TUNING)
    for piece in (
        "Channel-> Caf\ufffd :: Provider-> Espa\ufffda\n",
        "| 99% :: Intensity |________    | 74%, 3276800% of error",
        "Videoformat-> 4:3 :: Videosize-> -1x1080\n",
        "TXTPID-> N/A :: ",
        "\nService-> 13.0E\n",
        "\nPilot-> None\n",
        HINT,
    ):
        assert piece in page


@pytest.mark.parametrize("number, tuners", [(4, 5), (1, 1)])
def test_a_tuner_without_a_description_line(box, number, tuners):
    box.tuners[:] = ["Tuner"] * tuners
    box.nav.playing.transponder["tuner_number"] = number
    assert page_text(box, TUNING).startswith(BROADCAST + "\nType-> ")


@pytest.mark.parametrize(
    "damage, expected",
    [
        (lambda channel: setattr(channel, "name", None), "\nInformation not avaiable"),
        (lambda channel: channel.items.update(sProvider=5), "\nInformation not avaiable"),
        (lambda channel: setattr(channel, "flags", channel.isGroup), CHANNEL),
        (lambda channel: setattr(channel, "transponder", None), CHANNEL + REFERENCE),
        (lambda channel: channel.status.pop("tuner_bit_error_rate"), CHANNEL + REFERENCE),
        (lambda channel: channel.transponder.pop("frequency"), BROADCAST),
        (lambda channel: channel.transponder.pop("orbital_position"), BROADCAST + "\n"),
        (lambda channel: channel.transponder.update(tuner_type="ATSC"), BROADCAST + "\n" + HINT),
    ],
    ids="name provider group tuner reading parameter position type".split(),
)
def test_the_tuning_page_keeps_what_it_had_before_a_failure(box, damage, expected):
    damage(box.nav.playing)
    panel = box.open_panel(TUNING)
    assert (text(panel), refreshes(box, panel)) == (expected, True)


def test_the_other_kinds_of_service(box):
    def page(channel):
        box.nav.playing = channel
        return page_text(box, TUNING)

    assert page(None) == "\nInformation not avaiable"
    assert page(services.playback()) == "Playback-> The Alps\nFile-> /media/hdd/movie/Alps.ts\n"
    assert (
        page(services.Channel("4097:0:0:0:0:0:0:0:0:0:/a.mkv", "A"))
        == "Playback-> A\nFile-> /a.mkv\n"
    )
    assert "\nService reference-> (Alternatives) 1:0:19:283D:" in page(services.alternatives())

    stream = services.stream()
    for stream.text in (stream.text, stream.text.replace("4097:0:0:0:0", "4097:0:0:0:7")):
        assert page(stream) == (
            "Channel-> Web TV :: Provider-> \nSystem->  IPTV (Internet Protocol Television)\n"
            f"URL-> http://example.org:8000/live\nService reference-> {stream.text}\n"
        )


def test_a_service_that_was_handed_in_is_described_once(box):
    panel = box.open_panel(TUNING, servicio=services.cable())
    assert text(panel) == box.plugin.infocanal(services.cable(), None)
    assert "City One" in text(panel) and not refreshes(box, panel)


NOT_RUNNING = " ***Not Running*** Press [YELLOW] to start"


def test_the_emulation_page(box):
    files.write("/etc/.BinCamd", "softcam\t$(echo>/tmp/run)\n")
    files.write("/tmp/ecm.info", b"caid:     0x\xe9\n\n")
    files.write("/tmp/emm.info", "a  b\nc\n")
    files.write("/tmp/pid.info", "7\n")
    assert page_text(box, CAM) == (
        f"State of:\n    • softcam [Running]\n    • $(echo>/tmp/run){NOT_RUNNING}\n\n"
        f"ECM info:\ncaid: 0x\ufffd\n\nEMM info:\n a  b\nc\nPID info:\n {NO_INFO}\n"
        "Card info:\n card in slot 1, valid"
    )
    assert not os.path.exists("/tmp/run")

    files.program("pidof", "echo 7")
    assert page_text(box, CAM).count("[Running]") == 2
    files.write("/etc/.BinCamd", "softcam softcam\0cut")  # The kernel would end it at the NUL.
    assert page_text(box, CAM).count("[Running]") == 1
    files.remove("/bin/pidof")
    assert "[Running]" not in page_text(box, CAM)


def test_the_emulation_page_refreshes_only_while_there_is_cam_data(box):
    files.write("/etc/.BinCamd", " \n")
    files.remove("/tmp/ecm.info")
    files.remove("/tmp/cardinfo")
    panel = box.open_panel(CAM)
    assert (text(panel), refreshes(box, panel)) == ("Emulation" + NOT_RUNNING, True)

    panel.tarea = "start"
    box.press("ok")
    assert (panel.tarea, refreshes(box, panel)) == ("", False)

    files.write("/etc/.BinCamd", "softcam")
    files.remove("/etc/.CamdReStart.sh")
    box.press("ok")
    assert (text(panel), refreshes(box, panel)) == ("Emulation" + NOT_RUNNING, False)
    files.write("/tmp/pid.info", "")
    box.press("ok")
    assert refreshes(box, panel)


def test_the_display_page(box):
    box.config.skin.primary_skin.value = "It's dark/skin.xml"
    files.write("/share/enigma2/It's dark/skin.info", b"kelmoTeam \xa9 www.example.net\n\n")
    assert page_text(box, DISPLAY) == (
        "Video Mode: HDMI\nResolution: 1080p\nRefresh Rate: 50Hz\nAspect ratio: 16:9\n"
        "Deinterlace: auto\n\nDolby digital: RAW\nDTS: PCM\nAAC: PCM\nOther: PCM\n"
        "Dolby digital mode: Line Mode\n\n"
        "Audio Prebuffering   (ms): 150\nVideo Prebuffering   (ms): 300\n\n"
        f"\nSkin: It's dark\n{'-' * 73}\nnorvex \ufffd www.example.org\n"
    )


def test_the_display_page_leaves_out_what_cannot_be_read(box):
    av = box.config.av
    av.videoport.value = "DVI"
    av.dolbydigital.value, av.dts.value, av.aac.value, av.otheraudio.value = True, "-1", 2, "pcm"
    av.dolbydigitalmode.value = -2
    del av.aprebuff, av.aspect
    files.remove("/share/enigma2")
    assert page_text(box, DISPLAY) == (
        "Video Mode: DVI-HDMI\nResolution: 720p\nDeinterlace: auto\n\n"
        "Dolby digital: RAW\nDTS: RAW\nDolby digital mode: Line Mode\n\n\nSkin: Nightfall\n\n"
    )
    del box.config.av, box.config.skin
    assert page_text(box, DISPLAY) == "\n"


def test_labels_from_tables_are_translated(box):
    box.config.osd.language.value = "es_ES"
    del box.nav.playing.transponder["pilot"]
    for page, pieces in {
        DISPLAY: ["Modo de vídeo: HDMI\n"],
        CAM: ["Estado (CAM):\n", "\nInformación ECM:\n", "\nInformación de la tarjeta:\n"],
        TUNING: ["\nPiloto-> Ninguno\n"],
    }.items():
        shown = page_text(box, page)
        assert [piece for piece in pieces if piece not in shown] == []
    assert "\nModulación-> QAM256" in page_text(box, TUNING, servicio=services.cable())


def test_the_newest_crash_log_is_shown_once(box):
    header, dashes = "Traceback (most recent call last):", "\n" + "-" * 66 + "\n"
    report = "getResolvedKey config.plugins.crashlogautosubmit.sendAnonCrashlog"
    path = "/home/root/logs/enigma2_crash_'0 \udce9.log"
    older = os.stat("/home/root/logs/enigma2_crash_1767225600.log").st_ctime_ns
    panel = box.open_panel(PROCESSES)

    for log, excerpt in {
        f"x{header}0123456789(exit code 5){report}": f"{header}0123456789",
        f"{header}\n first error{report}": f"{header}\n first error",
        f"(exit code 5){header} one {report}{header} two": f"{header} one {report}",
        f"{header} caf\udce9 crashed\n\n": f"{header} caf\ufffd crashed",
        f"{header}ééééééééé": "No traceback error found!",
        "": "No traceback error found!",
    }.items():
        while not os.path.exists(path) or os.stat(path).st_ctime_ns == older:
            files.write(path, b"")
        files.write(path, log.encode(errors="surrogateescape"))
        box.press("green")
        assert text(panel) == (
            f"\nCrashlog file:\n       {path[:-5]}\ufffd.log\n{dashes}{excerpt}{dashes}"
        )
    assert (panel.tarea, panel["listaproc"].visible, refreshes(box, panel)) == ("", False, False)
    assert (panel.devcras(), panel.devcras(siultimo=True), len(panel.craslogs)) == (None, path, 2)

    files.remove("/home/root/logs")
    box.press("green")
    assert text(panel) == "\n\n\nNo crashlogs found in path: /home/root/logs/"


def test_the_about_page(box):
    box.config.osd.language.value = "de_DE"
    dashes = "-" * 75
    assert re.fullmatch(
        "\n\nAdvanced system information\nby Norvex team\n\n"
        "News and support Norvex: https://example.org/\n\n\n"
        f"Members Norvex Team:\n{dashes}\n.+\n.+\n\n\n"
        f"Greetings:\n{dashes}\nTo all betatesters and all forum moderators\n\n\n"
        "Last Updates:\n7.5.002: faster channel changes, new tuner drivers",
        page_text(box, ABOUT),
    )
    assert box.plugin.lenguaje == "en"


def test_the_support_line_names_the_brand(box):
    cases = {"gi": "Galaxy Innovations", "gigablue2": "Norvex", "VUPLUS": "Norvex", None: "Norvex"}
    for key, label in {**cases, "ferguson-izibox": "Izibox", "golden": "Golden Media/"}.items():
        box.install(HARDWARE_MODULE, tipoModelo=lambda model: key)
        assert f"News and support {label}: https://example.org/\n" in page_text(box, ABOUT)


@pytest.mark.parametrize(
    "answers, ending, kept",
    [
        ([(None,), (None,), ("news", "to keep")], "Last Updates:\nnews", ["to keep"]),
        ([("", None)], "Last Updates:\n", []),
        ([(None,)] * 3, "", []),
        ([(None,), None], "", []),
    ],
)
def test_update_notes_get_three_attempts(box, answers, ending, kept):
    answers = [*answers, ("one too many", "")]
    box.install(UPDATER, devupdates=lambda forced: answers.pop(0))
    assert page_text(box, ABOUT).endswith("moderators\n\n\n" + ending)
    assert len(answers) == 1
    assert [call[1] for call in box.calls if call[0] == "guardatxt"] == kept


def test_the_about_page_needs_no_other_plugin(box):
    box.uninstall(UPDATER, HARDWARE_MODULE)
    page = page_text(box, ABOUT)
    assert "News and support Norvex: " in page and page.endswith("moderators\n\n\n")
