#pragma once
// What an item list holds, read before a batch runs, so the seller sees
// which columns were recognised before thousands of files are made: the
// kind of file, the notices of the reader ("read as GB18030"), the
// columns in the window's words, the number of rows and the first rows.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

#include "items/error.h"
#include "items/item_reader.h"

struct 清单概况 {
  // Why the file cannot be read as an item list (the reader's message);
  // empty when it can, and then the rest is filled in.
  QString 错误;
  items::list_format 格式 = items::list_format::csv;
  QStringList 提示;  // as the reader words them
  QString 列;        // which column holds what
  // "关键词取自 宝贝名称，宝贝ID取自 宝贝ID" when a shop export's own names
  // told the columns; empty otherwise.
  QString 取自;
  std::optional<std::uint64_t> 行数;
  std::vector<items::item_row> 开头;
  // Rows whose keyword or ID would change the address unless escaped
  // ('#', '&', '+', '%', a space), over the whole list, and the first of them.
  std::uint64_t 改地址行数 = 0;
  std::vector<std::uint64_t> 改地址的行;
};

// Opens the list, keeps its first rows (at most 开头行数) and reads the
// rest to count the rows and those whose address would change.
清单概况 查看清单(const QString& 路径, const items::read_options& 选项, std::size_t 开头行数 = 5);

// "关键词：A 列（关键词），宝贝ID：B 列（宝贝ID）", with how they were found.
QString 列的说明(const items::column_choice& 列);

// A header without a keyword or an item ID column, in the window's words:
// what was found and what to write in 指定列 (or which 工作表 to pick).
QString 列错误说明(const items::column_error& 错误);

// The window's name of a column's role.
QString 角色名(items::column_role 角色);
