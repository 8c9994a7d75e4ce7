#pragma once
// The language quorvane-cli speaks: chosen once, at its first use, from
// the locale (Chinese under a Chinese one, English otherwise).

#include "wording/language.h"

namespace cli {

inline wording::language cli_language() {
  static const wording::language chosen = wording::language_of_environment();
  return chosen;
}

}  // namespace cli
