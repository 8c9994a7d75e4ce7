#pragma once
// The batch the window's choices and settings ask for, as the output
// library's job.

#include <QString>

#include <memory>

#include "app/batch_dialog.h"
#include "app/settings.h"
#include "batch/batch_job.h"

// 级别 is the level letter for rows that give none. output::option_error
// or output::error (or items::error) when the job cannot start: the list
// cannot be read, the folder cannot be taken.
std::unique_ptr<output::batch_job> 创建批量任务(const 批量选择& 选择, const 商店设置& 商店, const QString& 级别);
