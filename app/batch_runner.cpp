#include "app/batch_runner.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <exception>
#include <utility>

#include "app/batch_dialog.h"
#include "app/wording.h"
#include "output/error.h"

namespace {

// Rows are made for about this long before the window's events get their
// turn: short enough that the window answers at once, long enough that the
// event loop's turns cost little of a batch's time.
constexpr qint64 一步毫秒 = 15;

int 进度值(std::size_t 行数, std::optional<std::size_t> 总数) {
  // QProgressDialog counts in int; a huge list is shown in proportion.
  if (!总数 || *总数 == 0) return 0;
  return static_cast<int>(行数 * 10000 / *总数);
}

// The failed rows, each kind once, the first 最多 kinds; 未列出 counts the
// rows of the others.
QStringList 失败说明(const items::fault_tally& 失败, std::size_t 最多, std::size_t& 未列出) {
  QStringList 各行;
  未列出 = 失败.rows_left_out();
  for (const items::fault_tally::group& 种 : 失败.groups()) {
    if (static_cast<std::size_t>(各行.size()) >= 最多) {
      未列出 += 种.rows.count();
      continue;
    }
    QString 原因 = 种.text.empty() ? 中文(种.rows.count() == 1 ? 种.first : 种.shared()) : QString::fromUtf8(种.text);
    原因.replace(u'\n', QStringLiteral(" "));
    findings::finding 哪些行 = 种.place;
    if (种.rows.count() > 1) {
      哪些行 = {};
      哪些行.what = findings::kind::rows_place;
      哪些行.text = 种.rows.text();
      哪些行.count = 种.rows.count();
    }
    各行 << 中文(哪些行) + QStringLiteral("：") + 原因;
  }
  return 各行;
}

}  // namespace

QStringList 批量说明(const output::batch_job& 任务) {
  QStringList 说明;
  if (const std::size_t n = 任务.unread_lines(); n > 0)
    说明 << QStringLiteral("清单末尾有 %1 行没能读出：有个引号没有闭合（见下面的列表）。").arg(n);
  if (const std::size_t n = 任务.removed_temporaries(); n > 0)
    说明 << QStringLiteral("删除了上次中断的批量生成留下的 %1 个临时文件。").arg(n);
  if (const std::size_t n = 任务.earlier_files(); n > 0)
    说明 << QStringLiteral("文件夹里另有上次批量生成的 %1 个文件，这次没有替换，原样留着。").arg(n);
  bool 有字符 = false;
  for (const output::address_character_tally::kind& 种 : 任务.characters().kinds()) {
    说明 << 中文(output::character_finding(种));
    有字符 = 有字符 || 种.what.character < 0x80;
  }
  if (有字符) 说明 << QStringLiteral("在“设置…”中勾选转义，关键词和宝贝ID就会原样到达店铺。");
  if (任务.ids_not_all_digits().rows > 0) 说明 << 中文(output::item_id_finding(任务.ids_not_all_digits()));
  return 说明;
}

批量运行器::批量运行器(std::unique_ptr<output::batch_job> 任务, const QString& 文件夹, const QString& 标签页,
                       std::optional<std::size_t> 总数, QStringList 说明, QWidget* 父窗口)
    : QObject(父窗口), 任务_(std::move(任务)), 进度_(父窗口) {
  结果_.文件夹 = 文件夹;
  结果_.标签页 = 标签页;
  结果_.总数 = 总数;
  结果_.说明 = std::move(说明);
  进度_.setWindowTitle(QStringLiteral("批量生成"));
  进度_.setCancelButtonText(QStringLiteral("取消"));
  // Not modal: the window stays usable (all but a new code) while it runs.
  进度_.setWindowModality(Qt::NonModal);
  进度_.setMinimumDuration(0);
  进度_.setAutoClose(false);
  进度_.setAutoReset(false);
  进度_.setRange(0, 总数 && *总数 > 0 ? 10000 : 0);
  进度_.setValue(0);
  进度_.setLabelText(QStringLiteral("正在读取清单…"));
  connect(&进度_, &QProgressDialog::canceled, this, [this] { 取消(); });
  计时器_.setInterval(0);
  connect(&计时器_, &QTimer::timeout, this, [this] { 一步(); });
}

批量运行器::~批量运行器() {
  // A window closed in the middle: what was made is kept and synced, an
  // unfinished sheet under a name that says so.
  if (任务_) {
    try {
      任务_->finish_stopped();
    } catch (const std::exception&) {
      // Nobody is left to tell; the files are whole either way.
    }
  }
}

void 批量运行器::开始(std::function<void(const 批量结果&)> 完成时) {
  完成时_ = std::move(完成时);
  进度_.show();
  计时器_.start();
}

void 批量运行器::取消() {
  取消_ = true;
  结果_.已取消 = true;
}

void 批量运行器::一步() {
  if (一步中_ || !任务_) return;
  一步中_ = true;
  QElapsedTimer 用时;
  用时.start();
  bool 完 = false;
  try {
    do {
      if (取消_) {
        完 = true;
        break;
      }
      const std::optional<output::row_result> 行 = 任务_->next();
      if (!行) {
        完 = true;
        break;
      }
      记下(*行);
    } while (用时.elapsed() < 一步毫秒);
  } catch (const std::exception& 错误) {
    结果_.停止原因 = 失败原因(错误);
    完 = true;
  }
  一步中_ = false;
  if (完) {
    结束();
    return;
  }
  进度_.setValue(进度值(结果_.行数, 结果_.总数));
  进度_.setLabelText(结果_.总数 ? QStringLiteral("已处理 %1 行，共 %2 行").arg(结果_.行数).arg(*结果_.总数)
                                : QStringLiteral("已处理 %1 行").arg(结果_.行数));
}

void 批量运行器::记下(const output::row_result& 行) {
  结果_.行数 = 任务_->rows();
  结果_.成功 = 任务_->made();
  结果_.页数 = std::max(结果_.页数, 行.page);
  if (行.fault) {
    失败_.add(行.where, *行.fault);
  } else if (行.failure) {
    // Rows that failed alike read alike.
    失败_.add(行.where, 中文(*行.failure).toStdString());
  }
}

void 批量运行器::结束() {
  计时器_.stop();
  结果_.行数 = 任务_->rows();
  结果_.成功 = 任务_->made();
  const bool 提前停止 = 结果_.已取消 || !结果_.停止原因.isEmpty();
  try {
    if (提前停止) {
      任务_->finish_stopped();
    } else {
      任务_->finish();
    }
  } catch (const std::exception& 错误) {
    if (结果_.停止原因.isEmpty()) 结果_.停止原因 = 失败原因(错误);
  }
  结果_.失败行 = 失败说明(失败_, 批量结果::最多列出, 结果_.未列出);
  // What the list's reader found while the rows were read.
  for (const findings::finding& 提示 : 任务_->list_notices()) {
    const QString 这句 = 中文(提示);
    if (!结果_.说明.contains(这句)) 结果_.说明 << 这句;
  }
  if (const std::string 未完成 = 任务_->unfinished(); !未完成.empty())
    结果_.未完成标签页 = QFile::decodeName(未完成.c_str());
  结果_.说明 << 批量说明(*任务_);
  任务_.reset();
  进度_.hide();
  if (完成时_) 完成时_(结果_);
}
