"""The Windows executable seen from outside, under Wine. Runs in the build folder."""

import errno
import os
import re
import subprocess
import termios
import unittest
from pathlib import Path

from program import PATIENCE, REPORT, Program, reads

WINE = Path("wine/usr/lib/wine/wine").absolute()
SERVER = WINE.with_name("wineserver")


def run(*command, **options):
    subprocess.run(command, stdin=subprocess.DEVNULL, timeout=10 * PATIENCE, check=True, **options)


def setUpModule():
    run(Path(__file__).parents[1] / "scripts/unpack-wine", "wine")
    prefix = Path("wine/prefix").absolute()
    prefix.mkdir(exist_ok=True)
    os.environ.update(
        WINEPREFIX=str(prefix),
        WINEARCH="win32",
        WINEDEBUG="-all",
        WINEDLLOVERRIDES="mscoree,mshtml=",
        LC_ALL="C.UTF-8",
    )
    subprocess.run([SERVER, "--kill"], check=False)  # one left by a broken-off run
    unittest.addModuleCleanup(run, SERVER, "--kill")
    run(SERVER, f"--persistent={PATIENCE}")
    # The first process prints warnings, and its children hold on to its streams.
    run(WINE, "wineboot", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Windows(Program, unittest.TestCase):
    command = [WINE, "./dice.exe"]
    disk_full = b"Disk full."

    def test_ctrl_break_ends_a_blocked_print(self):
        process, drain = self.start_held()
        run(WINE, "tests/ctrl_break.exe")
        self.assert_interrupted(process, drain)

    def test_is_a_32_bit_console_program_that_needs_only_windows(self):
        headers = subprocess.check_output(["i686-w64-mingw32-objdump", "-p", "dice.exe"], text=True)
        self.assertIn("file format pei-i386", headers)
        self.assertIn("(Windows CUI)", headers)
        self.assertCountEqual(re.findall("DLL Name: (.*)", headers), ["KERNEL32.dll", "msvcrt.dll"])

    def on_console(self, command):
        """The words that a cmd.exe command line leaves on a console."""
        screen, terminal = os.openpty()
        termios.tcsetwinsize(terminal, (25, 80))
        self.start([WINE, "cmd", "/c", command], stdin=terminal, stdout=terminal)
        os.close(terminal)
        shown = b""
        with open(screen, "rb", 0) as stream:
            try:
                for data in reads(stream):
                    shown += data
            except OSError as error:
                self.assertEqual(error.errno, errno.EIO)  # how a terminal says it has ended
        text = re.sub(r"\x1b\[\d*C", " ", shown.decode())  # a step to the right leaves a blank
        return re.sub(r"\x1b\[[?\d;]*[A-Za-z]", "", text).split()

    def test_console_shows_cyrillic_and_keeps_its_settings(self):
        show = r"tests\console_settings.exe"
        for page in "437", "866", "1251", "65001":
            with self.subTest(page):
                command = f"chcp {page} >nul & {show} & dice.exe & {show}"
                before, *words = self.on_console(command)
                self.assertEqual(before.split(",")[0], page)
                self.assertEqual(words, REPORT.decode().split() + [before])


if __name__ == "__main__":
    unittest.main()
