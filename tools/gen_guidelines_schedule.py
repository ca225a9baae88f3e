#!/usr/bin/env python3
"""Writes the schedule of basic child support obligations effective 7/1/2022 into the guide to
the guidelines, app/documents/MDFamLawArticle.rtf, from the published table
(tests/data/md-child-support-schedule-2022.csv, the same table the program's schedule is
generated from by tools/gen_schedule.py).

Run by hand from the project folder when the table or its layout changes; the document is
committed and the program shows it as it is:

    python3 tools/gen_guidelines_schedule.py [csv] [document]

Only the part of the document between the bookmarks {\\*\\bkmkstart schedule} and
{\\*\\bkmkend schedule} is replaced; the rest of the document is written by hand. The table
is laid out with the document surface's default tab stops (every 720 twips): every column is
two stops wide and every cell is narrower than one stop, so each column starts at the same
place on every line. It refuses a table that does not have the expected shape (see
gen_schedule.py).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_schedule import check_shape, read_table  # noqa: E402

START = r"{\*\bkmkstart schedule}"
END = r"{\*\bkmkend schedule}"
ROWS_PER_PAGE = 54
COLUMN_TABS = r"\tab\tab "
HEADINGS = ["Income", "One", "Two", "Three", "Four", "Five", "Six+"]


def money(v):
    return f"{v:,}"


def heading_lines():
    cells = COLUMN_TABS.join(HEADINGS)
    return [
        r"\pard\keepn\sb120\sa0\b\fs18 Combined" + COLUMN_TABS + r"Basic child support obligation per month, "
        r"by number of children\b0\par",
        r"\pard\keepn\sb0\sa60\b\fs18 " + cells + r"\b0\par",
    ]


def schedule_section(rows):
    out = [START]
    out.append(r"\pard\sb0\sa120\fs20 The schedule of basic child support obligations effective "
               r"July 1, 2022 (\'a7 12-204(e)). Incomes are combined monthly adjusted actual incomes of "
               r"both parents; amounts are dollars per month. The first row applies to a combined income "
               r"of $1,200 or less. For an income between two rows the program uses the next higher row."
               r"\par")
    for n, (income, values) in enumerate(rows):
        if n % ROWS_PER_PAGE == 0:
            if n > 0:
                out.append(r"\page")
            out.extend(heading_lines())
        cells = COLUMN_TABS.join(["$" + money(income)] + [money(v) for v in values])
        out.append(r"\pard\sb0\sa0\fs18 " + cells + r"\par")
    out.append(END)
    return "\n".join(out)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    csv_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        root, "tests", "data", "md-child-support-schedule-2022.csv")
    doc_path = sys.argv[2] if len(sys.argv) > 2 else os.path.join(
        root, "app", "documents", "MDFamLawArticle.rtf")
    rows = read_table(csv_path)
    check_shape(rows)
    with open(doc_path, encoding="cp1252", newline="") as f:
        doc = f.read()
    start = doc.find(START)
    end = doc.find(END)
    if start < 0 or end < start:
        sys.exit(f"{doc_path}: the schedule bookmarks are missing")
    doc = doc[:start] + schedule_section(rows) + doc[end + len(END):]
    with open(doc_path, "w", encoding="cp1252", newline="\n") as f:
        f.write(doc)
    print(f"wrote the schedule into {doc_path}: {len(rows)} rows")


if __name__ == "__main__":
    main()
