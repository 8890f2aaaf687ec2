#!/usr/bin/env python3
"""Checks that the includes under src/ point one way: every folder includes only itself and the folders
below it, and no files include each other in a circle. An include is judged by the layer of the file it
names, so platform/ (the interfaces) and its backends platform/win32/ and platform/sim/ are three layers.
Prints each offending include and exits 1.

    app                         wires the Win32 backend to the program
    program                     start-up, shut-down, the dispatcher and the actions table: everything
    remote                      the clicker's key poll, which reports its gestures
    draw                        the draw engine and the limit box, on the names and below
    names                       the students' names beside the numbers: the class list on the panel
    window tray about           the subsystems, each on the form, the store and the values
    form                        the Form1 record, the forms' tables and layout, the panel's look, message boxes
    stats                       the counting and the page of 抽取统计, on the record's bytes it is handed
    store                       the data folder, the store files and the place file, in values
    values                      the numbers and texts of the store and the limit rule
    platform/win32 platform/sim the backends, each on the interfaces alone
    platform                    the interfaces and the control model, at the very bottom
"""
import os
import re
import sys

ALLOWED = {
    "app": {"app", "program", "form", "store", "values", "platform", "platform/win32"},
    "program": {"program", "remote", "window", "draw", "names", "tray", "about", "form", "stats", "store", "values",
                "platform"},
    "remote": {"remote", "form", "store", "values", "platform"},
    "window": {"window", "form", "store", "values", "platform"},
    "draw": {"draw", "names", "form", "store", "values", "platform"},
    "names": {"names", "window", "form", "store", "values", "platform"},
    "tray": {"tray", "form", "stats", "store", "values", "platform"},
    "about": {"about", "form", "store", "values", "platform"},
    "form": {"form", "store", "values", "platform"},
    "stats": {"stats", "store", "values", "platform"},
    "store": {"store", "values", "platform"},
    "values": {"values", "platform"},
    "platform/win32": {"platform/win32", "platform"},
    "platform/sim": {"platform/sim", "platform"},
    "platform": {"platform"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer(path):
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    return parts[0]


def main(src):
    graph, bad = {}, []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(root, name), src).replace(os.sep, "/")
            rules = ALLOWED.get(layer(path))
            if rules is None:
                bad.append(f"{path}: a folder with no place in the layers")
                continue
            graph[path] = []
            with open(os.path.join(root, name), encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    graph[path].append(target)
                    if layer(target) not in rules:
                        bad.append(f"{path}:{number}: includes {target}, above its layer")
    # Circles among the files: a header and its source count as one unit.
    unit = lambda p: p.rsplit(".", 1)[0]
    edges = {}
    for path, targets in graph.items():
        edges.setdefault(unit(path), set()).update(unit(t) for t in targets if unit(t) != unit(path))
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                bad.append("circle: " + " -> ".join(trail[trail.index(nxt):] + [nxt]))
            elif nxt not in state:
                visit(nxt, trail + [nxt])
        state[node] = "done"

    for node in sorted(edges):
        if node not in state:
            visit(node, [node])
    for line in bad:
        print(line)
    if bad:
        return 1
    print(f"layers: {len(graph)} files, every include points down, no circle")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")))
