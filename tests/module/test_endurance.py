"""The GUI process runs for weeks."""

import gc
import os
import sys
import weakref

from support import children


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


def holdings(box):
    sys._clear_type_cache()
    gc.collect()
    shared = (box.session, box.nav.playing, box.plugin, box.plugin.listamenu[0][0])
    return {
        "objects": len(gc.get_objects()),
        # These include texts and numbers, which the collector does not track.
        "allocations": sys.getallocatedblocks(),
        "references": sum(map(sys.getrefcount, shared)),
        "descriptors": len(os.listdir("/proc/self/fd")),
        "children": len(children()),
    }


def test_nothing_grows(box):
    box.uninstall("Screens.StreamingClientsInfo")  # So that a failure is on the way too.
    for _ in range(3):  # Fills the caches of the runtime, those that measuring uses among them.
        visit_every_page(box)
        before = holdings(box)

    rounds = 10
    for _ in range(rounds):
        visit_every_page(box)

    # A leak is at least one a round. Measuring takes an object or two itself.
    growth = {name: count - before[name] for name, count in holdings(box).items()}
    assert max(growth.values()) < rounds, growth
