#!/bin/sh
# Draws the program icon (a light-cyan number badge with dark digits) and writes src/app/kestrix.ico:
# 256, 48, 32, 24 and 16 pixels. The small ones are 24-bit bitmaps; the 256 one, for Windows' large icon
# views and the taskbar at a high DPI, is a PNG inside the .ico, as Windows Vista and later read it (a
# bitmap of that size would be 260 kB). Needs ImageMagick; run it again only to change the icon.
# The same bytes on every run: ImageMagick only draws into BMP3 files (no time or name in them), and the
# .ico, the PNG among it, is put together below with nothing but the pixels.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
draw() { # size border radius pointsize
    convert -size "$1x$1" xc:'#1B3A4B' \
        -fill '#C0FFFF' -draw "roundrectangle $2,$2 $(($1 - 1 - $2)),$(($1 - 1 - $2)) $3,$3" \
        -font "$font" -fill '#1B3A4B' -pointsize "$4" -gravity center -annotate +0+1 '37' \
        -alpha off -type TrueColor "BMP3:$tmp/$1.bmp"
}
draw 256 12 28 140
draw 48 3 5 27
draw 32 2 4 18
draw 24 2 3 14
draw 16 1 2 10
# ImageMagick writes 32-bit icons and a PNG with its time in it; assemble the .ico from the 24-bit BMPs.
python3 - "$tmp" "$here/../kestrix.ico" <<'PY'
import struct, sys, zlib
tmp, out = sys.argv[1], sys.argv[2]
PNG_SIZES = {256}


def rows_top_down(size):
    bmp = open(f"{tmp}/{size}.bmp", "rb").read()
    offset = struct.unpack_from("<I", bmp, 10)[0]
    width, height, planes, bpp = struct.unpack_from("<iiHH", bmp, 18)
    assert (width, abs(height), bpp) == (size, size, 24), (width, height, bpp)
    row = (size * 3 + 3) // 4 * 4
    rows = [bmp[offset + r * row: offset + r * row + size * 3] for r in range(size)]
    return rows if height < 0 else rows[::-1]  # BGR pixels, top row first


def bitmap(size, rows):
    # Bottom-up rows padded to 4 bytes, then an empty AND mask: opaque.
    pad = bytes((4 - size * 3 % 4) % 4)
    mask_row = (size + 31) // 32 * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 24, 0, 0, 0, 0, 0, 0)
    return header + b"".join(r + pad for r in reversed(rows)) + bytes(mask_row * size), 24


def png(size, rows):
    # 8-bit RGBA (what Windows expects of a PNG icon), opaque, no filter; only IHDR, IDAT and IEND.
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(
        b"\0" + b"".join(bytes((r[i + 2], r[i + 1], r[i], 255)) for i in range(0, size * 3, 3)) for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")), 32


images = []
for size in (256, 48, 32, 24, 16):
    rows = rows_top_down(size)
    blob, bpp = (png if size in PNG_SIZES else bitmap)(size, rows)
    images.append((size, bpp, blob))
data = struct.pack("<HHH", 0, 1, len(images))
offset = 6 + 16 * len(images)
for size, bpp, blob in images:
    data += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bpp, len(blob), offset)
    offset += len(blob)
data += b"".join(blob for _, _, blob in images)
open(out, "wb").write(data)
PY
