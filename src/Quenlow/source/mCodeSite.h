#pragma once
// Category loggers: objects that log under a category of their own, and the registry that owns them.
#include "CodeSiteLogger.h"

#include <QString>

#include <cstdint>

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
  // Stores the logger without taking ownership (the registry owns it).
  void SetLog(TCodeSiteLogger* Value) override { FLogger = Value; }
  TCodeSiteLogger& Log() { return GetLog(); }

private:
  TCodeSiteLogger* FLogger = nullptr;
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

  // The registry is created on first use (or explicitly at start-up) and destroyed at exit;
  // destroying it destroys every logger it ever registered.
  static void CreateRegistry();
  static void DestroyRegistry();
  static bool HasRegistry();
};
