#!/usr/bin/env python3
"""Checks a release zip as a school receives it, and the hash file beside it.

- The zip holds kestrix.exe, 使用说明.txt and SHA256SUMS.txt, in that order (the order of a reproducible zip),
  the Chinese name alike in the code page of a Chinese Windows and in the UTF-8 field other tools read.
- SHA256SUMS.txt is in Notepad's form (UTF-8 byte order mark, CR LF line ends) and, read as `sha256sum -c`
  reads it, lists the two other files with the hashes of the bytes the zip holds for them.
- ZIP.sha256 is the one line `sha256sum ZIP` writes, run in the zip's folder: the zip's own hash and its name
  without a folder, so that `sha256sum -c` in that folder checks it.

Usage: check_release.py dist/kestrix-<version>-win32.zip
"""
import hashlib
import pathlib
import re
import struct
import sys
import zipfile

ENTRIES = ["kestrix.exe", "使用说明.txt", "SHA256SUMS.txt"]
BOM = b"\xef\xbb\xbf"


def unicode_path(extra):
    """The name in the Info-ZIP Unicode path field (0x7075) of an entry's extra data, or None."""
    while len(extra) >= 4:
        kind, size = struct.unpack_from("<HH", extra)
        if kind == 0x7075:
            return extra[9:4 + size].decode("utf-8")
        extra = extra[4 + size:]
    return None


def check_list(raw, files):
    problems = []
    if not raw.startswith(BOM):
        problems.append("SHA256SUMS.txt does not start with the UTF-8 byte order mark")
    text = raw.removeprefix(BOM).decode("utf-8")
    if not text.endswith("\r\n"):
        problems.append("SHA256SUMS.txt does not end with CR LF")
    lines = text.removesuffix("\r\n").split("\r\n")
    if any("\r" in line or "\n" in line for line in lines):
        problems.append("SHA256SUMS.txt has a line end other than CR LF")
    listed = {}
    for line in lines:
        m = re.fullmatch(r"([0-9a-f]{64})  (.+)", line)
        if not m:
            problems.append(f"SHA256SUMS.txt: {line!r} is not a line of sha256sum")
            continue
        listed[m.group(2)] = m.group(1)
    if sorted(listed) != sorted(files):
        problems.append(f"SHA256SUMS.txt lists {sorted(listed)}, the zip holds {sorted(files)} beside it")
    for name, digest in listed.items():
        if name in files and hashlib.sha256(files[name]).hexdigest() != digest:
            problems.append(f"SHA256SUMS.txt: the hash of {name} is not that of the file in the zip")
    return problems


def main():
    zip_path = pathlib.Path(sys.argv[1])
    problems = []
    # The names as the zip folders of a Chinese Windows read them (GBK, the UTF-8 flag unset); the UTF-8 name
    # that 7-Zip, WinRAR and unzip read must say the same.
    with zipfile.ZipFile(zip_path, metadata_encoding="gbk") as archive:
        names = archive.namelist()
        if names != ENTRIES:
            problems.append(f"the zip holds {names}, not {ENTRIES}")
        for info in archive.infolist():
            unicode_name = unicode_path(info.extra)
            if not info.filename.isascii() and unicode_name != info.filename:
                problems.append(f"{info.filename}: the UTF-8 name field says {unicode_name!r}")
        files = {name: archive.read(name) for name in names}
    if "SHA256SUMS.txt" in files:
        problems += check_list(files.pop("SHA256SUMS.txt"), files)

    digest = hashlib.sha256(zip_path.read_bytes()).hexdigest()
    side = zip_path.with_name(zip_path.name + ".sha256")
    want = f"{digest}  {zip_path.name}\n"
    if not side.exists():
        problems.append(f"no {side.name} beside the zip")
    elif side.read_text(encoding="utf-8") != want:
        problems.append(f"{side.name} holds {side.read_text(encoding='utf-8')!r}, not {want!r}")

    for problem in problems:
        print(f"{zip_path}: {problem}")
    if not problems:
        print(f"{zip_path}: {', '.join(names)}; the list and {side.name} match; sha256 {digest}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
