"""Writes an item list's CSV (UTF-8) as an XLSX workbook with openpyxl, the
way a seller's spreadsheet holds it: IDs of digits stored as numbers, prices
as numbers, the price header merged over an empty column, and a second
sheet after the first.

usage: make_workbook.py items.csv items.xlsx
       make_workbook.py --plain list.csv list.xlsx   (the rows as they are, one sheet)
"""
import csv
import sys

import openpyxl


def number_or_text(text):
    if text.isdigit() and not text.startswith("0"):
        return int(text)
    return text


def main(source, target):
    with open(source, newline="", encoding="utf-8-sig") as f:
        rows = list(csv.reader(f))
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "商品"
    keyword, gid, price, level, caption = rows[0]
    sheet.append([keyword, gid, price, None, level, caption])
    sheet.merge_cells("C1:D1")
    for k, g, p, l, c in rows[1:]:
        sheet.append([k, number_or_text(g), float(p), None, l or None, c or None])
    other = book.create_sheet("其他")
    other.append(["not", "these"])
    book.save(target)


def plain(source, target):
    with open(source, newline="", encoding="utf-8-sig") as f:
        rows = list(csv.reader(f))
    book = openpyxl.Workbook()
    sheet = book.active
    for row in rows:
        sheet.append([number_or_text(t) if t else None for t in row])
    book.save(target)


if __name__ == "__main__":
    if sys.argv[1] == "--plain":
        plain(sys.argv[2], sys.argv[3])
    else:
        main(sys.argv[1], sys.argv[2])
