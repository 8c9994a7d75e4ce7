#pragma once
// A batch: one file per CSV row of keyword,gid[,level], driven through the
// output library's batch job, with a progress bar and a message for each
// bad row.

#include "cli/arguments.h"

namespace cli {

// 0 when every row made its file, 1 when any failed. A file that cannot be
// written stops the batch with output::error, since the rows after it
// would fail the same way.
int run_batch(const arguments& args);

}  // namespace cli
