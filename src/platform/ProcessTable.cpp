/*
 * Reads process ids, user ids and executable links from /proc and sends SIGTERM to a process that
 * a caller's predicate accepts. ProcessInfo combines the status file with the exe link.
 * TerminateIf pins the id first, then inspects it through ProcessInfo, then signals through the
 * pin. Nothing is cached, so each result is a snapshot that may be outdated once the process ends.
 */
#include "ProcessTable.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

QString ProcPath(pid_t pid, const char* entry)
{
  return QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1StringView(entry));
}

// The "Uid:" line of /proc/<pid>/status: real, effective, saved, file system.
bool ReadUids(pid_t pid, uid_t& real, uid_t& effective)
{
  QFile status(ProcPath(pid, "status"));
  if (!status.open(QIODevice::ReadOnly))
    return false;
  const QList<QByteArray> lines = status.readAll().split('\n');
  for (const QByteArray& line : lines) {
    if (!line.startsWith("Uid:"))
      continue;
    // "Uid:\t1000\t0\t0\t0" becomes "1000 0 0 0" here, which gives real 1000 and effective 0.
    const QList<QByteArray> fields = line.mid(4).simplified().split(' ');
    if (fields.size() < 2)
      return false;
    bool okReal = false;
    bool okEffective = false;
    real = static_cast<uid_t>(fields[0].toULong(&okReal));
    effective = static_cast<uid_t>(fields[1].toULong(&okEffective));
    return okReal && okEffective;
  }
  return false;
}

QByteArray ReadExeLink(pid_t pid)
{
  const QByteArray link = QFile::encodeName(ProcPath(pid, "exe"));
  QByteArray target(4096, '\0');
  const ssize_t length = ::readlink(link.constData(), target.data(), static_cast<size_t>(target.size()));
  // readlink cuts a long target silently and adds no terminator, so a completely filled buffer
  // counts as unreadable rather than as a path.
  if (length <= 0 || length >= target.size())
    return QByteArray();
  target.truncate(length);
  return target;
}

QString ReadExeName(pid_t pid)
{
  QByteArray target = ReadExeLink(pid);
  if (target.isEmpty())
    return QString();
  static const QByteArray deleted(" (deleted)");
  if (target.endsWith(deleted))
    target.chop(deleted.size());
  // "/usr/bin/app (deleted)" is "/usr/bin/app" by now and yields "app"; without a slash the index
  // is -1 and the whole text is kept.
  const qsizetype slash = target.lastIndexOf('/');
  return QFile::decodeName(target.mid(slash + 1));
}

// A descriptor that keeps referring to the same process, or -1 where the kernel lacks them.
int PinProcess(pid_t pid)
{
#ifdef SYS_pidfd_open
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  // The errno of a kernel without the call, so TerminateIf handles both cases alike.
  errno = ENOSYS;
  return -1;
#endif
}

bool SignalPinned(int pidfd, pid_t pid)
{
#ifdef SYS_pidfd_send_signal
  if (pidfd >= 0)
    return ::syscall(SYS_pidfd_send_signal, pidfd, SIGTERM, nullptr, 0) == 0;
#else
  (void)pidfd;
#endif
  return ::kill(pid, SIGTERM) == 0;
}

}  // namespace

namespace ProcessTable {

QString ExePath(pid_t pid)
{
  const QByteArray target = ReadExeLink(pid);
  return target.isEmpty() ? QString() : QFile::decodeName(target);
}

}  // namespace ProcessTable

namespace ProcessTable {

QList<pid_t> ProcessIds()
{
  QList<pid_t> ids;
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    bool ok = false;
    // Entries such as "self" or "meminfo" do not convert and are skipped.
    const long id = entry.toLong(&ok);
    if (ok && id > 0)
      ids.append(static_cast<pid_t>(id));
  }
  return ids;
}

std::optional<TProcessInfo> ProcessInfo(pid_t pid)
{
  if (pid <= 0)
    return std::nullopt;
  TProcessInfo info;
  info.Pid = pid;
  // The user ids are required, while an unreadable exe link only leaves ExeName empty.
  if (!ReadUids(pid, info.RealUid, info.EffectiveUid))
    return std::nullopt;
  info.ExeName = ReadExeName(pid);
  return info;
}

bool TerminateIf(pid_t pid, const std::function<bool(const TProcessInfo&)>& AAccept)
{
  if (pid <= 0)
    return false;
  const int pidfd = PinProcess(pid);
  // Only ENOSYS goes on without a pin; SignalPinned then falls back to kill with the plain id.
  if (pidfd < 0 && errno != ENOSYS)
    return false;  // ended already, or not ours to pin
  bool signalled = false;
  // Inspected after pinning: if the id was reused before, we see and pin the new process alike.
  const std::optional<TProcessInfo> info = ProcessInfo(pid);
  if (info && AAccept(*info))
    signalled = SignalPinned(pidfd, pid);
  if (pidfd >= 0)
    ::close(pidfd);
  return signalled;
}

}  // namespace ProcessTable
