#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "encoder/character_split.h"
#include "platform/event_pump.h"
#include "reference/character_split.h"

namespace {

int 让出次数 = 0;

struct 计数让出 {
  计数让出() {
    让出次数 = 0;
    platform::set_event_pump([] { ++让出次数; });
  }
  ~计数让出() { platform::set_event_pump(nullptr); }
};

TEST(CharacterSplit, SingleAndDoubleByteCharacters) {
  struct 例 {
    std::string 文本;
    std::vector<std::string> 字符;
  };
  const std::vector<例> 例子 = {
      {"", {}},
      {"AB1", {"A", "B", "1"}},
      {"二维码", {"二", "维", "码"}},
      {"a中b", {"a", "中", "b"}},
      // Bytes above 122 start a two-byte character, so '{' takes the next byte along.
      {"{a}", {"{a", "}"}},
      {"z{", {"z", "{"}},
      // DEL stays a character of one byte, though it lies above 122.
      {"\x7F"
       "a",
       {"\x7F", "a"}},
      {"a\x7F\x7F"
       "1",
       {"a", "\x7F", "\x7F", "1"}},
      {"~a", {"~a"}},
      // A lead byte at the very end is a character of one byte.
      {std::string("x\xB6"), {"x", std::string("\xB6")}},
      {"\t\r\n", {"\t", "\r", "\n"}},
  };
  for (const 例& e : 例子) EXPECT_EQ(分割字符(e.文本), e.字符) << e.文本;
}

TEST(CharacterSplit, PumpsEventsOncePerByteAndOncePerCharacter) {
  计数让出 计数;
  分割字符("a中b");  // 4 bytes, 3 characters
  EXPECT_EQ(让出次数, 7);
  让出次数 = 0;
  分割字符("");
  EXPECT_EQ(让出次数, 0);
  让出次数 = 0;
  分割字符(
      "\x7F"
      "{a");  // 3 bytes, 2 characters
  EXPECT_EQ(让出次数, 5);
}

TEST(CharacterSplit, WalkWithoutListPumpsTheSame) {
  计数让出 计数;
  std::vector<std::string> 看到的;
  逐个字符("码1", [&](std::string_view c) { 看到的.emplace_back(c); });
  EXPECT_EQ(看到的, (std::vector<std::string>{"码", "1"}));
  EXPECT_EQ(让出次数, 3 + 2);
}

// The encoder's walk against the list: the same characters and as many
// pumps, for every kind of byte in random texts.
TEST(CharacterSplit, TheWalkAgreesWithTheList) {
  std::mt19937 随机(25);
  std::uniform_int_distribution<int> 字节(0, 255);
  std::uniform_int_distribution<int> 长度(0, 40);
  for (int i = 0; i < 500; ++i) {
    std::string 文本(static_cast<std::size_t>(长度(随机)), '\0');
    for (char& c : 文本) c = static_cast<char>(字节(随机));
    计数让出 计数;
    const std::vector<std::string> 列表 = 分割字符(文本);
    const int 列表让出 = 让出次数;
    让出次数 = 0;
    std::vector<std::string> 走过;
    逐个字符(文本, [&](std::string_view c) { 走过.emplace_back(c); });
    ASSERT_EQ(走过, 列表) << i;
    ASSERT_EQ(让出次数, 列表让出) << i;
  }
}

}  // namespace
