#pragma once
// The running processes as the kernel lists them under /proc, and their termination.
#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include <sys/types.h>

struct TProcessInfo {
  pid_t Pid = 0;
  uid_t RealUid = 0;
  uid_t EffectiveUid = 0;
  // File name of the running executable without its folder (" (deleted)" removed when the file
  // was replaced while it runs); empty when it cannot be read, e.g. for other users' processes.
  QString ExeName;
};

namespace ProcessTable {

// Ids of all processes now listed (thread-group leaders only).
QList<pid_t> ProcessIds();

// Full path of a process's executable as the kernel links it (" (deleted)" appended when the file
// was replaced while it runs); empty when it cannot be read.
QString ExePath(pid_t pid);

// What /proc shows about one process; nothing when it has ended or cannot be read.
std::optional<TProcessInfo> ProcessInfo(pid_t pid);

// Sends SIGTERM to pid when AAccept approves the process found at that id, and does not wait.
// The process is pinned before it is inspected, so a process that ends meanwhile and whose id
// is reused is never signalled in its place. False when nothing was signalled.
bool TerminateIf(pid_t pid, const std::function<bool(const TProcessInfo&)>& AAccept);

}  // namespace ProcessTable
