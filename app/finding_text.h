#pragma once
// What the libraries found, in the window's words: the Chinese table.

#include <QString>

#include <exception>

#include "findings/finding.h"

QString 说法(const findings::finding& 所见);

// Why something failed: a library's finding worded in Chinese, another
// error's own text otherwise.
QString 失败原因(const std::exception& 错误);
