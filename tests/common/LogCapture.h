#pragma once
// What the loggers record, kept for a test to inspect.
#include "CodeSiteLogger.h"

#include <memory>
#include <vector>

// Keeps every entry in memory while it is installed (tests).
class TCapturingLogSink : public ILogSink {
public:
  void Write(const TLogEntry& entry) override { Entries.push_back(entry); }
  std::vector<TLogEntry> Entries;
  int Count(TLogKind kind) const;
};

// Installs a capturing sink for the lifetime of the object.
class TLogCapture {
public:
  TLogCapture();
  ~TLogCapture();
  TLogCapture(const TLogCapture&) = delete;
  TLogCapture& operator=(const TLogCapture&) = delete;
  const std::vector<TLogEntry>& Entries() const { return FSink->Entries; }
  int Count(TLogKind kind) const { return FSink->Count(kind); }
  void Clear() { FSink->Entries.clear(); }

private:
  std::shared_ptr<TCapturingLogSink> FSink;
};
