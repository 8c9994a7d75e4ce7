#pragma once
// "保存图片…": the file dialog with the formats the output library writes
// (PNG first) and, under the file type, the size to draw the code at: the
// picture's own pixels, or a side in pixels or millimetres at a resolution,
// with what that gives for the shown code; for a PDF, whether the keyword
// and ID go under the code, as on a printed label. The dialog is Qt's own
// (not the desktop's), so that part can sit in it.

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>

#include <optional>
#include <string>
#include <vector>

#include "app/picture_size.h"
#include "app/shown_code.h"
#include "app/size_editor.h"
#include "output/image_format.h"
#include "output/image_options.h"

class 保存对话框 : public QFileDialog {
 public:
  // Opens in 文件夹 with the name made from the code's keyword and ID.
  保存对话框(const 所示二维码& 二维码, const QString& 文件夹, output::image_format 格式, const 图片大小& 大小,
             bool 带标题, QWidget* 父);

  // What was accepted.
  const QString& 路径() const noexcept { return 路径_; }
  output::image_format 格式() const noexcept { return 格式_; }
  const output::image_options& 选项() const noexcept { return 选项_; }
  图片大小 大小() const;
  // The caption's lines for a PDF (none for the other formats).
  std::vector<std::string> 标题() const;
  bool 带标题() const { return 标题框.isChecked(); }

  // The format the file will have: the typed name's extension when it is
  // one of ours, otherwise the chosen file type's.
  output::image_format 生效格式() const;

  // Picks the file type as its list does: the typed name's extension
  // follows it.
  void 选择格式(output::image_format 格式);

  // Refuses a size the code does not fit (and says why); adds the file
  // type's extension to a name without one of ours before Qt checks for
  // a file to overwrite.
  void accept() override;

  大小编辑器 大小框;
  QCheckBox 标题框;  // PDF only
  QLabel 大小说明;   // what the size gives for this code

 private:
  void 格式已选(output::image_format 格式);
  void 刷新大小();
  QString 所填文件名() const;

  const 所示二维码 二维码_;  // its own copy: the code may change behind a dialog
  QString 路径_;
  output::image_format 格式_ = output::image_format::png;
  output::image_options 选项_;
};

// The file type's text in the dialog's list, and back.
QString 格式过滤器(output::image_format 格式);
std::optional<output::image_format> 过滤器格式(const QString& 过滤器);
