#pragma once
// One running instance per user, and the hand-over between an older instance and the newer start
// that asks it to end: notes of where the older one kept its unsaved test, that it could not keep
// it and stays, or that it waits for the answer to a box; and what the newer start tells of them.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QTimer;
class TNamedLock;

namespace Startup {

// How long a start waits for ended instances to save their work and let go of the lock.
inline constexpr int InstanceLockWaitMs = 5000;

// Takes ALock; when another instance holds it, asks every other instance of this user running
// AExeName to end and waits up to AWaitMs for the lock, or until an ended instance has noted that
// it could not save its test and stays, or that it waits for the answer to a box. Start-up goes on
// either way: false only says that the lock is not held.
bool TakeInstanceLock(TNamedLock& ALock, const QString& AExeName, int AWaitMs = InstanceLockWaitMs);

// The hand-over note: where an instance that was asked to end kept its unsaved work, read and
// emptied by the next start.
QString KeptFilesNote();
void NoteKeptFile(const QString& APath);
QStringList TakeKeptFiles();
// The text that tells the user where the files are; empty for none.
QString KeptFilesMessage(const QStringList& AFiles);

// The note of an instance that was asked to end but could not save its test and stays: one per
// running instance, beside the single-instance lock, holding the reason.
QString WorkNotKeptNote(qint64 APid);
void NoteWorkNotKept(const QString& AReason);
void ForgetWorkNotKept();
// The reasons noted by instances that still run (not this one), and their process ids in APids
// when given; every note is removed.
QStringList TakeWorkNotKept(QList<qint64>* APids = nullptr);
// The text that tells the user that older windows keep tests they could not save; empty for none.
QString WorkNotKeptMessage(const QStringList& AReasons);

// The note of an instance that was asked to end while a message box of its own was open: it has
// kept its unsaved test (or noted that it could not) and ends once the box is answered. One per
// running instance, beside the single-instance lock; it goes when the instance ends.
QString WaitingForAnswerNote(qint64 APid);
void NoteWaitingForAnswer();
void ForgetWaitingForAnswer();
// The instances (not this one) that still run and wait for an answer; notes of ended ones are
// removed, the others stay with their instances.
QList<qint64> WaitingForAnswer();
// The text that tells the user that older windows wait for an answer; empty for none.
QString WaitingForAnswerMessage(const QList<qint64>& APids);

// What a newer start hears from the older instances it asked to end. It reads their notes when it
// is made (right after TakeInstanceLock): files kept, tests not kept, windows that wait for an
// answer. While an older instance that waits or stays with its test still runs, it goes on looking,
// and tells each later outcome once: where that instance kept its test, or why it could not.
class TOlderInstances : public QObject {
  Q_OBJECT

public:
  explicit TOlderInstances(QObject* AParent = nullptr);

  // What the start tells, in this order: windows waiting for an answer, tests not kept, files kept.
  const QStringList& StartMessages() const { return FStartMessages; }
  // From now on each outcome goes to ATell, one call per message, while AListening() holds: an
  // instance that is being ended itself leaves the notes to the start that ends it.
  void Listen(std::function<bool()> AListening, std::function<void(const QString& AMessage)> ATell,
              int AIntervalMs = 500);
  // The older instances it still looks after.
  const QList<qint64>& Watched() const { return FWatched; }
  // Runs once when the last of them has ended (the single-instance lock is free then).
  std::function<void()> OnAllGone;

private:
  // One look at the notes, every interval.
  void Look();

  QStringList FStartMessages;
  QList<qint64> FWatched;
  std::function<bool()> FListening;
  std::function<void(const QString&)> FTell;
  QTimer* FTimer = nullptr;
  bool FTelling = false;
};

}  // namespace Startup
