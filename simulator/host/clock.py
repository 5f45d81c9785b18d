"""The receiver's time, which passes only when it is told to, and the timers that run on it."""

import weakref


class Clock:
    def __init__(self, now):
        self.now = now
        # As in the host, a timer that nobody holds is gone.
        self.timers = weakref.WeakSet()

    def next_timer(self, until):
        """The timer that is due first, if that is no later than `until`."""
        due = [timer for timer in self.timers if timer.due is not None and timer.due <= until]
        return min(due, key=lambda timer: timer.due, default=None)


class Timer:
    def __init__(self, clock):
        self.callback = []
        self.due = None
        self._clock = clock
        clock.timers.add(self)

    def start(self, milliseconds, single_shot):
        assert type(milliseconds) is int and single_shot is True
        self.due = round(self._clock.now + milliseconds / 1000, 3)

    def stop(self):
        self.due = None

    def fire(self):
        self._clock.now, self.due = self.due, None
        for callback in list(self.callback):
            callback()
