"""Channels, tuners and recordings."""

import time
from enum import IntEnum

iServiceInformation = IntEnum(
    "iServiceInformation",
    "sProvider sAspect sVideoWidth sVideoHeight sVideoPID sAudioPID sPCRPID sPMTPID sTXTPID"
    " sTSID sONID sSID sTransponderData",
)
AFTEREVENT = IntEnum("AFTEREVENT", "NONE STANDBY DEEPSTANDBY AUTO", start=0)


class eServiceReference:
    isGroup = 128

    def __init__(self, text=""):
        self.text = text
        self.flags = 0

    def toString(self):
        return self.text


class Channel(eServiceReference):
    """A reference together with all that the host would look up for it."""

    def __init__(self, text, name, transponder=None, **items):
        super().__init__(text)
        self.name, self.transponder, self.items = name, transponder, items
        self.best_member = None
        self.status = {
            "tuner_signal_quality": 57100,
            "tuner_signal_power": 48500,
            "tuner_bit_error_rate": 0,
        }


def broadcast(text, name, **transponder):
    items = dict(sProvider="Northern Broadcasting", sAspect=3, sVideoWidth=1920, sVideoHeight=1080)
    items.update(sVideoPID=5101, sAudioPID=5102, sPCRPID=5101, sPMTPID=5100, sTXTPID=5104)
    items.update(sTSID=1019, sONID=1, sSID=10301)
    return Channel(text, name, dict(transponder, inversion="Auto"), **items)


def satellite():
    return broadcast(
        "1:0:19:283D:3FB:1:C00000:0:0:0:",
        "Panorama HD",
        tuner_number=0,
        tuner_type="DVB-S",
        system="DVB-S2",
        orbital_position=192,
        modulation="8PSK",
        frequency=11494000,
        symbol_rate=22000000,
        polarization="Horizontal",
        fec_inner="2/3",
        pilot="Auto",
        rolloff="0.35",
    )


def cable():
    return broadcast(
        "1:0:1:2B66:437:66:FFFF0000:0:0:0:",
        "City One",
        tuner_number=1,
        tuner_type="DVB-C",
        frequency=346000,
        symbol_rate=6900000,
        modulation="QAM256",
        fec_inner="None",
    )


def terrestrial():
    return broadcast(
        "1:0:1:1:1:1:EEEE0000:0:0:0:",
        "News",
        tuner_number=1,
        tuner_type="DVB-T",
        system="DVB-T2",
        frequency=474.0,
        bandwidth="8 MHz",
        code_rate_lp="1/2",
        code_rate_hp="2/3",
        constellation="QAM256",
        transmission_mode="32k",
        guard_interval="1/128",
        hierarchy_information="None",
    )


def playback():
    return Channel("1:0:0:0:0:0:0:0:0:0:/media/hdd/movie/Alps.ts", "The Alps", sProvider="")


def stream():
    address = "http%3a//example.org%3a8000/live"
    return Channel(f"4097:0:0:0:0:0:0:0:0:0:{address}:Web TV", "Web TV", sProvider="")


def alternatives():
    group = satellite()
    group.text, group.flags = "1:134:1:0:0:0:0:0:0:0:FROM BOUQUET", eServiceReference.isGroup
    group.best_member = satellite()
    return group


def ConvertToHumanReadable(data):
    readable = dict(data)
    if data.get("tuner_type") == "DVB-S":
        readable["tuner_type"] = "Satellite"
    if isinstance(data.get("orbital_position"), int):
        readable["orbital_position"] = f"{data['orbital_position'] / 10}E"
    return readable


def getBestPlayableServiceReference(group, ignored, simulate):
    assert type(ignored) is eServiceReference and simulate is True
    return group.best_member


class PlayingService:
    """Its own information object and its own front end."""

    def __init__(self, channel):
        self.channel = channel

    def info(self):
        return self

    def frontendInfo(self):
        return self if self.channel.transponder else None

    def getName(self):
        return self.channel.name

    def getInfo(self, what):
        value = self.channel.items.get(iServiceInformation(what).name, -1)
        return -2 if isinstance(value, str) else value

    def getInfoString(self, what):
        return self.channel.items[iServiceInformation(what).name]

    def getInfoObject(self, what):
        assert what == iServiceInformation.sTransponderData
        return self.channel.transponder

    def getFrontendStatus(self):
        return self.channel.status

    def getAll(self, coded):
        assert coded is True
        return self.channel.transponder


class ServiceReference:
    """A service that is not being played: it has no front end."""

    def __init__(self, channel):
        assert isinstance(channel, eServiceReference), f"not a reference: {channel!r}"
        self.channel = channel

    def getServiceName(self):
        return self.channel.name

    def info(self):
        return self

    def getInfoObject(self, channel, what):
        return PlayingService(channel).getInfoObject(what)


class ServiceList(list):
    def getContent(self, form, ordered):
        assert (form, ordered) == ("SN", True)
        return self


class ServiceCentre:
    def __init__(self):
        # From a reference's text to the (reference text, name) pairs below it.
        self.lists = {}

    def getInstance(self):
        return self

    def info(self, channel):
        return ServiceReference(channel)

    def list(self, reference):
        return ServiceList(self.lists[reference.toString()])


class RecordTimerEntry:
    StateWaiting, StateRunning = 0, 2

    def __init__(self, name, begin, end):
        self.name, self.begin, self.end = name, begin, end
        self.Filename = f"/media/hdd/movie/{name}"
        self.service_ref = ServiceReference(satellite())
        self.state = self.StateRunning
        self.disabled = self.justplay = self.repeated = False
        self.afterEvent = AFTEREVENT.AUTO

    def isRunning(self):
        return self.state == self.StateRunning


class Navigation:
    """Its own record-timer service."""

    def __init__(self, playing):
        self.playing = playing
        self.timer_list = []

    @property
    def RecordTimer(self):
        return self

    def removeEntry(self, timer):
        self.timer_list.remove(timer)

    def getRecordings(self):
        return [timer for timer in self.timer_list if timer.isRunning() and not timer.justplay]

    def getCurrentService(self):
        return self.playing and PlayingService(self.playing)

    def getCurrentlyPlayingServiceReference(self):
        return self.playing


def FuzzyTime(moment):
    return "Today", time.strftime("%H:%M", time.localtime(moment))
