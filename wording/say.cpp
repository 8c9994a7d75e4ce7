#include "wording/say.h"

namespace wording {

std::string say(const findings::finding& found, language in) {
  return in == language::chinese ? chinese(found) : english(found);
}

std::string say(const findings::failure& failed, language in) {
  std::string words = say(failed.found(), in);
  // Below a report of several lines; after a sentence, in its parentheses.
  if (failed.then())
    words += (words.find('\n') != std::string::npos ? "\n"
              : in == language::chinese             ? ""
                                                    : " ") +
             say(*failed.then(), in);
  return words;
}

}  // namespace wording
