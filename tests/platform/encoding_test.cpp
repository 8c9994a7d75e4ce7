#include <gtest/gtest.h>

#include "platform/encoding.h"

namespace {

std::string u8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

struct Case {
  const char* name;
  std::string gbk;
  std::string utf8;
};

TEST(Encoding, Gb2312GbkOnlyAndFourByteCharactersConvertToUtf8) {
  const Case cases[] = {
      {"ascii", "abc 123", "abc 123"},
      {"GB2312", "\xD6\xD0\xCE\xC4", u8(u8"中文")},
      {"GBK only", "\x81\x40", u8(u8"丂")},
      {"four-byte GB18030", "\x95\x32\x82\x36", u8(u8"𠀀")},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto out = platform::convert(c.gbk, "GB2312", "UTF-8");
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(*out, c.utf8);
    EXPECT_EQ(platform::utf8_to_gbk(c.utf8).value_or("?"), c.gbk);
  }
}

TEST(Encoding, MalformedInputGivesNothing) {
  EXPECT_FALSE(platform::convert("\xD6", "GB2312", "UTF-8").has_value());  // lone lead byte
  EXPECT_FALSE(platform::convert("\x80", "GB2312", "UTF-8").has_value());  // Windows' euro byte, not GB18030
  EXPECT_FALSE(platform::convert("a\xFF"
                                 "b",
                                 "GB2312", "UTF-8")
                   .has_value());  // never valid
  EXPECT_EQ(platform::convert_or_empty("\xD6", "GB2312", "UTF-8"), "");
  EXPECT_FALSE(platform::utf8_to_gbk("\xC3\x28").has_value());  // broken UTF-8
}

TEST(Encoding, LongTextsConvertWhole) {
  std::string gbk;
  for (int i = 0; i < 5000; ++i) gbk += "\xD6\xD0";
  const auto out = platform::gbk_to_utf8(gbk);
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(out->size(), 15000u);
}

// A conversion that grows past its first guess of the room it needs:
// U+00A0 is two bytes in UTF-8 and four in GB18030.
TEST(Encoding, OutputLongerThanTheInputGrowsAsNeeded) {
  std::string utf8;
  for (int i = 0; i < 5000; ++i) utf8 += u8(u8"\u00A0中");
  const auto gbk = platform::utf8_to_gbk(utf8);
  ASSERT_TRUE(gbk.has_value());
  EXPECT_EQ(gbk->size(), 30000u);
  EXPECT_EQ(gbk->substr(0, 6), "\x81\x30\x84\x32\xD6\xD0");
  EXPECT_EQ(platform::gbk_to_utf8(*gbk).value_or("?"), utf8);
}

// The descriptor of a pair of encodings is kept between calls; a failed
// conversion leaves nothing behind that changes the next one.
TEST(Encoding, AFailureDoesNotCarryIntoTheNextConversion) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(platform::convert("\xD6\xD0\xD6", "GB2312", "UTF-8").has_value());  // ends inside a character
    EXPECT_EQ(platform::convert("\xD6\xD0\xCE\xC4", "GB2312", "UTF-8").value_or("?"), u8(u8"中文"));
    EXPECT_FALSE(platform::utf8_to_gbk("\xE4\xB8").has_value());
    EXPECT_EQ(platform::utf8_to_gbk(u8(u8"中")).value_or("?"), "\xD6\xD0");
  }
  EXPECT_FALSE(platform::convert("abc", "NO-SUCH-ENCODING", "UTF-8").has_value());
}

}  // namespace
