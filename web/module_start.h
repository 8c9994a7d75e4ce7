#pragma once
// The module, started at the first call of the page and kept: the page
// lives as long as the module.

#include "qrcode/module_lifetime.h"

namespace web {

inline void start_module() { static const 模块生命周期 lifetime; }

}  // namespace web
