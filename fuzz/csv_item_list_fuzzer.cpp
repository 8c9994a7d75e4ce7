// libFuzzer target for CSV item lists, read as a batch reads them: the
// file's kind told from its bytes, the encoding pass (UTF-8, GB18030,
// byte-order marks), quotes, the header and column choice, and the bounds,
// small ones included. Besides what holds for any list (item_lists.h):
//  - a file and the same bytes in memory read alike;
//  - records written with the library's CSV writer read back field for
//    field through its parser, and as equal rows through the reader, in
//    UTF-8 or GB18030, with or without a byte-order mark, or fail with the
//    error a bound calls for.
//
// Input: two flag bytes, then the body.
//  - the first byte: the bounds and the source (item_lists.h, setting_from);
//  - the second byte, bit 0 clear: the body is the list as it is, read
//    with the encoding of bits 1-2 (automatic, UTF-8, GB18030, automatic)
//    and the column choice of bits 3-5 (item_lists.h, columns_from);
//  - bit 0 set: the body is records, cut at 0x1E into records and at 0x1F
//    into fields, written under a header row (bit 6: Chinese names; bits
//    1-2 turn the roles' columns), with a byte-order mark (bit 3), in
//    GB18030 (bit 4), and read with the encoding found from the bytes (bit
//    5) or named.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "harness.h"
#include "item_lists.h"
#include "items/csv_parser.h"
#include "items/csv_writer.h"
#include "items/file_kind.h"
#include "items/error.h"
#include "wording/say.h"
#include "platform/encoding.h"

namespace {

const std::string list_name = "items.csv";

void read_as_it_is(const fuzz::flagged_input& in) {
  static constexpr items::encoding_choice encodings[] = {items::encoding_choice::automatic,
                                                         items::encoding_choice::utf8, items::encoding_choice::gb18030,
                                                         items::encoding_choice::automatic};
  fuzz::list_setting setting = fuzz::setting_from(in.a);
  setting.options.encoding = encodings[in.b >> 1 & 3];
  std::string_view body = in.body;
  setting.options.columns = fuzz::columns_from(static_cast<std::uint8_t>(in.b >> 3), body);
  fuzz::read_list_both_ways(body, list_name, setting);
}

// Line breaks inside a written field as the parser counts lines: CR LF,
// a lone CR and a lone LF each end one.
std::size_t line_breaks(std::string_view field) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\n' || (field[i] == '\r' && (i + 1 == field.size() || field[i + 1] != '\n'))) ++n;
  }
  return n;
}

// The writer's own promise: what it writes reads back field for field
// through the parser, whatever the bytes.
void check_parser_round_trip(const std::string& text, const std::vector<fuzz::record>& written) {
  const std::vector<items::raw_record> read = items::parse_csv(text);
  if (read.size() != written.size())
    fuzz::violated("the writer's records did not parse back one each", std::to_string(written.size()) + " written, " +
                                                                           std::to_string(read.size()) +
                                                                           " parsed from " + fuzz::printable(text));
  for (std::size_t i = 0; i < read.size(); ++i) {
    const std::size_t width = std::min(written[i].size(), items::column_filter::max_columns);
    bool same = !read[i].fault && read[i].fields.size() == width;
    for (std::size_t f = 0; same && f < width; ++f) same = read[i].fields[f].text == written[i][f];
    if (!same)
      fuzz::violated("a written record did not parse back field for field",
                     "record " + std::to_string(i + 1) + " of " + fuzz::printable(text));
  }
}

void round_trip(const fuzz::flagged_input& in) {
  fuzz::list_setting setting = fuzz::setting_from(in.a);
  fuzz::fit_header_names(setting.options);
  fuzz::written_list list;
  list.records = fuzz::records_from(in.body);
  std::size_t width = 0;
  for (const fuzz::record& r : list.records) width = std::max(width, r.size());
  list.role_columns = fuzz::role_columns(in.b >> 1 & 3);
  const fuzz::record header = fuzz::header_row(width, list.role_columns, (in.b & 0x40) != 0);
  list.keyword_header = header[list.role_columns[0]];
  list.gid_header = header[list.role_columns[1]];

  std::string text((in.b & 0x08) != 0 ? items::utf8_byte_order_mark : "");
  items::append_csv_record(text, header);
  std::size_t line = 2;
  bool all_utf8 = true;
  for (const fuzz::record& r : list.records) {
    list.sources.push_back(line);
    items::append_csv_record(text, r);
    for (const std::string& f : r) {
      line += line_breaks(f);
      all_utf8 = all_utf8 && fuzz::valid_utf8(f);
    }
    ++line;
  }
  std::vector<fuzz::record> parsed_back{header};
  parsed_back.insert(parsed_back.end(), list.records.begin(), list.records.end());
  check_parser_round_trip(text, parsed_back);

  const bool found = (in.b & 0x20) != 0;
  setting.options.encoding = all_utf8 && found ? items::encoding_choice::automatic : items::encoding_choice::utf8;
  if ((in.b & 0x10) != 0 && all_utf8) {
    const std::optional<std::string> gb18030 = platform::convert(text, "UTF-8", "GB18030");
    if (!gb18030) fuzz::violated("UTF-8 text did not convert to GB18030", fuzz::printable(text));
    text = *gb18030;
    // GB18030 that happens to be valid UTF-8 too is read as UTF-8 when the
    // encoding is left to the reader.
    setting.options.encoding =
        found && !fuzz::valid_utf8(text) ? items::encoding_choice::automatic : items::encoding_choice::gb18030;
  }
  std::vector<std::string> bound_errors;
  if (text.size() > setting.options.limits.input_bytes)
    bound_errors.push_back(wording::english(
        items::bound_finding(findings::kind::list_too_large, list_name, setting.options.limits.input_bytes)));
  if (text.find('\0') != std::string::npos)
    bound_errors.push_back(wording::english(items::list_finding(findings::kind::list_binary, list_name)));
  const fuzz::list_reading read = fuzz::read_list(text, list_name, setting, true);
  fuzz::check_round_trip(read, list, setting.options, list_name, bound_errors);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::run_list_input(data, size, round_trip, read_as_it_is);
  return 0;
}
