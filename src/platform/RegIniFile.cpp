/*
 * Stores registry-style keys in ini files: the first level of the path names a folder, the second
 * the file, and a value lies under section and ident. Each access opens its own QSettings on
 * FileName(), and the integer and boolean methods go through ReadString and WriteString. A write
 * is synced and checked at once; when it fails it raises, but its value stays in FUnwritten, which
 * ReadString consults before the file.
 */
#include "RegIniFile.h"

#include "Exceptions.h"
#include "IntText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// A static inside a function is built on first use, so the root can be set or read even while
// other static objects are being initialised.
QString& DefaultRootStorage()
{
  static QString root;
  return root;
}

// Both slash kinds separate levels and empty levels vanish: "\A\B/" gives A and B.
QStringList KeyLevels(const QString& path)
{
  QString normalised = path;
  normalised.replace(u'/', u'\\');
  return normalised.split(u'\\', Qt::SkipEmptyParts);
}

// The slash is the group separator of QSettings, which makes the section a group of the ini file.
QString ValueKey(const QString& section, const QString& ident) { return section + u'/' + ident; }

// An unquoted value with commas comes back from the ini reader as a list; it is still one text.
QString AsText(const QVariant& value)
{
  // The list is joined with a comma and a space whatever the file had between the parts: an
  // unquoted 1,2 reads as "1, 2".
  if (value.metaType().id() == QMetaType::QStringList)
    return value.toStringList().join(QStringLiteral(", "));
  return value.toString();
}

// What tells a rewritten file from the former one: a successful write puts a new file in place.
struct TFileIdentity {
  bool Exists = false;
  qint64 Size = 0;
  quint64 Device = 0;
  quint64 Inode = 0;
  qint64 ModifiedNs = 0;

  static TFileIdentity Of(const QString& AFileName)
  {
    TFileIdentity identity;
#ifdef Q_OS_UNIX
    struct stat info {};
    // A file that cannot be examined keeps Exists false. Two such identities are equal, so "absent
    // before and after" counts as unchanged.
    if (::stat(QFile::encodeName(AFileName).constData(), &info) != 0)
      return identity;
    identity.Device = static_cast<quint64>(info.st_dev);
    identity.Inode = static_cast<quint64>(info.st_ino);
    identity.ModifiedNs = static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    identity.Size = static_cast<qint64>(info.st_size);
#else
    const QFileInfo info(AFileName);
    if (!info.exists())
      return identity;
    // Scaled from milliseconds to the nanoseconds the field holds. Device and Inode stay 0 in this
    // branch, so size and time alone tell files apart.
    identity.ModifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    identity.Size = info.size();
#endif
    identity.Exists = true;
    return identity;
  }

  bool operator==(const TFileIdentity&) const = default;
};

// A file that did not parse leaves the settings object in a format error, which also hides
// whether the write went wrong: then only a file put in place tells that the write succeeded.
bool WriteFailed(const QSettings& ASettings, const TFileIdentity& ABefore)
{
  switch (ASettings.status()) {
  case QSettings::NoError:
    return false;
  case QSettings::FormatError:
    // The same identity as before the write means that no new file was put in place, so the write
    // failed.
    return TFileIdentity::Of(ASettings.fileName()) == ABefore;
  case QSettings::AccessError:
    break;
  }
  return true;
}

}  // namespace

QString TRegIniFile::DefaultRoot() { return DefaultRootStorage(); }

// Handing back the former root lets a caller restore it after a temporary change.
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
  // A path of one level serves as both folder and file, and levels past the second are not used:
  // "A" gives A/A.ini, "A\B\C" gives A/B.ini.
  const QString application = levels.size() > 1 ? levels.at(1) : levels.first();
  const QString root = FRoot.isEmpty() ? DefaultRoot() : FRoot;
  // Without a root of its own or a default one, the platform's user location applies; this
  // temporary QSettings is created just to ask for its file name.
  if (root.isEmpty())
    return QSettings(QSettings::IniFormat, QSettings::UserScope, organisation, application).fileName();
  return QDir(root).filePath(organisation + u'/' + application + QStringLiteral(".ini"));
}

// Gives nullptr for a path without levels. Readers then answer with their default or "nothing",
// while WriteString raises.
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
  const QString key = ValueKey(Section, Ident);
  // A value whose write failed wins over the file, so this store reads back what it was last
  // given.
  if (const auto kept = FUnwritten.find({settings->fileName(), key}); kept != FUnwritten.end())
    return kept->second;
  const QVariant value = settings->value(key);
  return value.isValid() ? AsText(value) : ADefault;
}

void TRegIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value)
{
  const auto settings = Open();
  if (!settings)
    throw EFileError(QCoreApplication::translate("Platform", "Failed to set data for '%1': the settings key is empty")
                         .arg(Ident));
  const QString key = ValueKey(Section, Ident);
  // The former value and the file's identity must be taken before setValue and sync, as both are
  // needed to undo and to judge the write.
  const QVariant former = settings->value(key);
  const TFileIdentity before = TFileIdentity::Of(settings->fileName());
  settings->setValue(key, Value);
  // Writes now instead of when the object is destroyed, so that the status can still be checked.
  settings->sync();
  if (WriteFailed(*settings, before)) {
    // The settings cache of the process keeps a change that was not written, and would store it
    // with the next write that succeeds: put the former value back. The value itself stays with
    // this store only.
    if (former.isValid())
      settings->setValue(key, former);
    else
      settings->remove(key);
    FUnwritten[{settings->fileName(), key}] = Value;
    throw EFileError(QCoreApplication::translate("Platform", "Failed to set data for '%1' in %2")
                         .arg(Ident, settings->fileName()));
  }
  // A successful write makes a value kept from an earlier failure obsolete; left in place, it
  // would hide the new one from ReadString.
  FUnwritten.erase({settings->fileName(), key});
}

int TRegIniFile::ReadInteger(const QString& Section, const QString& Ident, int ADefault) const
{
  int value = 0;
  // A missing value reads as an empty text, which is no integer, so it gives ADefault just like
  // text with blanks or a number beyond 32 bits.
  return TryStrToInt(ReadString(Section, Ident, QString()), value) ? value : ADefault;
}

void TRegIniFile::WriteInteger(const QString& Section, const QString& Ident, int Value)
{
  WriteString(Section, Ident, QString::number(Value));
}

bool TRegIniFile::ReadBool(const QString& Section, const QString& Ident, bool ADefault) const
{
  // Any integer other than 0 counts as true; a word such as "true" is no integer and gives
  // ADefault.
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
  // Asks the settings alone: a value held only in FUnwritten does not count as existing.
  return settings && settings->contains(ValueKey(Section, Ident));
}

QStringList TRegIniFile::ReadSection(const QString& Section) const
{
  const auto settings = Open();
  if (!settings)
    return {};
  // The group needs no closing because the settings object ends with this method. Keys come back
  // relative to the section, without those of nested groups.
  settings->beginGroup(Section);
  return settings->childKeys();
}
