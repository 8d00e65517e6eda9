#!/usr/bin/env python3
"""Writes the first contents of the player's own files under data/:
sys/config.txt, sys/score.txt and the 96 empty user maps under edit/.
Run from the repository's top folder; the files are committed."""
import os

CRLF = "\r\n"


def write(path, text):
    with open(path, "w", newline="") as f:
        f.write(text)


def lines(values):
    return "".join(f"{v}{CRLF}" for v in values)


# Settings: Easy, window, debug off, no progress.
write("data/sys/config.txt", lines([0] * 20))

# Records: 9 boards x 6 categories x 20 fields; the best times start at 59:59
# so that the first clear is recorded.
score = [0] * 1080
for board in range(9):
    for category in range(6):
        score[120 * board + 20 * category] = 5959
write("data/sys/score.txt", lines(score))

# An empty user map: a hard border, the exit at the right and the start at the
# left, both on the lowest open row, so they stand on the border's floor.
START_C, START_R = 2, 32
EXIT_C, EXIT_R = 39, 32


def layer(cell):
    return "".join("".join(f"{cell(x, y)} " for x in range(42)) + CRLF for y in range(34))


def terrain(x, y):
    if x in (0, 41) or y in (0, 33):
        return 2
    if (x, y) == (EXIT_C, EXIT_R):
        return -2
    return 0


settings = [0] * 20
settings[2], settings[3] = 32 * START_C, 32 * START_R
settings[11], settings[12], settings[13] = 4, 4, 4   # lives, bombs, ropes
settings[15] = 100                                   # power

os.makedirs("data/edit", exist_ok=True)
for n in range(24):
    write(f"data/edit/m_m{n:02d}.txt", layer(terrain))
    write(f"data/edit/m_c{n:02d}.txt", layer(lambda x, y: 0))
    write(f"data/edit/m_d{n:02d}.txt", lines(settings))
    write(f"data/edit/m_e{n:02d}.txt", lines([0] * 500))
