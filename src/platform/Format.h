#pragma once
// Printf-like formatting of the run-time library's kind: "%s", "%d", "%f" (two decimals),
// "%.Nf", "%g", "%x", "%p" (16 upper-case hex digits) and "%%", over a list of values.
#include <QString>
#include <QVariant>
#include <QVariantList>

QString Format(const QString& format, const QVariantList& args);

// A pointer as a value for "%p".
inline QVariant PointerArg(const void* p) { return QVariant::fromValue(reinterpret_cast<quintptr>(p)); }
