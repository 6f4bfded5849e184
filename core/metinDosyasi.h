#pragma once

#include <QByteArray>

// The bytes of a text file without the UTF-8 byte-order marks at its start. Editors put one
// there, and a file saved again by another editor may carry two or more; left in, the first
// line no longer reads as what it says.
QByteArray bomsuz(const QByteArray& veri);
