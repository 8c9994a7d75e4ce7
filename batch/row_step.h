#pragma once
// One row of a batch, the same in every front end: a row of the list in;
// its symbol, its file's name, its line in index.csv and what it found out
// (the list's fault, characters that change the address, an ID not all
// digits, a text too long with its length and the limit) out. It draws and
// writes nothing: the outputs (a folder, a sheet, the page's ZIP) do that
// with what it gives.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "address/address_characters.h"
#include "address/request.h"
#include "batch/index_text.h"
#include "findings/failure.h"
#include "items/item_row.h"
#include "tables/qr_code.h"

namespace output {

// Rows of a batch with one finding: how many, and the first of them.
struct row_tally {
  static constexpr std::size_t rows_kept = 5;
  std::size_t rows = 0;
  std::vector<std::size_t> first_rows;  // at most rows_kept

  void add(std::size_t row) {
    if (first_rows.size() < rows_kept) first_rows.push_back(row);
    ++rows;
  }
};

struct row_result {
  std::size_t row = 0;      // from 1, in the order of the rows
  std::size_t line = 0;     // where the row starts in its list
  findings::finding where;  // the row's place in its list (items::where)
  std::string path;         // the file made (or the sheet); empty when the row failed
  // Why the row failed when the list says so (an empty cell, an ID Excel
  // shortened, ...).
  std::optional<findings::finding> fault;
  // Why the row failed otherwise, when its code could not be made or
  // written (the module's report with a text too long's length and limit,
  // a size too small, a text not UTF-8).
  std::optional<findings::failure> failure;

  bool failed() const noexcept { return fault || failure; }
  std::int32_t version = 0;        // of the code made
  std::string level;               // the level it was made at: "L", "M", "Q" or "H"
  std::string content;             // the text it holds, UTF-8
  double module_mm = 0;            // the module size at the resolution
  std::int32_t module_dots = 0;    // on a known printer, its dots a module
  std::size_t copies = 1;          // labels of the row (on a sheet: the last one's page and place)
  bool read_back = false;          // its code was read back to its own text
  std::size_t page = 0;            // on a sheet: the label's page, from 1
  std::size_t place = 0;           // and its place on the page, from 1, row by row
  std::size_t unknown_glyphs = 0;  // caption characters no installed font has
  // Characters of the keyword and ID that change the address, unless the
  // batch escapes them.
  std::vector<address_character> characters;
  bool id_not_digits = false;  // the item ID is there and not all digits
};

// A row as the step made it: the list's row (its ID without the spaces
// around it), its result, and its symbol when it has one.
struct made_row {
  items::item_row item;
  row_result result;
  std::optional<二维码类> symbol;
  std::string file;  // NNNN-<gid><extension>

  // Its line in index.csv, once its file is made.
  index_record index() const;
  // What the front ends warn of for this row: its address-changing and
  // invisible characters, an ID not all digits.
  std::vector<findings::finding> warnings() const;
};

class row_step {
 public:
  // host: the shop's; escape: percent-encode keyword and ID; level (UTF-8)
  // for rows that give none; extension of the files named (".png");
  // copies of rows whose list does not say. error when the level is not
  // valid UTF-8 or not a GBK text.
  row_step(const 主机地址& host, bool escape, const std::optional<std::string>& level, std::string_view extension,
           std::size_t copies = 1);

  // The row's code, numbered row (from 1). Needs the module started and
  // free: it encodes.
  made_row make(std::size_t row, items::item_row item) const;

 private:
  std::string prefix_;  // GBK
  bool escape_ = false;
  std::optional<std::string> level_;  // GBK
  std::string extension_;
  std::size_t copies_ = 1;
};

// The characters of the keyword and ID (UTF-8, the ID without the spaces
// around it) that change the address unless the batch escapes them, as the
// step finds them: for a preview that reads a list before it is made.
// error when a text cannot cross into the module.
std::vector<address_character> address_changes(std::string_view keyword, std::string_view gid);

// Runs work for a row: what fails this row only (the module's report, an
// error, memory running out) becomes result.failure; false then.
bool attempt_row(row_result& result, const std::function<void()>& work);

// Each invisible or direction-changing character of the keyword and the
// ID (UTF-8 texts) once, as the tally counts them: the keyword's before
// the ID's, each in the order found.
std::vector<address_character> invisible_characters(std::string_view keyword, std::string_view gid);

// A character of the keyword or ID as the finding the front ends word.
findings::finding character_finding(const address_character& c);

// The same for a batch: a kind with the rows that have it.
findings::finding character_finding(const address_character_tally::kind& kind);

// An item ID that is not all digits; for a batch, the rows that have one.
findings::finding item_id_finding(std::string_view gid);
findings::finding item_id_finding(const row_tally& rows);

}  // namespace output
