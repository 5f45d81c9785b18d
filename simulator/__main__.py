"""Switches the simulated receiver on and opens the panel."""

import argparse
import socket
import sys
import time

from . import svg_view, terminal
from .host import services
from .receiver import Receiver

SERVICES = ["satellite", "cable", "terrestrial", "playback", "stream", "alternatives"]


def streaming_client():
    """Both ends of a connection, for the Net page to list."""
    with socket.create_server(("192.0.2.10", 8001)) as server:
        return socket.create_connection(server.getsockname()), server.accept()[0]


def main():
    parser = argparse.ArgumentParser(prog="simulator", description=__doc__)
    parser.add_argument("--layout", choices=["hd", "full-hd"], default="hd")
    parser.add_argument("--language", default="en_GB", help="the host's language, such as es_ES")
    parser.add_argument("--playing", choices=SERVICES, default="satellite")
    parser.add_argument("--hand-in", choices=SERVICES, help="have the panel describe this instead")
    parser.add_argument("--svg", type=int, metavar="PAGE", help="only print that page as SVG")
    wanted = parser.parse_args()

    box = Receiver(time.time(), wanted.layout == "full-hd")
    box.config.osd.language.value = wanted.language
    box.nav.playing = getattr(services, wanted.playing)()
    handed_in = wanted.hand_in and getattr(services, wanted.hand_in)()

    client, served = streaming_client()
    with client, served:
        if wanted.svg:
            print(svg_view.drawing(box.open_panel(wanted.svg, servicio=handed_in)))
            return
        if handed_in:
            box.session.open(box.plugin.RediRi, handed_in)
        else:
            box.open_information_menu()
            box.press("ok")
        if sys.stdin.isatty() and sys.stdout.isatty():
            terminal.run(box)
        else:
            terminal.print_pages(box)


main()
