#!/bin/sh
# Draws the program icon (a light-cyan number badge with dark digits) and writes src/app/kestrix.ico:
# 128x128 plus 48, 32 and 16 pixels, 24 bits per pixel. Needs ImageMagick; run it again only to change the icon.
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
draw 128 6 14 70
draw 48 3 5 27
draw 32 2 4 18
draw 16 1 2 10
# ImageMagick writes 32-bit icons; assemble the 24-bit .ico from the 24-bit BMPs (opaque: empty AND mask).
python3 - "$tmp" "$here/../kestrix.ico" <<'PY'
import struct, sys
tmp, out = sys.argv[1], sys.argv[2]
images = []
for size in (128, 48, 32, 16):
    bmp = open(f"{tmp}/{size}.bmp", "rb").read()
    offset = struct.unpack_from("<I", bmp, 10)[0]
    width, height, planes, bpp = struct.unpack_from("<iiHH", bmp, 18)
    assert (width, abs(height), bpp) == (size, size, 24), (width, height, bpp)
    row = (size * 3 + 3) // 4 * 4
    rows = [bmp[offset + r * row: offset + (r + 1) * row] for r in range(size)]
    if height < 0:
        rows.reverse()  # the icon wants bottom-up rows
    mask_row = (size + 31) // 32 * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 24, 0, 0, 0, 0, 0, 0)
    images.append((size, header + b"".join(rows) + bytes(mask_row * size)))
data = struct.pack("<HHH", 0, 1, len(images))
offset = 6 + 16 * len(images)
for size, blob in images:
    data += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 24, len(blob), offset)
    offset += len(blob)
data += b"".join(blob for _, blob in images)
open(out, "wb").write(data)
PY
