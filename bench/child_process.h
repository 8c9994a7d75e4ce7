#pragma once
// Runs a program to its end, its output thrown away, and reports how long
// it took and the most memory it held.

#include <string>
#include <vector>

struct child_run {
  int status = -1;        // exit status, -1 when it did not exit normally
  double seconds = 0;     // wall clock, from start to exit
  long peak_rss_kib = 0;  // the child's largest resident set
};

// argv[0] is looked up in PATH when it holds no slash.
child_run run_child(const std::vector<std::string>& argv);
