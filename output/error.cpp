#include "output/error.h"

#include <cstring>

namespace output {

std::string system_message(std::string_view what, int error_number) {
  return std::string(what) + ": " + std::strerror(error_number);
}

}  // namespace output
