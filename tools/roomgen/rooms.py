#!/usr/bin/env python3
"""Writes the fixed room maps of data/sys/ from the pictures below.

Each room is drawn as rows of characters; every character stands for one
tile code (the common legend, then the room's own letters). A room drawn
smaller than 42 x 34 is filled out with hard wall. The files hold 34 rows
of 42 integers, each followed by one space, rows ended by CR LF.

    python3 tools/roomgen/rooms.py            # writes data/sys/*.txt
"""
import os
import sys

W, H = 42, 34

COMMON = {
    '#': 2,     # hard wall
    '=': 1,     # plain block (breakable)
    '.': 0,     # open
    'H': -5,    # ladder
    'X': -2,    # exit
    'c': -1,    # closed door picture, no rule
    'L': 48,    # locked wall, opened by the key
    '~': 0,     # open (lava or water comes from the set-up)
}

# ---- title room: three floors; the ladder on the left leads out at the top
TITLE = dict(legend={
    'W': -1001, 'g': -1010, 'S': -501, 'd': -1011, 'R': -520, 'o': -1012,
    'O': -515, 'm': -1013, 'P': -510, '1': -1020, '2': -1021, '3': -1022,
    '4': -1023, '5': -1024, 'y': -1029, 'Y': -539, 'e': -1030, 'U': -541,
    'x': -1040,
}, rows=[
    "#H##################",
    "#H.................#",
    "#H.................#",
    "#H.................#",
    "#H..U.cecx4c.5c.yY.#",
    "#H=================#",
    "#H.................#",
    "#H.................#",
    "#H........1c.2c.3c.#",
    "#H=================#",
    "#H.................#",
    "#H.................#",
    "#HW..gS...dR.oO.mP.#",
    "#==================#",
    "####################",
])

# ---- options room: three levers, the way back on the right
OPTIONS = dict(legend={
    'w': -1201, 'a': -401, 'b': -402, 'd': -403, 'q': -1202, 'Q': -516,
}, rows=[
    "####################",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#...w..a..b..d.q.Q.#",
    "#==================#",
    "####################",
])

# ---- records room: nine boards, the way back on the right
RECORDS = dict(legend={
    'w': -1211, '1': -301, '2': -302, '3': -303, '4': -304, '5': -305,
    '6': -306, '7': -307, '8': -308, '9': -309, 'q': -1212, 'Q': -521,
}, rows=[
    "####################",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#...w123456789.q.Q.#",
    "#==================#",
    "####################",
])

# ---- between-floor room: the figures stand at columns 7, 8, 10 and 11
RESULT = dict(legend={'s': -1052}, rows=[
    "####################",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#..................#",
    "#.......====.......#",
    "#..................#",
    "#..................#",
    "#...........s....X.#",
    "#==================#",
    "####################",
])

# ---- edit room and user-map play room: four floors of doors, one ladder.
# The set-up writes the doors and signs of columns 4..15 and the exits.
MAKE = dict(legend={}, rows=[
    "####################",
    "#..................#",
    "#..................#",
    "#...............H..#",
    "#..=============H..#",
    "#...............H..#",
    "#...............H..#",
    "#..=============H..#",
    "#...............H..#",
    "#...............H..#",
    "#..=============H..#",
    "#...............H..#",
    "#...............H..#",
    "#==================#",
    "####################",
])

# ---- practice stage: each lesson stands where its move is needed to go on.
# From the start (column 3, row 8) to the right: a step of one (jump), a step
# of two (grab the edge), a ladder up through a hole in the ceiling, a drop
# into a pit whose far wall is five high (throw a rope up), then two steps
# down into a well beside a shaft nine deep: from the well's floor, three rows
# below the shaft's edge, looking down shows the shaft's foot above the sign's
# text bar. Out of the well by a step of two and a step of one onto the edge:
# hang from it, let a rope down, climb back and step onto the rope with up
# held, as onto a ladder.
# From the shaft's foot to the left: a breakable wall across the corridor
# (bomb), the two walkers and the stone, a raised step whose edge stands over
# the spikes under a low ceiling (hang, then drop), and the way back.
# Everything but that wall is hard, so a bomb opens nothing else.
PRACTICE = dict(legend={
    'a': -1101, 'b': -1102, 'C': -1103, 'd': -1104, 'e': -1105, 'f': -1106,
    'g': -1107, 'i': -1108, 'j': -1109, 'k': -1110, 'l': -1111, 'm': -1112,
    'n': -1113, 'E': -511,
}, rows=[
    "#########################################",
    "#.......................................#",
    "#.............H.........................#",
    "#..........###H######...................#",
    "#.............H######....###............#",
    "#............dH######....###............#",
    "#.........###########....#####..........#",
    "#........C###########....#####.......g..#",
    "#...a.b##############.e..#######...####.#",
    "################################..#####.#",
    "################################.f#####.#",
    "#######################################.#",
    "#######################################.#",
    "#########..................=............#",
    "#########..................=............#",
    "#..........m...............=............#",
    "#.E.n....####.l....k....j..=...i........#",
    "#########################################",
])


def expand(room):
    legend = dict(COMMON)
    legend.update(room['legend'])
    grid = [[2] * W for _ in range(H)]
    widths = set(len(r) for r in room['rows'])
    if len(widths) != 1 or len(room['rows']) > H or max(widths) > W:
        sys.exit('rows of unequal or too great width')
    for y, row in enumerate(room['rows']):
        for x, ch in enumerate(row):
            if ch not in legend:
                sys.exit("unknown cell %r at %d,%d" % (ch, x, y))
            grid[y][x] = legend[ch]
    return grid


# ---- last floor: platforms over a lava pit, the exit behind a locked wall
def last_floor():
    g = [[0] * W for _ in range(H)]
    for x in range(W):
        g[0][x] = g[H - 1][x] = 2
    for y in range(H):
        g[y][0] = g[y][W - 1] = 2

    def floor(row, lo, hi, code=1):
        for x in range(lo, hi + 1):
            g[row][x] = code

    def ladder(col, top, bottom):
        for y in range(top, bottom + 1):
            g[y][col] = -5

    for lo, hi in ((1, 7), (10, 14), (17, 23), (26, 30), (33, 40)):
        floor(29, lo, hi)
    floor(24, 3, 12)
    floor(24, 29, 38)
    floor(19, 10, 31)
    floor(14, 4, 14)
    floor(14, 27, 37)
    floor(9, 14, 31)
    floor(7, 32, 40)
    floor(3, 35, 40, 2)           # the exit room's roof
    for y in range(4, 7):
        g[y][35] = 48             # its locked wall
    ladder(11, 23, 28)
    ladder(30, 23, 28)
    ladder(12, 18, 23)
    ladder(31, 18, 23)
    ladder(13, 13, 18)
    ladder(28, 13, 18)
    ladder(14, 8, 13)
    ladder(27, 8, 13)
    ladder(31, 6, 8)
    g[6][38] = -2
    return g


def write(path, grid):
    with open(path, 'w', newline='') as f:
        for row in grid:
            f.write(''.join('%d ' % v for v in row) + '\r\n')


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'sys')
    rooms = {
        'start.txt': expand(TITLE), 'settei.txt': expand(OPTIONS),
        'seiseki.txt': expand(RECORDS), 'result.txt': expand(RESULT),
        'make_s.txt': expand(MAKE), 'rensyuu.txt': expand(PRACTICE),
        'last.txt': last_floor(),
    }
    for name, grid in rooms.items():
        write(os.path.join(out, name), grid)


if __name__ == '__main__':
    main()
