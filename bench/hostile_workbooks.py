#!/usr/bin/env python3
"""Hostile workbooks for measuring the item-list reader by hand (time and peak memory):

  bench/hostile_workbooks.py entity REFERENCES OUT.xlsx  shared strings declaring an entity of 50
      empty items, referred to REFERENCES times (1500000 makes 6 KB)
  bench/hostile_workbooks.py attr BYTES OUT.xlsx        one attribute of BYTES bytes in the sheet
  bench/hostile_workbooks.py empty COUNT OUT.xlsx       shared strings of COUNT empty items (50000000 makes 350 KB)

then: /usr/bin/time -v quorvane-cli --batch OUT.xlsx --out-dir codes
"""
import sys, zipfile

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
RELS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"

def write(path, strings_parts, sheet_parts):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        z.writestr("[Content_Types].xml", "<Types/>")
        z.writestr("xl/workbook.xml", f'<workbook xmlns="{MAIN}" xmlns:r="{RELS}"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>')
        z.writestr("xl/_rels/workbook.xml.rels", '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                   f'<Relationship Id="rId1" Type="{RELS}/worksheet" Target="worksheets/sheet1.xml"/>'
                   f'<Relationship Id="rId2" Type="{RELS}/sharedStrings" Target="sharedStrings.xml"/></Relationships>')
        for name, parts in (("xl/sharedStrings.xml", strings_parts), ("xl/worksheets/sheet1.xml", sheet_parts)):
            with z.open(name, "w", force_zip64=True) as f:
                for p in parts:
                    f.write(p.encode())

def repeat(piece, n, block=1 << 16):
    chunk = piece * block
    while n >= block:
        yield chunk
        n -= block
    yield piece * n

SHEET = (f'<worksheet xmlns="{MAIN}"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>keyword</t></is></c>'
         '<c r="B1" t="inlineStr"><is><t>gid</t></is></c></row><row r="2"><c r="A2" t="inlineStr"><is><t>boots</t></is></c>'
         '<c r="B2"><v>7</v></c></row></sheetData></worksheet>')

kind, refs, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
if kind == "entity":
    strings = [f'<!DOCTYPE sst [<!ENTITY e "{"<si/>" * 50}">]><sst xmlns="{MAIN}">', *repeat("&e;", refs), "</sst>"]
    write(out, strings, [SHEET])
elif kind == "empty":
    write(out, [f'<sst xmlns="{MAIN}">', *repeat("<si/>", refs), "</sst>"], [SHEET])
else:  # one attribute of refs bytes
    strings = [f'<sst xmlns="{MAIN}"><si><t>x</t></si></sst>']
    head, tail = SHEET.split('<row r="2">')
    write(out, strings, [head, '<row r="2" x="', *repeat("a", refs), '">', tail])
