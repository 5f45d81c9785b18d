"""The command runner, against real programs."""

import os
import signal
import subprocess
import threading
from pathlib import Path

import pytest
from support import NO_INFO, children

from simulator import files


def test_output_is_trimmed_decoded_and_needs_two_characters(box):
    run = box.plugin.cargaosinfo
    for command, expected in {
        r"printf '\nabc \r\n\n\n'": "\nabc \r",
        r"printf 'a\0b\351c'": "a\0b\ufffdc",
        "echo é": NO_INFO,
        "echo 42": "42",
        "false": NO_INFO,
        "sh -c 'echo out; echo error >&2; exit 3'": "out",
        r"printf 'one\ntwo\nthree' | grep t | grep -v w": "three",
        "sh -c 'echo $LANGUAGE'": "en",
    }.items():
        assert run(command) == expected, command
    assert [run(orden="false", nulo=nulo) for nulo in (True, 1, 2)] == ["", "", NO_INFO]
    assert len(run("busybox seq 100000 | cat")) == 588894


@pytest.mark.parametrize(
    "command, error, named",
    [
        ("sleep 600 | echo 'a", ValueError, "echo 'a"),
        ("sleep 600 | | cat", ValueError, "sleep 600"),
        ("sleep 600 | echo a\0b", ValueError, r"NUL .* echo a\\0b'"),
        ("sleep 600 | busybox yes | missing", FileNotFoundError, "missing"),
        ("sleep 600 | ''", FileNotFoundError, "''"),
        ("sleep 600 | /etc/passwd", PermissionError, "/etc/passwd"),
        ("sleep 600 | /etc", PermissionError, "/etc"),
        ("caf\udce9", FileNotFoundError, "caf\ufffd"),
    ],
)
def test_a_failure_names_the_command_and_leaves_nothing_behind(box, command, error, named):
    run = box.plugin.cargaosinfo
    before = children(), os.listdir("/proc/self/fd")
    with pytest.raises(error, match=named):
        run(command)
    assert children() <= before[0] and os.listdir("/proc/self/fd") == before[1]


def test_a_child_gets_no_descriptor_and_no_ignored_signal_of_ours(box):
    with open("/etc/passwd") as file:
        os.set_inheritable(file.fileno(), True)
        assert box.plugin.cargaosinfo("ls /proc/self/fd | cat").split() == ["0", "1", "2", "3"]

    ignored = int(box.plugin.cargaosinfo("grep SigIgn /proc/self/status").split()[1], 16)
    ours = int(Path("/proc/self/status").read_text().split("SigIgn:")[1].split()[0], 16)
    # Bits by the numbers of the machine around the emulator, if there is one.
    pipe_and_file_size = 1 << 12 | 1 << 24
    assert (ours & pipe_and_file_size, ignored & pipe_and_file_size) == (pipe_and_file_size, 0)


def test_a_stage_that_outlives_the_output_is_reaped_later_and_no_other_child_is(box):
    run = box.plugin.cargaosinfo
    foreign = subprocess.Popen(["sh", "-c", "exit 7"])
    os.waitid(os.P_PID, foreign.pid, os.WEXITED | os.WNOWAIT)

    straggler = int(run("sh -c 'echo 0$$; exec sleep 600 >&-'"))
    assert straggler in children()
    os.kill(straggler, signal.SIGKILL)
    os.waitid(os.P_PID, straggler, os.WEXITED | os.WNOWAIT)
    run("echo")
    assert straggler not in children()
    assert foreign.wait() == 7


def test_other_threads_run_while_it_waits(box):
    def answer():
        with open("/tmp/fifo", "w") as fifo:  # Returns once the child has opened its end.
            fifo.write("from a thread")

    run = box.plugin.cargaosinfo
    os.mkfifo("/tmp/fifo")
    thread = threading.Thread(target=answer, daemon=True)
    thread.start()
    assert run("busybox timeout 20 cat /tmp/fifo") == "from a thread"


def test_the_kernel_version_ends_at_the_first_dash(box):
    assert box.plugin.getKernelVersionString() == os.uname().release.split("-")[0]
    files.write("/bin/sh", "#!/usr/bin/busybox sh\nprintf '\\n5.15.0-1-generic\\n'")
    os.chmod("/bin/sh", 0o755)
    assert box.plugin.getKernelVersionString() == "5.15.0"
    files.remove("/bin/sh")
    assert box.plugin.getKernelVersionString() == " "
