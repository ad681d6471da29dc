/*
 * Turns each logging call into a TLogEntry stamped with the logger's category and passes it to the
 * installed sinks one after another. The public methods differ only in how they build the text;
 * Record does the delivery. All loggers share one sink list, so a sink installed once hears every
 * category. The two sinks here render an entry through LogLine, which reads the clock itself, so
 * the time in a line is that of writing.
 */
#include "CodeSiteLogger.h"

#include "Format.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Built on first use, so a sink can be installed while other static objects are still being
// constructed.
std::vector<std::shared_ptr<ILogSink>>& Sinks()
{
  static std::vector<std::shared_ptr<ILogSink>> sinks;
  return sinks;
}

QString KindName(TLogKind kind)
{
  switch (kind) {
    case TLogKind::Message: return QStringLiteral("message");
    case TLogKind::Error: return QStringLiteral("error");
    case TLogKind::EnterMethod: return QStringLiteral("enter");
    case TLogKind::ExitMethod: return QStringLiteral("exit");
  }
  return QString();
}

}  // namespace

bool TCodeSiteLogger::Listening() const { return !Sinks().empty(); }

void TCodeSiteLogger::Record(TLogKind kind, const QString& text)
{
  const TLogEntry entry{FCategory, kind, text};
  // A copy, so that a sink may install or remove sinks while it writes.
  const auto sinks = Sinks();
  // The copied shared pointers also keep a sink alive if it is removed during the loop; it still
  // gets this entry.
  for (const auto& sink : sinks) {
    // One try per sink, so a sink that throws does not keep the entry from those after it.
    try {
      sink->Write(entry);
    } catch (...) {
      // Logging never raises into the caller.
    }
  }
}

void TCodeSiteLogger::Send(const QString& message) { Record(TLogKind::Message, message); }

void TCodeSiteLogger::Send(const QString& format, const QVariantList& args)
{
  // The message is only formatted for a sink that receives it.
  if (Listening())
    Record(TLogKind::Message, Format(format, args));
}

void TCodeSiteLogger::Send(const QString& label, const QString& value)
{
  if (Listening())
    Record(TLogKind::Message, label + QStringLiteral(" = ") + value);
}

void TCodeSiteLogger::SendError(const QString& message) { Record(TLogKind::Error, message); }

void TCodeSiteLogger::SendError(const QString& format, const QVariantList& args)
{
  if (Listening())
    Record(TLogKind::Error, Format(format, args));
}

void TCodeSiteLogger::EnterMethod(const void* /*sender*/, const QString& methodName)
{
  Record(TLogKind::EnterMethod, methodName);
}

void TCodeSiteLogger::ExitMethod(const void* /*sender*/, const QString& methodName, const QVariant& result)
{
  if (Listening())
    Record(TLogKind::ExitMethod, methodName + QStringLiteral(" = ") + result.toString());
}

TCodeSiteLogger& CodeSite()
{
  static TCodeSiteLogger logger;
  return logger;
}

void InstallLogSink(std::shared_ptr<ILogSink> sink)
{
  // Null is dropped here because Record calls Write without a test. Duplicates are kept: a sink
  // installed twice writes each entry twice, and RemoveLogSink takes out both.
  if (sink)
    Sinks().push_back(std::move(sink));
}

void RemoveLogSink(const std::shared_ptr<ILogSink>& sink)
{
  auto& sinks = Sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

QString LogLine(const TLogEntry& entry)
{
  // The four texts go in through one arg call, so a "%1" inside a message is not taken for a
  // placeholder.
  return QStringLiteral("%1 [%2] %3: %4")
      .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), entry.Category, KindName(entry.Kind), entry.Text);
}

void TStderrLogSink::Write(const TLogEntry& entry)
{
  const QByteArray line = LogLine(entry).toUtf8();
  std::fprintf(stderr, "%s\n", line.constData());
}

void TFileLogSink::Write(const TLogEntry& entry)
{
  QDir().mkpath(QFileInfo(FPath).absolutePath());
  QFile file(FPath);
  if (file.open(QIODevice::Append | QIODevice::Text))
    file.write(LogLine(entry).toUtf8() + '\n');
}
