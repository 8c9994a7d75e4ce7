#pragma once
// The window's own sentences about what the shared request and capacity
// helpers find (the command-line tool words the same findings in English).

#include <QString>

#include "qrcode/capacity.h"
#include "address/request.h"

// What the host field accepts, with examples.
QString 可接受的主机();

// Why a host was refused.
QString 主机问题说明(主机问题 问题);

// What the character does to the address when it goes in unescaped, said
// of the keyword box or the item-ID box.
QString 字符作用(char 字符, bool 在关键词中);

// The line under a text-too-long report: the text's length and the most
// version 40 holds at this level; a lower level is suggested only when the
// text would fit at level L.
QString 容量说明(const 文本容量& 容量, const QString& 级别字母, bool L级能放下);
