/*
 * Keeps category loggers in a process-wide registry with two maps: one finds the current logger of
 * a name, the other owns each logger created. Creating a logger enters it in both. SharedLogger
 * hands out shares of that ownership, which is how a TCodeSiteLogClass can keep its logger after
 * DestroyRegistry.
 */
#include "mCodeSite.h"

#include "Exceptions.h"

#include <QHash>

#include <memory>

namespace {

struct TLoggerRegistry {
  // Plain pointers, valid because Owned holds the same loggers.
  QHash<QString, TCodeSiteLogger*> ByName;
  // Every logger ever created, replaced ones too.
  QHash<const TCodeSiteLogger*, std::shared_ptr<TCodeSiteLogger>> Owned;
};

// Returns the pointer itself by reference, so that CreateRegistry can fill it and DestroyRegistry
// can empty it.
std::unique_ptr<TLoggerRegistry>& Registry()
{
  static std::unique_ptr<TLoggerRegistry> registry;
  return registry;
}

TLoggerRegistry& EnsureRegistry()
{
  TCodeSiteLoggerFactory::CreateRegistry();
  return *Registry();
}

}  // namespace

TCodeSiteLogger& TCodeSiteLogClass::GetLog() { return FLogger ? *FLogger : CodeSite(); }

// Null clears the logger, after which GetLog falls back to CodeSite().
void TCodeSiteLogClass::SetLog(TCodeSiteLogger* Value)
{
  std::shared_ptr<TCodeSiteLogger> shared = TCodeSiteLoggerFactory::SharedLogger(Value);
  // A logger of someone else's is referred to without a share of its ownership.
  FLogger = shared || !Value ? std::move(shared) : std::shared_ptr<TCodeSiteLogger>(std::shared_ptr<TCodeSiteLogger>(), Value);
}

TCodeSiteLogger* TCodeSiteLoggerFactory::CreateCodeSiteLogger(const QString& ACategory)
{
  TLoggerRegistry& registry = EnsureRegistry();
  auto logger = std::make_shared<TCodeSiteLogger>();
  logger->SetCategory(ACategory);
  // Taken before the move below, which leaves logger empty.
  TCodeSiteLogger* result = logger.get();
  registry.Owned.insert(result, std::move(logger));
  registry.ByName.insert(ACategory, result);
  return result;
}

TCodeSiteLogger* TCodeSiteLoggerFactory::CreateCodeSiteLogger(const QString& ACategory, std::uint32_t ABgColor,
                                                              std::uint32_t AFontColor)
{
  TLoggerRegistry& registry = EnsureRegistry();
  QString candidate = ACategory;
  // The number is added to ACategory, not to the last candidate: with "Log" and "Log1" taken, it
  // tries "Log1" and stops at "Log2".
  for (int counter = 1; registry.ByName.contains(candidate); ++counter)
    candidate = ACategory + QString::number(counter);
  TCodeSiteLogger* logger = CreateCodeSiteLogger(candidate);
  logger->SetCategoryColor(ABgColor);
  logger->SetCategoryFontColor(AFontColor);
  return logger;
}

TCodeSiteLogger* TCodeSiteLoggerFactory::GetLoggers(const QString& Category)
{
  const TLoggerRegistry& registry = EnsureRegistry();
  const auto it = registry.ByName.constFind(Category);
  if (it == registry.ByName.constEnd())
    throw EListError::ItemNotFound();
  return it.value();
}

std::shared_ptr<TCodeSiteLogger> TCodeSiteLoggerFactory::SharedLogger(const TCodeSiteLogger* ALogger)
{
  // Looks at Registry() directly, so that asking after DestroyRegistry does not create a new
  // registry.
  if (!Registry() || !ALogger)
    return nullptr;
  return Registry()->Owned.value(ALogger);
}

void TCodeSiteLoggerFactory::CreateRegistry()
{
  if (!Registry())
    Registry() = std::make_unique<TLoggerRegistry>();
}

void TCodeSiteLoggerFactory::DestroyRegistry() { Registry().reset(); }

bool TCodeSiteLoggerFactory::HasRegistry() { return Registry() != nullptr; }
