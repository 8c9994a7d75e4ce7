#include <gtest/gtest.h>

#include <tuple>

#include "batch/safe_name.h"
#include "support/scratch_folder.h"

namespace {

TEST(SafeName, KeepsOnlySafeCharacters) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"12345", "12345"},
      {"A-1_b.2", "A-1_b.2"},
      {"a b", "a_b"},
      {"../../etc/passwd", ".._.._etc_passwd"},
      {"a/\\:*?\"<>|b", "a_b"},
      {utf8(u8"中文/ID 7"), "ID_7"},
      {utf8(u8"货号-雨靴-9"), "-_-9"},
      {utf8(u8"雨靴"), ""},
      {"", ""},
      {"x\ny\r\tz", "x_y_z"},
      {std::string(100, '7'), std::string(64, '7')},
  };
  for (const auto& [gid, stem] : cases) EXPECT_EQ(output::safe_stem(gid), stem) << gid;
}

TEST(SafeName, ReadableStemKeepsWhatTheLetterTestAcceptsAndReplacesTheRest) {
  // Stands in for a front end's Unicode tables: ASCII letters and digits, and 鞋.
  const output::letter_test letters = [](char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'鞋';
  };
  const std::pair<std::u32string, std::u32string> cases[] = {
      {U"鞋 #1", U"鞋_1"},
      {U"  a//b  ", U"a_b"},
      {U"..a.b", U"a.b"},  // no hidden file
      {U". a", U"_a"},
      {U"x-_.y", U"x-_.y"},
      {U"#&+%", U""},
      {U"", U""},
      {std::u32string(50, U'鞋'), std::u32string(40, U'鞋')},
  };
  for (const auto& [keyword, stem] : cases) EXPECT_EQ(output::readable_stem(keyword, letters), stem);
}

TEST(SafeName, ACodesFileIsNamedByItsKeywordAndId) {
  const output::letter_test letters = [](char32_t c) { return c == U'雨' || c == U'靴' || c == U'女'; };
  const std::tuple<std::u32string, std::string, std::u32string> cases[] = {
      {U"雨靴 女", "600123456789", U"雨靴_女-600123456789"},
      {U"雨靴", "", U"雨靴"},
      {U"#&", "6001 23", U"6001_23"},
      {U"", "../x", U"_x"},  // no hidden file
      {U"#", "#", U""},  // the front end then names it 二维码
  };
  for (const auto& [keyword, gid, stem] : cases) EXPECT_EQ(output::code_file_stem(keyword, gid, letters), stem);
}

TEST(SafeName, FileNamesCarryTheRowNumber) {
  EXPECT_EQ(output::batch_file_name(1, "123", ".png"), "0001-123.png");
  EXPECT_EQ(output::batch_file_name(42, "a b", ".svg"), "0042-a_b.svg");
  EXPECT_EQ(output::batch_file_name(12345, "9", ".bmp"), "12345-9.bmp");
  EXPECT_EQ(output::batch_file_name(7, utf8(u8"雨靴"), ".png"), "0007.png");
  // Nothing of the gid can climb out of the folder.
  EXPECT_EQ(output::batch_file_name(3, "..", ".png"), "0003-...png");
  EXPECT_EQ(output::batch_file_name(3, "/", ".png"), "0003.png");
}

}  // namespace
