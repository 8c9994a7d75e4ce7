#pragma once
// A finding in words: one table per language (english.cpp, chinese.cpp),
// each a switch over every kind, so a kind without a wording fails the
// build. Texts are UTF-8 and end without a full stop or a newline where
// the front end adds its own.

#include <string>

#include "findings/finding.h"
#include "wording/language.h"

namespace wording {

std::string say(const findings::finding& found, language in);

// The tables themselves.
std::string english(const findings::finding& found);
std::string chinese(const findings::finding& found);

}  // namespace wording
