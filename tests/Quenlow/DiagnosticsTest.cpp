/*
 * Checks the logger registry, the fallback logger of TCodeSiteLogClass, the text of failed
 * assertions and the message of a formatted exception. Registry tests use the LoggerRegistry
 * fixture, since registered names are shared state that would change the names later tests get.
 * Tests of log output create a TLogCapture just before the call under test and then read its
 * entries.
 */
#include "mAssert.h"
#include "mCodeSite.h"
#include "mExceptions.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from an empty logger registry.
class LoggerRegistry : public ::testing::Test {
protected:
  // Cleared before as well as after, so names registered by tests outside this fixture do not
  // matter.
  void SetUp() override { TCodeSiteLoggerFactory::DestroyRegistry(); }
  void TearDown() override { TCodeSiteLoggerFactory::DestroyRegistry(); }
};

// The assertion is raised here, so its text names this source file. An empty result means nothing
// was raised, which the callers' checks on the text would catch.
QString RaisedAssertion(const QString& message)
{
  try {
    VASSERT(false, message);
  } catch (const EAssertionFailed& e) {
    return e.Message();
  }
  return QString();
}

}  // namespace

TEST_F(LoggerRegistry, NameRuleTakesFirstFreeCandidate)
{
  struct Step {
    const char* request;
    const char* expected;
  };
  // The steps share one registry, so their order matters: the second and third requests find the
  // bare name taken and get 1 and 2, while "Other" is still free.
  const Step steps[] = {{"TFormulaCalc", "TFormulaCalc"}, {"TFormulaCalc", "TFormulaCalc1"},
                        {"TFormulaCalc", "TFormulaCalc2"}, {"Other", "Other"}};
  for (const Step& s : steps) {
    TCodeSiteLogger* logger = TCodeSiteLoggerFactory::CreateCodeSiteLogger(QString::fromLatin1(s.request), 0xFFA07A, 0x000000);
    EXPECT_EQ(logger->Category(), QString::fromLatin1(s.expected));
    EXPECT_EQ(logger->CategoryColor(), 0xFFA07Au);
    EXPECT_EQ(TCodeSiteLoggerFactory::GetLoggers(QString::fromLatin1(s.expected)), logger);
  }
  // Names are matched by case, and an unknown one raises an error rather than returning null.
  EXPECT_THROW(TCodeSiteLoggerFactory::GetLoggers(QStringLiteral("tformulacalc")), EListError);
}

TEST_F(LoggerRegistry, BareNameIsTakenWhenOnlyNumberedOneExists)
{
  TCodeSiteLoggerFactory::CreateCodeSiteLogger(QStringLiteral("TFormulaCalc1"));
  // The search starts at the bare name, so a registered "TFormulaCalc1" does not push it to a
  // number.
  EXPECT_EQ(TCodeSiteLoggerFactory::CreateCodeSiteLogger(QStringLiteral("TFormulaCalc"), 0, 0)->Category(), QStringLiteral("TFormulaCalc"));
}

TEST_F(LoggerRegistry, ReRegisteringANameKeepsTheHeldLoggerAlive)
{
  TCodeSiteLogger* first = TCodeSiteLoggerFactory::CreateCodeSiteLogger(QStringLiteral("X"));
  // The overload without colours does not number a taken name: the new logger replaces the first
  // under "X", and the first must still work for whoever holds it.
  TCodeSiteLogger* second = TCodeSiteLoggerFactory::CreateCodeSiteLogger(QStringLiteral("X"));
  EXPECT_NE(first, second);
  EXPECT_EQ(TCodeSiteLoggerFactory::GetLoggers(QStringLiteral("X")), second);
  TLogCapture capture;
  first->Send(QStringLiteral("still usable"));
  ASSERT_EQ(capture.Entries().size(), 1u);
  EXPECT_EQ(capture.Entries()[0].Category, QStringLiteral("X"));
}

// An object holding a logger of the registry keeps it when the registry ends first.
TEST_F(LoggerRegistry, HeldLoggerOutlivesTheRegistry)
{
  TCodeSiteLogClass object;
  object.SetLog(TCodeSiteLoggerFactory::CreateCodeSiteLogger(QStringLiteral("Held"), 0x123456, 0));
  // The object took its logger before this call, so only its own hold can keep the logger alive.
  TCodeSiteLoggerFactory::DestroyRegistry();
  TLogCapture capture;
  object.Log().Send(QStringLiteral("after the registry"));
  ASSERT_EQ(capture.Entries().size(), 1u);
  EXPECT_EQ(capture.Entries()[0].Category, QStringLiteral("Held"));
  EXPECT_EQ(object.Log().CategoryColor(), 0x123456u);
  EXPECT_EQ(TCodeSiteLoggerFactory::SharedLogger(&object.Log()), nullptr) << "a new registry knows nothing of it";
}

TEST(CodeSiteLogClass, FallsBackToDefaultLogger)
{
  TCodeSiteLogClass object;
  // Compares addresses: without SetLog the object uses the very logger that CodeSite() returns.
  EXPECT_EQ(&object.Log(), &CodeSite());
  TCodeSiteLogger own;
  object.SetLog(&own);
  EXPECT_EQ(&object.Log(), &own);
}

TEST(AssertErrorHandler, TextIsLoggedAndRaisedIdentically)
{
  TLogCapture capture;
  const QString raised = RaisedAssertion(QStringLiteral("Count of point is too short"));
  // ASSERT rather than EXPECT, so the test stops before Entries()[0] is read from an empty list.
  ASSERT_EQ(capture.Count(TLogKind::Error), 1);
  EXPECT_EQ(capture.Entries()[0].Text, raised);
  EXPECT_TRUE(raised.startsWith(QStringLiteral("AssertionFiled - File: DiagnosticsTest.cpp, Line: "))) << raised.toStdString();
  EXPECT_TRUE(raised.endsWith(QStringLiteral(", Msg: Count of point is too short")));
  EXPECT_TRUE(raised.contains(QStringLiteral(", Addr: ")));
}

TEST(AssertErrorHandler, EmptyMessageAndPathStripped)
{
  // The path is cut to its last part, the address 0x1F is padded to 16 upper-case hex digits, and
  // an empty message becomes "Assertion failed".
  EXPECT_EQ(AssertionText(QString(), "/a/b/c/unit.cpp", 12, reinterpret_cast<const void*>(0x1F)),
            QStringLiteral("AssertionFiled - File: unit.cpp, Line: 12, Addr: 000000000000001F, Msg: Assertion failed"));
  TLogCapture capture;
  EXPECT_TRUE(RaisedAssertion(QString()).endsWith(QStringLiteral("Msg: Assertion failed")));
}

TEST(Exceptions, LogicalCarriesFormattedMessage)
{
  try {
    // Thrown as ELogical and caught as its base class; Message() and what() must both carry the
    // text with "x" in place of %s.
    throw ELogical::CreateFmt(QStringLiteral("The %s is alreay exists"), {QStringLiteral("x")});
  } catch (const EAbstractException& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("The x is alreay exists"));
    EXPECT_STREQ(e.what(), "The x is alreay exists");
  }
}
