// Excel 97-2003 workbooks (.xls) made record by record: cells libfreexl
// reads wrongly given as Excel shows them, damaged sheets and the shapes
// libfreexl would misread or read past its buffers refused, and workbooks
// laid out to take gigabytes refused within the list's budget.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "biff_workbook.h"
#include "item_files.h"

namespace {

std::string header() { return biff::labels(0, {"keyword", "gid", "caption"}); }

std::string outcome(const std::string& book, const std::string& name = "h.xls") {
  std::string text;
  const std::string error = error_of([&] {
    for (const items::item_row& r : read_all(book, {}, name))
      text += (r.fault ? said(items::where(r)) + ": " + said(r.fault) : r.keyword + "," + r.gid) + "\n";
  });
  return error == "(no error)" ? text : error;
}

TEST(XlsCells, ErrorsBooleansFormulasAndDatesAsAnXlsxShowsThem) {
  const std::string book =
      biff::workbook(biff::dimensions(9, 4) + header() + biff::boolean(1, 0, true) + biff::number(1, 1, 600123456789) +
                     biff::boolean(1, 2, false) +                            // TRUE, FALSE as in .xlsx
                     biff::label(2, 0, "error") + biff::error(2, 1, 0x2A) +  // #N/A
                     biff::formula_text(3, 0, "雨靴") + biff::formula_number(3, 1, 600123456790) +  // last values
                     biff::formula_boolean(4, 0, false) + biff::formula_error(4, 1, 0x07) +         // #DIV/0!
                     biff::label(5, 0, "no value") + biff::formula_without_text(5, 1) +             // named, never gone
                     biff::label(6, 0, "date") + biff::number(6, 1, 1, biff::date_xf) +             // an ID as a date
                     biff::label(7, 0, "unused") + biff::number(7, 1, 7) + biff::formula_without_text(7, 3) +
                     biff::label(8, 0, "last") + biff::formula_text(8, 1, "600123456791"));
  EXPECT_EQ(outcome(book),
            "TRUE,600123456789\n"
            "row 2 (sheet row 3): column B (gid): the cell shows the error #N/A\n"
            "雨靴,600123456790\n"
            "row 4 (sheet row 5): column B (gid): the cell shows the error #DIV/0!\n"
            "row 5 (sheet row 6): column B (gid): the cell holds a formula whose value this .xls file does not keep "
            "in a form read here; open it in Excel and save it as .xlsx\n"
            "row 6 (sheet row 7): column B (gid): 1900-01-01 is a date: the item ID's cell is formatted as a date; "
            "format the column as Text and enter the IDs again\n"
            "unused,7\n"
            "last,600123456791\n");
  const std::vector<items::item_row> rows = read_all(book, {}, "h.xls");
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0].caption, "FALSE");
  // The same cells in an .xlsx.
  const std::string xlsx_sheet =
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
      "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>keyword</t></is></c><c r=\"B1\" t=\"inlineStr\"><is><t>gid</t>"
      "</is></c><c r=\"C1\" t=\"inlineStr\"><is><t>caption</t></is></c></row>"
      "<row r=\"2\"><c r=\"A2\" t=\"b\"><v>1</v></c><c r=\"B2\"><v>600123456789</v></c><c r=\"C2\" t=\"b\"><v>0</v>"
      "</c></row><row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>error</t></is></c><c r=\"B3\" t=\"e\"><v>#N/A</v>"
      "</c></row></sheetData></worksheet>";
  const std::vector<items::item_row> xlsx = read_all(make_xlsx({{"Sheet1", xlsx_sheet}}), {}, "h.xlsx");
  ASSERT_EQ(xlsx.size(), 2u);
  EXPECT_EQ(views(xlsx), views({rows[0], rows[1]}));
  EXPECT_EQ(xlsx[0].caption, rows[0].caption);
}

TEST(XlsCells, ARecordThatEndsTheSheetEarlyIsRefusedWhereItStops) {
  const std::string rows = header() + biff::labels(1, {"雨靴", "600123456789"}) + biff::labels(2, {"靴子", "1"});
  const std::string after = biff::labels(3, {"拖鞋", "2"});
  const std::string stops =
      "h.xls: its sheet \"Sheet1\" stops after sheet row 3: a record there is damaged or the file is cut off, and "
      "the rows after it cannot be read; open it in Excel and save it as .xlsx or CSV";
  struct stop_case {
    const char* what;
    std::string book;
  };
  const std::vector<stop_case> cases{
      {"a record longer than any", biff::workbook(rows + biff::record(0x0203, std::string(9000, '\0')) + after)},
      {"a record of nothing", biff::workbook(rows + biff::record(0, "") + after)},
      // libfreexl would take the sheet's size from the record before.
      {"a DIMENSIONS record too short", biff::workbook(rows + biff::record(0x0200, std::string(2, '\0')) + after)},
      {"cut off", biff::compound(biff::stream({{"Sheet1", rows, 0, false}}))},
  };
  for (const stop_case& c : cases) EXPECT_EQ(outcome(c.book), stops) << c.what;
  EXPECT_EQ(outcome(biff::workbook(rows + after)), "雨靴,600123456789\n靴子,1\n拖鞋,2\n");
}

