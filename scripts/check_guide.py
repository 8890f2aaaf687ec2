#!/usr/bin/env python3
"""Checks the teacher's guide that ships with a release (release/使用说明.txt) against the program itself.

- Its form: UTF-8 with a byte order mark and CR LF line ends (so that Notepad of every Windows in use opens it
  as UTF-8 and shows its lines).
- Every text it quotes in the quotation marks of mainland usage, “...”, is the program's own (it stands in a
  string literal of the sources under src/: the captions, hints and messages a teacher sees), or one of the
  few texts of Windows itself that the guide walks the teacher through (WINDOWS_TEXTS). One style of quotation
  marks only: no corner brackets.
- It names the folders and the files the program uses, as the sources spell them, and quotes the texts a
  teacher must recognise (the list below, by the name of their constant in the sources).
- The version in its title is the version of the build (CMakeLists.txt, the version resource, the revision
  that the About dialog shows).

Usage: check_guide.py REPOSITORY_ROOT
"""
import pathlib
import re
import sys

# Constants whose value the guide must contain (a leading or trailing backslash of a folder name dropped).
REQUIRED = [
    "kDefaultDataDir",  # D:\DAreri
    "kCustomFolderFile",  # dareri.txt
    "kCustomLeaf",  # Dareri
    "kCannotSaveHint",  # 数据无法保存
    "kSaveFailed",
    "kHintCustomFolder",
    "kHintCustomFolderUnreadable",
    "kHintDrawn",
    "kLimitRefused",
    "kLimitMayRepeat",
    "kBadLimit",
    "kAlreadyRunning",
    "kAppTitle",
    "kRecordFile",  # 抽取记录.csv
    "kOpenRecordItem",
    "kNoRecordYet",
    "kHintRecordUnwritable",
    "kClassesItem",  # 班级
    "kNewClassItem",
    "kRenameClassItem",
    "kDeleteClassItem",
    "kDefaultStoreItem",
    "kClassListFile",  # 名单.txt
    "kEditClassListItem",
    "kHintClassListUnreadable",
]
# What Windows, Explorer and the usual security programs show, which the guide quotes for the teacher to find:
# these are not in the program's sources.
WINDOWS_TEXTS = {
    "全部解压缩", "解压缩", "Windows 已保护你的电脑", "更多信息", "仍要运行", "允许", "信任", "通知区域", "^",
    "新建", "文本文档", "查看", "文件扩展名", "复制为路径", "命令提示符", "是", "还原",
}
# The captions of the controls the guide tells the teacher to use, as they stand in the sources.
REQUIRED_CAPTIONS = ["停止！", "继续！", "关闭", "退出", "启用翻页笔遥控功能", "随机数上限："]
LITERAL = re.compile(r'(?:u8|L|u|U)?"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {"\\\\": "\\", "\\r": "\r", "\\n": "\n", "\\t": "\t", '\\"': '"', "\\'": "'"}


def decode(literal):
    return re.sub(r"\\.", lambda m: ESCAPES.get(m.group(0), m.group(0)), literal)


def source_texts(src):
    """Every string literal of the sources, decoded, and the constants defined by one or more literals."""
    texts, constants = [], {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        code = path.read_text(encoding="utf-8")
        texts += [decode(m.group(1)) for m in LITERAL.finditer(code)]
        for m in re.finditer(r"constexpr\s+std::string_view\s+(\w+)\s*=\s*((?:\s*(?:u8)?\"(?:[^\"\\\n]|\\.)*\")+)\s*;", code):
            constants[m.group(1)] = "".join(decode(p) for p in LITERAL.findall(m.group(2)))
    # Adjacent literals make one text: join the lines of each constant too.
    texts += constants.values()
    return texts, constants


def versions(root):
    cmake = re.search(r"project\(kestrix VERSION ([0-9.]+)", (root / "CMakeLists.txt").read_text()).group(1)
    rc = (root / "src/app/kestrix.rc").read_text(encoding="utf-8")
    rc_file = re.search(r"FILEVERSION (\d+), (\d+), (\d+), (\d+)", rc).groups()
    rc_text = re.search(r'VALUE "ProductVersion", "([0-9.]+)"', rc).group(1)
    revision = re.search(r"kAppRevision = (\d+);", (root / "src/form/form1.h").read_text()).group(1)
    return cmake, ".".join(rc_file), rc_text, revision


def main():
    root = pathlib.Path(sys.argv[1])
    raw = (root / "release" / "使用说明.txt").read_bytes()
    problems = []
    if not raw.startswith(b"\xef\xbb\xbf"):
        problems.append("the guide does not start with the UTF-8 byte order mark")
    guide = raw.removeprefix(b"\xef\xbb\xbf").decode("utf-8")
    for number, line in enumerate(guide.split("\r\n"), 1):
        if "\r" in line or "\n" in line:
            problems.append(f"line {number}: a line end other than CR LF")
    if not guide.endswith("\r\n"):
        problems.append("the guide does not end with CR LF")

    texts, constants = source_texts(root / "src")
    if "「" in guide or "」" in guide:
        problems.append("corner brackets 「」: the guide quotes with “” alone")
    for number, line in enumerate(guide.split("\r\n"), 1):
        if line.count("“") != line.count("”"):
            problems.append(f"line {number}: a quotation that does not close on its line (a quote stays on one line)")
    for quoted in re.findall(r"“(.*?)”", guide):
        if quoted not in WINDOWS_TEXTS and not any(quoted in text for text in texts):
            problems.append(f"“{quoted}” is neither a text of the program (no string literal under src/ holds it) "
                            "nor one of Windows' that the guide knows")
    for name in REQUIRED:
        if name not in constants:
            problems.append(f"no constant {name} in the sources")
            continue
        value = constants[name].strip("\\").split("\r\n")[0]
        if value not in guide:
            problems.append(f"the guide does not mention {value!r} ({name})")
    for caption in REQUIRED_CAPTIONS:
        if not any(caption in text for text in texts):
            problems.append(f"the caption {caption!r} is no longer in the sources")
        if f"“{caption}”" not in guide:
            problems.append(f"the guide does not quote “{caption}”")

    cmake, rc_file, rc_text, revision = versions(root)
    if not (cmake == rc_file == rc_text and cmake.split(".")[3] == revision):
        problems.append(f"versions disagree: CMakeLists {cmake}, kestrix.rc {rc_file} / {rc_text}, kAppRevision {revision}")
    title = guide.split("\r\n")[0]
    if title != f"Kestrix {cmake} 使用说明":
        problems.append(f"the title {title!r} does not name version {cmake}")

    for problem in problems:
        print(f"release/使用说明.txt: {problem}")
    if not problems:
        print(f"release/使用说明.txt: {len(re.findall('“', guide))} quoted texts are the program's or Windows'; version {cmake}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
