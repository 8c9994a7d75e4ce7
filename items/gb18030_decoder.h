#pragma once
// GB18030 text (what Excel on Chinese Windows saves as "CSV") turned into
// UTF-8 piece by piece. A byte that is not part of a valid character comes
// out as 0xFF, which is never valid UTF-8, so that the row holding it can
// be refused while the rest of the file is read; CSV's commas, quotes and
// line breaks are never part of a GB18030 character, so a file's records
// stay where they are.

#include <string>
#include <string_view>

#include "items/chunk_source.h"

namespace items {

// The length of the GB18030 character at the start of bytes: 1, 2 or 4;
// 0 when its first byte starts no valid character; -1 when the bytes end
// inside a character that may still be valid. 0x80 alone is the euro sign
// of Windows code page 936, which Excel writes.
int gb18030_length(std::string_view bytes) noexcept;

class gb18030_decoder final : public chunk_source {
 public:
  explicit gb18030_decoder(chunk_source& raw) : raw_(raw) {}
  std::string_view next_chunk() override;

 private:
  void convert(std::string_view valid);
  chunk_source& raw_;
  std::string carry_;  // a character cut by the end of the last piece
  std::string work_;
  std::string out_;
};

}  // namespace items
