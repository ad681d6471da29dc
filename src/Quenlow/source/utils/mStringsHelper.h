#pragma once
// Look-ups in a list of "name=value" lines, as the data-file reader uses them.
#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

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

// The same look-ups with the names indexed once, for a reader that asks one list for many names:
// each look-up takes constant time however long the list is. The list is shared, not copied.
class TStringsValuesIndex {
public:
  explicit TStringsValuesIndex(const QStringList& AList);

  bool HasName(const QString& AName) const { return Find(AName).has_value(); }
  QChar ValueAsChar(const QString& AName) const;
  std::int32_t ValueAsInteger(const QString& AName) const;
  QString ValueAsString(const QString& AName) const;

private:
  std::optional<QStringView> Find(const QString& AName) const;

  QStringList FList;
  QHash<QString, qsizetype> FFirst;  // case-folded name -> its first line
};
