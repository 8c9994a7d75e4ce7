#pragma once
// Batches run in a program of their own, quorvane-cli-batch, which links
// the item-list library and what it needs (libzip, expat, pugixml and
// through them libcrypto and libstdc++). quorvane-cli itself links none of
// them, so that a single code or --version starts as fast as before: the
// loader's work for those libraries would double its start-up time.

namespace cli {

// Replaces this process by the batch program with the same arguments; it
// is found beside this program (the build tree) or in the package's
// private folder, beside the print module. output::error when it cannot be found or started.
[[noreturn]] void exec_batch_program(char** argv);

}  // namespace cli
