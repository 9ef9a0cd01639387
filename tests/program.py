"""The whole program seen from outside: what holds on every system."""

import fcntl
import os
import select
import signal
import subprocess
import sys
import termios
import time
from pathlib import Path

PATIENCE = 60  # seconds; only a failing test waits this long

# Had the tests been started in the background, their children would ignore these.
signal.signal(signal.SIGINT, signal.default_int_handler)
signal.signal(signal.SIGQUIT, signal.SIG_DFL)


def prints(faces, even, odd):
    texts = [f"{face} " for face in faces] + [
        f"\nСумма четных бросков равна {even}",
        f"\nСумма нечетных бросков равна {odd}",
        "\n",
    ]
    return [text.encode() for text in texts]


PRINTS = prints("36561126121323353646", even=44, odd=25)
REPORT = b"".join(PRINTS)


def wait_until(condition):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        assert time.monotonic() < deadline, "timed out"
        time.sleep(0.001)


def unread(pipe):
    return int.from_bytes(fcntl.ioctl(pipe, termios.FIONREAD, bytes(4)), sys.byteorder)


def is_asleep(process):
    threads = Path(f"/proc/{process.pid}/task").glob("*/stat")
    return all(stat.read_text().rpartition(")")[2].split()[0] == "S" for stat in threads)


def reads(stream):
    """The results of single reads, up to the end of the stream."""
    while True:
        assert select.select([stream], [], [], PATIENCE)[0], "timed out"
        if not (data := stream.read(65536)):
            return
        yield data


def finish(process):
    """Status, standard output and standard error; None for a stream that went elsewhere."""
    output, error = process.communicate(timeout=PATIENCE)
    return process.returncode, output, error


class Program:
    """Mixed into a TestCase that sets `command` and `disk_full`."""

    def start(self, command=None, stdout=subprocess.PIPE, stdin=subprocess.DEVNULL, **options):
        process = subprocess.Popen(
            command or self.command, stdin=stdin, stdout=stdout, stderr=subprocess.PIPE, **options
        )
        self.enterContext(process)
        self.addCleanup(process.kill)
        return process

    def pipe(self, flags=0):
        reader, writer = os.pipe2(flags | os.O_CLOEXEC)
        return self.enterContext(open(reader, "rb", 0)), self.enterContext(open(writer, "wb", 0))

    def start_held(self, command=None, faces=20, pipe_flags=0, **options):
        """Starts the program on a pipe with room for just `faces`, and waits until it is stuck.

        Returns the process, and a function that drains the pipe and returns all that was printed.
        """
        reader, writer = self.pipe(pipe_flags)
        size = fcntl.fcntl(writer, fcntl.F_SETPIPE_SZ, 1)  # rounded up to one page
        filler = writer.write(bytes(size - 2 * faces))
        process = self.start(command, stdout=writer, **options)
        writer.close()
        wait_until(lambda: unread(reader) == size and is_asleep(process))
        return process, lambda: b"".join(reads(reader))[filler:]

    def assert_interrupted(self, process, drain):
        self.assertEqual(finish(process), (2, None, b""))
        self.assertEqual(drain(), REPORT[:40])

    def test_report_goes_out_in_one_write_for_each_print(self):
        reader, writer = self.pipe(os.O_DIRECT)  # keeps the writes apart
        process = self.start(stdout=writer)
        writer.close()
        self.assertEqual(list(reads(reader)), PRINTS)
        self.assertEqual(finish(process), (0, None, b""))

    def test_arguments_and_input_are_ignored(self):
        reader, writer = self.pipe()
        writer.write(b"6\n")
        process = self.start(self.command + ["--help", "7"], stdin=reader)
        self.assertEqual(finish(process), (0, REPORT, b""))
        self.assertEqual(unread(reader), 2)

    def test_every_run_is_the_same_on_one_core_or_many(self):
        cores = os.sched_getaffinity(0)
        for allowed in [cores, {min(cores)}] * 4:
            crowd = [
                self.start(preexec_fn=lambda: os.sched_setaffinity(0, allowed)) for _ in range(16)
            ]
            for process in crowd:
                self.assertEqual(finish(process), (0, REPORT, b""))

    def test_closed_output_is_no_failure(self):
        process = self.start(stdout=None, preexec_fn=lambda: os.close(1))
        self.assertEqual(finish(process), (0, None, b""))

    def test_pipe_without_a_reader_is_no_failure(self):
        reader, writer = self.pipe()
        reader.close()
        self.assertEqual(finish(self.start(stdout=writer)), (0, None, b""))

    def test_full_disk_is_reported(self):
        with open("/dev/full", "wb") as full:
            result = finish(self.start(stdout=full))
        self.assertEqual(result, (1, None, b"dice: write error: " + self.disk_full + b"\n"))

    def test_ctrl_c_ends_a_blocked_print(self):
        process, drain = self.start_held()
        process.send_signal(signal.SIGINT)
        self.assert_interrupted(process, drain)
