#!/usr/bin/env python3
"""Writes the life tables of the side calculators from their published sources:

- src/financecalc/LifeTables2017Data.cpp from tests/data/us-life-tables-2017.csv: survivors of
  100 born alive and life expectancy at ages 0 to 100 for the eight groups of the pension
  valuation (NCHS, United States Life Tables, 2017, NVSR Vol. 68 No. 7);
- src/financecalc/SingleLifeTableData.cpp from tests/data/irs-single-life-table.csv: the Single
  Life Table, ages 0 to 111, of the 72(t) calculator (26 CFR 1.401(a)(9)-9, Q&A-1, the table in
  use before 2022).

Run by hand from the project folder when a table changes; the output is committed and the
program never reads the CSVs:

    python3 tools/gen_life_tables.py [life-tables-csv] [single-life-csv] [output-folder]

It refuses a table that does not have the expected shape: the eight groups in order with ages
0 to 100 each, survivors 100.000 at birth, strictly falling and above zero, given to three
decimals; life expectancies to one decimal that never rise with age; the single life table with
ages 0 to 111 to one decimal, never rising.
"""
import csv
import os
import sys
from decimal import Decimal

# Group codes of the CSV in the order the valuation tests them, with the race and sex codes the
# valuation keeps for the holder.
GROUPS = [
    ("wm", "w", "m", "white males"),
    ("wf", "w", "f", "white females"),
    ("bm", "b", "m", "black males"),
    ("bf", "b", "f", "black females"),
    ("hm", "h", "m", "Hispanic males"),
    ("hf", "h", "f", "Hispanic females"),
    ("am", "arace", "m", "males of the total population"),
    ("af", "arace", "f", "females of the total population"),
]
LAST_LIFE_TABLE_AGE = 100
LAST_SINGLE_LIFE_AGE = 111


def decimals(text):
    return -Decimal(text).as_tuple().exponent


def read_life_tables(path):
    groups = {code: [] for code, *_ in GROUPS}
    order = []
    with open(path, newline="") as f:
        reader = csv.reader(f)
        header = next(reader)
        if header != ["group", "age", "survivors_per_100", "life_expectancy"]:
            sys.exit(f"{path}: unexpected header {header}")
        for line_no, rec in enumerate(reader, start=2):
            if not rec or all(not c.strip() for c in rec):
                continue
            if len(rec) != 4:
                sys.exit(f"{path}:{line_no}: expected 4 fields")
            code, age, survivors, expectancy = rec
            if code not in groups:
                sys.exit(f"{path}:{line_no}: unknown group {code}")
            if not order or order[-1] != code:
                order.append(code)
            if int(age) != len(groups[code]):
                sys.exit(f"{path}:{line_no}: age {age} out of order in group {code}")
            if decimals(survivors) != 3 or decimals(expectancy) != 1:
                sys.exit(f"{path}:{line_no}: survivors need 3 decimals, expectancy 1")
            groups[code].append((survivors, expectancy))
    if order != [code for code, *_ in GROUPS]:
        sys.exit(f"{path}: groups {order}, expected {[code for code, *_ in GROUPS]}")
    return groups


def check_life_tables(groups):
    for code, rows in groups.items():
        if len(rows) != LAST_LIFE_TABLE_AGE + 1:
            sys.exit(f"group {code}: {len(rows)} ages, expected {LAST_LIFE_TABLE_AGE + 1}")
        if Decimal(rows[0][0]) != Decimal("100"):
            sys.exit(f"group {code}: survivors at birth are {rows[0][0]}, not 100")
        for age in range(1, len(rows)):
            if not Decimal(rows[age][0]) < Decimal(rows[age - 1][0]):
                sys.exit(f"group {code}: survivors do not fall at age {age}")
            if Decimal(rows[age][1]) > Decimal(rows[age - 1][1]):
                sys.exit(f"group {code}: life expectancy rises at age {age}")
        if not Decimal(rows[-1][0]) > 0:
            sys.exit(f"group {code}: no survivors left at age {LAST_LIFE_TABLE_AGE}")


