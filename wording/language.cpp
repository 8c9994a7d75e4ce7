/*
 * Picks the front ends' language: language_of_environment reads the three locale variables and
 * hands them to language_of_locale, which makes the choice.
 */
#include "wording/language.h"

#include <cstdlib>

namespace wording {

language language_of_locale(std::string_view lc_all, std::string_view lc_messages, std::string_view lang) {
  for (const std::string_view setting : {lc_all, lc_messages, lang}) {
    if (!setting.empty()) return setting.starts_with("zh") ? language::chinese : language::english;
  }
  return language::english;
}

language language_of_environment() {
  const auto get = [](const char* name) {
    const char* value = std::getenv(name);
    // An unset variable becomes an empty view, so it is skipped like one set to empty.
    return std::string_view(value ? value : "");
  };
  return language_of_locale(get("LC_ALL"), get("LC_MESSAGES"), get("LANG"));
}

}  // namespace wording
