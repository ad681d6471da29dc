#include "mCodeSite.h"

#include "Exceptions.h"

#include <QHash>

#include <memory>
#include <vector>

namespace {

struct TLoggerRegistry {
  QHash<QString, TCodeSiteLogger*> ByName;
  std::vector<std::unique_ptr<TCodeSiteLogger>> Owned;  // every logger ever created, replaced ones too
};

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

TCodeSiteLogger* TCodeSiteLoggerFactory::CreateCodeSiteLogger(const QString& ACategory)
{
  TLoggerRegistry& registry = EnsureRegistry();
  auto logger = std::make_unique<TCodeSiteLogger>();
  logger->SetCategory(ACategory);
  TCodeSiteLogger* result = logger.get();
  registry.Owned.push_back(std::move(logger));
  registry.ByName.insert(ACategory, result);
  return result;
}

TCodeSiteLogger* TCodeSiteLoggerFactory::CreateCodeSiteLogger(const QString& ACategory, std::uint32_t ABgColor,
                                                              std::uint32_t AFontColor)
{
  TLoggerRegistry& registry = EnsureRegistry();
  QString candidate = ACategory;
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

void TCodeSiteLoggerFactory::CreateRegistry()
{
  if (!Registry())
    Registry() = std::make_unique<TLoggerRegistry>();
}

void TCodeSiteLoggerFactory::DestroyRegistry() { Registry().reset(); }

bool TCodeSiteLoggerFactory::HasRegistry() { return Registry() != nullptr; }
