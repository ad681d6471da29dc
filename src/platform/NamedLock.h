#pragma once
// A lock that one process of the user holds at a time, named like a session-wide mutex: an
// flock'ed file of that name in the user's runtime folder. The kernel drops the lock when the
// holder ends, however it ends, so a crashed holder never blocks the next start.
#include <QString>

#include <functional>

class TNamedLock {
public:
  // AName is a plain file name ("vantoga_mutex"); a name with a "/" cannot be locked.
  explicit TNamedLock(QString AName);
  ~TNamedLock();
  TNamedLock(const TNamedLock&) = delete;
  TNamedLock& operator=(const TNamedLock&) = delete;

  // Takes the lock when nobody holds it; false when another holder has it or it cannot be made.
  bool TryLock();
  // Tries again for up to AMilliseconds (a former holder that was asked to end may need a moment);
  // stops early once AGiveUp, when given, answers true.
  bool TryLockFor(int AMilliseconds, const std::function<bool()>& AGiveUp = {});
  void Unlock();

  bool IsLocked() const { return FFd >= 0; }
  // Why the last TryLock failed; empty when it succeeded or another holder had the lock.
  const QString& ErrorString() const { return FError; }
  // The lock file, empty when there is no runtime folder.
  QString FilePath() const;

private:
  QString FName;
  QString FError;
  int FFd = -1;
};
