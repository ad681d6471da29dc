#include "v.startup.instance.h"

#include "CodeSiteLogger.h"
#include "NamedLock.h"
#include "mUtils.Windows.h"
#include "v.startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

namespace Startup {

QString KeptFilesNote() { return QDir(StateFolder()).filePath(QStringLiteral("unsaved-work-kept")); }

void NoteKeptFile(const QString& APath)
{
  QDir().mkpath(StateFolder());
  QFile note(KeptFilesNote());
  // Appended, so the notes of several ended instances all reach the next start.
  if (!note.open(QIODevice::Append | QIODevice::Text) || note.write(APath.toUtf8() + '\n') < 0 || !note.flush())
    CodeSite().SendError(QStringLiteral("Cannot note the kept file %1 in %2: %3").arg(APath, note.fileName(), note.errorString()));
}

QStringList TakeKeptFiles()
{
  QFile note(KeptFilesNote());
  if (!note.exists())
    return {};
  QStringList files;
  if (note.open(QIODevice::ReadOnly | QIODevice::Text)) {
    for (const QByteArray& line : note.readAll().split('\n')) {
      const QString path = QString::fromUtf8(line);
      if (!path.isEmpty() && !files.contains(path))
        files.append(path);
    }
    note.close();
  }
  note.remove();
  return files;
}

QString KeptFilesMessage(const QStringList& AFiles)
{
  if (AFiles.isEmpty())
    return QString();
  return QCoreApplication::translate("TvStartup",
                                     "An older window of the program was asked to end while its test was not "
                                     "saved. The test was kept in:\n\n%1")
      .arg(AFiles.join(u'\n'));
}

namespace {

// The notes of older instances live beside the lock, so they last only as long as the session.
QString RuntimeFolder() { return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); }

constexpr const char* kWorkNotKeptPrefix = "vantoga_work_not_kept.";
constexpr const char* kWaitingForAnswerPrefix = "vantoga_waiting_for_answer.";

bool IsRunning(qint64 APid) { return APid > 0 && (::kill(static_cast<pid_t>(APid), 0) == 0 || errno == EPERM); }

qint64 OwnPid() { return QCoreApplication::applicationPid(); }

QString NotePath(const char* APrefix, qint64 APid)
{
  const QString folder = RuntimeFolder();
  return folder.isEmpty() ? QString() : QDir(folder).filePath(QString::fromLatin1(APrefix) + QString::number(APid));
}

bool WriteNote(const char* APrefix, const QByteArray& AText)
{
  const QString path = NotePath(APrefix, OwnPid());
  QSaveFile note(path);
  return !path.isEmpty() && note.open(QIODevice::WriteOnly) && note.write(AText) >= 0 && note.commit();
}

void RemoveNote(const char* APrefix)
{
  const QString path = NotePath(APrefix, OwnPid());
  if (!path.isEmpty())
    QFile::remove(path);
}

// One note of another instance.
struct TNote {
  qint64 Pid = 0;
  QString Path;
  bool Running = false;
};

// The notes of other instances with APrefix, oldest name first.
std::vector<TNote> OthersNotes(const char* APrefix)
{
  const QString folder = RuntimeFolder();
  if (folder.isEmpty())
    return {};
  std::vector<TNote> notes;
  const QDir dir(folder);
  for (const QString& name : dir.entryList({QString::fromLatin1(APrefix) + u'*'}, QDir::Files, QDir::Name)) {
    bool number = false;
    const qint64 pid = name.mid(qsizetype(std::strlen(APrefix))).toLongLong(&number);
    if (pid == OwnPid())
      continue;
    notes.push_back({number ? pid : 0, dir.filePath(name), number && IsRunning(pid)});
  }
  return notes;
}

bool AnyWorkNotKept() { return !OthersNotes(kWorkNotKeptPrefix).empty(); }

}  // namespace

QString WorkNotKeptNote(qint64 APid) { return NotePath(kWorkNotKeptPrefix, APid); }

void NoteWorkNotKept(const QString& AReason)
{
  if (!WriteNote(kWorkNotKeptPrefix, AReason.toUtf8()))
    CodeSite().SendError(QStringLiteral("Cannot note in %1 that the unsaved test was not kept").arg(WorkNotKeptNote(OwnPid())));
}

void ForgetWorkNotKept() { RemoveNote(kWorkNotKeptPrefix); }

QStringList TakeWorkNotKept(QList<qint64>* APids)
{
  QStringList reasons;
  for (const TNote& note : OthersNotes(kWorkNotKeptPrefix)) {
    QFile file(note.Path);
    if (note.Running && file.open(QIODevice::ReadOnly)) {
      reasons << QString::fromUtf8(file.readAll());
      if (APids)
        APids->append(note.Pid);
    }
    file.close();
    file.remove();
  }
  return reasons;
}

