#pragma once
// Scratch folders and whole-file reads and writes for the tests.

#include <filesystem>
#include <string>
#include <vector>

// A new empty folder, removed with everything in it at the end.
class scratch_folder {
 public:
  scratch_folder();
  ~scratch_folder();
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;
  const std::filesystem::path& path() const noexcept { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  // The names in the folder, sorted.
  std::vector<std::string> names() const;
  std::vector<std::string> names(const std::string& sub) const;

 private:
  std::filesystem::path path_;
};

// Text from a u8 literal (the tests' narrow literals are GBK).
inline std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

std::string read_bytes(const std::string& path);
void write_bytes(const std::string& path, const std::string& bytes);
