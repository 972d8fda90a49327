#pragma once

#include <QChar>

// A byte of the Windows Western code page 1252, the one word processors write rich text
// in, as a Unicode character. The five bytes the code page leaves unassigned give
// U+FFFD.
QChar FromCodePage1252(unsigned char byte);
