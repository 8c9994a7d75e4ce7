#include "wording/say.h"

namespace wording {

std::string say(const findings::finding& found, language in) {
  return in == language::chinese ? chinese(found) : english(found);
}

}  // namespace wording
