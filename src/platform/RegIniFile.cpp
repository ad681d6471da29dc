#include "RegIniFile.h"

#include "Exceptions.h"
#include "IntText.h"

#include <QDir>
#include <QSettings>
#include <QVariant>

#include <limits>

namespace {

QString& DefaultRootStorage()
{
  static QString root;
  return root;
}

QStringList KeyLevels(const QString& path)
{
  QString normalised = path;
  normalised.replace(u'/', u'\\');
  return normalised.split(u'\\', Qt::SkipEmptyParts);
}

QString ValueKey(const QString& section, const QString& ident) { return section + u'/' + ident; }

// An unquoted value with commas comes back from the ini reader as a list; it is still one text.
QString AsText(const QVariant& value)
{
  if (value.metaType().id() == QMetaType::QStringList)
    return value.toStringList().join(QStringLiteral(", "));
  return value.toString();
}

}  // namespace

QString TRegIniFile::DefaultRoot() { return DefaultRootStorage(); }

QString TRegIniFile::SetDefaultRoot(const QString& ARoot)
{
  QString former = DefaultRootStorage();
  DefaultRootStorage() = ARoot;
  return former;
}

QString TRegIniFile::FileName() const
{
  const QStringList levels = KeyLevels(FPath);
  if (levels.isEmpty())
    return QString();
  const QString organisation = levels.first();
  const QString application = levels.size() > 1 ? levels.at(1) : levels.first();
  const QString root = FRoot.isEmpty() ? DefaultRoot() : FRoot;
  if (root.isEmpty())
    return QSettings(QSettings::IniFormat, QSettings::UserScope, organisation, application).fileName();
  return QDir(root).filePath(organisation + u'/' + application + QStringLiteral(".ini"));
}

std::unique_ptr<QSettings> TRegIniFile::Open() const
{
  const QString file = FileName();
  if (file.isEmpty())
    return nullptr;
  return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

QString TRegIniFile::ReadString(const QString& Section, const QString& Ident, const QString& ADefault) const
{
  const auto settings = Open();
  if (!settings)
    return ADefault;
  const QVariant value = settings->value(ValueKey(Section, Ident));
  return value.isValid() ? AsText(value) : ADefault;
}

void TRegIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value)
{
  const auto settings = Open();
  if (!settings)
    throw EFileError(QStringLiteral("Failed to set data for '%1': the settings key is empty").arg(Ident));
  settings->setValue(ValueKey(Section, Ident), Value);
  settings->sync();
  if (settings->status() != QSettings::NoError)
    throw EFileError(QStringLiteral("Failed to set data for '%1' in %2").arg(Ident, settings->fileName()));
}

int TRegIniFile::ReadInteger(const QString& Section, const QString& Ident, int ADefault) const
{
  int value = 0;
  return TryStrToInt(ReadString(Section, Ident, QString()), value) ? value : ADefault;
}

void TRegIniFile::WriteInteger(const QString& Section, const QString& Ident, int Value)
{
  WriteString(Section, Ident, QString::number(Value));
}

bool TRegIniFile::ReadBool(const QString& Section, const QString& Ident, bool ADefault) const
{
  return ReadInteger(Section, Ident, ADefault ? 1 : 0) != 0;
}

void TRegIniFile::WriteBool(const QString& Section, const QString& Ident, bool Value)
{
  WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TRegIniFile::SectionExists(const QString& Section) const
{
  const auto settings = Open();
  return settings && settings->childGroups().contains(Section);
}

bool TRegIniFile::ValueExists(const QString& Section, const QString& Ident) const
{
  const auto settings = Open();
  return settings && settings->contains(ValueKey(Section, Ident));
}

QStringList TRegIniFile::ReadSection(const QString& Section) const
{
  const auto settings = Open();
  if (!settings)
    return {};
  settings->beginGroup(Section);
  return settings->childKeys();
}
