// A file is named for what its bytes are, whatever it is called, and never
// read as broken CSV.

#include <gtest/gtest.h>

#include "item_files.h"
#include "items/error.h"

using namespace std::string_literals;

namespace {

std::string open_error(const std::string& bytes, const std::string& name) {
  return error_of([&] { items::item_reader::from_memory(bytes, name); });
}

std::string open_error_of_file(const std::string& path) {
  return error_of([&] { items::item_reader::open_file(path); });
}

std::string utf16(std::string_view ascii) {
  std::string out;
  for (const char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

// An old Office compound file whose first directory sector (sector 0,
// right after the 512-byte header) names the given streams.
std::string compound_file(const std::vector<std::string>& streams) {
  std::string bytes(512 * 2, '\0');
  bytes.replace(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
  bytes[0x1E] = 9;  // 512-byte sectors
  std::size_t at = 512;
  std::vector<std::string> all{"Root Entry"};
  all.insert(all.end(), streams.begin(), streams.end());
  for (const std::string& name : all) {
    const std::string wide = utf16(name) + std::string(2, '\0');
    bytes.replace(at, wide.size(), wide);
    bytes[at + 0x40] = static_cast<char>(wide.size());
    at += 128;
  }
  return bytes;
}

struct kind_case {
  const char* name;
  std::string file;
  std::string bytes;
  std::string message;
};

class FileKind : public testing::TestWithParam<kind_case> {};

TEST_P(FileKind, IsNamedForWhatItIs) {
  const kind_case& c = GetParam();
  EXPECT_EQ(open_error(c.bytes, c.file), c.file + ": " + c.message);
}

const std::string png = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s + std::string(100, '\x01');

INSTANTIATE_TEST_SUITE_P(
    Cases, FileKind,
    testing::Values(
        // An old workbook is read (its streams here hold nothing).
        kind_case{"xls", "items.xls", compound_file({"Workbook", "\x05SummaryInformation"}),
                  "this Excel 97-2003 workbook cannot be read (it is damaged; libfreexl error -24); open it in Excel "
                  "and save it as .xlsx or CSV"},
        kind_case{"xls_named_csv", "items.csv", compound_file({"Book"}),
                  "this Excel 97-2003 workbook cannot be read (it is damaged; libfreexl error -24); open it in Excel "
                  "and save it as .xlsx or CSV"},
        kind_case{"msg", "items.xls", compound_file({"__properties_version1.0"}),
                  "this is an Office 97-2003 file, not an item list; choose a CSV or .xlsx file"},
        kind_case{"locked_xlsx", "items.xlsx", compound_file({"EncryptionInfo", "EncryptedPackage"}),
                  "this is a workbook locked with a password; remove the password in Excel or save it as CSV"},
        kind_case{"doc", "items.doc", compound_file({"WordDocument"}),
                  "this is a Word 97-2003 document, not an item list; choose a CSV or .xlsx file"},
        kind_case{"png_named_csv", "items.csv", png,
                  "this is a PNG image, not an item list; choose a CSV or .xlsx file"},
        kind_case{"jpeg", "items.csv", "\xFF\xD8\xFF\xE0\0\x10JFIF"s,
                  "this is a JPEG image, not an item list; choose a CSV or .xlsx file"},
        kind_case{"pdf", "items.csv", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n",
                  "this is a PDF document, not an item list; choose a CSV or .xlsx file"},
        kind_case{"gzip", "items.csv.gz", "\x1F\x8B\x08\0\0\0\0\0"s,
                  "this is a gzip archive, not an item list; unpack it and choose the CSV or .xlsx file inside"},
        kind_case{"bmp", "code.csv", "BM\x36\x10\x0E\0\0\0\0\0\x36\0\0\0(\0\0\0"s,
                  "this is a BMP image, not an item list; choose a CSV or .xlsx file"},
        kind_case{"utf32", "items.txt", "\xFF\xFE\0\0k\0\0\0"s, "this is UTF-32 text; save it as CSV UTF-8"},
        kind_case{"html", "items.xls", "\xEF\xBB\xBF\r\n<HTML><body><table>",
                  "this is a web page (HTML), not CSV; open it in Excel and save it as .xlsx or CSV"},
        kind_case{"binary", "items.csv", std::string("\x01\x02\x03\0\0\x04", 6) + "abc",
                  "this is a binary file, not CSV text (it holds NUL bytes); choose a CSV or .xlsx file"},
        // A NUL far past the first bytes is found by the first pass.
        kind_case{"late_nul", "items.csv", std::string(100000, 'a') + ",1\n" + std::string(1, '\0'),
                  "this is a binary file, not CSV text (it holds NUL bytes); choose a CSV or .xlsx file"},
        kind_case{"ots", "items.ots",
                  make_zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet-template"}}),
                  "this is an OpenDocument spreadsheet template; save it as .ods, .xlsx or CSV"},
        kind_case{"numbers", "items.numbers", make_zip({{"Index/Document.iwa", "x"}}),
                  "this is an Apple Numbers, Pages or Keynote file; export it as .xlsx or CSV"},
        kind_case{"docx", "items.docx", make_zip({{"word/document.xml", "<w/>"}}),
                  "this is a Word document, not an item list; choose a CSV or .xlsx file"},
        kind_case{"xlsb", "items.xlsb", make_zip({{"xl/workbook.bin", "x"}}),
                  "this is an Excel binary workbook (.xlsb); save it as .xlsx or CSV"},
        kind_case{"zip", "items.zip", make_zip({{"items.csv", "a,1\n"}}),
                  "this is a zip archive, not an item list; unpack it and choose the CSV or .xlsx file inside"}),
    [](const testing::TestParamInfo<kind_case>& i) { return std::string(i.param.name); });

TEST(FileKindFiles, RealFilesAreJudgedByTheirBytes) {
  const scratch dir;
  write_file(dir / "codes.csv", png);
  EXPECT_EQ(open_error_of_file(dir / "codes.csv"),
            (dir / "codes.csv") + ": this is a PNG image, not an item list; choose a CSV or .xlsx file");
  write_file(dir / "old.xls", compound_file({"Workbook"}));
  EXPECT_EQ(open_error_of_file(dir / "old.xls"),
            (dir / "old.xls") +
                ": this Excel 97-2003 workbook cannot be read (it is damaged; libfreexl error -24); "
                "open it in Excel and save it as .xlsx or CSV");
  write_file(dir / "empty.ods", make_zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}}));
  EXPECT_EQ(open_error_of_file(dir / "empty.ods"), (dir / "empty.ods") + " is damaged: it has no content.xml");
  // A CSV called .xlsx is still CSV.
  write_file(dir / "items.xlsx", "keyword,gid\nboots,1\n");
  items::item_reader csv = items::item_reader::open_file(dir / "items.xlsx");
  EXPECT_EQ(csv.format(), items::list_format::csv);
  EXPECT_EQ(read_all(csv).at(0).gid, "1");
}

TEST(FileKindFiles, AMissingFileOrAFolderIsAClearError) {
  const scratch dir;
  EXPECT_EQ(open_error_of_file(dir / "nope.csv"), "cannot read " + (dir / "nope.csv") + ": No such file or directory");
  EXPECT_EQ(open_error_of_file(dir / ""), "cannot read " + (dir / "") + ": Is a directory");
}

}  // namespace
