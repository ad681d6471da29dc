#include "ServicesFixture.h"

#include "CodeSiteLogger.h"
#include "mCodeSite.h"
#include "m.calc.h"
#include "m.rawdata.container.h"
#include "m.rawdata.formater.h"
#include "svc.h"
#include "svc.i18n.h"
#include "svc.option.h"
#include "LogCapture.h"

#include <set>

namespace {

// A fresh logger registry, so the fitters' categories are the first of their name.
class Svc : public ServicesTest {
protected:
  void SetUp() override
  {
    TCodeSiteLoggerFactory::DestroyRegistry();
    TCodeSiteLoggerFactory::CreateRegistry();
  }
  void TearDown() override
  {
    GlobalContainer().Clear();
    TCodeSiteLoggerFactory::DestroyRegistry();
    ServicesTest::TearDown();
  }
};

}  // namespace

TEST_F(Svc, AccessorsReturnTheRegisteredObjectsEveryTime)
{
  EXPECT_THROW(GetRawdataContainer(), EResolveError);
  RegisterServices();
  TRawdataContainer& plate = GetRawdataContainer();
  TRawdataFormater& formater = GetRawdataFormater();
  TStdCalc& std = GetStdCalc();
  TMaterialCalc& material = GetMaterialCalc();
  EXPECT_EQ(&GetRawdataContainer(), &plate);
  EXPECT_EQ(&GetRawdataFormater(), &formater);
  EXPECT_EQ(&GetStdCalc(), &std);
  EXPECT_EQ(&GetMaterialCalc(), &material);
  EXPECT_EQ(&GlobalContainer().Resolve<TStdCalc>(), &std);

  // The formatter as created: standards, vertical, switched off.
  EXPECT_FALSE(formater.Enabled());
  EXPECT_EQ(formater.Seed(), cmStandard);

  // Registering twice would make two plates: refused.
  EXPECT_THROW(RegisterServices(), EResolveError);
}

TEST_F(Svc, StandardCalculationFittersLogUnderTheirOwnCategories)
{
  TServiceContainer container;
  RegisterServices(container);
  TStdCalc& std = container.Resolve<TStdCalc>();
  const std::set<const TCodeSiteLogger*> fitters{&std.Formula().GetLog(), &std.ChartFormula().GetLog()};
  const std::set<const TCodeSiteLogger*> registered{TCodeSiteLoggerFactory::GetLoggers(QStringLiteral("TFormulaCalc")),
                                                    TCodeSiteLoggerFactory::GetLoggers(QStringLiteral("TFormulaCalc1"))};
  EXPECT_EQ(fitters.size(), 2u);
  EXPECT_EQ(fitters, registered);
}

// The start-up creates the registry before the model objects, and the registry may end before
// the container's objects at exit: a calculation then still logs through its own loggers (the
// sanitizer build would report any use of a freed one).
TEST_F(Svc, ModelObjectsOutliveTheLoggerRegistry)
{
  RegisterServices();
  TStdCalc& std = GetStdCalc();
  TCodeSiteLoggerFactory::DestroyRegistry();
  TLogCapture capture;
  std.Clear();
  std.Add(TSectionValues{{2.10, 0.70, 0.26, 0.050}, {2.12, 0.71, 0.25, 0.052}});
  EXPECT_TRUE(std.Execute());
  int fitterEntries = 0;
  for (const TLogEntry& entry : capture.Entries())
    fitterEntries += entry.Category.startsWith(QStringLiteral("TFormulaCalc")) ? 1 : 0;
  EXPECT_GT(fitterEntries, 0);
  GlobalContainer().Clear();
}

TEST_F(Svc, ModelObjectsNeedTheLoggerRegistryFirst)
{
  TCodeSiteLoggerFactory::DestroyRegistry();
  TServiceContainer container;
  EXPECT_THROW(RegisterServices(container), EAssertionFailed);
  EXPECT_FALSE(container.Built());
}

TEST_F(Svc, SettingsServicesAreThoseTheStartUpHandsOver)
{
  EXPECT_EQ(GetOptionService(), nullptr);
  EXPECT_EQ(GetI18nService(), nullptr);
  TsvcI18n i18n(QLocale(QStringLiteral("en_US")));
  TsvcOption option(Documents());
  SetI18nService(&i18n);
  SetOptionService(&option);
  EXPECT_EQ(GetI18nService(), &i18n);
  EXPECT_EQ(GetOptionService(), &option);
  SetI18nService(nullptr);
  SetOptionService(nullptr);
}
