#include "mUtils.Windows.h"

#include "version.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child process of ours, started by fork and exec so that its executable name is exactly the
// file it runs. Killed and reaped at the end of the test whatever happened.
class TChild {
public:
  TChild(const QString& program, const QStringList& args, std::optional<uid_t> runAs = std::nullopt,
         const QByteArray& envEntry = QByteArray())
  {
    // The argv pointers below borrow these buffers, so the list is completed before any pointer is
    // taken and has to live until exec.
    std::vector<QByteArray> storage;
    storage.push_back(QFile::encodeName(program));
    for (const QString& arg : args)
      storage.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& item : storage)
      argv.push_back(item.data());
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    // putenv takes a writable buffer and keeps the pointer itself, so the child needs a copy that
    // is still there at exec.
    QByteArray env = envEntry;

    // The pipe closes on a successful exec; a failed one sends its errno first.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
      return;
    FPid = ::fork();
    if (FPid == 0) {
      ::close(fds[0]);
      int error = 0;
      if (!env.isEmpty())
        ::putenv(env.data());
      // Groups and group id must go first: once setuid has given up root, the process may no
      // longer change them.
      if (runAs && (::setgroups(0, nullptr) != 0 || ::setgid(*runAs) != 0 || ::setuid(*runAs) != 0))
        error = errno;
      if (error == 0) {
        ::execv(argv[0], argv.data());
        error = errno;
      }
      // Reached only when the child could not become the program. _exit then leaves at once,
      // without running the exit handlers or flushing the output buffers inherited from the test
      // program.
      [[maybe_unused]] const ssize_t written = ::write(fds[1], &error, sizeof error);
      ::_exit(127);
    }
    ::close(fds[1]);
    int error = 0;
    // The read blocks until exec closes the child's end, which gives 0 bytes, or until an errno
    // arrives. The parent has closed its own writing end before, since otherwise the end of the
    // pipe would never be seen.
    if (FPid > 0 && ::read(fds[0], &error, sizeof error) == static_cast<ssize_t>(sizeof error)) {
      FStartError = error;
      Reap(1000);
    }
    ::close(fds[0]);
  }
  ~TChild()
  {
    // A stored status means that the child has been reaped and its pid may belong to another
    // process by now, so no signal may be sent. SIGKILL cannot be ignored, and the reaping
    // afterwards avoids a zombie.
    if (!FStatus && FPid > 0) {
      ::kill(FPid, SIGKILL);
      Reap(10000);
    }
  }
  // A copy would kill and reap the same pid a second time.
  TChild(const TChild&) = delete;
  TChild& operator=(const TChild&) = delete;

  bool Started() const { return FPid > 0 && FStartError == 0; }
  // Waits up to ms for the child to end; true when it has.
  bool Reap(int ms)
  {
    for (int waited = 0; !FStatus; waited += 10) {
      int status = 0;
      if (::waitpid(FPid, &status, WNOHANG) == FPid)
        FStatus = status;
      else if (waited >= ms)
        return false;
      else
        QThread::msleep(10);
    }
    return true;
  }
  bool EndedBySigterm(int ms = 10000) { return Reap(ms) && WIFSIGNALED(*FStatus) && WTERMSIG(*FStatus) == SIGTERM; }
  bool ExitedWith(int code, int ms = 30000) { return Reap(ms) && WIFEXITED(*FStatus) && WEXITSTATUS(*FStatus) == code; }
  // Whether the child outlives every signal sent to it so far. Pending standard signals are taken
  // lowest number first, so a SIGTERM sent before is taken before this SIGSTOP; waiting for the
  // child to stop or to end needs no guess of how long a wrongly sent SIGTERM takes to land.
  bool SurvivesSignalsSentSoFar()
  {
    if (FStatus || ::kill(FPid, SIGSTOP) != 0)
      return false;
    int status = 0;
    if (::waitpid(FPid, &status, WUNTRACED) != FPid)
      return false;
    if (!WIFSTOPPED(status)) {
      FStatus = status;
      return false;
    }
    ::kill(FPid, SIGCONT);
    return true;
  }

private:
  pid_t FPid = -1;
  int FStartError = 0;
  std::optional<int> FStatus;
};

// A folder of executables, each a copy of a given program under a chosen name.
class ProcessFixture : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(FDir.isValid());
    FSleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    ASSERT_FALSE(FSleep.isEmpty());
    // Unique per run, so that no other program of this user is ever hit.
    FName = QStringLiteral("vkill%1").arg(::getpid());
  }

  // The subfolder lets several copies carry the same name side by side. An empty result means that
  // the copy failed; permissions are set explicitly so that other users can run the file as well.
  QString Copy(const QString& program, const QString& subFolder, const QString& name)
  {
    QDir dir(FDir.path());
    dir.mkpath(subFolder);
    const QString target = QDir(dir.filePath(subFolder)).filePath(name);
    if (!QFile::copy(program, target))
      return QString();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                      | QFile::ReadOther | QFile::ExeOther);
    return target;
  }
  QString Sleeper(const QString& subFolder, const QString& name) { return Copy(FSleep, subFolder, name); }

  QTemporaryDir FDir;
  QString FSleep;
  QString FName;
};

