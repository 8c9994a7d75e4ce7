#include "print/print_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <mutex>

#include "output/error.h"
#include "output/physical_size.h"

namespace output {

namespace {

// The folder of the running program.
std::string program_folder() {
  std::array<char, 4096> path{};
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (n <= 0) return ".";
  std::string p(path.data(), static_cast<std::size_t>(n));
  const std::size_t slash = p.rfind('/');
  return slash == std::string::npos ? "." : p.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

const void* load_private_module(std::string_view name, const char* entry_name, std::uint32_t abi,
                                findings::kind missing) {
  std::string reasons;  // the loader's own, "; " before each
  std::string other_version;
  const std::vector<std::string> paths = private_module_paths(name);
  for (const std::string& path : paths) {
    if (::access(path.c_str(), F_OK) != 0) continue;
    // Never unloaded: the libraries behind a module keep state for the process.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
      reasons += std::string("; ") + ::dlerror();
      continue;
    }
    using entry_fn = const std::uint32_t* (*)();
    const auto entry = reinterpret_cast<entry_fn>(::dlsym(handle, entry_name));
    const std::uint32_t* api = entry != nullptr ? entry() : nullptr;
    if (api == nullptr || *api != abi) {
      other_version = path;
      continue;
    }
    return api;
  }
  std::string looked;
  for (const std::string& path : paths) looked += (looked.empty() ? "" : ", ") + path;
  throw error({.what = missing, .file = other_version, .text = looked, .detail = reasons});
}

std::vector<std::string> print_module_paths() { return private_module_paths(print_module_name); }

std::vector<std::string> private_module_paths(std::string_view name) {
  const std::string folder = program_folder();
  const std::string file(name);
  return {folder + "/" + QUORVANE_PRINT_MODULE_DIR + "/" + file, folder + "/" + file};
}

const print_module& print_module::get() {
  // Loaded once; a failed load is tried again at the next call and throws
  // again, which costs nothing that matters.
  static std::mutex mutex;
  static const qv_print_api* api = nullptr;
  const std::lock_guard lock(mutex);
  if (api == nullptr)
    api = static_cast<const qv_print_api*>(load_private_module(
        print_module_name, QUORVANE_PRINT_ENTRY, QUORVANE_PRINT_ABI, findings::kind::print_module_missing));
  static const print_module module(api);
  return module;
}

std::size_t print_module::draw(cairo_t* context, const printed_label& label) const {
  const abi_label l(label);
  module_message m;
  std::size_t unknown = 0;
  if (api_->draw_label_on(context, l.get(), &unknown, m.text, sizeof m.text) != 0)
    throw error({.what = findings::kind::print_failed, .detail = m.text});
  return unknown;
}

label_raster print_module::render(const printed_label& label, int dpi) const {
  if (dpi < 1 || dpi > largest_dpi)
    throw error({.what = findings::kind::label_dpi_unusable,
                 .limit = static_cast<std::uint64_t>(largest_dpi),
                 .count = static_cast<std::uint64_t>(dpi)});
  label_raster r;
  r.width = static_cast<int>(std::ceil(label.frame.label.width * dpi / 25.4));
  r.height = static_cast<int>(std::ceil(label.frame.label.height * dpi / 25.4));
  r.stride = r.width * 4;
  r.pixels.resize(static_cast<std::size_t>(r.stride) * static_cast<std::size_t>(r.height));
  const abi_label l(label);
  module_message m;
  if (api_->render_label(l.get(), dpi, r.pixels.data(), r.width, r.height, r.stride, &r.unknown_glyphs, m.text,
                         sizeof m.text) != 0)
    throw error({.what = findings::kind::print_failed, .detail = m.text});
  return r;
}

}  // namespace output
