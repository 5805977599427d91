"""Table test of compare-galleries: folders of PNGs written here, with every row
filter and the colour types Qt writes, and the exit code and report each pair gives.

    python3 compare_galleries_test.py PATH-OF-compare-galleries
"""

import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def predictor(kind, left, up, upper_left):
    if kind == 0:
        return 0
    if kind == 1:
        return left
    if kind == 2:
        return up
    if kind == 3:
        return (left + up) // 2
    estimate = left + up - upper_left
    distances = [abs(estimate - left), abs(estimate - up), abs(estimate - upper_left)]
    return (left, up, upper_left)[distances.index(min(distances))]


def png(pixels, colour=6, row_filter=0, level=6, palette=None):
    """A PNG of rows of RGBA pixels, as colour type 6 (RGBA), 2 (RGB, alpha dropped) or 3 (palette)."""
    height, width = len(pixels), len(pixels[0])
    if colour == 3:
        palette = palette or sorted({p for row in pixels for p in row})
        rows = [bytes(palette.index(p) for p in row) for row in pixels]
        step = 1
    else:
        step = 4 if colour == 6 else 3
        rows = [bytes(v for p in row for v in p[:step]) for row in pixels]
    raw = bytearray()
    previous = bytes(len(rows[0]))
    for row in rows:
        raw.append(row_filter)
        for i, value in enumerate(row):
            left = row[i - step] if i >= step else 0
            upper_left = previous[i - step] if i >= step else 0
            raw.append((value - predictor(row_filter, left, previous[i], upper_left)) & 0xFF)
        previous = row
    body = chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0))
    if colour == 3:
        body += chunk(b"PLTE", bytes(v for p in palette for v in p[:3]))
        body += chunk(b"tRNS", bytes(p[3] for p in palette))
    body += chunk(b"IDAT", zlib.compress(bytes(raw), level))
    return b"\x89PNG\r\n\x1a\n" + body + chunk(b"IEND", b"")


def picture(width=5, height=4, changed=None):
    """A picture whose neighbouring pixels differ, so every filter has work to do."""
    rows = [[((x * 53 + y * 17) % 256, (x * 29 + 200) % 256, (y * 71 + x) % 256, 255) for x in range(width)]
            for y in range(height)]
    if changed:
        x, y, value = changed
        rows[y][x] = value
    return rows


BASE = png(picture())
CASES = [
    # name, files before, files after, exit code, lines the report must hold[, options]
    ("identical files", {"a.png": BASE}, {"a.png": BASE}, 0, ["1 items, 0 differing"]),
    ("other compression", {"a.png": BASE}, {"a.png": png(picture(), level=0)}, 0, ["0 differing"]),
    ("sub filter", {"a.png": BASE}, {"a.png": png(picture(), row_filter=1)}, 0, ["0 differing"]),
    ("up filter", {"a.png": BASE}, {"a.png": png(picture(), row_filter=2)}, 0, ["0 differing"]),
    ("average filter", {"a.png": BASE}, {"a.png": png(picture(), row_filter=3)}, 0, ["0 differing"]),
    ("paeth filter", {"a.png": BASE}, {"a.png": png(picture(), row_filter=4)}, 0, ["0 differing"]),
    ("opaque RGBA against RGB", {"a.png": BASE}, {"a.png": png(picture(), colour=2)}, 0, ["0 differing"]),
    ("palette against RGBA", {"a.png": BASE}, {"a.png": png(picture(), colour=3)}, 0, ["0 differing"]),
    ("one pixel's colour", {"a.png": BASE}, {"a.png": png(picture(changed=(3, 2, (1, 2, 3, 255))), row_filter=4)},
     1, ["differs: a.png: 1 of 20 pixels differ, first at (3, 2)", "1 differing"]),
    ("one pixel's alpha", {"a.png": BASE}, {"a.png": png(picture(changed=(0, 0, picture()[0][0][:3] + (254,))))},
     1, ["differs: a.png: 1 of 20 pixels differ, first at (0, 0)"]),
    ("one more column", {"a.png": BASE}, {"a.png": png(picture(width=6))}, 1, ["differs: a.png: size 5x4 -> 6x4"]),
    ("missing after", {"a.png": BASE, "b.png": BASE}, {"a.png": BASE}, 1, ["b.png", "2 items, 1 differing"]),
    ("missing before", {"a.png": BASE}, {"a.png": BASE, "c.png": BASE}, 1, ["c.png", "2 items, 1 differing"]),
    ("not a PNG", {"a.png": BASE}, {"a.png": b"GIF89a"}, 2, ["unreadable: a.png"]),
    ("a level apart, within the tolerance", {"a.png": BASE},
     {"a.png": png(picture(changed=(3, 2, tuple(v - 1 if v else 1 for v in picture()[2][3][:3]) + (255,))))},
     0, ["0 differing"], ["--tolerance", "2"]),
    ("a level apart, exact", {"a.png": BASE},
     {"a.png": png(picture(changed=(3, 2, tuple(v - 1 if v else 1 for v in picture()[2][3][:3]) + (255,))))},
     1, ["1 of 20 pixels differ"]),
    ("past the tolerance", {"a.png": BASE},
     {"a.png": png(picture(changed=(3, 2, tuple((v + 3) % 256 for v in picture()[2][3][:3]) + (255,))))},
     1, ["differs: a.png: 1 of 20 pixels differ, first at (3, 2)"], ["--tolerance", "2"]),
    ("other files ignored", {"a.png": BASE, "notes.txt": b"x"}, {"a.png": BASE}, 0, ["1 items, 0 differing"]),
]


def main(script):
    failures = 0
    for name, before, after, code, expected, *options in CASES:
        with tempfile.TemporaryDirectory() as work:
            folders = []
            for side, files in (("before", before), ("after", after)):
                folder = Path(work) / side
                folder.mkdir()
                for file, content in files.items():
                    (folder / file).write_bytes(content)
                folders.append(str(folder))
            flags = options[0] if options else []
            result = subprocess.run([sys.executable, script, *flags, *folders], capture_output=True, text=True)
            missing = [line for line in expected if line not in result.stdout]
            if result.returncode != code or missing:
                failures += 1
                print(f"FAIL {name}: exit {result.returncode} (expected {code}), missing {missing}\n{result.stdout}")
    usage = subprocess.run([sys.executable, script], capture_output=True, text=True)
    if usage.returncode != 2 or "usage" not in usage.stderr:
        failures += 1
        print(f"FAIL usage: exit {usage.returncode}")
    print(f"{len(CASES) + 1} cases, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
