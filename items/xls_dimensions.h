#pragma once
// The size each worksheet of an Excel 97-2003 workbook declares (its
// DIMENSIONS record), read from the compound file before the workbook is
// opened: libfreexl makes room for every cell a sheet declares, so a few
// kilobytes declaring 65,536 rows by 256 columns would take half a
// gigabyte.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "items/byte_source.h"

namespace items {

struct sheet_dimensions {
  std::string name;  // UTF-8
  std::uint32_t rows = 0;
  std::uint32_t columns = 0;
};

// The worksheets' sizes in the order of the workbook; nothing when the
// file is not a compound file holding a workbook stream that can be
// followed (a damaged file: libfreexl names the damage).
std::optional<std::vector<sheet_dimensions>> xls_dimensions(const byte_source& source);

}  // namespace items
