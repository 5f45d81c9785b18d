"""The Net page, with BusyBox's own ifconfig, ping and web server on the sandbox's network."""

import os
import re
import socket
import urllib.request
from unittest import mock

import pytest
from support import HARDWARE, NET, NO_INFO, page_text, refreshes, text

from simulator import files
from simulator.host import system

INDENT = " " * 8


def report(box):
    return box.open_panel(HARDWARE).infored()


def without_figures(page):
    page = re.sub(r"bytes:\d+ \(.*?\)", "bytes:N", page)
    return re.sub(r"[\d./]+ ms", "N ms", page)


def test_the_whole_page(box):
    with socket.create_server(("127.0.0.1", 0)) as server:
        with socket.create_connection(server.getsockname()), server.accept()[0]:
            panel = box.open_panel(NET)
    page, connections = without_figures(text(panel)).split("Active connections")
    assert page == (
        "Host Name-> receiver :: MAC adress(LAN)->  02:00:00:5E:10:01  \n"
        "LAN connection (eth0)-> State-> ACTIVE\n"
        f"{INDENT}IP-> [192, 0, 2, 10] :: Mask-> [255, 255, 255, 0]\n"
        f"{INDENT}Gateway-> [192, 0, 2, 1] :: Dhcp-> yes\n"
        f"{INDENT}Primary DNS-> 192.0.2.1\n{INDENT}Secondary DNS-> 198.51.100.2\n"
        f"{INDENT}MAC adress(eth0)->  02:00:00:5E:10:01  \n"
        "Stats:\n     Received bytes:N  Transmited bytes:N\n"
        "Internet Conection TEST:\n PING example.org (127.0.0.1): 56 data bytes\n"
        "1 packets transmitted, 1 packets received, 0% packet loss\n min/avg/max = N ms\n"
        "Public IP: 203.0.113.45\n"
        "WLAN connection (wlan0)-> State-> Inactive\n\n"
    )
    assert re.fullmatch(r" \(2\):\n(\d\) tcp :: 127\.0\.0\.1 :: \S+\n){2}", connections)
    assert not refreshes(box, panel)


def test_refresh_sends_three_packets_once(box):
    panel = box.open_panel(NET)
    box.press("yellow")
    assert "3 packets transmitted, 3 packets received" in text(panel)
    box.press("ok")
    assert "1 packets transmitted" in text(panel)


def test_the_ping_and_the_request_wait_four_seconds(box):
    files.program("ping", 'echo "$@"')
    with mock.patch("urllib.request.urlopen", wraps=urllib.request.urlopen) as request:
        assert "TEST:\n -c 1 -q -W 4 example.org\nPublic IP: 203.0.113.45\n" in report(box)
    request.assert_called_once_with("http://checkip.dyndns.org/", timeout=4)


def test_name_servers_follow_the_hosts_mode_if_it_has_one(box):
    box.config.usage.dnsMode.value = 3
    assert "Primary DNS-> [192, 0, 2, 1]" in report(box)
    del box.config.usage.dnsMode
    assert f"Primary DNS-> 192.0.2.1\n{INDENT}Secondary DNS-> 198.51.100.2\n" in report(box)


@pytest.mark.parametrize(
    "program, gap",
    [
        ("hostname", f"Host Name-> {NO_INFO} :: MAC adress(LAN)"),
        ("ifconfig", "198.51.100.2\n\nStats:\n \nInternet Conection TEST:\n PING"),
        ("ping", f"TEST:\n {NO_INFO}\nWLAN"),
        ("netstat", f"Inactive\n\nActive connections:\n{NO_INFO}\n"),
        ("grep", f"Inactive\n\nActive connections:\n{NO_INFO}\n"),
    ],
    ids="hostname ifconfig ping netstat grep".split(),
)
def test_a_missing_program_leaves_the_rest_of_the_page(box, monkeypatch, program, gap):
    monkeypatch.setenv("PATH", "/bin")
    files.program("netstat", "")
    files.remove(f"/bin/{program}")
    page = page_text(box, NET)
    assert gap in page
    assert re.match("Host Name-> .*Gateway-> .*Stats:.*TEST:.*Active connections", page, re.DOTALL)


def test_connections_of_every_shape(box):
    files.write(
        "/tmp/connections",
        "tcp  0  0 ::ffff:192.0.2.5:80 ::ffff:198.51.100.7:443 ESTABLISHED 812/enigma2\n"
        "tcp  0  0 192.0.2.5:22 198.51.100.7:443 LISTEN 1/init\n"
        "tcp6 0  0 ::1:22 2001:db8::7:443 ESTABLISHED -\n"
        "tcp        0     36 192.0.2.5:22            198.51.100.7:443      ESTABLISHED\n",
    )
    files.program("netstat", "cat /tmp/connections")
    files.program("ifconfig", "")
    box.network.adapters.clear()
    assert page_text(box, NET) == (
        "Host Name-> receiver\n\nNo net adapters configured\nActive connections (3):\n"
        "1) tcp :: 198.51.100.7 :: enigma2\n2) tcp6 :: 2001:db8::7:443 :: -\n"
        "3) tcp :: 36 :: 192.0.2.5:22 :: 198.51.100.7:443 :: \n"
    )
    files.write("/tmp/connections", "")
    assert page_text(box, NET).endswith("\nActive connections (0):\n")


def test_several_adapters_and_one_with_an_awkward_name(box):
    name = "it's| sleep 600"
    box.network.adapters["wlan0"]["up"] = 1
    box.network.adapters[name] = dict(system.adapter("Odd", True), dhcp=None)
    files.remove("/etc/resolv.conf")
    text = report(box)
    assert text.startswith("\nLAN connection (eth0)-> ")
    assert f"(wlan0)-> State-> Inactive\nOdd ({name})-> State-> ACTIVE\n" in text
    assert " :: Dhcp-> no\n\n\nStats:\n \nInternet Conection TEST" in text
    assert "DNS" not in text


@pytest.mark.parametrize(
    "adapters, marker, marked, kept",
    [
        (2, "eth0", True, True),
        (2, "eth0\n", False, True),
        (1, "eth0", False, False),
        (0, "eth0", False, True),
    ],
)
def test_the_default_adapters_marker(box, adapters, marker, marked, kept):
    box.network.adapters = dict(list(box.network.adapters.items())[:adapters])
    files.write("/etc/default_gw", marker)
    assert ("(eth0)-> DefaultState-> " in report(box)) == marked
    assert os.path.exists("/etc/default_gw") == kept


def test_only_an_address_is_shown_as_the_public_address(box):
    for reply, expected in {
        b"<body>Current IP Address: 1.2.3.4</body>": "1.2.3.4",
        b"<body>IP: 2001:db8::7\r\n": "2001:db8::7",
        b"<body>IP: 5</body>": NO_INFO,
        b"<body>IP: 1.2.3.4\0</body>": NO_INFO,
        b"<body>1.2.3.4</body>": NO_INFO,
        b"IP: 1.2.3.4": NO_INFO,
        b"\xff<body>IP: 1.2.3.4</body>": NO_INFO,
    }.items():
        files.write("/srv/www/index.html", reply)
        assert f"\nPublic IP: {expected}\nWLAN" in report(box), reply
    files.remove("/srv/www/index.html")
    assert f"\nPublic IP: {NO_INFO}\n" in report(box)


def test_without_a_ping_nobody_is_asked_for_the_address(box):
    files.write("/etc/hosts", "127.0.0.1 checkip.dyndns.org\n")
    assert "TEST:\n Internet conection not avaiable\nWLAN" in report(box)
