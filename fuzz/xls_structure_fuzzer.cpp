// libFuzzer target for Excel 97-2003 workbooks (.xls), read as a batch
// reads them: the walk of the compound file and the BIFF records, then
// libfreexl (built with the sanitizers in this build, and run in this
// process). Whatever the records, only items::error leaves the reader,
// the rows keep the bounds (item_lists.h), and nothing reads past a
// buffer; the memory is held by the RSS limit (libfreexl's own, which it
// loses for sheets without DIMENSIONS, is bounded by the reading process
// in the product).
//
// Input: two flag bytes, then the body.
//  - the first byte: the bounds and the source (item_lists.h, setting_from);
//  - the second byte, bit 7 set: the body is the file itself (a compound
//    file's header, FAT, directory and streams as mutated);
//  - bit 7 clear: the body is BIFF records for a sheet, each a type (two
//    bytes), a length byte and that many bytes (a length of 255: a record
//    of 9,000 zero bytes, longer than any), after a header row; the
//    workbook around it from the other bits: bit 0 its stream in the mini
//    stream, bit 1 the mini stream's chain looping, bit 2 a "Book" entry
//    before "Workbook", bit 3 the root entry declared 64 bytes long, bit 4
//    the sheet a chart, bit 5 the sheet without its EOF, bit 6 a second
//    sheet of the same records.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "../tests/items/biff_workbook.h"
#include "harness.h"
#include "item_lists.h"

namespace {

std::string records_from_body(std::string_view body) {
  std::string records = biff::labels(0, {"关键词", "宝贝ID", "容错等级"});
  while (body.size() >= 3) {
    const auto type =
        static_cast<std::uint16_t>(static_cast<unsigned char>(body[0]) | static_cast<unsigned char>(body[1]) << 8);
    const std::size_t length = static_cast<unsigned char>(body[2]);
    body.remove_prefix(3);
    if (length == 255) {
      records += biff::record(type, std::string(9000, '\0'));
      continue;
    }
    const std::string_view record_body = body.substr(0, length);
    body.remove_prefix(record_body.size());
    records += biff::record(type, record_body);
  }
  return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::flagged_input in = fuzz::read_flags(data, size);
  fuzz::list_setting setting = fuzz::setting_from(in.a);
  fuzz::fit_header_names(setting.options);
  setting.heap_checked = false;
  std::string book;
  if (in.b & 0x80) {
    book = std::string(in.body);
  } else {
    const std::string records = records_from_body(in.body);
    std::vector<biff::sheet> sheets{{"商品", records, static_cast<unsigned char>(in.b & 0x10 ? 2 : 0), !(in.b & 0x20)}};
    if (in.b & 0x40) sheets.push_back({"其他", records});
    biff::container c;
    c.mini = (in.b & 0x01) != 0;
    c.root_loops = (in.b & 0x02) != 0;
    if (in.b & 0x04) c.names = {"Book", "Workbook"};
    if (in.b & 0x08) c.root_size = 64;
    book = biff::compound(biff::stream(sheets), c);
  }
  fuzz::read_list_both_ways(book, "items.xls", setting);
  return 0;
}
