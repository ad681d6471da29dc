/*
 * Holds an exclusive flock on a file for as long as the descriptor FFd stays open. TryLock makes
 * one attempt without blocking, TryLockFor repeats it, and Unlock, also called by the destructor,
 * closes the descriptor. A failed TryLock that leaves FError empty means another holder has the
 * lock, and TryLockFor depends on this to tell whether trying again makes sense.
 */
#include "NamedLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TNamedLock::TNamedLock(QString AName) : FName(std::move(AName)) {}

TNamedLock::~TNamedLock() { Unlock(); }

QString TNamedLock::FilePath() const
{
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty())
    return QString();
  return QDir(folder).filePath(FName);
}

bool TNamedLock::TryLock()
{
  FError.clear();
  // Locking again while held succeeds without being counted, so a single Unlock releases the lock.
  if (FFd >= 0)
    return true;
  // The name must be one plain path component, so that the file lies directly in the runtime
  // folder.
  if (FName.isEmpty() || FName.contains(u'/') || FName == QStringLiteral(".") || FName == QStringLiteral("..")) {
    FError = QCoreApplication::translate("Platform", "Invalid lock name \"%1\".").arg(FName);
    return false;
  }
  const QString path = FilePath();
  if (path.isEmpty()) {
    FError = QCoreApplication::translate("Platform", "No runtime folder for the lock \"%1\".").arg(FName);
    return false;
  }
  // No symbolic links: the lock file is ours and nothing else gets opened in its place.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    FError = QCoreApplication::translate("Platform", "Cannot open the lock file %1: %2")
                 .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, because close() may overwrite errno.
    const int error = errno;
    ::close(fd);
    // EWOULDBLOCK is the ordinary "held by another" answer and leaves FError empty.
    if (error != EWOULDBLOCK)
      FError = QCoreApplication::translate("Platform", "Cannot lock %1: %2")
                   .arg(path, QString::fromLocal8Bit(std::strerror(error)));
    return false;
  }
  FFd = fd;
  return true;
}

bool TNamedLock::TryLockFor(int AMilliseconds, const std::function<bool()>& AGiveUp)
{
  constexpr int step = 20;
  // Only the sleeps are counted, in steps of 20: a limit of 50 tries at 0, 20, 40 and 60, and a
  // limit of 0 tries once.
  for (int waited = 0;; waited += step) {
    if (TryLock())
      return true;
    if (!FError.isEmpty() || waited >= AMilliseconds || (AGiveUp && AGiveUp()))
      return false;
    QThread::msleep(step);
  }
}

void TNamedLock::Unlock()
{
  if (FFd < 0)
    return;
  // Closing the only descriptor releases the lock; the file stays for the next holder.
  ::close(FFd);
  FFd = -1;
}
