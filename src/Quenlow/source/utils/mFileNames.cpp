#include "mFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Longest file name in bytes that the usual Linux file systems take.
constexpr qsizetype MaxNameBytes = 255;
// Enough for any folder a person fills by hand; beyond it we give up instead of looping on.
constexpr int MaxCounter = 100000;

bool IsTaken(const QString& path)
{
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

qsizetype NameBytes(const QString& name) { return QFile::encodeName(name).size(); }

// Drops characters from the end of stem until stem + tail fits; never splits a surrogate pair.
QString FitStem(QString stem, const QString& tail)
{
  while (!stem.isEmpty() && NameBytes(stem + tail) > MaxNameBytes) {
    stem.chop(1);
    if (!stem.isEmpty() && stem.back().isHighSurrogate())
      stem.chop(1);
  }
  return stem;
}

}  // namespace

QString MakeUniqueFileName(const QString& AFileName)
{
  const QString normal = QDir::fromNativeSeparators(AFileName);
  const qsizetype slash = normal.lastIndexOf(u'/');
  QString folder = slash < 0 ? QString() : normal.left(slash);
  const QString fileName = normal.mid(slash + 1);
  while (folder.size() > 1 && folder.endsWith(u'/'))
    folder.chop(1);
  const auto join = [&folder, slash](const QString& name) {
    if (slash < 0)
      return name;
    return folder == QStringLiteral("/") ? folder + name : folder + u'/' + name;
  };

  const QString joined = join(fileName);
  if (fileName.isEmpty() || !IsTaken(joined))
    return joined;

  // The extension is what follows the last "." that is not the name's first character.
  const qsizetype dot = fileName.lastIndexOf(u'.');
  const QString stem = dot > 0 ? fileName.left(dot) : fileName;
  const QString extension = dot > 0 ? fileName.mid(dot) : QString();

  for (int counter = 2; counter <= MaxCounter; ++counter) {
    const QString tail = QStringLiteral(" (%1)").arg(counter) + extension;
    const QString fitted = FitStem(stem, tail);
    if (fitted.isEmpty() && !stem.isEmpty())
      return QString();  // the extension alone leaves no room
    const QString candidate = join(fitted + tail);
    if (!IsTaken(candidate))
      return candidate;
  }
  return QString();
}
