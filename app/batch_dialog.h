#pragma once
// "批量生成…": the item list (CSV or XLSX), how to read it, what was
// recognised in it (columns, notices, the first rows) before anything is
// made, the format and size of the codes (or the label sheet, its caption
// and cut marks), and the folder they go to. The address and escaping are
// the window's settings, shown here.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/list_overview.h"
#include "app/settings.h"
#include "app/size_editor.h"
#include "items/item_reader.h"
#include "print/label_layout.h"

#include <optional>
#include <string>

// A file a code, or all the codes as labels on one sheet PDF.
enum class 批量格式 { png, svg, 标签页 };

// What a batch is asked to make. Kept between runs: how lists are read,
// the format and size; 工作表 and 指定列 for each list by its path. Not the
// folder: each list gets its own, beside it, so that two lists' files and
// index.csv never mix by accident.
struct 批量选择 {
  QString 清单;
  items::encoding_choice 编码 = items::encoding_choice::automatic;
  char 分隔符 = '\0';  // of a text list: ',', '\t' or ';'; '\0' finds it
  QString 工作表;      // of a workbook; empty for the first
  QString 指定列;      // "keyword=B,gid=D"; empty to go by the header
  QString 文件夹;
  批量格式 格式 = 批量格式::png;
  图片大小 大小;
  // A label sheet's: a built-in template, what the caption says, cut marks.
  std::string 模板 = "a4-3x8";
  output::caption_choice 标题 = output::caption_choice::both;
  bool 裁切线 = false;
  // Escaping for this batch alone, chosen in the dialog where the list has
  // rows whose address would change; not kept.
  bool 本批转义 = false;
};

// The sheet PDF of a batch of labels: in its folder, named after the list.
QString 标签页文件(const 批量选择& 选择);

批量选择 读取批量选择(const 窗口设置& 设置);
void 保存批量选择(窗口设置& 设置, const 批量选择& 选择);

// How one list was read last: its worksheet and column choice.
struct 清单读法 {
  QString 工作表;
  QString 指定列;
  char 分隔符 = '\0';
};
std::optional<清单读法> 读取清单读法(const 窗口设置& 设置, const QString& 清单);

class 批量对话框 : public QDialog {
 public:
  // 级别 is the level letter of the window's list, for rows without one.
  批量对话框(const 批量选择& 初始, const 商店设置& 商店, const QString& 级别, QWidget* 父);

  // What was accepted.
  批量选择 选择() const;
  const 清单概况& 概况() const noexcept { return 概况_; }

  // Reads the list again as the fields now say.
  void 查看();

  // Refuses a list that cannot be read, a missing folder or a size out of
  // range, saying why under the fields.
  void accept() override;

  QLineEdit 清单框;
  QPushButton 选清单按钮;
  QComboBox 编码框;    // 自动识别, UTF-8, GB18030
  QComboBox 分隔符框;  // 自动识别, 逗号, 制表符, 分号
  QComboBox 工作表框;  // 第一个, then the workbook's sheets
  QLineEdit 指定列框;
  QLabel 概况说明;  // kind, rows, notices; or why the list cannot be read
  QLabel 列说明;
  QTableWidget 开头表;
  QComboBox 格式框;  // PNG, SVG, PDF 标签页
  大小编辑器 大小框;
  QComboBox 模板框;  // the built-in sheets
  QComboBox 标题框;  // 关键词和宝贝ID, 只有关键词, 只有宝贝ID, 不写
  QCheckBox 裁切线框;
  QLabel 大小说明;  // what the size or the sheet gives
  QLineEdit 文件夹框;
  QPushButton 选文件夹按钮;
  QLabel 地址说明;
  // Rows whose keyword or ID would change the address, and the offer to
  // escape this batch; shown only when the list has such rows unescaped.
  QLabel 改地址说明;
  QPushButton 本批转义按钮;
  QLabel 错误说明;
  QDialogButtonBox 按钮组;

 protected:
  // Enter in a field reads the list again (the field's editingFinished);
  // only the start button starts a batch.
  void keyPressEvent(QKeyEvent* 事件) override;

 private:
  void 选清单();
  void 选文件夹();
  void 刷新大小();
  // What the format and size (or sheet) come to; 不可用 with why.
  大小结果 格式结果() const;
  items::read_options 读法() const;

  QFormLayout* 表单_ = nullptr;    // the dialog's, which owns it
  QHBoxLayout* 标签行_ = nullptr;  // the label sheet's row of it
  清单概况 概况_;
  // Fills 工作表框 with the list's sheets, 想要的 chosen when it is there.
  void 列出工作表(const QString& 清单, const QString& 想要的);
  void 选分隔符(char 分隔符);

  void 显示改地址();
  bool 设置已转义_ = false;  // the window's setting
  bool 本批转义_ = false;
  QString 上次清单_;    // the list read last
  QString 自动文件夹_;  // the folder proposed for it, while not changed by hand
};

// The folder proposed for a list's codes: beside it, named after it.
QString 建议输出文件夹(const QString& 清单);
