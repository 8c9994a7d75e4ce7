// How a CSV's encoding is decided and read: UTF-8 with or without a mark,
// GB18030 when the bytes are not UTF-8 (reported once), the choice that
// overrides both, and rows with bytes that fit neither refused one by one.

#include <gtest/gtest.h>

#include "item_files.h"
#include "items/encoding_detector.h"
#include "items/gb18030_decoder.h"
#include "items/utf8.h"

namespace {

TEST(Utf8, ValidAndInvalidForms) {
  EXPECT_TRUE(items::is_utf8("plain"));
  EXPECT_TRUE(items::is_utf8("雨靴 😀 é"));
  EXPECT_FALSE(items::is_utf8("\xC0\xAF"));          // overlong
  EXPECT_FALSE(items::is_utf8("\xED\xA0\x80"));      // a surrogate
  EXPECT_FALSE(items::is_utf8("\xF4\x90\x80\x80"));  // past U+10FFFF
  EXPECT_FALSE(items::is_utf8("\xE9\x9B"));          // cut short
  EXPECT_FALSE(items::is_utf8("\xFF"));
  EXPECT_EQ(items::whole_characters("ab\xE9\x9B"), "ab");
  EXPECT_EQ(items::whole_characters("ab雨"), "ab雨");
}

items::text_encoding decide(const std::string& bytes) {
  items::encoding_detector d;
  d.feed(bytes);
  d.finish();
  return d.decision();
}

TEST(EncodingDetector, Decisions) {
  using enum items::text_encoding;
  EXPECT_EQ(decide("keyword,gid\nboots,1\n"), utf8);
  EXPECT_EQ(decide("关键词,宝贝ID\n雨靴,1\n"), utf8);
  EXPECT_EQ(decide(to_gb18030("关键词,宝贝ID\n雨靴,1\n")), gb18030);
  // A mark decides whatever follows.
  EXPECT_EQ(decide("\xEF\xBB\xBF" + to_gb18030("雨靴")), utf8);
  EXPECT_EQ(decide(to_gb18030("\uFEFF") + "a,b"), gb18030);
  // A stray byte leaves either as it is.
  EXPECT_EQ(decide("雨靴,1\n毛衣,2\n\x80\xFF,3\n"), utf8);
  EXPECT_EQ(decide(to_gb18030("关键词,宝贝ID\n雨靴,1\n") + "\xFF,2\n"), gb18030);
}

// Text that is valid UTF-8 and valid GB18030 alike: the reading that is
// Chinese decides; where neither plainly is, the list is refused.
TEST(CsvEncoding, TextValidBothWaysIsReadAsTheOneThatIsChineseOrRefused) {
  struct both_case {
    const char* what;
    std::string bytes;
    std::string outcome;  // the first row's keyword, or the refusal
  };
  const std::string unclear =
      "both.csv: its text reads as UTF-8 and as GB18030 alike, and neither reading is plainly Chinese; choose with "
      "--encoding utf-8 or --encoding gb18030 (in the window: Encoding)";
  const std::vector<both_case> cases{
      {"GB18030 that reads as ŮЬ", to_gb18030("女鞋,600123456789\n"), "女鞋"},
      {"GB18030, several rows", to_gb18030("女鞋,1\n女鞋 红,2\n"), "女鞋"},
      {"UTF-8 Chinese in pairs", "女鞋,600123456789\n", "女鞋"},
      {"UTF-8 in Latin letters", "Stiefel für Kinder,1\n", "Stiefel für Kinder"},
      {"one script that GB18030 reads as hanzi", to_gb18030("鞋,1\n"), unclear},
  };
  for (const both_case& c : cases) {
    std::string got;
    const std::string error = error_of([&] {
      const std::vector<items::item_row> rows = read_all(c.bytes, {}, "both.csv");
      got = rows.at(0).keyword;
    });
    EXPECT_EQ(error == "(no error)" ? got : error, c.outcome) << c.what;
  }
  // Chosen, it is read as chosen.
  items::read_options o;
  o.encoding = items::encoding_choice::gb18030;
  EXPECT_EQ(read_all(to_gb18030("鞋,1\n"), o, "both.csv").at(0).keyword, "鞋");
}

TEST(Gb18030Decoder, DecodesInAnyPiecesAndMarksWhatIsNotText) {
  const std::string text = "雨靴,€ 😀 é,\"引号\"\n";
  const std::string bytes = to_gb18030(text) + "\x81,\xFF\n" + "\x80";
  for (const std::size_t piece : {1u, 2u, 3u, 5u, 1000u}) {
    struct pieces final : items::chunk_source {
      std::string bytes;
      std::size_t size;
      std::size_t pos = 0;
      std::string_view next_chunk() override {
        const std::string_view out = std::string_view(bytes).substr(pos, size);
        pos += out.size();
        return out;
      }
    } raw;
    raw.bytes = bytes;
    raw.size = piece;
    items::gb18030_decoder decoder(raw);
    std::string out;
    for (std::string_view s = decoder.next_chunk(); !s.empty(); s = decoder.next_chunk()) out += s;
    // A lead byte before a comma is not text, and the comma stays a comma;
    // 0x80 alone is Windows' euro sign.
    EXPECT_EQ(out, text + "\xFF,\xFF\n€") << piece;
  }
}

TEST(CsvEncoding, Gb18030IsReportedOnceAndCanBeChosen) {
  const std::string gb = to_gb18030("关键词,宝贝ID\n雨靴,1\n毛衣,2\n");
  items::item_reader automatic = items::item_reader::from_memory(gb, "items.csv");
  EXPECT_EQ(said(automatic.notices()), std::vector<std::string>{"read as GB18030"});
  const std::vector<items::item_row> rows = read_all(automatic);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].keyword, "雨靴");
  EXPECT_EQ(rows[1].keyword, "毛衣");

  items::read_options gb18030;
  gb18030.encoding = items::encoding_choice::gb18030;
  items::item_reader chosen = items::item_reader::from_memory(gb, "items.csv", gb18030);
  EXPECT_TRUE(chosen.notices().empty());
  EXPECT_EQ(read_all(chosen)[1].keyword, "毛衣");

  // Told UTF-8, GB18030 rows are refused, not read as garbage.
  items::read_options utf8;
  utf8.encoding = items::encoding_choice::utf8;
  const std::vector<items::item_row> refused = read_all("keyword,gid\n" + to_gb18030("雨靴,1\n毛衣,2\n"), utf8);
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_EQ(said(refused[0].fault), "column A (keyword): the text is not valid UTF-8; save the list as CSV UTF-8");
  EXPECT_EQ(refused[0].gid, "1");
}