QString WorkNotKeptMessage(const QStringList& AReasons)
{
  if (AReasons.isEmpty())
    return QString();
  return QCoreApplication::translate("TvStartup",
                                     "An older window of the program is still open: it was asked to end, but it could "
                                     "not save its test, so it keeps the test and stays.\n\n%1")
      .arg(AReasons.join(u'\n'));
}

QString WaitingForAnswerNote(qint64 APid) { return NotePath(kWaitingForAnswerPrefix, APid); }

void NoteWaitingForAnswer()
{
  if (!QFile::exists(WaitingForAnswerNote(OwnPid())) && !WriteNote(kWaitingForAnswerPrefix, QByteArray()))
    CodeSite().SendError(QStringLiteral("Cannot note in %1 that the program waits for an answer").arg(WaitingForAnswerNote(OwnPid())));
}

void ForgetWaitingForAnswer() { RemoveNote(kWaitingForAnswerPrefix); }

QList<qint64> WaitingForAnswer()
{
  QList<qint64> pids;
  for (const TNote& note : OthersNotes(kWaitingForAnswerPrefix)) {
    if (note.Running)
      pids.append(note.Pid);
    else
      QFile::remove(note.Path);
  }
  return pids;
}

QString WaitingForAnswerMessage(const QList<qint64>& APids)
{
  if (APids.isEmpty())
    return QString();
  return QCoreApplication::translate("TvStartup",
                                     "An older window of the program is still open and waits for an answer to a "
                                     "question: it ends once the question is answered. A test it had not saved is "
                                     "kept, and this window tells you where.");
}

TOlderInstances::TOlderInstances(QObject* AParent) : QObject(AParent)
{
  FWatched = WaitingForAnswer();
  QList<qint64> staying;
  const QStringList notKept = TakeWorkNotKept(&staying);
  for (qint64 pid : staying)
    if (!FWatched.contains(pid))
      FWatched.append(pid);
  const QStringList kept = TakeKeptFiles();
  for (const QString& message : {WaitingForAnswerMessage(FWatched), WorkNotKeptMessage(notKept), KeptFilesMessage(kept)})
    if (!message.isEmpty())
      FStartMessages << message;
}

void TOlderInstances::Listen(std::function<bool()> AListening, std::function<void(const QString&)> ATell, int AIntervalMs)
{
  FListening = std::move(AListening);
  FTell = std::move(ATell);
  if (!FTimer) {
    FTimer = new QTimer(this);
    connect(FTimer, &QTimer::timeout, this, &TOlderInstances::Look);
  }
  FTimer->start(AIntervalMs);
  Look();
}

void TOlderInstances::Look()
{
  // A box that tells runs an event loop of its own, in which the timer goes on.
  if (FTelling || !FTimer || !FTimer->isActive())
    return;
  if (FListening && !FListening()) {
    FTimer->stop();
    return;
  }
  // First who has ended: an instance notes its outcome before it ends, so that is read below.
  FWatched.removeIf([](qint64 APid) { return !IsRunning(APid); });
  QList<qint64> staying;
  const QStringList messages{WorkNotKeptMessage(TakeWorkNotKept(&staying)), KeptFilesMessage(TakeKeptFiles())};
  // One that could not keep its test may keep it later, when it is asked again.
  for (qint64 pid : staying)
    if (!FWatched.contains(pid))
      FWatched.append(pid);
  FTelling = true;
  for (const QString& message : messages)
    if (!message.isEmpty() && FTell)
      FTell(message);
  FTelling = false;
  if (FWatched.isEmpty()) {
    FTimer->stop();
    if (OnAllGone)
      OnAllGone();
  }
}

bool TakeInstanceLock(TNamedLock& ALock, const QString& AExeName, int AWaitMs)
{
  if (ALock.TryLock())
    return true;
  // Not shown to the user: the newest start wins in every case, with or without the lock.
  if (!ALock.ErrorString().isEmpty())
    CodeSite().SendError(ALock.ErrorString());
  // Only what the instances note from now on counts; a window that waits for an answer still does.
  TakeWorkNotKept();
  KillOtherInstances(AExeName, true);
  // An older instance that stays with its test, or waits for the answer to a box, does not let go
  // of the lock yet: stop waiting.
  return ALock.TryLockFor(AWaitMs, [] { return AnyWorkNotKept() || !WaitingForAnswer().isEmpty(); });
}

}  // namespace Startup
