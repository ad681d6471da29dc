/*
 * Counts captured entries by kind and keeps one shared sink installed from a TLogCapture's
 * construction to its destruction.
 */
#include "LogCapture.h"

#include <algorithm>

int TCapturingLogSink::Count(TLogKind kind) const
{
  return static_cast<int>(std::count_if(Entries.begin(), Entries.end(), [kind](const TLogEntry& e) { return e.Kind == kind; }));
}

TLogCapture::TLogCapture() : FSink(std::make_shared<TCapturingLogSink>()) { InstallLogSink(FSink); }

TLogCapture::~TLogCapture() { RemoveLogSink(FSink); }
