#pragma once
// Workbooks for the XLSX fuzz targets: parts written by libzip into an
// archive in memory, stored or deflated, with a fixed time, so that the
// same input makes the same archive and a run from a seed replays.

#include <string>
#include <utility>
#include <vector>

namespace fuzz {

using entries = std::vector<std::pair<std::string, std::string>>;

std::string zip_of(const entries& parts, bool deflate);

}  // namespace fuzz
