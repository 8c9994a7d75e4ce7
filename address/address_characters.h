#pragma once
// Characters of a keyword or an item ID that change the shop's address when
// they go in unescaped ('#', '&', '+', '%', a space), and those that go in
// unseen (zero-width, direction-changing), found for one code and tallied
// over a batch, so that a front end can warn once for each kind instead of
// once a row.

#include <cstddef>
#include <string_view>
#include <vector>

namespace output {

enum class item_field { keyword, gid };

struct address_character {
  char32_t character;  // '#', '&', '+', '%', ' ', or an invisible character
  item_field field;
  friend bool operator==(const address_character&, const address_character&) = default;
};

// Each kind found in the keyword and the ID (GBK texts) once: the
// keyword's before the ID's, each in the order '#', '&', '+', '%', ' '.
std::vector<address_character> address_characters(std::string_view keyword, std::string_view gid);

// The kinds found over the rows of a batch, with how many rows had each
// and the first of them.
class address_character_tally {
 public:
  static constexpr std::size_t rows_kept = 5;

  struct kind {
    address_character what;
    std::size_t rows = 0;                 // rows that have it
    std::vector<std::size_t> first_rows;  // their numbers, at most rows_kept
  };

  void add(std::size_t row, const std::vector<address_character>& found);
  // In the order of address_characters, then the invisible ones by code.
  std::vector<kind> kinds() const;

 private:
  std::vector<kind> kinds_;
};

}  // namespace output
