#pragma once
// The process-wide assertion handler and the one assertion macro of the program.
// Assertions stay active in every build: callers rely on them to stop an operation on bad input.
#include <QString>

// Logs "AssertionFiled - File: %s, Line: %d, Addr: %p, Msg: %s" as an error to the default logger,
// then raises EAssertionFailed with the same text. Never returns.
[[noreturn]] void AssertErrorHandler(const QString& message, const char* fileName, int lineNumber, const void* address);

// The handler's text, without logging or raising.
QString AssertionText(const QString& message, const char* fileName, int lineNumber, const void* address);

// Reports a failed assertion at the caller's code address; used by VASSERT.
[[noreturn]] void AssertFailed(const QString& message, const char* fileName, int lineNumber);

#define VASSERT(condition, message)                                  \
  do {                                                               \
    if (!(condition))                                                \
      ::AssertFailed(QString(message), __FILE__, __LINE__);          \
  } while (false)
