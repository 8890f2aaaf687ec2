#!/usr/bin/env python3
"""Checks the resources a teacher sees of kestrix.exe, read from the built file itself.

- The version resource: the numbers of the build (CMakeLists.txt), one string table 080404b0 (Simplified
  Chinese, UTF-16) with every text of src/app/kestrix.rc as it stands there, the Translation 0x0804 / 1200,
  and Chinese in the texts the Details tab shows (a .rc compiled in the wrong code page gives mojibake here).
- The icon: the group holds 16, 24, 32, 48 and 256 pixels, the 256 one a PNG (what Windows Vista and later
  read at that size), and every image is the one of src/app/kestrix.ico.

Usage: check_exe_resources.py KESTRIX_EXE REPOSITORY_ROOT
"""
import pathlib
import re
import struct
import sys

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16
ICON_SIZES = [16, 24, 32, 48, 256]
PNG_SIZES = {256}
SHOWN_IN_DETAILS = ["FileDescription", "LegalCopyright"]  # the free texts of Properties -> Details
TABLE, LANGUAGE, CODE_PAGE = "080404b0", 0x0804, 1200


def resources(exe):
    """{(type, id): data} of the PE file's resource section (the first language of each)."""
    (pe,) = struct.unpack_from("<I", exe, 0x3C)
    assert exe[pe:pe + 4] == b"PE\0\0", "not a PE file"
    sections, optional_size = struct.unpack_from("<H12xH", exe, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", exe, optional)[0]
    directories = optional + (96 if magic == 0x10B else 112)
    rsrc_rva = struct.unpack_from("<I", exe, directories + 2 * 8)[0]
    table = optional + optional_size
    spans = [struct.unpack_from("<8xIIII", exe, table + 40 * i) for i in range(sections)]

    def at(rva):
        for size, address, raw_size, raw in spans:
            if address <= rva < address + max(size, raw_size):
                return rva - address + raw
        raise ValueError(f"RVA {rva:#x} is in no section")

    base = at(rsrc_rva)

    def entries(offset):
        named, numbered = struct.unpack_from("<12xHH", exe, base + offset)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", exe, base + offset + 16 + 8 * i)
            yield name, target

    found = {}
    for kind, to_names in entries(0):
        for name, to_languages in entries(to_names & 0x7FFFFFFF):
            _, to_data = next(entries(to_languages & 0x7FFFFFFF))
            rva, size = struct.unpack_from("<II", exe, base + to_data)
            found[(kind, name)] = exe[at(rva):at(rva) + size]
    return found


def version_node(data, offset=0):
    """One node of VS_VERSIONINFO: (key, value, children); a text value decoded, a binary one as bytes."""
    length, value_length, kind = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = data.index(b"\0\0", offset + 6)
    while (key_end - offset - 6) % 2:
        key_end = data.index(b"\0\0", key_end + 1)
    key = data[offset + 6:key_end].decode("utf-16-le")
    cursor = (key_end + 2 + 3) & ~3
    size = value_length * 2 if kind == 1 else value_length
    value = data[cursor:cursor + size]
    if kind == 1:
        value = value.decode("utf-16-le").rstrip("\0")
    cursor = (cursor + size + 3) & ~3
    children = []
    while cursor < end:
        child = version_node(data, cursor)
        children.append(child[:3])
        cursor = (cursor + child[3] + 3) & ~3
    return key, value, children, length


def check_version(data, root):
    """Problems of the version resource; the texts of the string table are printed for a reader."""
    problems = []
    key, fixed, children, _ = version_node(data)
    version = re.search(r"project\(kestrix VERSION ([0-9.]+)", (root / "CMakeLists.txt").read_text()).group(1)
    numbers = tuple(int(n) for n in version.split("."))
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    if key != "VS_VERSION_INFO" or signature != 0xFEEF04BD:
        return ["no VS_VERSION_INFO with a fixed file info"]
    for what, ms, ls in (("file", file_ms, file_ls), ("product", product_ms, product_ls)):
        got = (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
        if got != numbers:
            problems.append(f"the {what} version is {got}, the build's is {version}")

    tables = next((kids for name, _, kids in children if name == "StringFileInfo"), [])
    if [name.lower() for name, _, _ in tables] != [TABLE]:
        problems.append(f"the string tables are {[name for name, _, _ in tables]}, not the one {TABLE}")
        return problems
    strings = {name: value for name, value, _ in tables[0][2]}
    for name, value in strings.items():
        print(f"  {name}: {value}")
    rc = (root / "src/app/kestrix.rc").read_text(encoding="utf-8")
    written = dict(re.findall(r'^\s*VALUE "(\w+)", "([^"]*)"\s*$', rc, re.M))
    if not written:
        problems.append("no texts found in src/app/kestrix.rc")
    for name, text in written.items():
        if strings.get(name) != text:
            problems.append(f"{name} is {strings.get(name)!r} in the exe, {text!r} in kestrix.rc")
    for name in SHOWN_IN_DETAILS:
        if not re.search(r"[\u4e00-\u9fff]", strings.get(name, "")):
            problems.append(f"{name} {strings.get(name)!r} has no Chinese for a teacher to read")
    translations = [value for name, _, kids in children if name == "VarFileInfo" for key, value, _ in kids
                    if key == "Translation"]
    if translations != [struct.pack("<HH", LANGUAGE, CODE_PAGE)]:
        problems.append(f"the Translation is {translations}, not {LANGUAGE:#06x} / {CODE_PAGE}")
    return problems


def ico_images(ico):
    count = struct.unpack_from("<H", ico, 4)[0]
    images = {}
    for i in range(count):
        width, _, _, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i)
        images[width or 256] = ico[offset:offset + size]
    return images


def check_icon(found, root):
    problems = []
    group = found.get((RT_GROUP_ICON, 1))
    if group is None:
        return ["no icon group 1"]
    count = struct.unpack_from("<H", group, 4)[0]
    images = {}
    for i in range(count):
        width, _, _, _, _, _, _, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        images[width or 256] = found.get((RT_ICON, icon_id), b"")
    if sorted(images) != ICON_SIZES:
        problems.append(f"the icon holds {sorted(images)} pixels, not {ICON_SIZES}")
    source = ico_images((root / "src/app/kestrix.ico").read_bytes())
    for size, image in images.items():
        if size in PNG_SIZES:
            ok = image[:8] == b"\x89PNG\r\n\x1a\n" and image[12:16] == b"IHDR" and \
                struct.unpack_from(">II", image, 16) == (size, size)
        else:
            ok = len(image) >= 40 and struct.unpack_from("<Iii", image) == (40, size, 2 * size)
        if not ok:
            problems.append(f"the {size}-pixel icon is not a {'PNG' if size in PNG_SIZES else 'bitmap'} of that size")
        if image != source.get(size):
            problems.append(f"the {size}-pixel icon is not the one of src/app/kestrix.ico")
    return problems


def main():
    exe_path, root = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    if not exe_path.exists():
        print(f"{exe_path}: no such file (the cross build makes it: cmake --build --preset cross)")
        return 1
    found = resources(exe_path.read_bytes())
    problems = check_icon(found, root)
    if (RT_VERSION, 1) in found:
        problems += check_version(found[(RT_VERSION, 1)], root)
    else:
        problems.append("no version resource 1")
    for problem in problems:
        print(f"{exe_path}: {problem}")
    if not problems:
        print(f"{exe_path}: the version texts of src/app/kestrix.rc in table {TABLE}, the icon of kestrix.ico "
              f"({', '.join(map(str, ICON_SIZES))} px)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
