#pragma once
// The module started, as the window's main starts it: for each test of a
// fixture derived from 已启动模块, so no test sees another's leftovers, or
// for a whole test program that links quorvane_started_module
// (quorvane_test(name STARTED_MODULE ...)). Lifetimes nest, so the two mix.

#include <gtest/gtest.h>

#include "qrcode/module_lifetime.h"

class 已启动模块 : public testing::Test {
 protected:
  模块生命周期 模块_;
};