// Seconds for sleep, far longer than a test takes, so a child that has ended was ended from
// outside.
const QStringList SleepArgs = {QStringLiteral("300")};

}  // namespace

TEST_F(ProcessFixture, EndsOnlyProcessesOfTheWholeNameIgnoringCase)
{
  TChild upper(Sleeper(QStringLiteral("a"), FName.toUpper()), SleepArgs);
  TChild same(Sleeper(QStringLiteral("b"), FName), SleepArgs);
  TChild prefixed(Sleeper(QStringLiteral("c"), QStringLiteral("x") + FName), SleepArgs);
  TChild extended(Sleeper(QStringLiteral("d"), FName + QStringLiteral(".exe")), SleepArgs);
  TChild truncated(Sleeper(QStringLiteral("e"), FName.chopped(1)), SleepArgs);
  for (TChild* child : {&upper, &same, &prefixed, &extended, &truncated})
    ASSERT_TRUE(child->Started());

  // Blanks around the given name do not count.
  KillOtherInstances(QStringLiteral(" \t") + FName + QStringLiteral("  "));

  EXPECT_TRUE(upper.EndedBySigterm());
  EXPECT_TRUE(same.EndedBySigterm());
  EXPECT_TRUE(prefixed.SurvivesSignalsSentSoFar());
  EXPECT_TRUE(extended.SurvivesSignalsSentSoFar());
  EXPECT_TRUE(truncated.SurvivesSignalsSentSoFar());
}

TEST_F(ProcessFixture, BlankNameEndsNothing)
{
  TChild child(Sleeper(QStringLiteral("a"), FName), SleepArgs);
  ASSERT_TRUE(child.Started());
  KillOtherInstances(QStringLiteral("   "));
  KillOtherInstances(QString());
  EXPECT_TRUE(child.SurvivesSignalsSentSoFar());
}

// Runs in a copy of this test program started by CallerOfTheSameNameSurvives: it ends the other
// instances of its own name and must live on to report success.
TEST(ProcessChild, DISABLED_EndOtherInstancesOfMyName)
{
  const QString name = QString::fromLocal8Bit(qgetenv("VKILL_NAME"));
  ASSERT_FALSE(name.isEmpty());
  // Survival proves something only if this process really carries the name it is about to end.
  ASSERT_EQ(QFileInfo(GetModulePath()).fileName().compare(name, Qt::CaseInsensitive), 0);
  KillOtherInstances(name, true);
}

TEST_F(ProcessFixture, CallerOfTheSameNameSurvives)
{
  TChild sibling(Sleeper(QStringLiteral("a"), FName), SleepArgs);
  ASSERT_TRUE(sibling.Started());
  // The copy is this test program itself under the upper-case name, so caller and sibling match
  // each other just when case is ignored.
  const QString caller = Copy(QCoreApplication::applicationFilePath(), QStringLiteral("b"), FName.toUpper());
  ASSERT_FALSE(caller.isEmpty());
  TChild child(caller,
               {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=ProcessChild.DISABLED_EndOtherInstancesOfMyName")},
               std::nullopt, "VKILL_NAME=" + FName.toLocal8Bit());
  ASSERT_TRUE(child.Started());
  // Exit code 0 needs both: the caller was not hit by its own call, and the assertions inside it
  // held.
  EXPECT_TRUE(child.ExitedWith(0));
  EXPECT_TRUE(sibling.EndedBySigterm());
}

TEST_F(ProcessFixture, OtherUsersProcessesAreLeftAlone)
{
  if (::getuid() != 0)
    GTEST_SKIP() << "starting a process of another user needs root";
  // The other user must be able to reach and run the copy.
  QFile::setPermissions(FDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  const QString program = Sleeper(QStringLiteral("a"), FName);
  QFile::setPermissions(QFileInfo(program).path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  constexpr uid_t nobody = 65534;
  TChild foreign(program, SleepArgs, nobody);
  TChild own(program, SleepArgs);
  ASSERT_TRUE(foreign.Started());
  ASSERT_TRUE(own.Started());

  KillOtherInstances(FName);

  EXPECT_TRUE(own.EndedBySigterm());
  EXPECT_TRUE(foreign.SurvivesSignalsSentSoFar());
}

TEST(ModulePath, IsThisProgramsExecutable)
{
  const QString path = GetModulePath();
  EXPECT_TRUE(QFileInfo(path).isAbsolute());
  // Canonical paths resolve symbolic links, so two spellings of the same file compare equal.
  EXPECT_EQ(QFileInfo(path).canonicalFilePath(), QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

TEST(FileVersionText, OnlyTheProgramItselfHasOne)
{
  const QString version = QStringLiteral(VANTOGA_VERSION_TEXT);
  EXPECT_FALSE(version.isEmpty());
  EXPECT_EQ(GetFileVersionText(), version);
  EXPECT_EQ(GetFileVersionText(GetModulePath()), version);
  // An existing program other than this one gives an empty text, just like a path that does not
  // exist.
  EXPECT_EQ(GetFileVersionText(QStandardPaths::findExecutable(QStringLiteral("sleep"))), QString());
  EXPECT_EQ(GetFileVersionText(QStringLiteral("/nonexistent/vantoga")), QString());
}
