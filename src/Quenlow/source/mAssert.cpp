/*
 * Turns a failed check into one log entry and one exception with the same text. AssertFailed adds
 * its caller's code address and passes on to AssertErrorHandler, which builds the argument list
 * once, logs it and then throws. AssertionText formats the same list alone.
 */
#include "mAssert.h"

#include "CodeSiteLogger.h"
#include "Exceptions.h"
#include "Format.h"

#include <QFileInfo>

namespace {

const QString kAssertFormat = QStringLiteral("AssertionFiled - File: %s, Line: %d, Addr: %p, Msg: %s");

QVariantList AssertArgs(const QString& message, const char* fileName, int lineNumber, const void* address)
{
  const QString text = message.isEmpty() ? QStringLiteral("Assertion failed") : message;
  // A null fileName is read as empty text; otherwise the folders are dropped, so "src/a/b.cpp"
  // gives "b.cpp".
  const QString file = QFileInfo(QString::fromUtf8(fileName ? fileName : "")).fileName();
  return {file, lineNumber, PointerArg(address), text};
}

}  // namespace

QString AssertionText(const QString& message, const char* fileName, int lineNumber, const void* address)
{
  return Format(kAssertFormat, AssertArgs(message, fileName, lineNumber, address));
}

void AssertErrorHandler(const QString& message, const char* fileName, int lineNumber, const void* address)
{
  const QVariantList args = AssertArgs(message, fileName, lineNumber, address);
  CodeSite().SendError(kAssertFormat, args);
  throw EAssertionFailed(Format(kAssertFormat, args));
}

// Must stay a real call: inlined, it would report the return address of the function around the
// check.
__attribute__((noinline)) void AssertFailed(const QString& message, const char* fileName, int lineNumber)
{
  AssertErrorHandler(message, fileName, lineNumber, __builtin_extract_return_addr(__builtin_return_address(0)));
}
