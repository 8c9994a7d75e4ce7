// Every finding has words in both tables, and the Chinese ones are
// Chinese: the window shows them as they are.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "findings/failure.h"
#include "findings/finding.h"
#include "wording/language.h"
#include "wording/numbers.h"
#include "wording/say.h"

namespace {

using findings::kind;
using wording::language;

// Every field filled with a value that is no English word, so that any
// English left in a Chinese wording is the table's own.
findings::finding filled(kind k) {
  findings::finding f;
  f.what = k;
  f.file = "商品.xlsx";
  f.part = "表1";
  f.text = "靴子";
  f.detail = "磁盘已满";
  f.row = 12;
  f.line = 14;
  f.limit = 268435456;
  f.count = 3;
  f.code_point = U'\u200B';
  return f;
}

TEST(Wording, EveryKindHasWordsInBothLanguages) {
  for (auto k = findings::begin_kinds(); k != findings::end_kinds(); ++k) {
    const std::string name(findings::name(*k));
    for (const language in : {language::english, language::chinese}) {
      const std::string words = wording::say(filled(*k), in);
      EXPECT_FALSE(words.empty()) << name;
      EXPECT_NE(words, name) << name;
    }
  }
}

TEST(Wording, ChineseWordsCarryNoEnglishSentence) {
  // File kinds, formats, option names and schemes (http://) are no
  // sentence; three lower-case letters in a row otherwise are.
  const std::regex english_word(R"((^|[^A-Za-z.\-])[a-z]{3,}(?![a-z]|://))");
  for (auto k = findings::begin_kinds(); k != findings::end_kinds(); ++k) {
    const std::string words = wording::chinese(filled(*k));
    EXPECT_FALSE(std::regex_search(words, english_word)) << findings::name(*k) << ": " << words;
  }
}

TEST(Wording, AFailureNamesItsKind) {
  const findings::failure failed(filled(kind::list_too_large));
  EXPECT_STREQ(failed.what(), "list_too_large");
  EXPECT_EQ(failed.found().limit, 268435456u);
}

TEST(Wording, LocaleChoosesTheLanguage) {
  struct locale_case {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    language expected;
  };
  const locale_case cases[] = {
      {"", "", "zh_CN.UTF-8", language::chinese},
      {"", "", "zh_TW.Big5", language::chinese},
      {"", "", "en_US.UTF-8", language::english},
      {"", "", "", language::english},
      {"C", "", "zh_CN.UTF-8", language::english},
      {"zh_CN.GB18030", "", "en_GB.UTF-8", language::chinese},
      {"", "zh_CN.UTF-8", "en_US.UTF-8", language::chinese},
      {"", "C.UTF-8", "zh_CN.UTF-8", language::english},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wording::language_of_locale(c.lc_all, c.lc_messages, c.lang), c.expected)
        << c.lc_all << "|" << c.lc_messages << "|" << c.lang;
  }
}

TEST(Wording, SizesAndCounts) {
  EXPECT_EQ(wording::grouped(10000000), "10,000,000");
  EXPECT_EQ(wording::size_text(268435456, language::english), "256 MB");
  EXPECT_EQ(wording::size_text(1500, language::english), "1,500 bytes");
  EXPECT_EQ(wording::size_text(1500, language::chinese), "1,500 字节");
}

}  // namespace
