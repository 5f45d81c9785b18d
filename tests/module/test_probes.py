"""The readings of the receiver."""

import socket
import socketserver
import threading

import pytest
from support import HostFailure, fail, translate

from simulator import files
from simulator.host import services

TUNERS = "\nDetected NIMs:\nTuner A: Multistream (DVB-S2)\nTuner B: Combo (DVB-C/T2)\n"


def test_the_description_with_every_line(box):
    files.write("/sys/firmware/devicetree/base/bolt/tag", b"v1.2\xff\0\nsecond line")
    box.box_info.update(canMultiBoot=True, feedsurl="/beta/7.5")
    box.install("enigma", getE2Rev=lambda: "7.5+git31+dirty")
    assert box.plugin.getPliInfo() == (
        "Model: Aurora One (AURORA1)\nChipset: SC7400\nCPU: SC7400 (1.3 GHz)\nCores: 2\n"
        "Bootloader: v1.2\ufffd\nSelected Image:   Slot 2   (Mode 12)\nOE: OE 5.4\n"
        "Distro: norvex\nVersion: 7.5\nBuild: 002 BETA\nEnigma2 revision: git31\n"
        "Skin: Nightfall  (1280 x 720)\nKernel Version: 4.10.12\nDrivers: 2026-03-11\n"
        "GStreamer:  1.24.4\nPython version: 3.12.4\nEnigma: 2026-09-30\nInstalled: 2026-10-04\n"
        "Last Upgrade: 2026-12-01\nFrontprocessor version: 3\n" + TUNERS
    )


def test_the_description_leaves_out_what_a_receiver_lacks(box):
    files.remove("/proc/stb/info/chipset")
    box.uninstall("Tools.MultiBoot")
    box.install("boxbranding", getMachineBuild=lambda: "hd51", getDriverDate=lambda: "20261")
    box.install("enigma", getE2Rev=lambda: "7.5")
    box.install("Tools.StbHardware", getFPVersion=lambda: "3")
    box.about.getCPUSpeedString = lambda: (1300, "1300 MHz")
    description = box.plugin.getPliInfo()
    for label in ("Chipset", "Bootloader", "Selected", "BETA", "revision", "Installed", "Front"):
        assert label not in description
    for line in ("CPU: SC7400 (1300 MHz)\n", "Drivers: 2026-1-\n", "Last Upgrade: 2026-12-01\n"):
        assert line in description


def test_a_failure_cuts_the_description_short_but_only_the_tuners_fail_it(box):
    box.about.getCPUSpeedString = lambda: ()
    assert box.plugin.getPliInfo() == (
        "Model: Aurora One (AURORA1)\nChipset: SC7400\nFrontprocessor version: 3\n" + TUNERS
    )
    box.plugin.nimmanager.nimList = fail
    with pytest.raises(HostFailure):
        box.plugin.getPliInfo()


def test_temperatures(box):
    sensors = "/proc/stb/sensors/temp0/value /proc/stb/fp/temp_sensor /proc/stb/fp/temp_sensor_avs"
    paths = [*sensors.split(), "/sys/class/thermal/thermal_zone0/temp"]
    for contents, expected in {
        (" 45 \n", "1", "50\n", "52300"): "System: 45ºCProcessor: 50ºC",
        (None, "44", "", "48000\n"): "System: 44ºCCPU: 48.0ºC",
        ("", "44", None, "52250"): "CPU: 52.2ºC",
        ("0\n", None, None, "52350"): "CPU: 52.4ºC",
        ("45.5", None, "50", "52300"): "",
        ("45", None, "0", "52300"): "System: 45ºC",
        ("45", None, None, "hot"): "System: 45ºC",
        (None, None, None, None): "",
    }.items():
        for path, content in zip(paths, contents):
            files.remove(path) if content is None else files.write(path, content)
        assert box.plugin.getTemperatura() == expected, contents


def test_free_memory(box):
    for content, expected in {
        "MemFree: 345678 kB\nMemTotal: 1013132 kB": "RAM Free: 337 Mb (34%) 989.39 Mb",
        "MemTotal: 8192000 kB\nMemFree: 6200000 kB\n": "RAM Free: 5 Gb (75%) 7.81 Gb",
        "MemTotal: 1013132 kB\n": "RAM Free: 0 bytes (0%) 989.39 Mb",
        "MemFree: 1 kB\n": "",
        "MemTotal: lots\n": " err mem",
        "MemTotal:": " err mem",
    }.items():
        files.write("/proc/meminfo", content)
        assert box.plugin.getMemoria() == expected, content


def test_the_title_joins_the_parts_that_there_are(box):
    plugin = box.plugin
    memory = "RAM Free: 609 Mb (61%) 986.89 Mb"
    assert plugin.getTitulo() == f" 7.5.002 | CPU: 52.3ºC | {memory}"
    plugin.getImageBuild = lambda: 2
    for path in ("/proc/stb", "/sys/class", "/proc/meminfo"):
        files.remove(path)
    assert plugin.getTitulo() == "  err mem"
    files.write("/proc/meminfo", "")
    assert plugin.getTitulo() == ""


