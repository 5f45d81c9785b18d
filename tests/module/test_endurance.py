"""The GUI process runs for weeks."""

import gc
import os
import sys
import weakref

from support import children

from simulator import files


def visit_every_page(box):
    """Answers weak references to the launcher and the panel, which have been closed."""
    box.plugin.iniciainfo(box.session)
    screens = [weakref.ref(screen) for screen in box.session.screens]
    for _ in box.plugin.listamenu:
        box.press("down")
        box.wait(20)
        box.press("right", "left", "info", "ok")
        for key in ("red", "green"):
            box.press(key)
            if box.top is not screens[-1]():
                box.press("back")
    box.press("back")
    box.calls.clear()
    return screens


def test_a_closed_panel_is_freed_at_once(box):
    gc.disable()
    try:
        assert [screen() for screen in visit_every_page(box)] == [None, None]
    finally:
        gc.enable()
    assert not box.clock.timers


def test_nothing_grows(box):
    def holdings():
        sys._clear_type_cache()
        gc.collect()
        # Texts and numbers escape the collector's count, so a reference leaked to a shared object
        # and the allocator's own count stand in for them. Under the sanitizers that count is 0.
        shared = (box.session, box.nav.playing, box.plugin, box.plugin.listamenu[0][0])
        references = sum(map(sys.getrefcount, shared))
        return [
            len(gc.get_objects()),
            references,
            len(os.listdir("/proc/self/fd")),
            sys.getallocatedblocks(),
        ]

    files.remove("/share/enigma2/Nightfall")
    box.uninstall("Screens.StreamingClientsInfo")  # So that failures are on the way too.
    rounds = 10
    for _ in range(3):
        visit_every_page(box)
    before = holdings()
    for _ in range(rounds):
        visit_every_page(box)

    growth = [after - earlier for earlier, after in zip(before, holdings())]
    # The first measurement is itself an object or two.
    assert max(growth[:2]) <= 1 and growth[2] == 0 and growth[3] < rounds, growth
    # The last program may have ended only after its output did.
    assert len(children()) <= 2
