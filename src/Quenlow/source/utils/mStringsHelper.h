#pragma once
// Look-ups in a list of "name=value" lines, as the data-file reader uses them.
#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>

// The name of a line is the text before its first "="; lines without "=" have no name.
// Names compare without regard to case and the first matching line counts.
class TStringsValuesHelper {
public:
  TStringsValuesHelper() = delete;

  static bool HasName(const QStringList& AList, const QString& AName);
  static bool ContainsName(const QStringList& AList, const QString& AName);
  // First character of the value; U+0000 for an empty value or a missing name.
  static QChar ValueAsChar(const QStringList& AList, const QString& AName);
  // The value as a 32-bit decimal integer (optional sign, surrounding blanks ignored);
  // 0 for a missing name, an empty value, or a value that is not such an integer.
  static std::int32_t ValueAsInteger(const QStringList& AList, const QString& AName);
  // Everything after the first "=", unchanged; empty for a missing name.
  static QString ValueAsString(const QStringList& AList, const QString& AName);
};
