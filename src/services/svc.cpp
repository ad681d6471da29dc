/*
 * Keeps the service container and the two settings pointers in function-local statics, which are
 * created on first use, so no order of static initialisation matters. RegisterServices fills the
 * container; the model accessors resolve from it on each call, while the settings accessors return
 * the pointer last set.
 */
#include "svc.h"

#include "m.calc.h"
#include "m.rawdata.formater.h"
#include "m.rawdata.container.h"
#include "mAssert.h"
#include "mCodeSite.h"

#include <memory>

namespace {

// Returns the pointer by reference, so the setter and the getter work on the same variable.
TsvcOption*& OptionService()
{
  static TsvcOption* service = nullptr;
  return service;
}

TsvcI18n*& I18nService()
{
  static TsvcI18n* service = nullptr;
  return service;
}

}  // namespace

TServiceContainer& GlobalContainer()
{
  static TServiceContainer container;
  return container;
}

void RegisterServices(TServiceContainer& AContainer)
{
  VASSERT(TCodeSiteLoggerFactory::HasRegistry(), QStringLiteral("The logger registry must exist before the model objects"));
  AContainer.RegisterInstance(std::make_shared<TRawdataContainer>());
  AContainer.RegisterInstance(std::make_shared<TRawdataFormater>());
  AContainer.RegisterInstance(std::make_shared<TStdCalc>());
  AContainer.RegisterInstance(std::make_shared<TMaterialCalc>());
  // Comes last, after all four instances are registered.
  AContainer.Build();
}

void RegisterServices() { RegisterServices(GlobalContainer()); }

// Stores the pointer without taking ownership; the service must outlive its use or be reset to
// nullptr.
void SetOptionService(TsvcOption* AService) { OptionService() = AService; }
void SetI18nService(TsvcI18n* AService) { I18nService() = AService; }
TsvcOption* GetOptionService() { return OptionService(); }
TsvcI18n* GetI18nService() { return I18nService(); }

TRawdataContainer& GetRawdataContainer() { return GlobalContainer().Resolve<TRawdataContainer>(); }
TRawdataFormater& GetRawdataFormater() { return GlobalContainer().Resolve<TRawdataFormater>(); }
TStdCalc& GetStdCalc() { return GlobalContainer().Resolve<TStdCalc>(); }
TMaterialCalc& GetMaterialCalc() { return GlobalContainer().Resolve<TMaterialCalc>(); }
