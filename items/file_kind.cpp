#include "items/file_kind.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "items/error.h"

namespace items {

namespace {

using findings::kind;

[[noreturn]] void refuse(const std::string& name, kind what, std::string_view format = {}) {
  throw error(list_finding(what, name, std::string(format)));
}

struct magic {
  std::string_view start;
  kind what;
  std::string_view format;
};

using namespace std::string_view_literals;

constexpr std::array<magic, 14> magics{{
    {"\x89PNG\r\n\x1A\n"sv, kind::list_is_image, "PNG"},
    {"\xFF\xD8\xFF"sv, kind::list_is_image, "JPEG"},
    {"GIF87a"sv, kind::list_is_image, "GIF"},
    {"GIF89a"sv, kind::list_is_image, "GIF"},
    {"II*\0"sv, kind::list_is_image, "TIFF"},
    {"MM\0*"sv, kind::list_is_image, "TIFF"},
    {"%PDF-"sv, kind::list_is_document, "PDF"},
    {"\x1F\x8B"sv, kind::list_is_archive, "gzip"},
    {"\xFD"
     "7zXZ\0"sv,
     kind::list_is_archive, "xz"},
    {"7z\xBC\xAF\x27\x1C"sv, kind::list_is_archive, "7-Zip"},
    {"Rar!\x1A\x07"sv, kind::list_is_archive, "RAR"},
    {"\x28\xB5\x2F\xFD"sv, kind::list_is_archive, "zstd"},
    {"\x7F"
     "ELF"sv,
     kind::list_is_program, ""},
    {"\xFF\xFE\0\0"sv, kind::list_is_utf32, ""},
}};

constexpr std::string_view ole2 = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv;

std::uint32_t little(std::string_view s, std::size_t at, std::size_t size) {
  std::uint32_t v = 0;
  for (std::size_t i = size; i > 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + i - 1]);
  return v;
}

// An old Office file is a compound file: a small file system whose first
// directory sector names its streams. A workbook is read; the others are
// named.
void refuse_other_compound_files(const byte_source& source, std::string_view header) {
  const std::string& name = source.name();
  std::string directory;
  if (header.size() >= 0x34) {
    const std::uint32_t shift = little(header, 0x1E, 2);
    if (shift == 9 || shift == 12) {
      const std::uint64_t sector = std::uint64_t{1} << shift;
      directory = source.read_at((std::uint64_t{little(header, 0x30, 4)} + 1) * sector, sector);
    }
  }
  bool workbook = directory.empty();  // a directory not found is left to the workbook reader
  for (std::size_t at = 0; at + 128 <= directory.size(); at += 128) {
    const std::uint32_t length = little(directory, at + 0x40, 2);
    std::string stream;
    for (std::size_t i = 0; i + 2 <= length && i < 64; i += 2) {
      if (directory[at + i] != '\0') stream += directory[at + i];
    }
    if (stream == "EncryptedPackage") refuse(name, kind::workbook_locked);
    if (stream == "WordDocument") refuse(name, kind::list_is_document, "Word 97-2003");
    if (stream == "PowerPoint Document") refuse(name, kind::list_is_presentation, "PowerPoint 97-2003");
    workbook = workbook || stream == "Workbook" || stream == "Book";
  }
  if (!workbook) refuse(name, kind::list_is_office_file);
}

char lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool starts_without_case(std::string_view s, std::string_view prefix) noexcept {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (lower(s[i]) != prefix[i]) return false;
  }
  return true;
}

// Web pages and XML that some shop systems (and old Excel) save as ".xls".
void refuse_markup(const std::string& name, std::string_view head) {
  if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
  while (!head.empty() && (head.front() == ' ' || head.front() == '\t' || head.front() == '\r' || head.front() == '\n'))
    head.remove_prefix(1);
  if (starts_without_case(head, "<!doctype html") || starts_without_case(head, "<html") ||
      starts_without_case(head, "<table"))
    refuse(name, kind::list_is_web_page);
  if (starts_without_case(head, "<?xml")) {
    if (head.find("urn:schemas-microsoft-com:office:spreadsheet") != std::string_view::npos)
      refuse(name, kind::list_is_excel_xml);
    refuse(name, kind::list_is_xml);
  }
  if (head.starts_with("{\\rtf")) refuse(name, kind::list_is_document, "RTF");
}

}  // namespace

error binary_file(const std::string& name) { return error(list_finding(kind::list_binary, name)); }

file_kind identify(byte_source& source) {
  const std::string_view head = source.head(4096);
  const std::string& name = source.name();
  if (head.starts_with("PK\x03\x04"sv) || head.starts_with("PK\x05\x06"sv) || head.starts_with("PK\x07\x08"sv))
    return file_kind::zip;
  if (head.starts_with(ole2)) {
    refuse_other_compound_files(source, head);
    return file_kind::xls;
  }
  for (const magic& m : magics) {
    if (head.starts_with(m.start)) refuse(name, m.what, m.format);
  }
  // A BMP's reserved bytes are zero, which a text never holds.
  if (head.size() >= 14 && head.starts_with("BM") && head.substr(6, 4) == "\0\0\0\0"sv)
    refuse(name, kind::list_is_image, "BMP");
  if (head.size() >= 10 && head.starts_with("BZh") && head.substr(4, 6) == "1AY&SY")
    refuse(name, kind::list_is_archive, "bzip2");
  if (head.size() >= 12 && head.starts_with("RIFF") && head.substr(8, 4) == "WEBP")
    refuse(name, kind::list_is_image, "WebP");
  // UTF-16 with its byte-order mark (Excel's "Unicode Text"), whose NUL
  // bytes are its ASCII characters' high halves.
  if (head.starts_with("\xFF\xFE"sv) || head.starts_with("\xFE\xFF"sv)) return file_kind::text;
  refuse_markup(name, head);
  if (head.find('\0') != std::string_view::npos) throw binary_file(name);
  return file_kind::text;
}

workbook_kind require_workbook(const zip_archive& zip) {
  const std::string& name = zip.name();
  if (zip.has("xl/workbook.xml")) return workbook_kind::xlsx;
  if (zip.has("xl/workbook.bin")) refuse(name, kind::list_is_xlsb);
  if (zip.has("mimetype")) {
    const std::optional<std::string> type =
        zip.read_whole("mimetype", 256, list_finding(kind::list_is_unknown_zip, name));
    if (type && type->starts_with("application/vnd.oasis.opendocument.spreadsheet-template"))
      refuse(name, kind::list_is_ods_template);
    if (type && type->starts_with("application/vnd.oasis.opendocument.spreadsheet")) return workbook_kind::ods;
    if (type && type->starts_with("application/vnd.oasis.opendocument.")) refuse(name, kind::list_is_opendocument);
    if (type && type->starts_with("application/epub")) refuse(name, kind::list_is_ebook);
  }
  if (zip.has("Index/Document.iwa")) refuse(name, kind::list_is_apple_file);
  if (zip.has("word/document.xml")) refuse(name, kind::list_is_document, "Word");
  if (zip.has("ppt/presentation.xml")) refuse(name, kind::list_is_presentation, "PowerPoint");
  refuse(name, kind::list_is_archive, "zip");
}

}  // namespace items
