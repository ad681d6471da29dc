#!/usr/bin/env python3
"""Writes the plates and the expected bytes of the result-export tests, independently of the
program: a two-tube and a three-tube plate in their default layouts (pasted text), and for each
the standard-result export and the subject-result export, plus the two-tube plate under a
decimal-comma culture.

Every plate gets the same changes after its layout (the tests make them too): the test properties
below, the first subject renamed to a name holding a TAB, one subject well typed as a text holding
a TAB, and the last well left empty when pasted ("N/S").

Run from anywhere: python3 tests/data/export_make_golden.py"""
import math
import re
from decimal import Decimal, getcontext
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
COLS, ROWS = 12, 8
getcontext().prec = 60

OPERATOR = "Ann\tLee"
KIT_BATCH = "KB-7\r\n2"
RUN_NUMBER = "R-17"
# 14 March 2026, noon: the date orders show the day only.
RUN_DATE = {"dot": "14/03/2026", "comma": "14.03.2026"}
SUBJECT0_ID = "Pat\t01"
TAB_VALUE = "0.5\t7"

GALDRIN_LN = [1.38629436111989, 0.0, -1.38629436111989]
GALDRIN_LOG10 = [0.602059991327962, 0.0, -0.602059991327962]
CONC = ["4.00", "1.00", "0.25"]

# Standards per replicate set, S1 to S4.
STD_SETS = [[1.912, 0.631, 0.228, 0.052], [1.878, 0.645, 0.219, 0.047], [1.934, 0.622, 0.231, 0.055]]


def version():
    text = (ROOT / "CMakeLists.txt").read_text()
    return re.search(r"project\(vantoga VERSION ([0-9.]+)", text).group(1) + ".0"


# ---- numbers as the program writes them ----

def float_text(x, sep):
    """Shortest form with up to 15 significant digits; fixed from 1e-5 up to 15 integer digits."""
    if x == 0:
        return "0"
    sci = "%.14e" % x
    negative = sci.startswith("-")
    mant, exp = sci.lstrip("-").split("e")
    exp = int(exp)
    digits = mant.replace(".", "").rstrip("0") or "0"
    out = "-" if negative else ""
    if -5 <= exp < 15:
        if exp < 0:
            out += "0" + sep + "0" * (-exp - 1) + digits
        elif len(digits) <= exp + 1:
            out += digits + "0" * (exp + 1 - len(digits))
        else:
            out += digits[:exp + 1] + sep + digits[exp + 1:]
    else:
        out += digits[0] + (sep + digits[1:] if len(digits) > 1 else "") + "E" + str(exp)
    return out


def fixed2(x, sep):
    return ("%.2f" % x).replace(".", sep)


