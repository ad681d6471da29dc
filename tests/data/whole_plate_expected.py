#!/usr/bin/env python3
"""Expected numbers of the whole-plate calculation test, computed independently of the program:
exact rational arithmetic on the double inputs, closed-form least squares, and 10**x at 40 digits.
Prints the numbers that the whole-plate test in tests/model/MaterialCalcTest.cpp holds."""
from decimal import Decimal, getcontext
from fractions import Fraction as F
import math

getcontext().prec = 40

# Two replicate sets, levels S1..S4.
STD = [[2.112, 0.712, 0.262, 0.049],
       [2.087, 0.698, 0.251, 0.053]]
LN_CONC = [1.38629436111989, 0.0, -1.38629436111989]
LOG10_CONC = [0.602059991327962, 0.0, -0.602059991327962]

# Subject ODs: Nil, TB Ag (and Mitogen).
TWO = [(0.061, 0.072), (0.055, 0.598), (0.048, 0.050), (0.102, 0.410), (0.880, 1.020),
       (0.700, 1.900), (3.900, 3.950), (0.066, 4.200), (0.052, 0.171), (1.600, 1.800),
       (0.075, 0.260), (0.059, 0.090)]
THREE = [(0.061, 0.072, 1.800), (0.055, 0.598, 2.400), (0.048, 0.050, 0.120), (0.102, 0.410, 0.115),
         (0.880, 1.020, 2.600), (0.700, 0.760, 0.900), (3.900, 3.950, 3.990), (0.066, 4.200, 3.100),
         (0.052, 0.171, 0.230), (1.600, 1.800, 1.900), (0.075, 0.260, 0.080), (0.059, 0.090, 2.950)]


def mean(xs):
    return sum(F(x) for x in xs) / len(xs)


def sample_sd(xs):
    m = mean(xs)
    return math.sqrt(sum((F(x) - m) ** 2 for x in xs) / (len(xs) - 1))


def line(xs, ys):
    """Least-squares line y = c0 + c1 x and R = sqrt(1 - SSres/SStot), exactly."""
    xs = [F(x) for x in xs]
    ys = [F(y) for y in ys]
    n = len(xs)
    mx, my = sum(xs) / n, sum(ys) / n
    c1 = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)
    c0 = my - c1 * mx
    ssres = sum((c0 + c1 * x - y) ** 2 for x, y in zip(xs, ys))
    sstot = sum((y - my) ** 2 for y in ys)
    return float(c0), float(c1), math.sqrt(float(1 - ssres / sstot))


def iu(od, slope, intercept):
    e = F(slope) * F(math.log10(od)) + F(intercept)
    return float(Decimal(10) ** (Decimal(e.numerator) / Decimal(e.denominator)))


def margin(name, a, b):
    if abs(a - b) < 0.005 * max(abs(b), 1):
        raise SystemExit(f"{name}: {a} too close to the threshold {b}")


def interpret(nil, tb, mito=None):
    diff = tb - nil
    if nil > 8.0:
        margin("nil", nil, 8.0)
        return "mrIndeterminate"
    margin("diff", diff, 0.35)
    low = diff < 0.35
    if not low:
        pct = diff / nil * 100
        margin("percent", pct, 25)
        low = pct < 25
    if mito is None:
        return "mrNegative" if low else "mrPositive"
    if low:
        margin("mitogen", mito - nil, 0.5)
        return "mrIndeterminate" if mito - nil < 0.5 else "mrNegative"
    return "mrPositive"


levels = [[s[k] for s in STD] for k in range(4)]
means = [float(mean(c)) for c in levels]
sds = [sample_sd(c) for c in levels]
cvs = [sds[k] / means[k] * 100 for k in range(2)]
lns = [math.log(m) for m in means]
log10s = [math.log10(m) for m in means]
chart = line(LN_CONC, lns[:3])
formula = line(log10s[:3], LOG10_CONC)

print("// means, sample SDs, CVs")
print("means", [repr(x) for x in means])
print("sds", [repr(x) for x in sds])
print("cvs", [repr(x) for x in cvs])
print("chart c0 c1 R", [repr(x) for x in chart])
print("formula c0 c1 R", [repr(x) for x in formula])

c0, c1 = formula[0], formula[1]
for name, subjects in (("two", TWO), ("three", THREE)):
    print(f"// {name} tubes: IU/mL per tube, interpretation")
    for s in subjects:
        ius = [iu(od, c1, c0) for od in s]
        print("{{" + ", ".join(repr(x) for x in ius) + "}, " + interpret(*ius) + "},")
