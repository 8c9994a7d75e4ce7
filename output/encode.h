#pragma once
// The one way the libraries and front ends encode a text: the module's
// checks and encoder, its reports thrown as module_failure, a text too long
// explained with its length and the most the largest code holds.

#include <cstdint>
#include <optional>
#include <string>

#include "findings/finding.h"
#include "qrcode/capacity.h"
#include "tables/qr_code.h"

namespace output {

struct code_request {
  std::string content;               // GBK
  std::optional<std::string> level;  // GBK, passed on as given
};

// The symbol of the request. A report of the module throws module_failure
// (a sink that throws is installed for the call), and a text too long
// carries its capacity finding as the explanation. Needs the module started.
二维码类 encode(const code_request& request);

// Why the request's text is too long for any code, as numbers for a front
// end to word: the encoder's report of it says nothing of the limit.
struct capacity_shortfall {
  文本容量 capacity;                      // at the request's level
  std::string level;                      // that level's letter, upper case; "L" when none was given
  std::optional<std::int64_t> most_at_l;  // the most version 40 holds at L, when another level was asked

  // A lower level would take the text: L holds it.
  bool fits_at_l() const noexcept { return most_at_l && capacity.长度 <= *most_at_l; }
};

// Nothing when the level is not one or the text is not valid GBK: the
// encoder reports those before any length matters. Needs the module started.
std::optional<capacity_shortfall> shortfall_of(const code_request& request);

// The shortfall as the finding the front ends word: the text's length in
// the unit of its mode, the most the largest code holds at its level (and
// at L, which holds the most).
findings::finding capacity_finding(const capacity_shortfall& shortfall);

}  // namespace output
