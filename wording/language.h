#pragma once
// The languages the front ends speak. The window always speaks Chinese;
// quorvane-cli speaks it under a Chinese locale, English otherwise.

#include <string_view>

namespace wording {

enum class language { english, chinese };

// The language of the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty, as the C library chooses messages: Chinese when it
// starts with "zh".
language language_of_locale(std::string_view lc_all, std::string_view lc_messages, std::string_view lang);

// The same for this process's environment.
language language_of_environment();

}  // namespace wording
