#pragma once
// A batch run from the window: output::batch_job driven a few rows at a
// time from the window's own thread, between its events, so the window
// stays responsive; a progress dialog that can be cancelled (the files
// made so far stay whole, index.csv lists them); the outcome collected for
// the summary. The module is single-threaded (its tables, its report sink
// and its event pump are the process's), so no other thread could run the
// encoder.

#include <QObject>
#include <QProgressDialog>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "batch/batch_job.h"
#include "items/fault_tally.h"

struct 批量结果 {
  QString 文件夹;
  QString 标签页;  // the sheet PDF of a batch of labels; empty for a file a row
  // A sheet stopped before its end is kept under this name instead, and an
  // earlier sheet of 标签页's name is left as it was; empty otherwise.
  QString 未完成标签页;
  std::size_t 页数 = 0;             // of the sheet
  std::size_t 行数 = 0;             // rows read
  std::size_t 成功 = 0;             // files (or labels) made
  std::optional<std::size_t> 总数;  // rows in the list, when known
  bool 已取消 = false;
  // Why the batch stopped before the end (a file that could not be
  // written, a list that broke while it was read); empty otherwise.
  QString 停止原因;
  // The rows that failed, each kind once: "row 5 (line 7): why" for a kind
  // of one row, "第 2-68 行（67 行）：why" for one of many; the first 最多列出.
  QStringList 失败行;
  std::size_t 未列出 = 0;  // failed rows beyond those
  QStringList 说明;        // what else the seller should hear (notices, lines never read, ...)

  static constexpr std::size_t 最多列出 = 1000;
  std::size_t 失败() const noexcept { return 行数 - 成功; }
};

// What else the seller should hear at the end of a batch: lines of the
// list never read, temporaries of an interrupted batch removed, earlier
// files left in the folder, and characters that changed the addresses.
QStringList 批量说明(const output::batch_job& 任务);

class 批量运行器 : public QObject {
 public:
  // 说明 are the list's notices, said again in the summary; 标签页 is the
  // sheet PDF of a batch of labels (empty for a file a row). The window is
  // the parent of the progress dialog and of the runner, so a runner let
  // go of with deleteLater still goes with the window.
  批量运行器(std::unique_ptr<output::batch_job> 任务, const QString& 文件夹, const QString& 标签页,
             std::optional<std::size_t> 总数, QStringList 说明, QWidget* 父窗口);
  ~批量运行器() override;

  // Runs until the rows are done, the batch is cancelled or stops; then
  // calls 完成时 once, from the event loop. 完成时 may let the runner go,
  // with deleteLater (not delete: its own call is still on the stack).
  void 开始(std::function<void(const 批量结果&)> 完成时);

  // As the progress dialog's button does: no row is started after it.
  void 取消();

  bool 运行中() const noexcept { return 任务_ != nullptr; }
  // The sheet PDF of a batch of labels; empty for a file a row.
  const QString& 标签页() const noexcept { return 结果_.标签页; }
  QProgressDialog& 进度框() noexcept { return 进度_; }

 private:
  void 一步();
  void 记下(const output::row_result& 行);
  void 结束();

  std::unique_ptr<output::batch_job> 任务_;
  批量结果 结果_;
  items::fault_tally 失败_;  // the failed rows by kind, listed at the end
  QProgressDialog 进度_;
  QTimer 计时器_;
  std::function<void(const 批量结果&)> 完成时_;
  bool 一步中_ = false;  // the encoder pumps events: a tick must not nest in a row
  bool 取消_ = false;
};
