#pragma once
// The language quorvane-cli speaks, chosen once from the locale.

#include "wording/language.h"

namespace cli {

inline wording::language cli_language() {
  static const wording::language chosen = wording::language_of_environment();
  return chosen;
}

}  // namespace cli
