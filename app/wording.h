#pragma once
// The window's words for what the libraries find: always Chinese, from
// the Chinese table (wording/), turned into QString here at the edge.

#include <QString>

#include <exception>

#include "findings/failure.h"
#include "findings/finding.h"

QString 中文(const findings::finding& 发现);
QString 中文(const findings::failure& 失败);

// Why something failed, for a box or a summary: a finding in its words,
// the module's report as the module writes it (with what is known about
// it below), a shortage of memory.
QString 失败原因(const std::exception& 错误);
