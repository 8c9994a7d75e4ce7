#include "findings/finding.h"

#include <array>
#include <cstddef>

namespace findings {
namespace {

#define QUORVANE_FINDING_NAME(name) #name,
constexpr std::array names{QUORVANE_FINDING_KINDS(QUORVANE_FINDING_NAME)};
#undef QUORVANE_FINDING_NAME

#define QUORVANE_FINDING_VALUE(name) kind::name,
constexpr std::array kinds{QUORVANE_FINDING_KINDS(QUORVANE_FINDING_VALUE)};
#undef QUORVANE_FINDING_VALUE

}  // namespace

std::string_view name(kind k) noexcept {
  const auto index = static_cast<std::size_t>(k);
  return index < names.size() ? names[index] : std::string_view("unknown");
}

const kind* begin_kinds() noexcept { return kinds.data(); }
const kind* end_kinds() noexcept { return kinds.data() + kinds.size(); }

}  // namespace findings
