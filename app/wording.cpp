#include "app/wording.h"

#include "items/item_text.h"

QString 可接受的主机() {
  return QStringLiteral("可填域名、IPv4 地址或方括号中的 IPv6 地址，可带端口，也可以 http:// 或 https:// 开头，"
                        "例如 shop.example.com、https://shop.example.com:8443、[2001:db8::1]。");
}

QString 主机问题说明(主机问题 问题) {
  switch (问题) {
    case 主机问题::空: return QStringLiteral("请填写商店的主机名。");
    case 主机问题::方案不支持: return QStringLiteral("只能以 http:// 或 https:// 开头。");
    case 主机问题::含用户信息: return QStringLiteral("主机名中不能有用户名或密码（“@”）。");
    case 主机问题::含路径:
      return QStringLiteral("只填主机名，不要路径、“?”或“#”：搜索页的路径由本工具加上。");
    case 主机问题::含空白: return QStringLiteral("主机名中不能有空格。");
    case 主机问题::端口无效: return QStringLiteral("端口须是 1 到 65535 之间的数字。");
    case 主机问题::名称无效:
      return QStringLiteral("主机名只能由字母、数字、“-”和“.”组成，每段 1 到 63 个字符"
                            "（中文域名请填它以 xn-- 开头的形式）。");
    case 主机问题::IPv4无效: return QStringLiteral("IPv4 地址须是四个 0 到 255 的数，例如 192.0.2.7。");
    case 主机问题::IPv6无效: return QStringLiteral("IPv6 地址须写在方括号中，例如 [2001:db8::1]。");
  }
  return {};
}

QString 字符作用(char 字符, bool 在关键词中) {
  const QString 框名 = 在关键词中 ? QStringLiteral("关键词") : QStringLiteral("宝贝ID");
  const QString 开头 = 框名 + QStringLiteral("中的“") + QChar::fromLatin1(字符) + QStringLiteral("”");
  switch (字符) {
    case '#':
      return 开头 + (在关键词中 ? QStringLiteral("会让其后的内容连同宝贝ID一起丢失。")
                               : QStringLiteral("会让其后的内容丢失。"));
    case '&': return 开头 + QStringLiteral("会另起一个参数，") + 框名 + QStringLiteral("到它为止。");
    case '+': return 开头 + QStringLiteral("会被当成空格。");
    case '%': return 开头 + QStringLiteral("会被当成转义的开头。");
  }
  return {};
}

QString 不可见字符说明(char32_t 字符, bool 在关键词中) {
  const bool 改方向 = items::changes_direction(字符);
  return (在关键词中 ? QStringLiteral("关键词") : QStringLiteral("宝贝ID")) +
         QStringLiteral("中有看不见的字符 U+%1").arg(static_cast<uint>(字符), 4, 16, QChar(u'0')).toUpper() +
         (改方向 ? QStringLiteral("，它会改变其后文字的显示方向") : QString()) +
         QStringLiteral("，会原样编进二维码；不需要的话请从清单中删去。");
}

QString 容量说明(const 文本容量& 容量, const QString& 级别字母, bool L级能放下) {
  QString 单位;
  switch (容量.单位) {
    case 容量单位::数字: 单位 = QStringLiteral("个数字"); break;
    case 容量单位::字符: 单位 = QStringLiteral("个字符"); break;
    case 容量单位::字节: 单位 = QStringLiteral("个字节（UTF-8）"); break;
  }
  QString 说明 = QStringLiteral("二维码内容（连同搜索地址）有 %1 %2，容错等级 %3 时最大的二维码（版本 40）最多能放 %4 %2。")
                     .arg(容量.长度)
                     .arg(单位, 级别字母)
                     .arg(容量.最大长度);
  说明 += L级能放下 ? QStringLiteral("请缩短关键词或宝贝ID，或选用较低的容错等级。")
                    : QStringLiteral("请缩短关键词或宝贝ID。");
  return 说明;
}
