#include "output/error.h"

#include <cstring>

namespace output {

findings::finding system_finding(findings::kind what, std::string file, int error_number) {
  findings::finding f;
  f.what = what;
  f.file = std::move(file);
  f.detail = std::strerror(error_number);
  return f;
}

findings::finding bare(findings::kind what) {
  findings::finding f;
  f.what = what;
  return f;
}

}  // namespace output
