#include "platform/encoding.h"

#include <iconv.h>

#include <array>
#include <cerrno>

namespace platform {

namespace {

std::string iconv_name(std::string_view name) {
  if (name == "GB2312" || name == "GBK" || name == "CP936" || name == "GB18030") return "GB18030";
  return std::string(name);
}

// Both read the bytes 0..127 as ASCII.
bool ascii_superset(std::string_view iconv_name) { return iconv_name == "GB18030" || iconv_name == "UTF-8"; }

bool all_ascii(std::string_view bytes) noexcept {
  unsigned char seen = 0;
  for (const char c : bytes) seen |= static_cast<unsigned char>(c);
  return seen < 0x80;
}

const iconv_t no_descriptor = reinterpret_cast<iconv_t>(-1);

// Opening a descriptor costs more than converting a short text, so each
// pair of encodings keeps its own, opened on first use. A descriptor holds
// conversion state, so each thread has its own few.
class descriptor_cache {
 public:
  descriptor_cache() = default;
  descriptor_cache(const descriptor_cache&) = delete;
  descriptor_cache& operator=(const descriptor_cache&) = delete;
  ~descriptor_cache() {
    for (std::size_t i = 0; i < used_; ++i) iconv_close(entries_[i].cd);
  }

  // A descriptor in its initial state, or no_descriptor when the pair is
  // not known. Beyond the few kept, one is opened for the call and closed
  // with release.
  iconv_t get(const std::string& from, const std::string& to) {
    for (std::size_t i = 0; i < used_; ++i) {
      entry& e = entries_[i];
      if (e.from == from && e.to == to) {
        iconv(e.cd, nullptr, nullptr, nullptr, nullptr);  // a failed conversion may have left state behind
        return e.cd;
      }
    }
    const iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd != no_descriptor && used_ < entries_.size()) entries_[used_++] = {from, to, cd};
    return cd;
  }

  void release(iconv_t cd) noexcept {
    for (std::size_t i = 0; i < used_; ++i)
      if (entries_[i].cd == cd) return;
    iconv_close(cd);
  }

 private:
  struct entry {
    std::string from;
    std::string to;
    iconv_t cd = no_descriptor;
  };
  std::array<entry, 4> entries_{};
  std::size_t used_ = 0;
};

thread_local descriptor_cache descriptors;

// Converts into out, growing it when iconv runs out of room; false on an
// input that is not valid text.
bool run(iconv_t cd, std::string_view bytes, std::string& out) {
  char* in = const_cast<char*>(bytes.data());  // iconv's signature; the input is not written
  std::size_t in_left = bytes.size();
  std::size_t used = 0;
  // Room for a GBK text as UTF-8 (two bytes become three) in one pass.
  out.resize(bytes.size() + bytes.size() / 2 + 16);
  // The input, then one call without input that writes any shift state back.
  bool input_done = false;
  for (;;) {
    char* dst = out.data() + used;
    std::size_t dst_left = out.size() - used;
    const std::size_t r =
        input_done ? iconv(cd, nullptr, nullptr, &dst, &dst_left) : iconv(cd, &in, &in_left, &dst, &dst_left);
    used = out.size() - dst_left;
    if (r == static_cast<std::size_t>(-1)) {
      if (errno != E2BIG) return false;  // EILSEQ or EINVAL: not valid text
      out.resize(out.size() * 2);
      continue;
    }
    if (input_done) break;
    input_done = true;
  }
  out.resize(used);
  return true;
}

}  // namespace

std::optional<std::string> convert(std::string_view bytes, std::string_view from, std::string_view to) {
  const std::string source = iconv_name(from);
  const std::string target = iconv_name(to);
  // Plain ASCII reads the same in both: nothing to convert.
  if (ascii_superset(source) && ascii_superset(target) && all_ascii(bytes)) return std::string(bytes);
  const iconv_t cd = descriptors.get(source, target);
  if (cd == no_descriptor) return std::nullopt;
  std::string out;
  const bool ok = run(cd, bytes, out);
  descriptors.release(cd);
  if (!ok) return std::nullopt;
  return out;
}

std::string convert_or_empty(std::string_view bytes, std::string_view from, std::string_view to) {
  return convert(bytes, from, to).value_or(std::string());
}

std::optional<std::string> gbk_to_utf8(std::string_view gbk) { return convert(gbk, "GB18030", "UTF-8"); }

std::optional<std::string> utf8_to_gbk(std::string_view utf8) { return convert(utf8, "UTF-8", "GB18030"); }

}  // namespace platform