// Each shape libfreexl 1.0.6 reads past its buffers on.
TEST(XlsCells, WhatLibfreexlWouldReadPastItsBuffersOnIsRefused) {
  std::string long_label = biff::label(1, 1, "1");
  long_label[10] = '\xFF';  // 65,535 characters declared in a record of one
  long_label[11] = '\xFF';
  EXPECT_EQ(outcome(biff::workbook(header() + biff::label(1, 0, "雨靴") + long_label)),
            "h.xls: this Excel 97-2003 workbook cannot be read (its sheet \"Sheet1\" has a damaged cell at B2); open "
            "it in Excel and save it as .xlsx or CSV");

  std::string far_format = biff::number(1, 1, 1);
  far_format[8] = '\x60';  // cell format 60,000
  far_format[9] = '\xEA';
  EXPECT_EQ(outcome(biff::compound(biff::stream({{"Sheet1", header() + far_format}}, 8193))),
            "h.xls: this Excel 97-2003 workbook cannot be read (it declares 8,193 cell formats, more than the 8,192 "
            "an Excel 97-2003 workbook can have); open it in Excel and save it as .xlsx or CSV");

  // A small workbook in a mini stream declared shorter than it.
  biff::container short_root;
  short_root.mini = true;
  short_root.root_size = 64;
  const std::string small = biff::stream({{"Sheet1", header() + biff::labels(1, {"雨靴", "1"})}});
  ASSERT_LT(small.size(), 4096u);
  EXPECT_EQ(outcome(biff::compound(small, short_root)),
            "h.xls: this Excel 97-2003 workbook cannot be read (its parts do not hold together); open it in Excel "
            "and save it as .xlsx or CSV");
  biff::container mini;
  mini.mini = true;
  EXPECT_EQ(outcome(biff::compound(small, mini)), "雨靴,1\n");

  // A directory entry's name declared 65,535 bytes long.
  std::string long_name = biff::workbook(header() + biff::labels(1, {"雨靴", "1"}));
  const std::size_t directory = 512 * 2;  // after the header and one FAT sector
  ASSERT_EQ(long_name.substr(directory, 4), std::string("R\0o\0", 4));
  long_name[directory + 0x40] = '\xFF';
  long_name[directory + 0x41] = '\xFF';
  EXPECT_EQ(outcome(long_name),
            "h.xls: this Excel 97-2003 workbook cannot be read (its parts do not hold together); open it in Excel "
            "and save it as .xlsx or CSV");
}

std::uint64_t largest_kilobytes(int who) {
  rusage use{};
  getrusage(who, &use);
  return static_cast<std::uint64_t>(use.ru_maxrss);
}

