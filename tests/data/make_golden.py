#!/usr/bin/env python3
"""Writes the expected plate files of the file-format tests, independently of the program:
the default layouts of both kits as layout (.qff) and data (.qdf) files, an example of a
layout laid out by hand, and two pasted plate texts that seed the paste fuzz target.

Run from anywhere: python3 tests/data/make_golden.py"""
from pathlib import Path

HERE = Path(__file__).resolve().parent
COLS, ROWS = 12, 8


def value(c, r):
    """The OD text the tests paste at column c, row r (0-based); the last well is left empty."""
    if (c, r) == (COLS - 1, ROWS - 1):
        return "N/S"
    n = (r * COLS + c) * 37 % 2000
    return f"{n // 1000}.{n % 1000:03d}"


def write_plate_file(name, lines):
    """UTF-16LE with the byte-order mark, CR LF after every line."""
    text = "".join(line + "\r\n" for line in lines)
    (HERE / name).write_bytes(b"\xff\xfe" + text.encode("utf-16-le"))


def general_info(props):
    lines = ["[GeneralInfo]", "CurveType=0"]
    if props:
        d, m, y = props["date"]
        sep = props["datesep"]
        lines += [f"RunDate={d:02d}{sep}{m:02d}{sep}{y:02d}",
                  f"RunNumber={props['run']}",
                  f"KitBatchNumber={props['kit']}",
                  f"Operator={props['operator']}",
                  "DataRows=9",
                  f"DataCols={props['cols'] + 1}",
                  f"DecimalSeperator={props['decsep']}",
                  f"DateSeperator={sep}"]
    return lines


def block(idx, kind, criteria, points, ident):
    """kind: 0 subject, 1 standard, 2 unassigned; points: [(c, r, value)] in point order."""
    lines = [f"[Cell{idx}]"]
    for i, (c, r, v) in enumerate(points):
        number = -1 if kind == 2 else i + 1
        lines.append(f"Point{i}={c + 1}|{r + 1}|{number}|{v}")
    if kind != 2:
        lines += [f"CriteriaType={criteria}",
                  f"FixedID={idx + 1 if kind == 0 else 0}",
                  f"ID={ident}"]
    lines.append(f"BlockType={kind}")
    if kind != 2:
        lines.append("")
    return lines


def default_layout(kit):
    """kit 2 or 3: (subjects, standards), each a list of point lists in key order."""
    subjects, standards = {}, {}
    for r in range(ROWS):
        for c in range(COLS):
            if kit == 2:
                std = c in (5, 6) and r < 4
                key = c - 5 if std else c * 4 + r // 2 - (2 if c == 5 else 4 if c >= 6 else 0)
            else:
                std = 3 <= c <= 5 and r < 4
                key = c - 3 if std else (r if c < 3 else (c // 3) * 8 - 4 + r)
            (standards if std else subjects).setdefault(key, []).append((c, r, value(c, r)))
    return [subjects[k] for k in sorted(subjects)], [standards[k] for k in sorted(standards)]


def kit_file(kit, props):
    subjects, standards = default_layout(kit)
    lines = general_info(props)
    idx = 0
    for k, points in enumerate(subjects):
        lines += block(idx, 0, kit - 2, points, f"ID {k + 1}")
        idx += 1
    for k, points in enumerate(standards):
        lines += block(idx, 1, 2, points, str(k + 1))
        idx += 1
    return lines


KIT2_PROPS = dict(date=(24, 5, 2017), datesep="/", decsep=".", run="R-2017-05", kit="KB 4711",
                  operator="A. Tester", cols=COLS)
KIT3_PROPS = dict(date=(1, 3, 2020), datesep=".", decsep=",", run="7", kit="L-0815",
                  operator="J\u00fcrgen M\u00fcller", cols=COLS)


def example_file():
    """One two-tube subject in column 1 (rows A, B), one standard set in column 6 (rows A to D) of a
    plate of 6 columns; the unassigned wells follow column by column from column 2, then the rest
    of column 1."""
    cols = 6
    subject = [(0, 0, "0.052"), (0, 1, "0.611")]
    standard = [(5, 0, "1.120"), (5, 1, "0.455"), (5, 2, "0.170"), (5, 3, "0.061")]
    taken = {(c, r) for c, r, _ in subject + standard}
    fixed = {(1, 0): "0.048", (1, 1): "N/S"}
    order = [(c, r) for c in range(1, cols) for r in range(ROWS)] + [(0, r) for r in range(ROWS)]
    lines = general_info(None)
    lines += block(0, 0, 0, subject, "ID 1")
    lines += block(1, 1, 2, standard, "1")
    idx = 2
    for c, r in order:
        if (c, r) in taken:
            continue
        lines += block(idx, 2, 3, [(c, r, fixed.get((c, r), value(c, r)))], "")
        idx += 1
    return lines


def paste_seeds():
    plate = "".join("\t".join("" if (c, r) == (COLS - 1, ROWS - 1) else value(c, r) for c in range(COLS)) + "\r\n"
                    for r in range(ROWS))
    (HERE / "paste_plate.txt").write_bytes(plate.encode("utf-8"))
    odd = ["\"0.1\"\t\t \t\"a\"\"b\"", "1|2\t;x\t[y]\t=", "\"tab\tin\"\t0,5\t1e3\t-", "\t\t\t",
           "4\t5\t6\t7", "N/S\t\"\"\t8\t9", "a\tb\tc\td", "0.1\t0.2\t0.3\t0.4"]
    (HERE / "paste_odd.txt").write_bytes("\n".join(odd).encode("utf-8"))


if __name__ == "__main__":
    write_plate_file("kit2_layout.qff", kit_file(2, None))
    write_plate_file("kit2_data.qdf", kit_file(2, KIT2_PROPS))
    write_plate_file("kit3_layout.qff", kit_file(3, None))
    write_plate_file("kit3_data.qdf", kit_file(3, KIT3_PROPS))
    write_plate_file("example_layout.qff", example_file())
    paste_seeds()
