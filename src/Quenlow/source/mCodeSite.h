#pragma once
// Category loggers: objects that log under a category of their own, and the registry that owns them.
#include "CodeSiteLogger.h"

#include <QString>

#include <cstdint>
#include <memory>

class ICodeSiteLog {
public:
  virtual ~ICodeSiteLog() = default;
  virtual TCodeSiteLogger& GetLog() = 0;
  virtual void SetLog(TCodeSiteLogger* Value) = 0;
};

class TCodeSiteLogClass : public ICodeSiteLog {
public:
  // The object's own logger, or the kit's default logger when none was set.
  TCodeSiteLogger& GetLog() override;
  // A logger of the registry is shared: it lives as long as this object holds it, even past the
  // registry's end. Any other logger is only referred to and must outlive this object.
  void SetLog(TCodeSiteLogger* Value) override;
  void SetLog(std::shared_ptr<TCodeSiteLogger> Value) { FLogger = std::move(Value); }
  TCodeSiteLogger& Log() { return GetLog(); }

private:
  std::shared_ptr<TCodeSiteLogger> FLogger;
};

// Class-level operations over one process-wide registry from category name to logger.
class TCodeSiteLoggerFactory {
public:
  TCodeSiteLoggerFactory() = delete;

  // Creates and registers a logger under ACategory. A logger formerly registered under the same
  // name is kept alive (someone may still hold it); only the registry entry moves.
  static TCodeSiteLogger* CreateCodeSiteLogger(const QString& ACategory);
  // Registers a logger under the first free name of ACategory, ACategory1, ACategory2, ...
  static TCodeSiteLogger* CreateCodeSiteLogger(const QString& ACategory, std::uint32_t ABgColor, std::uint32_t AFontColor);
  // The logger registered under exactly Category; "Item not found" otherwise.
  static TCodeSiteLogger* GetLoggers(const QString& Category);
  // The registry's own share of a logger it created, replaced ones too; empty for any other.
  static std::shared_ptr<TCodeSiteLogger> SharedLogger(const TCodeSiteLogger* ALogger);

  // The registry is created on first use (or explicitly at start-up) and destroyed at exit;
  // destroying it forgets every logger it ever registered, and destroys those nothing else holds.
  static void CreateRegistry();
  static void DestroyRegistry();
  static bool HasRegistry();
};
