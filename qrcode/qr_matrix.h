#pragma once
// A new encoder's set-up, as the creation routine makes each of them.

class 编码类;

// Gives a new encoder its class name and its alphanumeric table.
void 初始化编码器(编码类& 编码器);
