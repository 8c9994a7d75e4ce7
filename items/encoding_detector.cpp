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
    gb_size_ -= static_cast<unsigned>(n);
    std::memmove(gb_, gb_ + n, gb_size_);
    if (gb_size_ == 0) return;
  }
}

void encoding_detector::feed(std::string_view bytes) noexcept {
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (seen_ < 4) start_[seen_] = b;
    if (b == 0 && !first_nul_) first_nul_ = seen_;
    ++seen_;
    if (b < 0x80 && gb_size_ == 0 && utf8_.complete()) continue;  // ASCII is both
    if (!utf8_.feed(b)) {
      ++utf8_faults_;
    } else if (b >= 0x80 && utf8_.complete()) {
      ++utf8_characters_;
    }
    feed_gb18030(b);
  }
}

void encoding_detector::finish() noexcept {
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
  if (utf8_faults_ == 0) return text_encoding::utf8;
  if (gb_faults_ == 0) return text_encoding::gb18030;
  return utf8_characters_ >= utf8_faults_ ? text_encoding::utf8 : text_encoding::gb18030;
}

}  // namespace items