// Files of a few kilobytes that libfreexl 1.0.6 would make gigabytes of
// room for, refused before it does.
TEST(XlsBombs, AreRefusedWithinTheListsBudget) {
  const std::string items = header() + biff::labels(1, {"雨靴", "1"});
  std::vector<biff::sheet> many;
  for (int i = 0; i < 32; ++i) many.push_back({std::to_string(i), biff::dimensions(7812, 255) + items});
  biff::container book_first;
  book_first.names = {"Book", "Workbook"};
  biff::container loop;
  loop.mini = true;
  loop.root_size = 0xE0000000;  // 3.5 GB
  loop.root_loops = true;
  const std::string repeated = [&] {
    std::string r;
    for (int i = 0; i < 40; ++i) r += biff::dimensions(65536, 255);
    return r;
  }();
  const std::string biff5_dimensions = biff::record(0x0200, std::string("\0\0\xFF\xFF\0\0\xFF\0\0\0", 10));
  struct bomb {
    const char* what;
    std::string book;
    std::string refusal;
  };
  std::vector<bomb> bombs{
      {"32 sheets just under the bound each", biff::compound(biff::stream(many)),
       "h.xls: its sheets are laid out as 9,960,300 cells together, more than this tool reads from an Excel 97-2003 "
       "workbook (8,000,000); save it as .xlsx or CSV"},
      {"DIMENSIONS again and again", biff::workbook(repeated + items),
       "h.xls: its sheet \"Sheet1\" is laid out as 65,536 rows by 255 columns, more cells than this tool reads from "
       "an Excel 97-2003 workbook (2,000,000); save it as .xlsx or CSV"},
      {"DIMENSIONS just under the bound again and again",
       biff::workbook(biff::dimensions(7812, 255) + biff::dimensions(7812, 255) + biff::dimensions(7812, 255) +
                      biff::dimensions(7812, 255) + biff::dimensions(7812, 255) + items),
       "h.xls: its sheets are laid out as 9,960,300 cells together, more than this tool reads from an Excel 97-2003 "
       "workbook (8,000,000); save it as .xlsx or CSV"},
      {"no DIMENSIONS, a cell far away", biff::workbook(items + biff::label(65535, 255, "x")),
       "h.xls: its sheet \"Sheet1\" is laid out as 65,536 rows by 256 columns, more cells than this tool reads from "
       "an Excel 97-2003 workbook (2,000,000); save it as .xlsx or CSV"},
      {"sheets without DIMENSIONS beside a large one",
       biff::compound(biff::stream(
           {{"Sheet1", biff::dimensions(7812, 255) + items}, {"a", items}, {"b", items}, {"c", items}, {"d", items}})),
       "h.xls: its sheets are laid out as 9,960,324 cells together, more than this tool reads from an Excel 97-2003 "
       "workbook (8,000,000); save it as .xlsx or CSV"},
      {"a chart sheet", biff::compound(biff::stream({{"Sheet1", items}, {"Chart", biff::dimensions(65536, 255), 2}})),
       "h.xls: its sheet \"Chart\" is laid out as 65,536 rows by 255 columns, more cells than this tool reads from "
       "an Excel 97-2003 workbook (2,000,000); save it as .xlsx or CSV"},
      {"a Book stream before the Workbook",
       biff::compound(biff::stream({{"Sheet1", biff::dimensions(65536, 255) + items}}), book_first),
       "h.xls: its sheet \"Sheet1\" is laid out as 65,536 rows by 255 columns, more cells than this tool reads from "
       "an Excel 97-2003 workbook (2,000,000); save it as .xlsx or CSV"},
      {"BIFF5's shorter DIMENSIONS", biff::compound(biff::stream({{"Sheet1", biff5_dimensions + items}}, 16, true)),
       "h.xls: its sheet \"Sheet1\" is laid out as 65,535 rows by 255 columns, more cells than this tool reads from "
       "an Excel 97-2003 workbook (2,000,000); save it as .xlsx or CSV"},
      {"a mini stream of 3.5 GB in a loop", biff::compound(biff::stream({{"Sheet1", items}}), loop),
       "h.xls: this Excel 97-2003 workbook cannot be read (its parts do not hold together); open it in Excel and "
       "save it as .xlsx or CSV"},
  };
  // libfreexl finds a sector in 32 bits: sector 0x800000 of the FAT is
  // sector 0 to it, and so to the walk.
  std::string wrapped =
      biff::workbook(biff::dimensions(7812, 255) + biff::dimensions(7812, 255) + biff::dimensions(7812, 255) +
                     biff::dimensions(7812, 255) + biff::dimensions(7812, 255) + items);
  wrapped.replace(0x4C, 4, std::string("\x00\x00\x80\x00", 4));
  bombs.push_back({"a FAT sector past the file", wrapped,
                   "h.xls: its sheets are laid out as 9,960,300 cells together, more than this tool reads from an "
                   "Excel 97-2003 workbook (8,000,000); save it as .xlsx or CSV"});
  for (const bomb& b : bombs) {
    EXPECT_LT(b.book.size(), 64u << 10) << b.what;
    EXPECT_EQ(outcome(b.book), b.refusal) << b.what;
  }
  // A workbook stream of exactly the mini stream's cutoff is read from the
  // mini stream, as libfreexl reads it.
  const std::string unpadded = biff::stream({{"Sheet1", biff::dimensions(65536, 255) + items}});
  const std::string padding = biff::record(0x0012, std::string(4096 - unpadded.size() - 4, '\0'));  // PROTECT
  const std::string exact = biff::stream({{"Sheet1", biff::dimensions(65536, 255) + items + padding}});
  ASSERT_EQ(exact.size(), 4096u);
  biff::container mini;
  mini.mini = true;
  EXPECT_EQ(outcome(biff::compound(exact, mini)),
            "h.xls: its sheet \"Sheet1\" is laid out as 65,536 rows by 255 columns, more cells than this tool reads "
            "from an Excel 97-2003 workbook (2,000,000); save it as .xlsx or CSV");
  // No reading process came near the budget beyond what it shares with
  // this one.
  EXPECT_LT(largest_kilobytes(RUSAGE_CHILDREN), largest_kilobytes(RUSAGE_SELF) + (256u << 10));
}

}  // namespace