def read_single_life(path):
    rows = []
    with open(path, newline="") as f:
        reader = csv.reader(f)
        header = next(reader)
        if header != ["age", "life_expectancy"]:
            sys.exit(f"{path}: unexpected header {header}")
        for line_no, rec in enumerate(reader, start=2):
            if not rec or all(not c.strip() for c in rec):
                continue
            if len(rec) != 2 or int(rec[0]) != len(rows):
                sys.exit(f"{path}:{line_no}: expected age {len(rows)} and one value")
            if decimals(rec[1]) != 1:
                sys.exit(f"{path}:{line_no}: life expectancy needs 1 decimal")
            rows.append(rec[1])
    if len(rows) != LAST_SINGLE_LIFE_AGE + 1:
        sys.exit(f"{path}: {len(rows)} ages, expected {LAST_SINGLE_LIFE_AGE + 1}")
    for age in range(1, len(rows)):
        if Decimal(rows[age]) > Decimal(rows[age - 1]):
            sys.exit(f"{path}: life expectancy rises at age {age}")
    return rows


def write_lines(path, lines):
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def write_life_tables(groups, path, csv_name):
    out = [
        f"// Generated by tools/gen_life_tables.py from {csv_name}; do not edit.",
        "// United States Life Tables, 2017, National Center for Health Statistics, National Vital",
        "// Statistics Reports Vol. 68 No. 7 (June 24, 2019), Tables 2, 3, 5, 6, 8, 9, 11 and 12:",
        "// survivors of 100 born alive (lx / 1000) and life expectancy in years (ex), ages 0 to 100",
        "// (100 stands for 100 and over).",
        '#include "financecalc/PensionLifeTables.h"',
        "",
        "namespace financecalc {",
        "",
        "const LifeTableGroup kPensionLifeTables[kLifeTableGroups] = {",
    ]
    for code, race, sex, title in GROUPS:
        rows = groups[code]
        out.append(f'    {{"{race}", "{sex}",  // {title}')
        out.append("     {")
        for start in range(0, len(rows), 8):
            cells = ", ".join(f"{s:>7}" for s, _ in rows[start:start + 8])
            out.append(f"         {cells},  // {start}")
        out.append("     },")
        out.append("     {")
        for start in range(0, len(rows), 10):
            cells = ", ".join(f"{e:>4}" for _, e in rows[start:start + 10])
            out.append(f"         {cells},  // {start}")
        out.append("     }},")
    out += ["};", "", "}  // namespace financecalc"]
    write_lines(path, out)


def write_single_life(rows, path, csv_name):
    out = [
        f"// Generated by tools/gen_life_tables.py from {csv_name}; do not edit.",
        "// Single Life Table of the required-minimum-distribution rules in force before 2022,",
        "// 26 CFR 1.401(a)(9)-9, Q&A-1 (Table I of IRS Publication 590-B for those years): life",
        "// expectancy in years at ages 0 to 111 (111 stands for 111 and over).",
        '#include "financecalc/WithdrawalTables.h"',
        "",
        "namespace financecalc {",
        "",
        "const double SingleLifeTable[kSingleLifeTableAges] = {",
    ]
    for start in range(0, len(rows), 10):
        cells = ", ".join(f"{e:>4}" for e in rows[start:start + 10])
        out.append(f"    {cells},  // {start}")
    out += ["};", "", "}  // namespace financecalc"]
    write_lines(path, out)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    data = os.path.join(root, "tests", "data")
    life_csv = sys.argv[1] if len(sys.argv) > 1 else os.path.join(data, "us-life-tables-2017.csv")
    single_csv = sys.argv[2] if len(sys.argv) > 2 else os.path.join(data, "irs-single-life-table.csv")
    out_dir = sys.argv[3] if len(sys.argv) > 3 else os.path.join(root, "src", "financecalc")

    groups = read_life_tables(life_csv)
    check_life_tables(groups)
    single = read_single_life(single_csv)

    life_out = os.path.join(out_dir, "LifeTables2017Data.cpp")
    single_out = os.path.join(out_dir, "SingleLifeTableData.cpp")
    write_life_tables(groups, life_out, os.path.basename(life_csv))
    write_single_life(single, single_out, os.path.basename(single_csv))
    print(f"wrote {life_out}: {len(GROUPS)} groups x {LAST_LIFE_TABLE_AGE + 1} ages")
    print(f"wrote {single_out}: {len(single)} ages")


if __name__ == "__main__":
    main()
