"""Times the module on the simulated receiver. Each ratio is the median of pairs run in turn."""

import subprocess
import time
from pathlib import Path
from statistics import median
from xml.etree import ElementTree

from simulator import files
from simulator.receiver import Receiver

SATELLITES = "/etc/tuxbox/satellites.xml"
PROCESSES = 8

# What each page runs on the default receiver. The Net page also makes an HTTP request.
PROGRAMS = {
    3: ["cat /proc/cpuinfo"],
    4: ["cat /proc/version", "date", "uptime"],
    5: [
        "hostname",
        *["ifconfig eth0 | grep HWaddr"] * 2,
        "ifconfig eth0 | grep bytes",
        "ping -c 1 -q -W 4 example.org",
        "netstat -anp | grep ESTABLISHED",
    ],
    7: ["free"],
    8: ["ps"],
    11: ["pidof softcam", "pidof cardserver", "cat /tmp/ecm.info", "cat /tmp/cardinfo"],
}


def milliseconds(work):
    start = time.perf_counter()
    work()
    return (time.perf_counter() - start) * 1000


def in_turn(first, second, rounds):
    """The median time of each, and the median of their ratios."""
    pairs = [(milliseconds(first), milliseconds(second)) for _ in range(rounds)]
    return *map(median, zip(*pairs)), median(a / max(b, 1e-9) for a, b in pairs)


def run(*commands):
    for command in commands:
        first, _, second = (part.split() for part in command.partition("|"))
        if not second:
            subprocess.run(first, stdout=subprocess.PIPE)
            continue
        with subprocess.Popen(first, stdout=subprocess.PIPE) as source:
            subprocess.run(second, stdin=source.stdout, stdout=subprocess.PIPE)


def compare(title, ours, theirs, limit, rounds):
    first, second, ratio = in_turn(ours, theirs, rounds)
    verdict = "met" if ratio <= limit else f"MISSED by {ratio / limit - 1:.0%}"
    print(f"{title:<52}{first:8.2f} ms {second:8.2f} ms {ratio:6.2f}  (at most {limit}: {verdict})")


def satellite_list():
    transponder = (
        '\t\t<transponder frequency="11494000" symbol_rate="22000000" polarization="0"'
        ' fec_inner="2" system="1" modulation="2"/>\n'
    )
    satellites = (
        f'\t<sat name="Satellite {position}" flags="1" position="{position}">\n'
        f"{transponder * 50}\t</sat>\n"
        for position in range(-1800, 1800, 21)
    )
    return f'<?xml version="1.0" encoding="iso-8859-1"?>\n<all>\n{"".join(satellites)}</all>\n'


def process_page(box, count):
    """A function that builds a Processes page of its own with that many rows."""
    listing = Path(f"/run/processes-{count}")
    lines = (f"{number:5} root     /usr/bin/daemon --serve {number}\n" for number in range(count))
    listing.write_text("PID   USER     COMMAND\n" + "".join(lines))
    panel = box.open_panel(PROCESSES)
    # The stand-in's checks of every row are not ours to time.
    panel["listaproc"].setList = lambda rows: setattr(panel["listaproc"], "list", rows)

    def build():
        Path("/run/processes").unlink(missing_ok=True)
        Path("/run/processes").symlink_to(listing)
        panel.buildList()
        assert len(panel["listaproc"].list) == count

    return build


def main():
    box = Receiver(time.time())
    load = milliseconds(lambda: box.plugin)
    print(f"Loading the module, and the stand-in's modules with it: {load:.1f} ms\n")

    print(f"{'Page':<20}{'build':>11}{'its programs':>16}")
    for title, _, page in box.plugin.listamenu:
        commands = PROGRAMS.get(page, [])
        build, bare, _ = in_turn(box.open_panel(page).buildList, lambda: run(*commands), 31)
        print(f"{title:<20}{build:8.2f} ms" + f"{bare:13.2f} ms" * bool(commands))
    print()

    compare(
        'cargaosinfo("uptime") against subprocess.run',
        lambda: box.plugin.cargaosinfo("uptime"),
        lambda: subprocess.run(["uptime"], stdout=subprocess.PIPE),
        limit=1.15,
        rounds=501,
    )

    files.write(SATELLITES, satellite_list())
    compare(
        f"readSatXml against xml.etree, {Path(SATELLITES).stat().st_size / 1e6:.2f} MB",
        box.open_panel(3).readSatXml,
        lambda: ElementTree.parse(SATELLITES),
        limit=0.6,
        rounds=51,
    )

    many, few = process_page(box, 20_000), process_page(box, 2_000)
    files.program("ps", "exec cat /run/processes")
    compare("the Processes page, 20,000 rows against 2,000", many, few, limit=12, rounds=21)


main()