def test_a_recording_as_time_passes(box):
    inforecord = box.plugin.inforecord
    file = "/media/hdd/movie/Evening News"
    assert inforecord() == [
        (
            "Evening News",
            "Panorama HD",
            "07:29",
            "08:59",
            "90.0 mins",
            "59 mins",
            "30.5",
            33.0,
            file,
        )
    ]
    assert box.plugin.filename == file

    timer = box.nav.timer_list[0]
    for left, expected in {
        60: ("1 mins", 98),
        42.5: ("42 secs", 99),
        -75: ("-75 secs", 101),
    }.items():
        box.clock.now = timer.end - left
        assert inforecord()[0][5::2] == expected
    timer.begin = timer.end
    assert repr(inforecord()[0][7]) == "100.0"


def test_only_running_recordings_with_a_file_are_listed(box):
    box.nav.timer_list.clear()
    box.record("Disabled", disabled=True)
    box.record("Waiting", state=services.RecordTimerEntry.StateWaiting)
    assert (box.plugin.inforecord(), box.plugin.filename) == ([], "")

    box.record("é", Filename="/media/hdd/caf\udce9")
    box.record("x", Filename=None)
    del box.record("No file").Filename
    assert [record[::8] for record in box.plugin.inforecord()] == [
        ("caf\udce9", "/media/hdd/caf\udce9")
    ]
    assert box.plugin.filename == "NA"


def test_a_broadcast_is_described_topic_by_topic(box):
    translate({"Inversion": "Upside down"})
    channel = services.terrestrial()
    channel.name = "\xc2\x86News\xc2\x87 \x86"
    channel.transponder.update(modulation=None, unknown=1)
    assert box.plugin.infocanal(servicio=channel, sinfo=None) == (
        "\nChannel-> News \x86\nService reference-> 1:0:1:1:1:1:EEEE0000:0:0:0:\n"
        "\nTransponder Type-> DVB-T\nSystem-> DVB-T2\nFrequency-> 474.0 (Mux 21)\nBandwidth-> 8 MHz"
        "\nCoderate HP-> 2/3\nCoderate LP-> 1/2\nConstellation-> QAM256\nGuard Interval-> 1/128"
        "\nHierarchy Information-> None\nTransmission Mode-> 32k\nUpside down-> Auto"
    )
    for system, frequency, shown in [
        ("DVB-T", "474", "474 (Mux 21)"),
        ("DVB-T", 474000, "474000 (Mux NA)"),
        ("DVB-T", "474 MHz", "474 MHz"),
        ("DVB-C", 474, "474"),
    ]:
        channel.transponder.update(system=system, frequency=frequency)
        assert f"\nFrequency-> {shown}\n" in box.plugin.infocanal(channel, None)


def test_a_broadcast_that_the_host_knows_little_of(box):
    channel = services.Channel("4097:0:1:", "Odd")
    assert box.plugin.infocanal(channel, None) == "\nChannel-> Odd\nService reference-> 4097:0:1:\n"
    assert box.plugin.infocanal(None, None) == "\n\n"
    box.uninstall("Tools.Transponder")
    with pytest.raises(ImportError):
        box.plugin.infocanal(channel, None)


@pytest.mark.parametrize(
    "reference, name, url",
    [
        ("4097:0:0:0:0:0:0:0:0:0:http%3a//a%3A1:Web", "Web", "URL-> http://a%3A1\n"),
        ("4097:0:0:5:0:0:0:0:0:0:rtsp%3a//b:", "", "URL-> rtsp://b\n"),
        ("4097:0:0:5:short", "short", ""),
    ],
)
def test_a_stream_is_described_from_its_reference(box, reference, name, url):
    assert box.plugin.infocanal(services.eServiceReference(reference), None) == (
        f"\nChannel-> {name}\nSystem->  IPTV (Internet Protocol Television)\n{url}"
        f"Service reference-> {reference.replace('%3a', ':')}\n"
    )


class FtpHandler(socketserver.StreamRequestHandler):
    FILES = {"two": "año\r\nb\n".encode(), "empty": b"", "latin": b"ok\r\ncaf\xe9\r\n"}

    def reply(self, line):
        self.wfile.write(line.encode() + b"\r\n")

    def handle(self):
        self.reply("220 ready")
        with socket.create_server(("127.0.0.1", 0)) as data:
            port = "%d,%d" % divmod(data.getsockname()[1], 256)
            replies = {"USER": "331 go on", "PASV": f"227 (127,0,0,1,{port})", "TYPE": "200 ok"}
            for line in self.rfile:
                verb, _, argument = line.decode().strip().partition(" ")
                if verb == "PASS" and argument in ("secret", "anonymous@"):
                    self.reply("230 in")
                elif verb == "RETR" and argument in self.FILES:
                    self.reply("150 here")
                    with data.accept()[0] as connection:
                        connection.sendall(self.FILES[argument])
                    self.reply("226 done")
                else:
                    self.reply(replies.get(verb, "550 no"))


def test_a_remote_text_over_ftp(box):
    devhtml = box.plugin.devhtml
    separator = "-" * 34 + "x" + "-" * 34
    assert devhtml("127.0.0.1", pcarpeta="two") is None

    # It serves one client at a time, so a connection that stayed open would stall the next.
    with socketserver.TCPServer(("127.0.0.1", 21), FtpHandler) as server:
        server.handle_error = lambda *_: None
        threading.Thread(target=server.serve_forever, args=[0.01], daemon=True).start()
        for arguments in (["me", "wrong", "two"], [], ["", "", "missing"], ["", "", "latin"], [5]):
            assert devhtml("127.0.0.1", *arguments) is None
        assert devhtml("127.0.0.1", "me", "secret", "two") == "año\nb\n" + separator
        assert devhtml(url="127.0.0.1", pcarpeta="empty") == separator
        server.shutdown()
