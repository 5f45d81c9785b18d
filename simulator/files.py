"""The receiver's file system, inside the sandbox."""

import os
import shutil
from pathlib import Path

ROOTFS = Path(__file__).parent / "rootfs"
STAGE = Path("/opt/stage")
PYTHON_FOLDER = Path("/usr/lib/enigma2/python")

CHANGEABLE = "/bin /etc /home /proc /share /sys /tmp /usr/lib/enigma2 /var"
APPLETS = "cat date echo false grep hostname ifconfig ls pidof ping printf ps sh sleep uname uptime"


def require_sandbox():
    """A reset empties /etc, /home and more, so it asks for two signs that no real system has."""
    if not (
        os.path.exists("/run/rediri-sandbox") and os.readlink("/proc/self") == "/run/proc/self"
    ):
        raise SystemExit("The simulated receiver runs only in its sandbox; use make run or test.")


def write(path, content):
    """Replaces whatever is there. The path and the content may be texts or bytes."""
    path = Path(os.fsdecode(path))
    path.parent.mkdir(parents=True, exist_ok=True)
    remove(path)
    path.write_bytes(content.encode() if isinstance(content, str) else content)


def remove(path):
    path = Path(path)
    if path.is_dir() and not path.is_symlink():
        shutil.rmtree(path)
    else:
        path.unlink(missing_ok=True)


def program(name, script):
    """Puts a shell script in the place of one of the receiver's programs."""
    write(f"/bin/{name}", f"#!/bin/sh\n{script}\n")
    os.chmod(f"/bin/{name}", 0o755)


def reset():
    require_sandbox()
    for folder in map(Path, CHANGEABLE.split()):
        for path in folder.glob("*"):
            remove(path)

    shutil.copytree(ROOTFS, "/", copy_function=shutil.copy, dirs_exist_ok=True)
    shutil.copytree(STAGE, "/", copy_function=os.symlink, dirs_exist_ok=True)
    for applet in APPLETS.split():
        os.symlink("/usr/bin/busybox", f"/bin/{applet}")
    # Processes that start after this are not listed, which spares the list our own helpers.
    # The folder lists the newest link first.
    names = set(os.listdir("/run/proc")) - set(os.listdir("/proc"))
    for name in sorted(names, key=lambda name: name.zfill(8), reverse=True):
        os.symlink(f"/run/proc/{name}", f"/proc/{name}")
