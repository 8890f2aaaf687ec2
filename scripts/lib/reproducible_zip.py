#!/usr/bin/env python3
"""Writes a zip whose bytes depend only on the files put in it: the entries in the order given, each with the
same time (the commit's, as the time a school sees on the files), the same plain attributes and the same
compression, whatever the machine, the clock or the umask of the build.

A name outside ASCII is stored in the Chinese Windows code page (GBK), which the zip folders of Windows read
on every version in use, with its UTF-8 form beside it in the Info-ZIP Unicode path field, which 7-Zip,
WinRAR, Bandizip and unzip read on any system.

Usage: reproducible_zip.py OUTPUT.zip EPOCH_SECONDS FILE...   (each FILE stored under its own name)
"""
import pathlib
import struct
import sys
import time
import zipfile
import zlib

UNICODE_PATH_FIELD = 0x7075


class ChineseWindowsName(zipfile.ZipInfo):
    """An entry whose name is written in GBK, without the UTF-8 flag, with the UTF-8 name in an extra field."""

    def _encodeFilenameFlags(self):
        try:
            return self.filename.encode("ascii"), self.flag_bits
        except UnicodeEncodeError:
            return self.filename.encode("gbk"), self.flag_bits


def entry(name, epoch):
    info = ChineseWindowsName(name, time.gmtime(epoch)[:6])
    info.compress_type = zipfile.ZIP_DEFLATED
    info.create_system = 0  # MS-DOS attributes: nothing of the builder's user, group or umask
    info.external_attr = 0x20  # "archive", as Windows sets it on a new file
    if not name.isascii():
        local = name.encode("gbk")
        data = struct.pack("<BI", 1, zlib.crc32(local)) + name.encode("utf-8")
        info.extra = struct.pack("<HH", UNICODE_PATH_FIELD, len(data)) + data
    return info


def main():
    output, epoch, files = sys.argv[1], int(sys.argv[2]), [pathlib.Path(f) for f in sys.argv[3:]]
    with zipfile.ZipFile(output, "w") as archive:
        for path in files:
            archive.writestr(entry(path.name, epoch), path.read_bytes(), compresslevel=9)


if __name__ == "__main__":
    main()
