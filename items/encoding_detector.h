#pragma once
// Decides how a CSV file is encoded from its bytes: a first pass over the
// whole file (or what a pipe lets us see ahead) counts the places where
// the bytes are not UTF-8 and where they are not GB18030.
//  - a UTF-8 byte-order mark means UTF-8, GB18030's own mark GB18030;
//  - otherwise valid UTF-8 (plain ASCII included) is UTF-8, unless it is
//    valid GB18030 too and only the GB18030 reading is Chinese: its
//    characters mostly GB2312's hanzi, the UTF-8 reading's not Chinese and
//    spread over several scripts (女鞋 reads as ŮЬ). When the UTF-8 reading
//    is one script other than Latin, and the GB18030 one hanzi, the
//    two cannot be told apart (unclear());
//  - otherwise valid GB18030 is GB18030 (Excel's "CSV" on Chinese Windows);
//  - otherwise (a damaged file) UTF-8 when its valid multi-byte
//    characters are at least as many as its faults, as in UTF-8 text with
//    a stray byte (GB18030 text read as UTF-8 is mostly faults), else
//    GB18030; the rows with bytes that do not fit are refused one by one.
// It also notes the first NUL byte, which no text file holds, and, line by
// line, what tells the two apart for sure, so that a text mixing them (two
// lists joined) is found rather than half misread:
//  - a UTF-8 line: valid UTF-8 holding a Chinese character (three bytes),
//    whose bytes read as GB18030 are not text or not GB2312's characters;
//  - a GB18030 line: not UTF-8, valid GB18030 holding a GB2312 character.
// Lines that could be either, or ASCII, count for neither.

#include <cstdint>
#include <optional>
#include <string_view>

#include "items/row_numbers.h"
#include "items/utf8.h"

namespace items {

enum class text_encoding { utf8, gb18030 };

// GB18030's byte-order mark: U+FEFF, which decodes to UTF-8's.
inline constexpr std::string_view gb18030_byte_order_mark = "\x84\x31\x95\x33";

class encoding_detector {
 public:
  void feed(std::string_view bytes) noexcept;
  // Call once after the last piece: a character cut short by the end of
  // the file counts as a fault.
  void finish() noexcept;

  text_encoding decision() const noexcept;
  // Valid both ways, and neither reading plainly the list's text.
  bool unclear() const noexcept;
  // Lines (from 1, counted by LF) that are surely UTF-8 and surely
  // GB18030; a text with both mixes the two.
  const row_numbers& utf8_lines() const noexcept { return utf8_lines_; }
  const row_numbers& gb18030_lines() const noexcept { return gb18030_lines_; }
  bool mixed() const noexcept { return !utf8_lines_.empty() && !gb18030_lines_.empty(); }
  std::optional<std::uint64_t> first_nul() const noexcept { return first_nul_; }

 private:
  void feed_gb18030(unsigned char b) noexcept;
  utf8_checker utf8_;
  unsigned char gb_[4] = {};
  unsigned gb_size_ = 0;
  std::uint64_t utf8_faults_ = 0;
  std::uint64_t utf8_characters_ = 0;  // valid ones of more than one byte
  std::uint64_t gb_faults_ = 0;
  // The two readings of the text: Chinese characters and the others.
  void count_utf8(unsigned char b) noexcept;
  std::uint32_t utf8_point_ = 0;
  unsigned utf8_left_ = 0;
  std::uint64_t utf8_chinese_ = 0;  // U+4E00 to U+9FFF
  unsigned utf8_scripts_ = 0;       // the scripts of the others, a bit each
  std::uint64_t gb_hanzi_ = 0;      // GB2312's hanzi
  std::uint64_t gb_characters_ = 0;
  enum class reading { utf8, gb18030, unclear };
  reading both_valid() const noexcept;
  std::uint64_t seen_ = 0;
  unsigned char start_[4] = {};
  std::optional<std::uint64_t> first_nul_;

  // The line being read.
  void feed_line(unsigned char b) noexcept;
  void end_line() noexcept;
  utf8_checker line_utf8_;
  unsigned char line_lead_ = 0;  // of the UTF-8 character being read
  bool line_not_utf8_ = false;
  bool line_chinese_utf8_ = false;
  unsigned char line_gb_[4] = {};
  unsigned line_gb_size_ = 0;
  bool line_not_gb18030_ = false;
  bool line_gb2312_ = false;         // holds a GB2312 character
  bool line_beyond_gb2312_ = false;  // holds a GB18030 character past GB2312
  bool line_empty_ = true;
  std::size_t line_ = 1;
  row_numbers utf8_lines_;
  row_numbers gb18030_lines_;
};

}  // namespace items
