"""The Linux executable seen from outside. Runs in the build folder."""

import os
import signal
import tempfile
import unittest
from resource import RLIMIT_FSIZE, setrlimit

from program import REPORT, Program, finish, is_asleep, prints, unread, wait_until

SCRIPTED = ["tests/scripted_dice"]


class Linux(Program, unittest.TestCase):
    command = ["./dice"]
    disk_full = b"No space left on device"

    def test_ctrl_break_ends_a_blocked_print(self):
        process, drain = self.start_held()
        process.send_signal(signal.SIGQUIT)
        self.assert_interrupted(process, drain)

    def test_ignored_signals_stay_ignored(self):
        for number in signal.SIGINT, signal.SIGQUIT:
            with self.subTest(number.name):
                process, drain = self.start_held(
                    preexec_fn=lambda: signal.signal(number, signal.SIG_IGN)
                )
                process.send_signal(number)
                self.assertEqual((drain(), finish(process)), (REPORT, (0, None, b"")))

    def test_full_non_blocking_pipe_is_waited_for(self):
        process, drain = self.start_held(pipe_flags=os.O_NONBLOCK)
        self.assertEqual((drain(), finish(process)), (REPORT, (0, None, b"")))

    def test_file_size_limit_is_reported(self):
        file = self.enterContext(tempfile.TemporaryFile())
        size = 1 << 24  # leaves room for a sanitizer's own files
        file.seek(size - 50)
        process = self.start(stdout=file, preexec_fn=lambda: setrlimit(RLIMIT_FSIZE, (size, size)))
        self.assertEqual(finish(process), (1, None, b"dice: write error: File too large\n"))

    def test_read_only_output_is_reported(self):
        process = self.start(stdout=self.enterContext(open(os.devnull, "rb")))
        self.assertEqual(finish(process), (1, None, b"dice: write error: Bad file descriptor\n"))

    def test_troubled_writes(self):
        ones = b"".join(prints("1" * 20, even=10, odd=10))
        complaint = b"dice: write error: Input/output error\n"
        for behaviour, writes, expected in [  # scripted.cpp explains the letters
            ("interrupted writes are made again", "ii.i", (0, ones, b"")),
            ("short writes are completed", "1i1" * 30, (0, ones, b"")),
            ("prints go on, and the first failure is told", ".E.F", (1, ones[4:], complaint)),
            ("a lost reader hides no failure", "pEp", (1, ones[6:], complaint)),
            ("the last print counts too", "." * 22 + "E", (1, ones[:-1], complaint)),
        ]:
            with self.subTest(behaviour):
                self.assertEqual(finish(self.start(SCRIPTED, env={"WRITES": writes})), expected)

    def test_faces_come_in_the_order_drawn_and_sum_by_parity(self):
        for faces, even, odd in [("12345665432166112345", 36, 34), ("61" * 10, 10, 60)]:
            with self.subTest(faces):
                status, output, _ = finish(self.start(SCRIPTED, env={"FACES": faces}))
                self.assertEqual((status, output), (0, b"".join(prints(faces, even, odd))))

    def test_thrower_sleeps_one_draw_ahead(self):
        # Held in the print of its sixth face, or in the print that follows its last.
        for printed, draws in [(5, 7), (20, 21)]:
            with self.subTest(printed=printed):
                process, _ = self.start_held(SCRIPTED, printed, env={"FACES": "123456" * 5})
                wait_until(lambda: unread(process.stderr) >= draws and is_asleep(process))
                self.assertEqual(unread(process.stderr), draws)


if __name__ == "__main__":
    unittest.main()
