/*
 * Holds the module name text, empty until assigned.
 */
#include "module/module_name.h"

std::string 模块名称;
