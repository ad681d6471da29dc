/*
 * Turns text into UTF-16 bytes and puts a finished byte array on disk just as it stands. Every
 * throw leaves through the QSaveFile destructor, which discards the temporary file when nothing
 * was committed.
 */
#include "SaveFile.h"

#include "Exceptions.h"
#include "Format.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

QByteArray Utf16LeBytes(const QString& AText, bool AByteOrderMark)
{
  QByteArray bytes;
  bytes.reserve((AByteOrderMark ? 2 : 0) + 2 * AText.size());
  if (AByteOrderMark) {
    bytes.append(static_cast<char>(0xFF));
    bytes.append(static_cast<char>(0xFE));
  }
  for (const QChar ch : AText) {
    // Low byte first: U+20AC goes out as AC 20. A character above U+FFFF is two QChars and so four
    // bytes.
    bytes.append(static_cast<char>(ch.unicode() & 0xFF));
    bytes.append(static_cast<char>(ch.unicode() >> 8));
  }
  return bytes;
}

void SaveFileAtomically(const QString& AFileName, const QByteArray& ABytes)
{
  const QString shown = QDir::toNativeSeparators(AFileName);
  // Unbuffered, so that a short write (file size limit, full disk) is seen here: a buffered
  // QSaveFile can commit a truncated file as a success.
  QSaveFile file(AFileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw EFileError(Format(QCoreApplication::translate("Platform", "Cannot create \"%s\": %s"),
                            {shown, file.errorString()}));
  qsizetype done = 0;
  while (done < ABytes.size()) {
    // A write may take only part of the bytes, so the next one starts at done. Zero counts as a
    // failure, or the loop could spin for ever.
    const qint64 n = file.write(ABytes.constData() + done, ABytes.size() - done);
    if (n <= 0)
      throw EFileError(Format(QCoreApplication::translate("Platform", "Cannot write \"%s\": %s"),
                              {shown, file.errorString()}));
    done += static_cast<qsizetype>(n);
  }
  if (!file.commit())
    throw EFileError(Format(QCoreApplication::translate("Platform", "Cannot write \"%s\": %s"),
                            {shown, file.errorString()}));
}
