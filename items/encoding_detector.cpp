#include "items/encoding_detector.h"

#include <cstring>

#include "items/gb18030_decoder.h"

namespace items {

void encoding_detector::feed_gb18030(unsigned char b) noexcept {
  gb_[gb_size_++] = b;
  for (;;) {
    const int n = gb18030_length(std::string_view(reinterpret_cast<const char*>(gb_), gb_size_));
    if (n < 0) return;  // wait for the rest of the character
    if (n == 0) {
      // The first byte starts nothing: count it, look at the others again.
      ++gb_faults_;
      std::memmove(gb_, gb_ + 1, --gb_size_);
      if (gb_size_ == 0) return;
      continue;
    }
    ++gb_characters_;
    if (n == 2 && gb_[0] >= 0xB0 && gb_[0] <= 0xF7 && gb_[1] >= 0xA1 && gb_[1] <= 0xFE) ++gb_hanzi_;
    gb_size_ -= static_cast<unsigned>(n);
    std::memmove(gb_, gb_ + n, gb_size_);
    if (gb_size_ == 0) return;
  }
}

void encoding_detector::count_utf8(unsigned char b) noexcept {
  if (b >= 0xC0) {
    utf8_left_ = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
    utf8_point_ = b & (0x3F >> utf8_left_);
    return;
  }
  if (b < 0x80 || utf8_left_ == 0) {
    utf8_left_ = 0;
    return;
  }
  utf8_point_ = utf8_point_ << 6 | (b & 0x3F);
  if (--utf8_left_ > 0) return;
  const std::uint32_t c = utf8_point_;
  if (c >= 0x4E00 && c <= 0x9FFF) {
    ++utf8_chinese_;
    return;
  }
  // Latin, Greek, Cyrillic, Armenian and Hebrew, Arabic, the rest.
  const unsigned script = c < 0x250                 ? 0
                          : c >= 0x370 && c < 0x400 ? 1
                          : c >= 0x400 && c < 0x530 ? 2
                          : c >= 0x530 && c < 0x600 ? 3
                          : c >= 0x600 && c < 0x700 ? 4
                                                    : 5;
  utf8_scripts_ |= 1u << script;
}

void encoding_detector::feed_line(unsigned char b) noexcept {
  line_empty_ = false;
  if (b >= 0xC0) line_lead_ = b;
  if (!line_utf8_.feed(b)) {
    line_not_utf8_ = true;
  } else if (b >= 0x80 && line_utf8_.complete() && line_lead_ >= 0xE3 && line_lead_ <= 0xE9) {
    line_chinese_utf8_ = true;  // U+3000 to U+9FFF
  }
  line_gb_[line_gb_size_++] = b;
  const int n = gb18030_length(std::string_view(reinterpret_cast<const char*>(line_gb_), line_gb_size_));
  if (n < 0) return;
  if (n == 0) {
    line_not_gb18030_ = true;
  } else if (n == 2) {
    const bool gb2312 = line_gb_[0] >= 0xA1 && line_gb_[0] <= 0xF7 && line_gb_[1] >= 0xA1 && line_gb_[1] <= 0xFE;
    line_gb2312_ = line_gb2312_ || (gb2312 && line_gb_[0] >= 0xB0);
    line_beyond_gb2312_ = line_beyond_gb2312_ || !gb2312;
  } else if (n == 4) {
    line_beyond_gb2312_ = true;
  }
  line_gb_size_ = 0;
}

void encoding_detector::end_line() noexcept {
  if (!line_empty_) {
    const bool not_utf8 = line_not_utf8_ || !line_utf8_.complete();
    const bool not_gb18030 = line_not_gb18030_ || line_gb_size_ > 0;
    if (!not_utf8 && line_chinese_utf8_ && (not_gb18030 || line_beyond_gb2312_)) utf8_lines_.add(line_);
    if (not_utf8 && !not_gb18030 && line_gb2312_) gb18030_lines_.add(line_);
  }
  ++line_;
  line_utf8_ = utf8_checker();
  line_lead_ = 0;
  line_not_utf8_ = line_chinese_utf8_ = false;
  line_gb_size_ = 0;
  line_not_gb18030_ = line_gb2312_ = line_beyond_gb2312_ = false;
  line_empty_ = true;
}

void encoding_detector::feed(std::string_view bytes) noexcept {
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '\n') {
      end_line();
    } else if (b != '\r') {
      feed_line(b);
    }
    if (seen_ < 4) start_[seen_] = b;
    if (b == 0 && !first_nul_) first_nul_ = seen_;
    ++seen_;
    if (b < 0x80 && gb_size_ == 0 && utf8_.complete()) continue;  // ASCII is both
    if (!utf8_.feed(b)) {
      ++utf8_faults_;
    } else if (b >= 0x80 && utf8_.complete()) {
      ++utf8_characters_;
    }
    count_utf8(b);
    feed_gb18030(b);
  }
}

void encoding_detector::finish() noexcept {
  end_line();
  if (!utf8_.complete()) ++utf8_faults_;
  while (gb_size_ > 0) {
    ++gb_faults_;
    std::memmove(gb_, gb_ + 1, --gb_size_);
    const unsigned rest = gb_size_;
    gb_size_ = 0;
    for (unsigned i = 0; i < rest; ++i) feed_gb18030(gb_[i]);
  }
}

text_encoding encoding_detector::decision() const noexcept {
  if (seen_ >= 3 && start_[0] == 0xEF && start_[1] == 0xBB && start_[2] == 0xBF) return text_encoding::utf8;
  if (seen_ >= 4 && start_[0] == 0x84 && start_[1] == 0x31 && start_[2] == 0x95 && start_[3] == 0x33)
    return text_encoding::gb18030;
  if (utf8_faults_ == 0) return both_valid() == reading::gb18030 ? text_encoding::gb18030 : text_encoding::utf8;
  if (gb_faults_ == 0) return text_encoding::gb18030;
  return utf8_characters_ >= utf8_faults_ ? text_encoding::utf8 : text_encoding::gb18030;
}

encoding_detector::reading encoding_detector::both_valid() const noexcept {
  if (gb_faults_ > 0 || utf8_characters_ == 0 || 2 * utf8_chinese_ > utf8_characters_) return reading::utf8;
  if (2 * gb_hanzi_ <= gb_characters_) return reading::utf8;
  const bool one_script = (utf8_scripts_ & (utf8_scripts_ - 1)) == 0;
  if (!one_script) return reading::gb18030;
  return utf8_scripts_ == 1 ? reading::utf8 : reading::unclear;  // Latin: European text
}

bool encoding_detector::unclear() const noexcept {
  if (seen_ >= 3 && start_[0] == 0xEF && start_[1] == 0xBB && start_[2] == 0xBF) return false;
  if (seen_ >= 4 && start_[0] == 0x84 && start_[1] == 0x31 && start_[2] == 0x95 && start_[3] == 0x33) return false;
  return utf8_faults_ == 0 && both_valid() == reading::unclear;
}

}  // namespace items