// The rows are counted before they are read; a mark at the start of the
// text is read as its encoding says, by both.
TEST(CsvEncoding, RowsAreCountedAsTheyAreRead) {
  items::read_options gb18030;
  gb18030.encoding = items::encoding_choice::gb18030;
  const std::vector<std::pair<std::string, items::read_options>> lists{
      {to_gb18030("\uFEFF\n雨靴,1\n"), {}},
      {to_gb18030("\uFEFF,,\n雨靴,1\n"), gb18030},
      // Read as GB18030, UTF-8's mark is text.
      {"\xEF\xBB\xBF\n" + to_gb18030("雨靴,1\n"), gb18030},
  };
  for (const auto& [bytes, options] : lists) {
    items::item_reader reader = items::item_reader::from_memory(bytes, "items.csv", options);
    const std::optional<std::uint64_t> announced = reader.row_count();
    const std::vector<items::item_row> rows = read_all(reader);
    EXPECT_EQ(announced, rows.size()) << testing::PrintToString(bytes);
    EXPECT_EQ(rows.back().keyword, "雨靴") << testing::PrintToString(bytes);
  }
}

// Lists joined with cat, one saved as UTF-8 and one as GB18030: refused
// with the lines of each, never read with one kind turned into other
// characters; a list of one kind whose lines could be read either way is
// not taken for a mix.
TEST(CsvEncoding, AListMixingUtf8AndGb18030IsRefusedWithTheLinesOfEach) {
  const std::string utf8_part = "关键词,宝贝ID\n靴子,1\n雨靴,2\n";
  const std::string gb_part = to_gb18030("运动鞋 男款,3\n毛衣,4\n");
  EXPECT_EQ(error_of([&] { items::item_reader::from_memory(utf8_part + gb_part, "joined.csv"); }),
            "joined.csv: the list mixes UTF-8 text (lines 1-3) and GB18030 text (lines 4-5), as lists joined together "
            "do, and cannot be read as one; save each as CSV UTF-8 before joining them, or give --encoding utf-8 to "
            "read the UTF-8 rows and refuse the others");
  EXPECT_EQ(error_of([&] {
              items::item_reader::from_memory("\xEF\xBB\xBF" + to_gb18030("关键词,宝贝ID\n毛衣,4\n") + "靴子,1\n",
                                              "joined.csv");
            }),
            "joined.csv: the list mixes UTF-8 text (line 3) and GB18030 text (line 2), as lists joined together "
            "do, and cannot be read as one; save each as CSV UTF-8 before joining them, or give --encoding utf-8 to "
            "read the UTF-8 rows and refuse the others");
  // Chosen, the encoding is read as chosen: the other rows refused.
  items::read_options o;
  o.encoding = items::encoding_choice::utf8;
  const std::vector<items::item_row> rows = read_all(utf8_part + gb_part, o);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].keyword, "靴子");
  EXPECT_EQ(said(rows[2].fault), "column A (关键词): the text is not valid UTF-8; save the list as CSV UTF-8");
  // One kind only, lines of one character that read as either included.
  std::string list = "关键词,宝贝ID\n";
  for (const char* keyword : {"靴", "衫", "裤", "帽", "鞋", "袜", "运动鞋 男款"}) list += std::string(keyword) + ",1\n";
  for (const std::string& saved : {list, to_gb18030(list)}) {
    const std::vector<items::item_row> read = read_all(saved);
    ASSERT_EQ(read.size(), 7u);
    EXPECT_EQ(first_fault(read), "");
    EXPECT_EQ(read[0].keyword, "靴");
  }
}

TEST(CsvEncoding, AStrayByteRefusesOnlyItsRow) {
  const std::vector<items::item_row> rows = read_all("keyword,gid\n雨靴,1\nbad\xFF,2\n毛衣,3\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(said(rows[0].fault), "");
  EXPECT_EQ(said(items::where(rows[1])) + ": " + said(rows[1].fault),
            "row 2 (line 3): column A (keyword): the text is not valid UTF-8; save the list as CSV UTF-8");
  EXPECT_EQ(rows[2].keyword, "毛衣");
}

}  // namespace
