#pragma once
// A zip archive (a workbook) read through libzip, from an open file or from
// memory, with entries read whole (small parts) or in pieces (a sheet).

#include <zip.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "findings/finding.h"
#include "items/byte_source.h"
#include "items/chunk_source.h"

namespace items {

class zip_archive {
 public:
  // items::error naming the file when it is not a readable zip archive.
  explicit zip_archive(const byte_source& source);

  bool has(const std::string& entry) const;
  // The names of the first entries, for telling what a zip file is.
  std::vector<std::string> names(std::size_t most) const;
  const std::string& name() const noexcept { return name_; }

  // An entry read in pieces; reading more than budget bytes throws the
  // finding too_large, so a small archive cannot unpack without bound.
  class entry final : public chunk_source {
   public:
    std::string_view next_chunk() override;
    std::uint64_t read() const noexcept { return read_; }

   private:
    friend class zip_archive;
    struct closer {
      void operator()(zip_file_t* f) const noexcept { zip_fclose(f); }
    };
    std::unique_ptr<zip_file_t, closer> file_;
    std::string archive_;
    std::string entry_name_;
    std::uint64_t budget_ = 0;
    findings::finding too_large_;
    std::uint64_t read_ = 0;
    std::vector<char> buffer_;
  };

  entry open(const std::string& entry_name, std::uint64_t budget, const findings::finding& too_large) const;
  // A whole entry; nothing when it is not there.
  std::optional<std::string> read_whole(const std::string& entry_name, std::uint64_t budget,
                                        const findings::finding& too_large) const;

 private:
  struct closer {
    void operator()(zip_t* z) const noexcept { zip_discard(z); }
  };
  std::unique_ptr<zip_t, closer> zip_;
  std::string name_;
};

}  // namespace items
