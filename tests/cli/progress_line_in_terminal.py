#!/usr/bin/python3
"""hatchlex-egg's progress line on a real pseudo-terminal of 20 columns, read
back as a terminal draws it: never wider than the terminal (its letters,
wide and combining ones among them, measured as the C library measures them
in a UTF-8 locale), and cleared at the end and before a message, Ctrl+C's
echo included, so that the terminal is left as it was.

Usage: progress_line_in_terminal.py HATCHLEX-EGG SLOW-COPIES-LIBRARY
"""
import ctypes
import fcntl
import os
import pty
import struct
import subprocess
import sys
import tempfile
import termios
import time

COLUMNS = 20
LC_CTYPE = 0  # glibc's
libc = ctypes.CDLL(None)
libc.setlocale(LC_CTYPE, b"C.UTF-8")
libc.wcwidth.argtypes = [ctypes.c_wchar]


class Terminal:
    """A screen of COLUMNS columns, as a terminal such as xterm draws text
    and carriage returns on it: a character that does not fit wraps to the
    next row."""

    def __init__(self):
        self.rows, self.row, self.column, self.wraps = [[]], 0, 0, 0

    def draw(self, text):
        for character in text:
            if character == "\r":
                self.column = 0
            elif character == "\n":
                self.row, self.column = self.row + 1, 0
            else:
                width = libc.wcwidth(character)
                if width < 0:
                    raise AssertionError(f"a control character reached the terminal: {character!r}")
                if width == 0:  # a combining mark, on the letter before it
                    cells = self.rows[self.row]
                    cells[self.column - 1] += character
                    continue
                if self.column + width > COLUMNS:
                    self.row, self.column, self.wraps = self.row + 1, 0, self.wraps + 1
                while len(self.rows) <= self.row:
                    self.rows.append([])
                cells = self.rows[self.row]
                cells.extend([" "] * (self.column + width - len(cells)))
                cells[self.column:self.column + width] = [character] + [""] * (width - 1)
                self.column += width
            while len(self.rows) <= self.row:
                self.rows.append([])

    def screen(self):
        return ["".join(cells).rstrip() for cells in self.rows]


def run(program, preload, arguments, folder, interrupt):
    """Runs program in a terminal of its own; Ctrl+C once the progress shows,
    if interrupt. Returns the exit status, every screen the progress showed
    and the last."""
    main, side = pty.openpty()
    fcntl.ioctl(side, termios.TIOCSWINSZ, struct.pack("HHHH", 8, COLUMNS, 0, 0))
    environment = dict(os.environ, LC_ALL="C.UTF-8", LD_PRELOAD=preload,
                       ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")
    child = subprocess.Popen([program, *arguments], cwd=folder, env=environment, stdin=side, stdout=side,
                             stderr=side, start_new_session=True,
                             preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
    os.close(side)
    terminal, shown, interrupted = Terminal(), [], False
    while True:
        try:
            output = os.read(main, 4096)
        except OSError:  # the program and its terminal are gone
            break
        if not output:
            break
        terminal.draw(output.decode("utf-8"))
        if "%" in terminal.screen()[0]:
            shown.append(terminal.screen())
            if interrupt and not interrupted:
                os.write(main, b"\x03")
                interrupted = True
    os.close(main)
    return child.wait(), shown, terminal


def main():
    program, preload = sys.argv[1], sys.argv[2]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "mother.gen"), "wb") as genetics:
            genetics.write(b"dna2")
            genetics.truncate(64 << 20)
        # Wide letters with a combining mark on one: the end of the name fits
        # the line only when the mark takes no column and each letter two.
        egg = "\u65e5\u0301\u672c.egg"
        for interrupt, status, message in ((False, 0, []),
                                           (True, -2, ["hatchlex-egg: Interr", "upted; no egg was ma", "de"])):
            got, shown, terminal = run(program, preload, ["make", "--mother", "mother.gen", "-o", egg], folder,
                                       interrupt)
            what = "interrupted" if interrupt else "made"
            if got != status:
                failures.append(f"{what}: exited with {got}, not {status}")
            if not shown:
                failures.append(f"{what}: the progress never showed")
            # Its first row only, the end of the name before a percentage of two digits.
            lines = [screen[0] for screen in shown if not any(screen[1:])]
            if len(lines) < len(shown) or not any(line.startswith(f"...{egg}: ") for line in lines):
                failures.append(f"{what}: the progress showed as {shown}")
            # Only the message wraps, from the first row on.
            if terminal.wraps != max(len(message) - 1, 0) or terminal.screen() != message + [""] * (len(terminal.screen()) - len(message)):
                failures.append(f"{what}: the terminal was left as {terminal.screen()} after {terminal.wraps} wraps")
            if os.path.exists(os.path.join(folder, egg)) != (not interrupt):
                failures.append(f"{what}: the egg is {'there' if interrupt else 'missing'}")
            if not interrupt:
                os.remove(os.path.join(folder, egg))
    for failure in failures:
        print("FAILED:", failure, file=sys.stderr)
    if not failures:
        print("The progress line fits 20 columns with wide and combining letters, and leaves the terminal clean")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
