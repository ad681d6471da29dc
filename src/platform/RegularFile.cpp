#include "RegularFile.h"

#include "Exceptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

[[noreturn]] void CannotRead(const QString& AReason)
{
  throw EFileError(QCoreApplication::translate("Platform", "the file cannot be read (%1)").arg(AReason));
}

[[noreturn]] void TooLarge(qint64 AMaxSize)
{
  throw EFileError(QCoreApplication::translate("Platform", "the file is larger than %1 bytes, far more than a plate file holds")
                       .arg(AMaxSize));
}

// A folder keeps the text the file engine gives it; everything else that is no file says so.
[[noreturn]] void NotAFile(bool AFolder)
{
  CannotRead(AFolder ? QCoreApplication::translate("Platform", "file to open is a directory")
                     : QCoreApplication::translate("Platform", "it is not a regular file"));
}

#ifdef Q_OS_UNIX
// Closes the descriptor however the read ends.
class TFileDescriptor {
public:
  explicit TFileDescriptor(int AFd) : FFd(AFd) {}
  ~TFileDescriptor()
  {
    if (FFd >= 0)
      ::close(FFd);
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  int Get() const { return FFd; }

private:
  int FFd;
};
#endif

}  // namespace

QByteArray ReadRegularFile(const QString& AFileName, qint64 AMaxSize)
{
  if (!QFile::exists(AFileName))
    throw EFileError(QCoreApplication::translate("Platform", "the file does not exist"));
#ifdef Q_OS_UNIX
  // Without O_NONBLOCK, opening a FIFO waits for a writer; the type is checked on the opened
  // file itself, so nothing can swap the name in between.
  const QByteArray path = QFile::encodeName(AFileName);
  const TFileDescriptor fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.Get() < 0)
    CannotRead(qt_error_string(errno));
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0)
    CannotRead(qt_error_string(errno));
  if (!S_ISREG(info.st_mode))
    NotAFile(S_ISDIR(info.st_mode));
  if (info.st_size > AMaxSize)
    TooLarge(AMaxSize);
  const int flags = ::fcntl(fd.Get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
    CannotRead(qt_error_string(errno));

  // One byte more than allowed shows a file that grew past the limit.
  QByteArray bytes(static_cast<qsizetype>(info.st_size < AMaxSize ? info.st_size + 1 : AMaxSize + 1), Qt::Uninitialized);
  qsizetype done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (done > AMaxSize)
        TooLarge(AMaxSize);
      bytes.resize(std::min<qint64>(2 * done, AMaxSize + 1));
    }
    const ssize_t n = ::read(fd.Get(), bytes.data() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      CannotRead(qt_error_string(errno));
    }
    if (n == 0)
      break;
    done += static_cast<qsizetype>(n);
  }
  bytes.truncate(done);
  return bytes;
#else
  const QFileInfo info(AFileName);
  if (!info.isFile())
    NotAFile(info.isDir());
  if (info.size() > AMaxSize)
    TooLarge(AMaxSize);
  QFile file(AFileName);
  if (!file.open(QIODevice::ReadOnly))
    CannotRead(file.errorString());
  QByteArray bytes = file.read(AMaxSize + 1);
  if (file.error() != QFileDevice::NoError)
    CannotRead(file.errorString());
  if (bytes.size() > AMaxSize)
    TooLarge(AMaxSize);
  return bytes;
#endif
}
