/*
 * Gives each test its own folder under the system temporary directory, removed with its contents
 * when the object is destroyed, plus whole-file binary reads and writes.
 */
#include "support/scratch_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

scratch_folder::scratch_folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-cli-test-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in the buffer in place, so path_ is set from pattern only after
  // the call succeeds.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  path_ = pattern;
}

scratch_folder::~scratch_folder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> scratch_folder::names() const { return names(""); }

std::vector<std::string> scratch_folder::names(const std::string& sub) const {
  std::vector<std::string> found;
  std::error_code ec;
  // A missing folder only sets ec and gives an empty list; sorting makes the order independent of
  // the file system.
  for (const auto& entry : std::filesystem::directory_iterator(sub.empty() ? path_ : path_ / sub, ec))
    found.push_back(entry.path().filename().string());
  std::sort(found.begin(), found.end());
  return found;
}

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
