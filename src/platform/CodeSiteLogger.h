#pragma once
// The logging kit: category loggers that record messages into the installed sinks.
// A call only records its message: it never raises into the caller.
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <memory>

enum class TLogKind : std::uint8_t { Message, Error, EnterMethod, ExitMethod };

struct TLogEntry {
  QString Category;
  TLogKind Kind = TLogKind::Message;
  QString Text;
};

class ILogSink {
public:
  virtual ~ILogSink() = default;
  virtual void Write(const TLogEntry& entry) = 0;
};

class TCodeSiteLogger {
public:
  TCodeSiteLogger() = default;
  TCodeSiteLogger(const TCodeSiteLogger&) = delete;
  TCodeSiteLogger& operator=(const TCodeSiteLogger&) = delete;

  const QString& Category() const { return FCategory; }
  void SetCategory(const QString& category) { FCategory = category; }
  // Colours as 0xRRGGBB.
  std::uint32_t CategoryColor() const { return FCategoryColor; }
  void SetCategoryColor(std::uint32_t color) { FCategoryColor = color; }
  std::uint32_t CategoryFontColor() const { return FCategoryFontColor; }
  void SetCategoryFontColor(std::uint32_t color) { FCategoryFontColor = color; }

  // True while a sink is installed; callers may skip building a message nobody receives.
  bool Listening() const;

  void Send(const QString& message);
  // A format text ("%s", "%d", "%f", ...) and its arguments.
  void Send(const QString& format, const QVariantList& args);
  // A label and its value, shown as "label = value".
  void Send(const QString& label, const QString& value);
  void SendError(const QString& message);
  void SendError(const QString& format, const QVariantList& args);
  void EnterMethod(const void* sender, const QString& methodName);
  void ExitMethod(const void* sender, const QString& methodName, const QVariant& result);

private:
  void Record(TLogKind kind, const QString& text);

  QString FCategory;
  std::uint32_t FCategoryColor = 0xFFFFFF;
  std::uint32_t FCategoryFontColor = 0x000000;
};

// The kit's default logger, one per process.
TCodeSiteLogger& CodeSite();

// Sinks receive every recorded entry, in installation order. The kit holds them shared so that a
// sink can be removed while a logger still exists.
void InstallLogSink(std::shared_ptr<ILogSink> sink);
void RemoveLogSink(const std::shared_ptr<ILogSink>& sink);

// Writes "[category] kind: text" lines to standard error.
class TStderrLogSink : public ILogSink {
public:
  void Write(const TLogEntry& entry) override;
};

// Appends the same lines to a log file; the folder is created when missing.
class TFileLogSink : public ILogSink {
public:
  explicit TFileLogSink(QString path) : FPath(std::move(path)) {}
  void Write(const TLogEntry& entry) override;

private:
  QString FPath;
};

// The text of one entry as the stderr and file sinks write it.
QString LogLine(const TLogEntry& entry);
