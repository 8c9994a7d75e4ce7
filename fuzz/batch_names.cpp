/*
 * Checks, for one item ID and row, every file name a batch derives from them, reporting each
 * broken rule through violated with the ID, row and name made printable. The ID's stem from
 * safe_stem is judged first. Then, for each of the four formats, the batch file name is checked
 * against its characters, its expected spelling, its folder and its length. Its temporary name is
 * filled in as mkstemp would and must map back to it.
 */
#include "batch_names.h"

#include <climits>
#include <filesystem>
#include <string>

#include "harness.h"
#include "output/atomic_file.h"
#include "batch/batch_folder.h"
#include "output/image_format.h"
#include "batch/safe_name.h"

namespace fuzz {

namespace {

// A safe ID longer than this is expected cut to its first 64 bytes, not refused.
constexpr std::size_t longest_stem = 64;
constexpr std::size_t longest_file_name = NAME_MAX;

bool documented(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

// Pads to at least four digits: row 7 gives "0007"; row 12345 stays "12345".
std::string row_number(std::size_t row) {
  std::string n = std::to_string(row);
  return n.size() < 4 ? std::string(4 - n.size(), '0') + n : n;
}

}  // namespace

void check_batch_file_names(std::string_view gid, std::size_t row) {
  const std::string stem = output::safe_stem(gid);
  const auto fail = [&](std::string_view property, const std::string& name) {
    violated(property, "gid " + printable(gid) + ", row " + std::to_string(row) + ", name " + printable(name));
  };
  if (stem.size() > longest_stem) fail("the gid's part of a file name is longer than 64 bytes", stem);
  bool all_documented = true;
  for (const char c : gid) all_documented = all_documented && documented(c);
  // Only an ID made wholly of allowed characters must pass through unchanged; other IDs need only
  // meet the length and character rules.
  if (all_documented && stem != gid.substr(0, longest_stem))
    fail("a gid of safe characters is not kept as it is", stem);

  for (const output::image_format format :
       {output::image_format::bmp, output::image_format::png, output::image_format::svg, output::image_format::pdf}) {
    const std::string_view extension = output::extension_of(format);
    const std::string name = output::batch_file_name(row, gid, extension);
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
      fail("a file name holds '/' or NUL", name);
    if (name.empty() || name.front() == '.') fail("a file name is empty or starts with '.'", name);
    for (const char c : name) {
      if (!documented(c)) fail("a file name holds a character outside A-Z a-z 0-9 - _ .", name);
    }
    // Row 7 with stem "ab" must give "0007-ab" followed directly by the extension; an empty stem
    // drops the hyphen.
    if (name != row_number(row) + (stem.empty() ? "" : "-" + stem) + std::string(extension))
      fail("a file name is not NNNN-<gid>.<ext>", name);
    const std::filesystem::path folder = "/out";
    // Lexical normalisation folds any "." or ".." so that a name climbing out of "/out" shows up
    // in its parent.
    if ((folder / name).lexically_normal().parent_path() != folder) fail("a file name leaves its folder", name);
    if (name.size() > longest_file_name) fail("a file name is longer than a file system allows", name);
    if (!output::is_batch_file_name(name)) fail("a later batch does not know a batch's own file", name);
    // The temporary file as mkstemp names it, with letters in place of the X.
    std::string temporary = output::temporary_name(name);
    if (!temporary.ends_with("XXXXXX")) fail("a temporary name is not a pattern for mkstemp", temporary);
    // Six sample characters replace the X's so the checks below judge a real temporary name, not
    // the pattern.
    temporary.replace(temporary.size() - 6, 6, "aB3dE9");
    if (temporary.size() > longest_file_name || temporary.find('/') != std::string::npos ||
        temporary.find('\0') != std::string::npos || temporary.front() != '.' || temporary == "." || temporary == "..")
      fail("a temporary name is not one hidden file name in the folder", temporary);
    if (output::temporary_target(temporary) != name || !output::is_batch_temporary(temporary))
      fail("the clean-up does not know the file's temporary name", temporary);
  }
}

}  // namespace fuzz
