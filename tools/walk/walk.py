#!/usr/bin/env python3
"""The differential walk: runs every walk script with the talorun of two
build folders and reports each screen and file that differs.

    tools/walk/walk.py [-j N] [--keep DIR] [--fixture DIR] OLD_BUILD NEW_BUILD [SCRIPT...]

Each build folder needs its talorun and dist targets built, NEW_BUILD also
walk_fixture (cmake --build B --target talorun dist walk_fixture) unless
--fixture names a data folder made by it. The scripts are
tools/walk/scripts/*.walk unless named (a path, or a name in that folder);
a script's name starts with the program it runs (talobuch_, talozyk_,
install_).

A walk script is a talorun script (see tools/talorun) with a screenshot
taken after every step, and three shorthands:

    outside X1 Y1 X2 Y2         a click just outside each edge of the area,
                                at both ends of the edge (eight clicks)
    corners X1 Y1 X2 Y2 [; S]   a click on each corner of the area, each
                                followed by the steps S (';' between them)
    hold X Y MS                 the left button held at (X, Y) for MS
                                milliseconds of the run's time

Both runs start from the same fresh copy of the fixture in the same folder
(one after the other), so paths on the screen are the same. Afterwards the
shots are compared byte for byte in step order, then the program folder
(with LPT1.TXT) and INSTALL's drive C:. The exit code is 1 when anything
differs. --keep DIR keeps both runs' folders in DIR/old and DIR/new and
each script's numbered steps in DIR/NAME.steps.
"""

import argparse
import concurrent.futures
import filecmp
import functools
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
TODAY = "15.03.1995"
PROGRAMS = {"talobuch": "TALOBUCH", "talozyk": "TALOZYK", "install": "INSTALL"}


def expand(line):
    """The talorun steps of one walk line."""
    words = line.split(";")[0].split()
    if words and words[0] in ("outside", "corners"):
        x1, y1, x2, y2 = (int(w) for w in words[1:5])
        if words[0] == "outside":
            points = [(x1 - 1, y1), (x1 - 1, y2), (x2 + 1, y1), (x2 + 1, y2),
                      (x1, y1 - 1), (x2, y1 - 1), (x1, y2 + 1), (x2, y2 + 1)]
            return [f"click {x} {y}" for x, y in points]
        after = [s.strip() for s in line.split(";")[1:] if s.strip()]
        steps = []
        for x, y in ((x1, y1), (x2, y1), (x1, y2), (x2, y2)):
            steps += [f"click {x} {y}"] + after
        return steps
    if words and words[0] == "hold":
        x, y, ms = words[1:4]
        return [f"move {x} {y}", "press", f"wait {ms}", "release"]
    return [line.strip()]


def steps_of(path):
    """(line number, step) of the script, shorthands expanded."""
    steps = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.split("#")[0].strip()  # "#" starts a comment, as for talorun
            if text:
                steps += [(number, step) for step in expand(text)]
    return steps


def run_once(build, fixture, run_dir, program, steps):
    """Runs the steps in run_dir with the build's talorun; its output."""
    shutil.rmtree(run_dir, ignore_errors=True)
    shutil.copytree(fixture, os.path.join(run_dir, "program"))
    for name in ("TALOBUCH.ICN",) if program != "INSTALL" else ():
        shutil.copy(os.path.join(build, "dist", name), os.path.join(run_dir, "program", name))
    os.makedirs(os.path.join(run_dir, "home"))
    os.makedirs(os.path.join(run_dir, "shots"))
    script = os.path.join(run_dir, "walk.script")
    with open(script, "w", encoding="utf-8") as f:
        for i, (_, step) in enumerate(steps):
            f.write(f"{step}\nshot {run_dir}/shots/{i:04d}.png\n")
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": os.path.join(run_dir, "home"),
           "LANG": "C.UTF-8"}
    result = subprocess.run([os.path.join(build, "tools", "talorun", "talorun"), "--program", program,
                             os.path.join(run_dir, "program"), script, TODAY],
                            cwd=run_dir, env=env, capture_output=True, text=True, errors="replace", timeout=600)
    os.remove(script)
    return f"exit {result.returncode}: {result.stdout.strip()} {result.stderr.strip()}".strip()


def png_rgb(path):
    """Width, height and the rows (bytes) of an 8-bit RGB PNG file as
    talorun writes them (not interlaced)."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, previous = zlib.decompress(idat), width * 3, [], bytearray(width * 3)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 3] if i >= 3 else 0
            up, corner = previous[i], previous[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, rows


def text_cells(path):
    """The 8 x 16 cells of a text screen shot, each with its colours."""
    width, height, rows = png_rgb(path)
    cells = []
    for top in range(0, height, 16):
        for left in range(0, width * 3, 24):
            cell = tuple(r[left:left + 24] for r in rows[top:top + 16])
            cells.append((cell, set(row[i:i + 3] for row in cell for i in range(0, 24, 3))))
    return cells


def background_colours(path):
    """INSTALL's background in a shot of its menu: the colour of the top
    left cell and the colour of the names on it, the one seen with it in
    most cells."""
    cells = text_cells(path)
    first, colours = cells[0]
    background = max(colours, key=lambda c: sum(row.count(c) for row in first))
    pairs = {}
    for _, used in cells:
        if len(used) == 2 and background in used:
            other = min(used - {background})
            pairs[other] = pairs.get(other, 0) + 1
    return background, {background, max(pairs, key=pairs.get)} if pairs else {background}


def without_background(path, background):
    """The cells of a text screen shot, those in the background's colours
    blank: its names stand at random places."""
    colour, names = background
    return [colour if used <= names and colour in used else cell for cell, used in text_cells(path)]


def same_shots(a, b, background):
    """Whether two shots show the same; for a text screen (background
    given) its background's names do not count."""
    if filecmp.cmp(a, b, shallow=False):
        return True
    return background is not None and without_background(a, background) == without_background(b, background)


