#!/usr/bin/env python3
"""Writes the small fixture files of the platform tests into this folder.
Run once by hand after changing it; the outputs are checked in."""
import os, struct, subprocess, zlib

HERE = os.path.dirname(os.path.abspath(__file__))

def bmp24(name, w, h, pixel):
    row = (w * 3 + 3) & ~3
    data = b""
    for y in reversed(range(h)):
        line = b"".join(bytes((b, g, r)) for r, g, b in (pixel(x, y) for x in range(w)))
        data += line + b"\0" * (row - len(line))
    head = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    open(os.path.join(HERE, name), "wb").write(head + info + data)

def png_rgba(name, w, h, pixel):
    raw = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    ihdr = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")
    open(os.path.join(HERE, name), "wb").write(png)

def wav(name, frames):
    data = bytes(128 + (40 if (i // 20) % 2 else -40) for i in range(frames))
    head = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16, 1, 1,
                       22050, 22050, 1, 8, b"data", len(data))
    open(os.path.join(HERE, name), "wb").write(head + data)

def midi(name):
    # One quarter note at 120 bpm, 480 ticks a quarter: half a second.
    track = bytes([0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00])
    body = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, 480) + struct.pack(">4sI", b"MTrk", len(track)) + track
    open(os.path.join(HERE, name), "wb").write(body)

QUADS = [[(255, 0, 0), (0, 255, 0)], [(0, 0, 255), (0, 0, 0)]]
bmp24("quads.bmp", 8, 8, lambda x, y: QUADS[y // 4][x // 4])      # red green / blue black
bmp24("grey.bmp", 4, 4, lambda x, y: (200, 200, 200))
png_rgba("alpha.png", 3, 1, lambda x, y: [(0, 0, 0, 255), (255, 255, 255, 0), (255, 255, 255, 128)][x])
wav("beep.wav", 2205)
midi("tune.mid")
subprocess.run(["lame", "--quiet", os.path.join(HERE, "beep.wav"), os.path.join(HERE, "beep.mp3")], check=True)
