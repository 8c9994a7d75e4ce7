#include "app/size_editor.h"

#include <QHBoxLayout>
#include <QLabel>

大小编辑器::大小编辑器(const 图片大小& 大小, QWidget* 父) : QWidget(父), 上次单位_(大小.单位) {
  边长框.setObjectName(QStringLiteral("边长框"));
  边长框.setRange(0.1, output::largest_size);
  边长框.setToolTip(QStringLiteral("整张图片的边长，包括二维码四周的空白"));
  单位框.setObjectName(QStringLiteral("单位框"));
  单位框.addItems({QStringLiteral("像素"), QStringLiteral("毫米")});
  分辨率框.setObjectName(QStringLiteral("分辨率框"));
  分辨率框.setRange(1, output::largest_dpi);
  分辨率框.setSuffix(QStringLiteral(" dpi"));
  分辨率框.setToolTip(
      QStringLiteral("打印时每英寸的点数：毫米换成像素按它算，PNG 和 SVG 也记下它，打印出来就是这个大小"));

  单位框.setCurrentIndex(大小.单位 == 大小单位::毫米 ? 1 : 0);
  分辨率框.setValue(大小.dpi);
  边长框.setDecimals(大小.单位 == 大小单位::毫米 ? 1 : 0);
  边长框.setValue(大小.边长);

  auto* const 行 = new QHBoxLayout(this);
  行->setContentsMargins(0, 0, 0, 0);
  行->addWidget(&边长框);
  行->addWidget(&单位框);
  行->addSpacing(12);
  行->addWidget(new QLabel(QStringLiteral("分辨率：")));
  行->addWidget(&分辨率框);
  行->addStretch();

  connect(&单位框, &QComboBox::currentIndexChanged, this, [this](int 索引) { 单位已改(索引); });
}

图片大小 大小编辑器::大小() const {
  return {边长框.value(), 单位框.currentIndex() == 1 ? 大小单位::毫米 : 大小单位::像素, 分辨率框.value()};
}

void 大小编辑器::只用像素(bool 是) {
  if (是 && 单位框.currentIndex() != 0) {
    强制前_ = 大小();
    单位框.setCurrentIndex(0);
    强制像素_ = 边长框.value();
  } else if (!是 && 强制前_) {
    const 图片大小 之前 = *强制前_;
    强制前_.reset();
    const bool 未改 = 边长框.value() == 强制像素_;
    单位框.setCurrentIndex(1);
    if (未改) 边长框.setValue(之前.边长);
  }
  单位框.setEnabled(!是);
  分辨率框.setEnabled(!是);
}

void 大小编辑器::单位已改(int 索引) {
  const 大小单位 新单位 = 索引 == 1 ? 大小单位::毫米 : 大小单位::像素;
  if (新单位 == 上次单位_) return;
  // The same size in the other unit, at the resolution shown.
  const double 旧值 = 边长框.value();
  const int dpi = 分辨率框.value();
  上次单位_ = 新单位;
  边长框.setDecimals(新单位 == 大小单位::毫米 ? 1 : 0);
  边长框.setValue(新单位 == 大小单位::毫米 ? output::mm_from_pixels(旧值, dpi) : output::whole_pixels(旧值, dpi));
}

void 显示大小(QLabel& 标签, const 大小结果& 结果, const QString& 附注) {
  标签.setText(附注.isEmpty() ? 结果.说明 : 结果.说明 + u'\n' + 附注);
  标签.setStyleSheet(结果.状况 == 大小结果::状态::不可用 ? QStringLiteral("color: #b00000")
                     : 结果.状况 == 大小结果::状态::提醒 ? QStringLiteral("color: #8a5a00")
                                                         : QString());
}
