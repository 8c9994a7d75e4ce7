// Workbooks built to hurt: a document type whose entities multiply a few
// kilobytes into gigabytes, tags megabytes long, elements nested without
// end, thousands of sheets. Each is refused at once, with a message that
// names what is wrong and what to do, and costs no more than its bounds.

#include <gtest/gtest.h>
#include <zip.h>

#include "item_files.h"
#include "items/error.h"
#include "items/shared_strings.h"

namespace {

const std::string main_ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const std::string rels_ns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

struct parts {
  std::string workbook = "<workbook xmlns=\"" + main_ns + "\" xmlns:r=\"" + rels_ns +
                         "\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
  std::string strings = "<sst xmlns=\"" + main_ns + "\"><si><t>keyword</t></si><si><t>gid</t></si></sst>";
  std::string sheet = "<worksheet xmlns=\"" + main_ns +
                      "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
                      "</row><row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>boots</t></is></c><c r=\"B2\"><v>7</v>"
                      "</c></row></sheetData></worksheet>";
};

std::string zip_of(const parts& p) {
  const std::string rels =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"" +
      rels_ns +
      "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
      "<Relationship Id=\"rId2\" Type=\"" +
      rels_ns +
      "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
      "</Relationships>";
  return make_zip({{"[Content_Types].xml", "<Types/>"},
                   {"xl/workbook.xml", p.workbook},
                   {"xl/_rels/workbook.xml.rels", rels},
                   {"xl/sharedStrings.xml", p.strings},
                   {"xl/worksheets/sheet1.xml", p.sheet}});
}

std::string reading(const std::string& book, const items::read_options& options = {}) {
  return error_of([&] { read_all(book, options, "h.xlsx"); });
}

std::string repeated(const std::string& piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

const std::string save_again =
    "; it is not read. Open it in Excel or WPS and save it again as .xlsx, or export the list as CSV";

// The shared strings of the reported workbook: one entity of fifty empty
// items, referred to thousands of times. Expat's own guard lets it grow a
// hundredfold; refused here before the first reference.
TEST(HostileWorkbook, ADocumentTypeInAnyPartIsRefused) {
  const std::string entity = "<!DOCTYPE sst [<!ENTITY e \"" + repeated("<si/>", 50) + "\">]>";
  const std::string dtd = "<!DOCTYPE x [<!ENTITY a \"b\">]>";
  struct case_ {
    const char* part;
    parts p;
  };
  std::vector<case_> cases(4);
  cases[0].part = "xl/sharedStrings.xml";
  cases[0].p.strings = entity + "<sst xmlns=\"" + main_ns + "\">" + repeated("&e;", 4000) + "</sst>";
  cases[1].part = "xl/worksheets/sheet1.xml";
  cases[1].p.sheet = dtd + cases[1].p.sheet;
  cases[2].part = "xl/workbook.xml";
  cases[2].p.workbook = dtd + cases[2].p.workbook;
  cases[3].part = "xl/sharedStrings.xml";  // a document type naming an outside file
  cases[3].p.strings = "<!DOCTYPE sst SYSTEM \"file:///etc/passwd\">" + cases[3].p.strings;
  for (const case_& c : cases) {
    EXPECT_EQ(reading(zip_of(c.p)),
              std::string("h.xlsx: its part ") + c.part +
                  " declares a document type (<!DOCTYPE>), which spreadsheets never need and which can make a small "
                  "file unpack into gigabytes" +
                  save_again)
        << c.part;
  }
  EXPECT_EQ(read_all(zip_of(parts{}), {}, "h.xlsx").at(0).keyword, "boots");
}

TEST(HostileWorkbook, ATagLongerThanTheBoundIsRefused) {
  items::read_options small;
  small.limits.xml_tag_bytes = 4096;
  const std::string refused =
      "h.xlsx: its part xl/worksheets/sheet1.xml has an XML tag longer than 4 KB, which no "
      "spreadsheet program writes" +
      save_again;
  const std::string long_attribute = "<row r=\"2\" x=\"" + std::string(100'000, 'a') + "\">";
  const std::string long_comment = "<!--" + std::string(100'000, 'c') + "-->";
  const std::string many_attributes = [] {
    std::string tag = "<row r=\"2\"";
    for (int i = 0; i < 2000; ++i) tag += " a" + std::to_string(i) + "=\"1\"";
    return tag + ">";
  }();
  for (const std::string& token : {long_attribute, long_comment, many_attributes}) {
    parts p;
    p.sheet.replace(p.sheet.find("<row r=\"2\">"), 11, token);
    EXPECT_EQ(reading(zip_of(p), small), refused) << token.substr(0, 20);
  }
  parts strings;
  strings.strings.replace(strings.strings.find("<si>"), 4, "<si x=\"" + std::string(100'000, 's') + "\">");
  EXPECT_EQ(reading(zip_of(strings), small),
            "h.xlsx: its part xl/sharedStrings.xml has an XML tag longer than 4 KB, which no spreadsheet program "
            "writes" +
                save_again);

  // At the real bound: the reported 40 MB attribute, here 4 MB.
  parts real;
  real.sheet.replace(real.sheet.find("<row r=\"2\">"), 11, "<row r=\"2\" x=\"" + std::string(4 << 20, 'a') + "\">");
  EXPECT_EQ(reading(zip_of(real)),
            "h.xlsx: its part xl/worksheets/sheet1.xml has an XML tag longer than 1 MB, which "
            "no spreadsheet program writes" +
                save_again);
}

// Text between tags is no token: it is read in pieces and bounded by the
// field's length, so a long cell refuses its row only.
TEST(HostileWorkbook, LongTextIsBoundedByTheFieldNotTheTag) {
  items::read_options small;
  small.limits.xml_tag_bytes = 4096;
  parts p;
  p.sheet.replace(p.sheet.find("boots"), 5, std::string(300'000, 'k'));
  const std::vector<items::item_row> rows = read_all(zip_of(p), small, "h.xlsx");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(said(rows[0].fault), "column A (keyword): longer than 7,089 bytes, more than any QR code holds");
}

TEST(HostileWorkbook, ElementsNestedDeeperThanAnySheetAreRefused) {
  parts p;
  p.sheet.replace(p.sheet.find("<is>"), 4, "<is>" + repeated("<r>", 300));
  EXPECT_EQ(reading(zip_of(p)),
            "h.xlsx: its part xl/worksheets/sheet1.xml nests XML elements more than 256 deep, "
            "which no spreadsheet program does" +
                save_again);
}

// Millions of empty strings in a few kilobytes of zip: each string counts
// against the budget, so the table is refused long before its markup is
// all parsed, whatever its text adds up to.
TEST(HostileWorkbook, ATableOfEmptyStringsCountsAgainstTheBudget) {
  items::read_options small;
  small.limits.input_bytes = 64 * 1024;
  const std::size_t most = small.limits.input_bytes / items::shared_strings::string_cost;
  parts fits;
  fits.strings.replace(fits.strings.find("</sst>"), 6, repeated("<si/>", most - 2) + "</sst>");
  EXPECT_EQ(reading(zip_of(fits), small), "(no error)");
  parts many;
  many.strings.replace(many.strings.find("</sst>"), 6, repeated("<si/>", most - 1) + "</sst>");
  EXPECT_EQ(
      reading(zip_of(many), small),
      "h.xlsx unpacks to more than 64 KB, the most this tool reads as one item list; split it into smaller lists");
}

TEST(HostileWorkbook, ThousandsOfSheetsAreNamedByTheFirstFew) {
  parts p;
  std::string sheets;
  for (int i = 1; i <= 5000; ++i)
    sheets += "<sheet name=\"s" + std::to_string(i) + "\" sheetId=\"" + std::to_string(i) + "\" r:id=\"rId1\"/>";
  p.workbook.replace(p.workbook.find("<sheet "), p.workbook.find("</sheets>") - p.workbook.find("<sheet "), sheets);
  items::read_options o;
  o.sheet = "price";
  std::string first;
  for (int i = 1; i <= 20; ++i) first += (i > 1 ? ", \"s" : "\"s") + std::to_string(i) + "\"";
  EXPECT_EQ(reading(zip_of(p), o), "h.xlsx has no sheet named \"price\"; its sheets are " + first + " and 4980 more");
  EXPECT_EQ(read_all(zip_of(p), {}, "h.xlsx").at(0).keyword, "boots");
}

// A workbook whose parts are encrypted in the zip way is named locked, as
// Excel's own password lock is, not damaged.
TEST(HostileWorkbook, AnEncryptedArchiveIsNamedLocked) {
  const scratch dir;
  const std::string path = dir / "locked.xlsx";
  const parts p;
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr);
  const std::string rels =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"" +
      rels_ns +
      "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
      "</Relationships>";
  const std::vector<std::pair<std::string, std::string>> entries{
      {"xl/workbook.xml", p.workbook}, {"xl/_rels/workbook.xml.rels", rels}, {"xl/worksheets/sheet1.xml", p.sheet}};
  for (const auto& [name, bytes] : entries) {
    const zip_int64_t i = zip_file_add(z, name.c_str(), zip_source_buffer(z, bytes.data(), bytes.size(), 0), 0);
    ASSERT_GE(i, 0);
    ASSERT_EQ(zip_file_set_encryption(z, static_cast<zip_uint64_t>(i), ZIP_EM_TRAD_PKWARE, "secret"), 0);
  }
  ASSERT_EQ(zip_close(z), 0);
  EXPECT_EQ(error_of([&] { read_all(read_file(path), {}, "locked.xlsx"); }),
            "locked.xlsx: this is a workbook locked with a password; remove the password in Excel or save it as CSV");
}

// An OpenDocument spreadsheet is held to the same bounds: its content.xml
// is read once for the table names and again for the rows, and either
// pass refuses what a workbook's part would be refused for.
TEST(HostileWorkbook, AnOpenDocumentSpreadsheetIsHeldToTheSameBounds) {
  const std::string head =
      "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
      "<table:table table:name=\"S\"><table:table-row><table:table-cell><text:p>keyword</text:p></table:table-cell>"
      "<table:table-cell><text:p>gid</text:p></table:table-cell></table:table-row>";
  const std::string tail = "</table:table></office:spreadsheet></office:body></office:document-content>";
  const auto row = [](const std::string& row_attributes, const std::string& keyword) {
    return "<table:table-row" + row_attributes + "><table:table-cell><text:p>" + keyword +
           "</text:p></table:table-cell><table:table-cell office:value-type=\"float\" office:value=\"7\">"
           "<text:p>7</text:p></table:table-cell></table:table-row>";
  };
  const auto ods_of = [](const std::string& content) {
    return make_zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
  };
  items::read_options small;
  small.limits.xml_tag_bytes = 4096;
  const std::string document_type =
      "h.ods: its part content.xml declares a document type (<!DOCTYPE>), which spreadsheets never need and which "
      "can make a small file unpack into gigabytes" +
      save_again;
  const std::string long_tag =
      "h.ods: its part content.xml has an XML tag longer than 4 KB, which no spreadsheet program writes" + save_again;
  const std::string deep =
      "h.ods: its part content.xml nests XML elements more than 256 deep, which no spreadsheet program does" +
      save_again;
  const std::string entity = "<!DOCTYPE office:document-content [<!ENTITY e \"" + repeated("boots ", 50) + "\">]>";
  struct case_ {
    const char* what;
    std::string content;
    std::string refused;
  };
  const std::vector<case_> cases = {
      {"entities", entity + head + row("", repeated("&e;", 4000)) + tail, document_type},
      {"outside file", "<!DOCTYPE x SYSTEM \"file:///etc/passwd\">" + head + row("", "boots") + tail, document_type},
      {"long attribute", head + row(" x=\"" + std::string(100'000, 'a') + "\"", "boots") + tail, long_tag},
      {"long comment", head + "<!--" + std::string(100'000, 'c') + "-->" + row("", "boots") + tail, long_tag},
      {"deep", head + row("", repeated("<text:span>", 300) + "boots" + repeated("</text:span>", 300)) + tail, deep},
  };
  for (const case_& c : cases)
    EXPECT_EQ(error_of([&] { read_all(ods_of(c.content), small, "h.ods"); }), c.refused) << c.what;

  // Long text is a long cell, not a long tag; and the same document
  // without its traps reads.
  const std::vector<items::item_row> rows =
      read_all(ods_of(head + row("", std::string(300'000, 'k')) + row("", "boots") + tail), small, "h.ods");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(said(rows[0].fault), "column A (keyword): longer than 7,089 bytes, more than any QR code holds");
  EXPECT_EQ(rows[1].keyword, "boots");
}

}  // namespace
