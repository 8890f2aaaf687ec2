#!/usr/bin/env python3
"""Checks that the includes under src/ point one way: every folder includes only itself and the folders
below it, and no files include each other in a circle. Prints each offending include and exits 1.

    core                        the Form1 record, the control model, the form designs, the store
    window draw tray about      the subsystems, each on core alone
    remote                      the clicker, which draws (draw) and shows the panel (window)
    program                     start-up, the dispatcher and the window buttons: everything
    platform                    the interfaces, at the very bottom; its backends implement them for core's
                                control model, and app/ wires a backend to the program
"""
import os
import re
import sys

ALLOWED = {
    "core": {"core", "platform"},
    "window": {"window", "core", "platform"},
    "draw": {"draw", "core", "platform"},
    "tray": {"tray", "core", "platform"},
    "about": {"about", "core", "platform"},
    "remote": {"remote", "window", "draw", "core", "platform"},
    "program": {"program", "remote", "window", "draw", "tray", "about", "core", "platform"},
    "platform": {"platform"},
    "platform/sim": {"platform", "core"},
    "platform/win32": {"platform", "core"},
    "app": {"app", "program", "core", "platform"},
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
                    top = target.split("/")[0]
                    if top not in rules and layer(target) not in rules:
                        bad.append(f"{path}:{number}: includes {target}, above its layer")
    # Circles among the program's files: a header and its source count as one unit. (A backend is one class
    # spread over several files, which include its header.)
    unit = lambda p: p.rsplit(".", 1)[0]
    edges = {}
    for path, targets in graph.items():
        if layer(path).startswith("platform/"):
            continue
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