def iuml_text(x, sep):
    """Truncated toward zero to hundredths on the 15-digit decimal form; "> 10" from 10 up."""
    if x >= 10:
        return "> 10"
    mant, exp = ("%.14e" % abs(x)).split("e")
    digits, exp = int(mant.replace(".", "")), int(exp)
    hundredths = digits // 10 ** (12 - exp) if 12 - exp <= 15 else 0
    text = "%d%s%02d" % (hundredths // 100, sep, hundredths % 100)
    return "-" + text if x < 0 and hundredths else text


def parse(text, sep):
    try:
        return float(text.replace(sep, ".")) if re.fullmatch(r" *[+-]?[0-9]*%s?[0-9]+ *" % re.escape(sep), text) else None
    except ValueError:
        return None


# ---- the calculations, written out plainly ----

def poly_fit_line(xs, ys):
    """Least squares y = c0 + c1 x through normal equations and Gauss-Jordan with full pivoting."""
    n, m = len(xs), 2
    d = [[1.0, x] for x in xs]
    a = [[0.0] * m for _ in range(m)]
    b = [0.0] * m
    for i in range(m):
        for k in range(i + 1):
            s = 0.0
            for l in range(n):
                s += d[l][k] * d[l][i]
            a[i][k] = a[k][i] = s
        s = 0.0
        for l in range(n):
            s += ys[l] * d[l][i]
        b[i] = s
    used = [-1] * m
    for _ in range(m):
        largest, row, col = 0.0, -1, -1
        for j in range(m):
            if used[j] == 0:
                continue
            for k in range(m):
                if used[k] < 0 and abs(a[j][k]) > largest:
                    largest, row, col = abs(a[j][k]), j, k
        used[col] += 1
        if row != col:
            a[row], a[col] = a[col], a[row]
            b[row], b[col] = b[col], b[row]
        p = a[col][col]
        a[col][col] = 1.0
        a[col] = [v / p for v in a[col]]
        b[col] = b[col] / p
        for r in range(m):
            if r == col:
                continue
            f = a[r][col]
            a[r][col] = 0.0
            a[r] = [a[r][l] - a[col][l] * f for l in range(m)]
            b[r] = b[r] - b[col] * f
    ss_res = sy = syy = 0.0
    for i in range(n):
        fit = 0.0
        for k in range(m):
            fit += b[k] * d[i][k]
        e = fit - ys[i]
        ss_res += e * e
        sy += ys[i]
        syy += ys[i] * ys[i]
    ss_tot = syy - sy * sy / n
    q = ss_res / ss_tot
    return b[0], b[1], math.sqrt(1 - q)


def std_levels(sets):
    n = float(len(sets))
    means, cvs, spreads = [], [], []
    for k in range(4):
        column = [s[k] for s in sets]
        total = 0.0
        for v in column:
            total += v
        mean = total / n
        squares = 0.0
        for v in column:
            squares += (v - mean) * (v - mean)
        sd = math.sqrt(squares / (n - 1))
        means.append(mean)
        if k < 2:
            cvs.append(sd / mean * 100)
        spreads.append(max(column) - min(column))
    qc = [means[0] >= 0.6 and cvs[0] <= 15, cvs[1] <= 15, spreads[2] < 0.04, spreads[3] < 0.04 and means[3] <= 0.15]
    _, _, r = poly_fit_line(GALDRIN_LN, [math.log(v) for v in means[:3]])
    c0, c1, _ = poly_fit_line([math.log10(v) for v in means[:3]], GALDRIN_LOG10)
    return means, cvs, qc, r, c1, c0


def ten_power(slope, od, intercept):
    exponent = Decimal(slope) * Decimal(math.log10(od)) + Decimal(intercept)
    return float(Decimal(10) ** exponent)


def compare(a, b):
    eps = max(min(abs(a), abs(b)) * 1e-16, 1e-16)
    return 0 if abs(a - b) <= eps else (-1 if a < b else 1)


def interpret(nil, tbag, mitogen=None):
    diff = tbag - nil
    if compare(nil, 8.0) > 0:
        return "INDETERMINATE"
    low = compare(diff, 0.35) < 0 or compare(diff / nil * 100, 25) < 0
    if mitogen is None:
        return "NEGATIVE" if low else "POSITIVE"
    if low:
        return "INDETERMINATE" if mitogen - nil < 0.5 else "NEGATIVE"
    return "POSITIVE"


# ---- plates ----

def subject_od(i, tube):
    """Nil low, TB Ag spread over the curve, Mitogen high; a few out of range."""
    nil = 0.041 + (i * 7 % 13) * 0.0113
    if i % 11 == 5:
        nil = 3.512  # Nil above 8 IU/mL
    if tube == 0:
        return nil
    if tube == 1:
        if i % 3 == 0:
            return nil + 0.013 * (i % 5)  # negative, one of them with TB Ag below Nil
        if i % 8 == 2:
            return max(0.03, nil - 0.021)
        return nil + (i * 37 % 29) * 0.0871 + (1.7 if i % 9 == 4 else 0)
    return 0.6 + (i * 5 % 17) * 0.153 if i % 7 != 3 else nil + 0.01


def layout(kit):
    """Per position: ('std', set, level) or ('sub', subject, tube), as the default layouts place them."""
    cells = {}
    for r in range(ROWS):
        for c in range(COLS):
            if kit == 2:
                if c in (5, 6) and r < 4:
                    cells[c, r] = ("std", c - 5, r)
                else:
                    key = c * 4 + r // 2 - (2 if c == 5 else 4 if c >= 6 else 0)
                    cells[c, r] = ("sub", key, r % 2)
            else:
                if 3 <= c <= 5 and r < 4:
                    cells[c, r] = ("std", c - 3, r)
                else:
                    key = r if c < 3 else (c // 3) * 8 - 4 + r
                    cells[c, r] = ("sub", key, c % 3)
    return cells


def od_text(x):
    return "%.3f" % x


def plate(kit):
    """Pasted texts by position (the last well empty)."""
    cells = layout(kit)
    values = {}
    for pos, (kind, a, b) in cells.items():
        values[pos] = od_text(STD_SETS[a][b] if kind == "std" else subject_od(a, b))
    values[COLS - 1, ROWS - 1] = ""
    return cells, values


def tab_well(kit):
    """The subject well typed as a text with a TAB: kit 2 subject 9's Nil, kit 3 subject 2's TB Ag."""
    return (2, 2) if kit == 2 else (1, 2)


def write_plate(kit):
    _, values = plate(kit)
    lines = ["\t".join(values[c, r] for c in range(COLS)) for r in range(ROWS)]
    (HERE / f"export_plate_kit{kit}.txt").write_bytes("".join(l + "\r\n" for l in lines).encode("ascii"))


def write_utf16(name, lines):
    (HERE / name).write_bytes("".join(l + "\r\n" for l in lines).encode("utf-16-le"))


def field(text):
    return text.replace("\t", " ").replace("\r", " ").replace("\n", " ")


def exports(kit, sep, suffix):
    cells, values = plate(kit)
    # Texts as the plate holds them after the paste and the typed well.
    shown = {pos: (v.replace(".", sep) if v else "N/S") for pos, v in values.items()}
    shown[tab_well(kit)] = TAB_VALUE.replace(".", sep)
    date = RUN_DATE["comma" if sep == "," else "dot"]
    sets = sorted({a for kind, a, _ in cells.values() if kind == "std"})
    std_sets = [[parse(shown[p], sep) for p in sorted((p for p, v in cells.items() if v[:2] == ("std", s)), key=lambda p: p[1])]
                for s in sets]
    means, cvs, qc, r_coef, slope, intercept = std_levels(std_sets)
    valid = all(qc) and r_coef > 0.98
    yes = "Yes" if valid else "No"

    # Standard-result export.
    lines = ["Version: " + version(), "Operator: " + field(OPERATOR), "Kit Batch Number: " + field(KIT_BATCH)]
    header = ["Run Number", "Run Date", "Valid Test"] + ["Raw Data (OD)"] + [""] * (COLS - 1) + ["", "Std"]
    header += ["Raw Data (OD)"] + [""] * (len(sets) - 1) + ["Mean", "% CV", "QC Result", "Correlation Coefficient"]
    lines.append("\t".join(header))
    for r in range(ROWS):
        line = "".join(f + "\t" for f in [RUN_NUMBER, date, yes] + [field(shown[c, r]) for c in range(COLS)])
        if r < 4:
            part = ["", "S%d" % (r + 1)] + [float_text(s[r], sep) for s in std_sets] + [float_text(means[r], sep)]
            part += [float_text(cvs[r], sep) if r < 2 else "N/A", "Pass" if qc[r] else "Fail"]
            line += "\t".join(part) + "\t" + (float_text(r_coef, sep) if r == 0 else "")
        lines.append(line)
    write_utf16(f"export_kit{kit}{suffix}_std.txt", lines)

    # Subject-result export.
    tubes = 2 if kit == 2 else 3
    subjects = max(a for kind, a, _ in cells.values() if kind == "sub") + 1
    wells = {i: sorted((p for p, v in cells.items() if v[:2] == ("sub", i)), key=lambda p: (p[1], p[0])) for i in range(subjects)}
    headers = (["Subject ID", "Nil", "TB Ag", "TB Ag-Nil", "Result"] if tubes == 2 else
               ["Subject ID", "Nil", "TB Ag", "Mitogen", "TB Ag - Nil", "Mitogen - Nil", "Result"])
    out = ["Version: " + version() + "\t", "Operator: " + field(OPERATOR) + "\t", "Kit Batch Number: " + field(KIT_BATCH) + "\t"]
    h = (headers + ["", ""])[:7]
    out.append("".join(f + "\t" for f in [h[0], "Run Number", "Run Date", "Valid Test"] + h[1:7]))
    for i in range(subjects):
        ods = [parse(shown[p], sep) for p in wells[i]]
        ident = field(SUBJECT0_ID) if i == 0 else "ID %d" % (i + 1)
        if all(v is not None for v in ods):
            iu = [ten_power(slope, od, intercept) for od in ods]
            row = [iuml_text(v, sep) for v in iu]
            row.append(iuml_text(iu[1] - iu[0], sep))
            if tubes == 3:
                row.append(iuml_text(iu[2] - iu[0], sep))
            row.append(interpret(*iu))
        else:
            row = [iuml_text(10 ** (slope * math.log10(od) + intercept), sep) if od is not None else "N/S" for od in ods]
            row += ["-"] * (tubes - 1) + ["Data Missing"]
        nil = parse(row[0], sep)
        nil_field = float_text(nil, sep) if nil is not None else row[0]
        fields = [ident, RUN_NUMBER, date, yes, nil_field] + row[1:]
        out.append("".join(f + "\t" for f in fields))
    write_utf16(f"export_kit{kit}{suffix}_mtrl.txt", out)


if __name__ == "__main__":
    for kit in (2, 3):
        write_plate(kit)
    exports(2, ".", "")
    exports(3, ".", "")
    exports(2, ",", "_comma")
