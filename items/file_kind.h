#pragma once
// What a file is, told by its bytes and never by its name: text (CSV, or
// UTF-16 with its byte-order mark), a zip archive that may be a workbook,
// an Excel 97-2003 workbook (a compound file), or something else that is named in the error (an image, a PDF, another
// archive, UTF-32 text, a web page), so that it is never read as broken
// CSV.

#include <string>

#include "items/byte_source.h"
#include "items/error.h"
#include "items/zip_archive.h"

namespace items {

enum class file_kind { text, zip, xls };

// What a zip archive that is a workbook holds.
enum class workbook_kind { xlsx, ods };

// Looks at the first bytes; items::error naming the file and what it is
// when it is neither text nor a zip archive.
file_kind identify(byte_source& source);

// items::error unless the archive is an XLSX workbook (a zip with
// xl/workbook.xml) or an OpenDocument spreadsheet, naming what it is
// instead (.xlsb, .docx, ...).
workbook_kind require_workbook(const zip_archive& zip);

// For text that turns out to hold NUL bytes past its first bytes.
error binary_file(const std::string& name);

}  // namespace items
