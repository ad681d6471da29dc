/*
 * Tells which version a file carries and where the running executable lies, and asks other
 * instances to end; version and path both start from this process's entry in the process table.
 */
#include "mUtils.Windows.h"

#include "ProcessTable.h"
#include "TrimBlanks.h"
#include "version.h"

#include <QFileInfo>

#include <unistd.h>

QString GetFileVersionText(const QString& AFileName)
{
  if (AFileName.isEmpty())
    return QStringLiteral(VANTOGA_VERSION_TEXT);
  // Symbolic links are followed: a link to the program has the program's version.
  const QString file = QFileInfo(AFileName).canonicalFilePath();
  const QString own = QFileInfo(GetModulePath()).canonicalFilePath();
  // An empty canonical path means the file does not exist; without this test it would match an own
  // path that could not be resolved either.
  if (file.isEmpty() || file != own)
    return QString();
  return QStringLiteral(VANTOGA_VERSION_TEXT);
}

QString GetModulePath() { return ProcessTable::ExePath(::getpid()); }

void KillOtherInstances(const QString& AExeName, bool AExcludeSelf)
{
  const QString name = TrimBlanks(AExeName);
  if (name.isEmpty())
    return;
  const pid_t self = ::getpid();
  const uid_t user = ::getuid();
  const auto isOtherInstance = [&name, user](const TProcessInfo& info) {
    // A process counts only when both user ids match.
    return info.RealUid == user && info.EffectiveUid == user && !info.ExeName.isEmpty()
           && info.ExeName.compare(name, Qt::CaseInsensitive) == 0;
  };
  for (const pid_t pid : ProcessTable::ProcessIds()) {
    if (pid == 0 || (AExcludeSelf && pid == self))
      continue;
    ProcessTable::TerminateIf(pid, isOtherInstance);
  }
}
