"""Settings, hardware and image descriptions, disks and the network."""

import os
from types import SimpleNamespace


def settings(**values):
    return SimpleNamespace(**{name: SimpleNamespace(value=v) for name, v in values.items()})


def answers(**values):
    """An object whose functions each give one answer."""
    return SimpleNamespace(**{name: lambda v=v: v for name, v in values.items()})


def configuration():
    av = settings(videoport="HDMI", aspect="16:9", deinterlace="auto", aprebuff=150, vprebuff=300)
    vars(av).update(vars(settings(dolbydigital=1, dts=0, aac=0, otheraudio=0, dolbydigitalmode=0)))
    av.videomode = vars(settings(HDMI="1080p", DVI="720p"))
    av.videorate = {"1080p": SimpleNamespace(value="50Hz")}
    return SimpleNamespace(
        av=av,
        usage=settings(default_path="/media/hdd/movie/", instantrec_path="<default>", dnsMode=0),
        osd=settings(language="en_GB"),
        skin=settings(primary_skin="Nightfall/skin.xml"),
        misc=settings(kelmouseemc=False),
    )


def branding():
    return answers(
        getMachineBrand="Aurora",
        getMachineName="One",
        getMachineBuild="aurora1",
        getOEVersion="OE 5.4",
        getImageDistro="norvex",
        getImageVersion="7.5",
        getImageBuild="002",
        getDriverDate="20260311",
    )


def about():
    return answers(
        getCPUString="SC7400",
        getCPUSpeedString="1.3 GHz",
        getCpuCoresString=2,
        getKernelVersionString="4.10.12",
        getGStreamerVersionString="GStreamer 1.24.4",
        getPythonVersionString="3.12.4",
        getEnigmaDateString="2026-09-30",
        getFlashDateString="2026-10-04",
        getUpdateDateString="2026-12-01",
    )


def partition(description, mountpoint):
    return SimpleNamespace(description=description, mountpoint=mountpoint)


def adapter(name, up, ip=(0, 0, 0, 0)):
    addresses = dict(ip=list(ip), netmask=[255, 255, 255, 0], gateway=[192, 0, 2, 1], dhcp=True)
    return dict(addresses, name=name, up=up)


class Network:
    def __init__(self):
        self.adapters = {
            "eth0": adapter("LAN connection", True, (192, 0, 2, 10)),
            "wlan0": adapter("WLAN connection", False),
        }
        self.name_servers = []

    def getAdapterList(self):
        return list(self.adapters)

    def getConfiguredAdapters(self):
        return list(self.adapters)

    def getFriendlyAdapterName(self, interface):
        return self.adapters[interface]["name"]

    def getAdapterAttribute(self, interface, attribute):
        return self.adapters[interface][attribute]

    def loadNameserverConfig(self):
        self.name_servers = [[192, 0, 2, 1], [198, 51, 100, 2]]

    def getNameserverList(self):
        return self.name_servers


def fileExists(path):
    return os.path.exists(path)


def fileContains(path, text):
    if not fileExists(path):
        return False
    with open(path, encoding="utf-8") as file:
        return text in file.read()