def tree_differences(old, new):
    """Files that differ or are on one side only, relative to the roots."""
    found = []

    def walk(a, b, rel):
        c = filecmp.dircmp(a, b)
        found.extend(f"{os.path.join(rel, n)} only in the old run" for n in sorted(c.left_only))
        found.extend(f"{os.path.join(rel, n)} only in the new run" for n in sorted(c.right_only))
        for n in sorted(c.common_files):
            if not filecmp.cmp(os.path.join(a, n), os.path.join(b, n), shallow=False):
                found.append(f"{os.path.join(rel, n)} differs")
        for n in sorted(c.common_dirs):
            walk(os.path.join(a, n), os.path.join(b, n), os.path.join(rel, n))

    walk(old, new, "")
    return found


def walk_script(path, builds, fixture, work):
    """Runs one script with both builds; (steps, shots compared, differences)."""
    name = os.path.splitext(os.path.basename(path))[0]
    program = PROGRAMS.get(name.split("_")[0])
    if program is None:
        return 0, 0, [f"{name}: the name does not start with one of {', '.join(PROGRAMS)}"]
    steps = steps_of(path)
    run_dir = os.path.join(work, "run", name)
    outputs = []
    for side, build in zip(("old", "new"), builds):
        outputs.append(run_once(build, fixture, run_dir, program, steps))
        shutil.move(run_dir, os.path.join(work, side, name))
    old, new = (os.path.join(work, side, name) for side in ("old", "new"))
    with open(os.path.join(work, f"{name}.steps"), "w", encoding="utf-8") as f:
        f.writelines(f"{i:04d} line {line}: {step}\n" for i, (line, step) in enumerate(steps))
    differences = []
    if outputs[0] != outputs[1]:
        differences.append(f"{name}: talorun said '{outputs[0]}' (old) and '{outputs[1]}' (new)")
    compared = 0
    first = os.path.join(old, "shots", "0000.png")
    background = background_colours(first) if program == "INSTALL" and os.path.exists(first) else None
    for i, (line, step) in enumerate(steps):
        shot = os.path.join("shots", f"{i:04d}.png")
        a, b = os.path.join(old, shot), os.path.join(new, shot)
        if not os.path.exists(a) and not os.path.exists(b):
            continue
        compared += 1
        where = f"{name}:{line} step {i} '{step}': shot {i:04d}.png"
        if not os.path.exists(b):
            differences.append(f"{where} only in the old run (the new program had ended)")
        elif not os.path.exists(a):
            differences.append(f"{where} only in the new run (the old program had ended)")
        elif not same_shots(a, b, background):
            differences.append(f"{where} differs")
    for part in ("program", "home"):
        differences += [f"{name}: {part}/{d}" for d in tree_differences(os.path.join(old, part),
                                                                         os.path.join(new, part))]
    return len(steps), compared, differences


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("-j", type=int, default=4, help="scripts run at once (default 4)")
    parser.add_argument("--keep", help="a folder to keep both runs in")
    parser.add_argument("--fixture", help="the data folder to start from (default: made by NEW_BUILD's walk_fixture)")
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("scripts", nargs="*")
    args = parser.parse_args()
    builds = [os.path.abspath(b) for b in (args.old, args.new)]
    for build in builds:
        for needed in ("tools/talorun/talorun", "dist/TALOBUCH.ICN"):
            if not os.path.exists(os.path.join(build, needed)):
                sys.exit(f"walk: {build}/{needed} is missing (cmake --build {build} --target talorun dist)")
    maker = os.path.join(builds[1], "tools", "walk", "walk_fixture")
    if not args.fixture and not os.path.exists(maker):
        sys.exit(f"walk: {maker} is missing (cmake --build {builds[1]} --target walk_fixture)")
    scripts = [s if os.path.exists(s) else os.path.join(HERE, "scripts", s + ".walk") for s in args.scripts]
    scripts = scripts or sorted(os.path.join(HERE, "scripts", n)
                                     for n in os.listdir(os.path.join(HERE, "scripts")) if n.endswith(".walk"))
    work = args.keep or tempfile.mkdtemp(prefix="walk.")
    fixture = os.path.join(work, "fixture")
    if args.fixture:
        fixture = os.path.abspath(args.fixture)
    else:
        shutil.rmtree(fixture, ignore_errors=True)
        os.makedirs(fixture)
        subprocess.run([maker, fixture], check=True)
    for side in ("old", "new", "run"):
        shutil.rmtree(os.path.join(work, side), ignore_errors=True)
        os.makedirs(os.path.join(work, side))
    total_steps = total_shots = 0
    all_differences = []
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.j) as pool:
        for steps, shots, differences in pool.map(functools.partial(walk_script, builds=builds, fixture=fixture,
                                                                    work=work), scripts):
            total_steps += steps
            total_shots += shots
            all_differences += differences
    for d in all_differences:
        print(d)
    print(f"walk: {len(scripts)} scripts, {total_steps} steps, {total_shots} shots compared, "
          f"{len(all_differences)} differences")
    if not args.keep:
        shutil.rmtree(work)
    else:
        print(f"walk: the runs are in {work}/old and {work}/new")
    return 1 if all_differences else 0


if __name__ == "__main__":
    sys.exit(main())
