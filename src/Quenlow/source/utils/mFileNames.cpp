#include "mFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Enough for any folder a person fills by hand; beyond it we give up instead of looping on.
constexpr int MaxCounter = 100000;

bool IsTaken(const QString& path)
{
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

qsizetype NameBytes(const QString& name) { return QFile::encodeName(name).size(); }

// Drops characters from the end of stem until stem + tail fits; never splits a surrogate pair.
QString FitStem(QString stem, const QString& tail, qsizetype maxBytes)
{
  while (!stem.isEmpty() && NameBytes(stem + tail) > maxBytes) {
    stem.chop(1);
    if (!stem.isEmpty() && stem.back().isHighSurrogate())
      stem.chop(1);
  }
  return stem;
}

// A path taken apart into its folder and its file name, and put together again.
struct TSplitName {
  explicit TSplitName(const QString& AFileName)
  {
    const QString normal = QDir::fromNativeSeparators(AFileName);
    Slash = normal.lastIndexOf(u'/');
    Folder = Slash < 0 ? QString() : normal.left(Slash);
    FileName = normal.mid(Slash + 1);
    while (Folder.size() > 1 && Folder.endsWith(u'/'))
      Folder.chop(1);
    // The extension is what follows the last "." that is not the name's first character.
    const qsizetype dot = FileName.lastIndexOf(u'.');
    Stem = dot > 0 ? FileName.left(dot) : FileName;
    Extension = dot > 0 ? FileName.mid(dot) : QString();
  }
  QString Join(const QString& AName) const
  {
    if (Slash < 0)
      return AName;
    return Folder == QStringLiteral("/") ? Folder + AName : Folder + u'/' + AName;
  }

  qsizetype Slash = -1;
  QString Folder;
  QString FileName;
  QString Stem;
  QString Extension;
};

}  // namespace

QString FitFileName(const QString& AFileName, qsizetype AMaxNameBytes)
{
  const TSplitName name(AFileName);
  if (NameBytes(name.FileName) <= AMaxNameBytes)
    return name.Join(name.FileName);
  const QString fitted = FitStem(name.Stem, name.Extension, AMaxNameBytes);
  if (fitted.isEmpty())
    return QString();
  return name.Join(fitted + name.Extension);
}

QString MakeUniqueFileName(const QString& AFileName, qsizetype AMaxNameBytes)
{
  // A name longer than the limit is shortened first, so every name answered fits.
  const QString fitted = FitFileName(AFileName, AMaxNameBytes);
  if (fitted.isEmpty() && !AFileName.isEmpty())
    return QString();
  const TSplitName name(fitted);
  const QString joined = name.Join(name.FileName);
  if (name.FileName.isEmpty() || !IsTaken(joined))
    return joined;

  const QString& stem = name.Stem;
  for (int counter = 2; counter <= MaxCounter; ++counter) {
    const QString tail = QStringLiteral(" (%1)").arg(counter) + name.Extension;
    const QString fitted = FitStem(stem, tail, AMaxNameBytes);
    if (fitted.isEmpty() && !stem.isEmpty())
      return QString();  // the extension alone leaves no room
    const QString candidate = name.Join(fitted + tail);
    if (!IsTaken(candidate))
      return candidate;
  }
  return QString();
}
