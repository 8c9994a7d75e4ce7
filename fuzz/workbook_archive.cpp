#include "workbook_archive.h"

#include <zip.h>

#include <ctime>

#include "harness.h"

namespace fuzz {

namespace {

constexpr time_t fixed_mtime = 1'700'000'000;

}  // namespace

std::string zip_of(const entries& parts, bool deflate) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!buffer) violated("libzip cannot make a buffer");
  zip_source_keep(buffer);
  zip_t* z = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  if (!z) violated("libzip cannot open a buffer");
  for (const auto& [name, bytes] : parts) {
    zip_source_t* source = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(z, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) violated("libzip cannot add a part", name);
    zip_set_file_compression(z, static_cast<zip_uint64_t>(index), deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                             deflate ? 1 : 0);
    // A fixed time, so that the same input makes the same archive and a
    // run from a seed replays.
    zip_file_set_mtime(z, static_cast<zip_uint64_t>(index), fixed_mtime, 0);
  }
  if (zip_close(z) != 0) violated("libzip cannot write the archive");
  std::string out;
  zip_stat_t st;
  if (zip_source_open(buffer) != 0 || zip_source_stat(buffer, &st) != 0)
    violated("libzip cannot read its archive back");
  out.resize(st.size);
  if (zip_source_read(buffer, out.data(), out.size()) != static_cast<zip_int64_t>(out.size()))
    violated("libzip cannot read its archive back");
  zip_source_close(buffer);
  zip_source_free(buffer);
  zip_error_fini(&error);
  return out;
}

}  // namespace fuzz
