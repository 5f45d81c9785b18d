"""Runs this Python, or a MIPS one, inside the simulated receiver's sandbox.

The sandbox has its own files, processes and network. Of this machine it sees only libraries,
the Python and the project, all read-only, so the plug-in can use its real paths.
"""

import argparse
import os
import shutil
import subprocess
import sys
import sysconfig
from pathlib import Path

PROJECT = Path(__file__).resolve().parent.parent

NO_NAMESPACES = """\
The simulated receiver needs user, mount, process and network namespaces, and this machine
refuses them. The plug-in deletes files, so it is never run without them. To allow them:
  on Debian     sudo sysctl kernel.unprivileged_userns_clone=1 user.max_user_namespaces=15000
  on Ubuntu     sudo sysctl kernel.apparmor_restrict_unprivileged_userns=0
  in Docker     start the container with --privileged"""

ENVIRONMENT = {
    "PATH": "/bin:/usr/bin",
    "HOME": "/home/root",
    "TMPDIR": "/run",
    "PYTHONPATH": "/opt/project:/opt/packages",
    "PYTHONDONTWRITEBYTECODE": "1",
    # A plain ASCII locale, as the host may have.
    "LC_ALL": "C",
    "PYTHONUTF8": "0",
    "PYTHONIOENCODING": "utf-8",
}


def visible(source, target=None):
    return ["--ro-bind", str(source), str(target or source)]


def namespaces():
    options = ["bwrap", "--unshare-all", "--unshare-user", "--uid", "0", "--gid", "0"]
    options += ["--hostname", "receiver", "--as-pid-1", "--die-with-parent"]
    for capability in ("SYS_ADMIN", "NET_ADMIN", "NET_RAW", "NET_BIND_SERVICE"):
        options += ["--cap-add", f"CAP_{capability}"]
    # Nothing can be added to a mounted /proc, so the receiver's is a folder of links into this.
    options += ["--proc", "/run/proc", "--symlink", "/run/proc/self", "/proc/self"]
    options += ["--dev", "/dev"]

    options += visible(f"/usr/lib/{sysconfig.get_config_var('MULTIARCH')}")
    for loader in [*Path("/usr").glob("lib64/ld-*"), *Path("/usr").glob("lib/ld-*")]:
        options += visible(loader)
    options += ["--symlink", "usr/lib", "/lib", "--symlink", "usr/lib64", "/lib64"]
    options += visible(shutil.which("busybox"), "/usr/bin/busybox")
    return options


def native_python():
    executable = os.path.realpath(sys.executable)
    home = sysconfig.get_path("stdlib") if sys.base_prefix == "/usr" else sys.base_prefix
    options = visible(home) + visible(executable) + ["--symlink", executable, "/usr/bin/enigma2"]
    return options, ["enigma2"]


def mips_python(root):
    options = visible(shutil.which("qemu-mipsel-static"), "/usr/bin/qemu-mipsel")
    options += visible(root / "usr/bin/python3", "/usr/bin/enigma2")
    for pattern in ("ld.so.1", "mipsel-linux-gnu", "python3.*"):
        for path in root.glob(f"usr/lib/{pattern}"):
            options += visible(path, f"/usr/lib/{path.name}")
    return options, ["qemu-mipsel", "/usr/bin/enigma2"]


def under_sanitizers(command):
    # Python is not linked with either library, and the sanitizer must find both at its start.
    return [
        "env",
        "LD_PRELOAD=libasan.so.8 libstdc++.so.6",
        "ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=64",
        "PYTHONMALLOC=malloc",
        *command,
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--stage", type=Path, required=True, help="where the plug-in is installed")
    parser.add_argument("--mips-root", type=Path, help="use the MIPS Python unpacked there")
    parser.add_argument("--sanitized", action="store_true", help="load AddressSanitizer first")
    parser.add_argument("arguments", nargs="+", help="the arguments for Python, after --")
    wanted = parser.parse_args()

    sandbox = namespaces()
    if subprocess.run([*sandbox, "/usr/bin/busybox", "true"]).returncode != 0:
        sys.exit(NO_NAMESPACES)

    options, python = mips_python(wanted.mips_root) if wanted.mips_root else native_python()
    sandbox += options + visible(wanted.stage, "/opt/stage") + visible(PROJECT, "/opt/project")
    sandbox += visible(PROJECT / "simulator/init", "/sbin/init")
    # BusyBox's netstat cannot name programs.
    sandbox += visible("/bin/netstat", "/usr/bin/netstat")
    sandbox += ["--ro-bind-try", "/usr/lib/python3/dist-packages", "/opt/packages"]
    sandbox += ["--chdir", "/opt/project", "--clearenv"]
    for name, value in ENVIRONMENT.items():
        sandbox += ["--setenv", name, value]

    command = (under_sanitizers(python) if wanted.sanitized else python) + wanted.arguments
    os.execvp("bwrap", [*sandbox, "/sbin/init", *command])


if __name__ == "__main__":
    main()
