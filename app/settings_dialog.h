#pragma once
// "设置…": the shop's host, http or https, and whether keyword and ID are
// percent-encoded. OK refuses a host that does not pass the check and says
// why under the field; the dialog then stays open.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>

#include "app/settings.h"

class 设置对话框 : public QDialog {
 public:
  设置对话框(const 商店设置& 当前, QWidget* 父);

  // What was accepted; the values the dialog opened with until then.
  const 商店设置& 结果() const noexcept { return 结果_; }

  void accept() override;

  QLineEdit 主机框;
  QComboBox 协议框;  // "http", "https"
  QCheckBox 转义框;
  QLabel 说明;      // what the host field accepts
  QLabel 错误说明;  // why the last OK was refused
  QDialogButtonBox 按钮组;

 private:
  void 填入(const 商店设置& 设置);

  商店设置 结果_;
};
