#pragma once
// A finding in words: one table per language (english.cpp, chinese.cpp),
// each a switch over every kind, so a kind without a wording fails the
// build. Texts are UTF-8 and end without a full stop or a newline where
// the front end adds its own.

#include <string>

#include "findings/failure.h"
#include "findings/finding.h"
#include "wording/language.h"

namespace wording {

std::string say(const findings::finding& found, language in);

// A failure, and what it led to after it.
std::string say(const findings::failure& failed, language in);

// The tables themselves.
std::string english(const findings::finding& found);
std::string chinese(const findings::finding& found);

}  // namespace wording
