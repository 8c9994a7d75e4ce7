"""Writes an item list's CSV (UTF-8) as an Excel 97-2003 workbook (.xls)
with xlwt, the way a shop back-end's old export holds it: IDs of digits
stored as numbers, prices as numbers, an empty column, and a second sheet
after the first.

usage: make_xls.py items.csv items.xls
       make_xls.py --plain list.csv list.xls   (the rows as they are, one sheet)
"""
import csv
import sys

import xlwt


def number_or_text(text):
    if text.isdigit() and not text.startswith("0"):
        return int(text)
    return text


def main(source, target):
    with open(source, newline="", encoding="utf-8-sig") as f:
        rows = list(csv.reader(f))
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("商品")
    keyword, gid, price, level, caption = rows[0]
    for column, text in enumerate([keyword, gid, price, None, level, caption]):
        if text is not None:
            sheet.write(0, column, text)
    for r, (k, g, p, l, c) in enumerate(rows[1:], start=1):
        sheet.write(r, 0, k)
        sheet.write(r, 1, number_or_text(g))
        sheet.write(r, 2, float(p))
        if l:
            sheet.write(r, 4, l)
        if c:
            sheet.write(r, 5, c)
    other = book.add_sheet("其他")
    other.write(0, 0, "not")
    other.write(0, 1, "these")
    book.save(target)


def plain(source, target):
    with open(source, newline="", encoding="utf-8-sig") as f:
        rows = list(csv.reader(f))
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Sheet1")
    for r, row in enumerate(rows):
        for c, text in enumerate(row):
            if text:
                sheet.write(r, c, number_or_text(text))
    book.save(target)


if __name__ == "__main__":
    if sys.argv[1] == "--plain":
        plain(sys.argv[2], sys.argv[3])
    else:
        main(sys.argv[1], sys.argv[2])
