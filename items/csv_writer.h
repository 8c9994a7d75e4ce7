#pragma once
// RFC 4180 records for the files the tools write (a batch's index.csv):
// a field is quoted when it holds a comma, a double quote, CR or LF, a tab
// or a semicolon (which a reader might take for the separator), or starts
// with a byte-order mark, with its quotes doubled; records end with CR LF.
// What is written reads back field for field through csv_parser, and its
// separator is found to be the comma.
// Start a file with utf8_byte_order_mark so that Excel reads it as UTF-8.

#include <span>
#include <string>
#include <string_view>

#include "items/utf8.h"

namespace items {

// Appends one record. A record has at least one field; a lone empty field
// is written "" so that the line is not taken for an empty one.
void append_csv_record(std::string& out, std::span<const std::string_view> fields);
void append_csv_record(std::string& out, std::span<const std::string> fields);

std::string csv_record(std::span<const std::string_view> fields);
std::string csv_record(std::span<const std::string> fields);

}  // namespace items
