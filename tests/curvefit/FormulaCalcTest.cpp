/*
 * Checks how a curve fit reports its outcome: through the return value of Execute, HasValue, the
 * coefficients and the log entries. Execute takes the y values first and the x values second, and
 * the curve is cX0 + bX1 * x + aX2 * x^2. The fixture builds one calculator per test on an emptied
 * logger registry, because logger names are numbered in order of creation. A singular system and
 * an overflow both make Execute return false but leave different coefficients, while a single
 * point raises an assertion that reaches the caller.
 */
#include "m.curvefit.h"

#include "Exceptions.h"
#include "mCodeSite.h"
#include "LogCapture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class FormulaCalc : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Loggers left by an earlier test would shift the numbering, and calc would not get the plain
    // name TFormulaCalc.
    TCodeSiteLoggerFactory::DestroyRegistry();
    calc = std::make_unique<TFormulaCalc>();
  }
  void TearDown() override
  {
    calc.reset();
    TCodeSiteLoggerFactory::DestroyRegistry();
  }

  std::vector<TLogKind> Kinds(const TLogCapture& capture) const
  {
    std::vector<TLogKind> kinds;
    for (const TLogEntry& e : capture.Entries())
      kinds.push_back(e.Kind);
    return kinds;
  }

  std::unique_ptr<TFormulaCalc> calc;
};

}  // namespace

TEST_F(FormulaCalc, FreshObjectIsTheIdentity)
{
  EXPECT_EQ(calc->cX0(), 0);
  EXPECT_EQ(calc->bX1(), 1);
  EXPECT_EQ(calc->aX2(), 0);
  EXPECT_EQ(calc->CorrelCoef(), 0);
  EXPECT_FALSE(calc->HasValue());
  EXPECT_THROW(calc->GetCoef(3), Exception);
  EXPECT_EQ(RaisedMessage([&] { calc->GetCoef(-1); }), QStringLiteral("Logical Error"));
}

TEST_F(FormulaCalc, NoPointsGivesIdentityAndLogsTheScope)
{
  TLogCapture capture;
  EXPECT_FALSE(calc->Execute({}, {}, TFormulaCalc::ftLinearEquation));
  EXPECT_EQ(calc->cX0(), 0);
  EXPECT_EQ(calc->bX1(), 1);
  EXPECT_EQ(calc->aX2(), 0);
  // R is 1 here but 0 in a fresh object, so a run without points differs from no run at all.
  EXPECT_EQ(calc->CorrelCoef(), 1);
  EXPECT_FALSE(calc->HasValue());
  ASSERT_EQ(capture.Entries().size(), 5u);
  // Entries 1 to 3 echo the arguments; with nothing to fit, the exit follows at once. With points,
  // the messages of the fit start at index 4.
  EXPECT_EQ(Kinds(capture), (std::vector<TLogKind>{TLogKind::EnterMethod, TLogKind::Message, TLogKind::Message,
                                                   TLogKind::Message, TLogKind::ExitMethod}));
  EXPECT_EQ(capture.Entries()[1].Text, QStringLiteral("AStd: "));
  EXPECT_EQ(capture.Entries()[3].Text, QStringLiteral("ATerms = ftLinearEquation"));
  EXPECT_EQ(capture.Entries()[4].Text, QStringLiteral("Execute = false"));
  for (const TLogEntry& e : capture.Entries())
    EXPECT_EQ(e.Category, QStringLiteral("TFormulaCalc"));
}

TEST_F(FormulaCalc, LineFitSucceeds)
{
  TLogCapture capture;
  const double l4 = std::log(4.0);
  // The points lie on y = 0.5x + 3.
  ASSERT_TRUE(calc->Execute({0.5 * l4 + 3, 3, -0.5 * l4 + 3}, {l4, 0, -l4}, TFormulaCalc::ftLinearEquation));
  EXPECT_TRUE(calc->HasValue());
  EXPECT_NEAR(calc->cX0(), 3, 1e-12);
  EXPECT_NEAR(calc->bX1(), 0.5, 1e-12);
  EXPECT_EQ(calc->aX2(), 0);  // no x^2 term in a line
  EXPECT_NEAR(calc->CorrelCoef(), 1, 1e-12);
  EXPECT_EQ(calc->Std().size(), 3u);
  EXPECT_EQ(calc->Target()[0], l4);
  EXPECT_EQ(capture.Count(TLogKind::Error), 0);
  EXPECT_EQ(capture.Entries()[4].Text, QStringLiteral("LCntOfPoint: 3, FTerms: : 2"));
  EXPECT_TRUE(capture.Entries()[5].Text.startsWith(QStringLiteral("FCoefs: 3,0.5")));
  EXPECT_TRUE(capture.Entries()[5].Text.endsWith(QStringLiteral(", FCorrelCof: 1.00")));
  EXPECT_EQ(capture.Entries().back().Text, QStringLiteral("Execute = true"));
}

TEST_F(FormulaCalc, SingularFitFallsBackAndLogsAMessage)
{
  // This fit of y = x sets HasValue, so the false below shows that the failing run cleared it.
  calc->Execute({1, 2, 3}, {1, 2, 3}, TFormulaCalc::ftLinearEquation);  // an earlier good fit
  TLogCapture capture;
  // Equal x values make the normal equations dependent: with 3 points, sum of x 6 and sum of
  // squares 12, the determinant is 3 * 12 - 6 * 6 = 0.
  EXPECT_FALSE(calc->Execute({1, 2, 3}, {2, 2, 2}, TFormulaCalc::ftLinearEquation));
  EXPECT_FALSE(calc->HasValue());
  EXPECT_EQ(calc->cX0(), 0);
  EXPECT_EQ(calc->bX1(), 1);
  EXPECT_EQ(calc->CorrelCoef(), 1);
  EXPECT_EQ(capture.Count(TLogKind::Error), 0);
  EXPECT_EQ(capture.Count(TLogKind::ExitMethod), 0);
  EXPECT_EQ(capture.Entries().back().Text, QStringLiteral("Error in GaussJordan: matrix is singular"));
}

TEST_F(FormulaCalc, OtherErrorIsLoggedAsErrorAndKeepsR)
{
  calc->Initialize();
  TLogCapture capture;
  // The square of 1e200 is 1e400, beyond the double range of about 1.8e308.
  EXPECT_FALSE(calc->Execute({1, 2}, {1e200, 2e200}, TFormulaCalc::ftLinearEquation));
  EXPECT_FALSE(calc->HasValue());
  ASSERT_EQ(capture.Count(TLogKind::Error), 1);
  EXPECT_EQ(capture.Entries().back().Text, QStringLiteral("Floating point overflow"));
  EXPECT_EQ(calc->CorrelCoef(), 0);  // as Initialize left it
  EXPECT_EQ(calc->cX0(), 0);         // the resized, zeroed coefficients
  // A singular fit leaves the slope at 1; here it is 0, so a failure cannot be recognised by the
  // identity alone.
  EXPECT_EQ(calc->bX1(), 0);
  EXPECT_THROW(calc->GetCoef(2), Exception);
}

TEST_F(FormulaCalc, OnePointIsAnAssertion)
{
  TLogCapture capture;
  try {
    calc->Execute({1}, {1}, TFormulaCalc::ftLinearEquation);
    ADD_FAILURE() << "no assertion";
  } catch (const EAssertionFailed& e) {
    EXPECT_TRUE(e.Message().endsWith(QStringLiteral("Msg: Count of point is too short")));
  }
}

TEST_F(FormulaCalc, InitializeKeepsHasValue)
{
  ASSERT_TRUE(calc->Execute({1, 3, 5}, {1, 2, 3}, TFormulaCalc::ftLinearEquation));
  // Initialize restores the coefficients and empties the points but leaves the flag, so afterwards
  // HasValue no longer says that the coefficients come from a fit.
  calc->Initialize();
  EXPECT_TRUE(calc->HasValue());
  EXPECT_EQ(calc->cX0(), 0);
  EXPECT_EQ(calc->bX1(), 1);
  EXPECT_EQ(calc->CorrelCoef(), 0);
  EXPECT_TRUE(calc->Std().empty());
}

TEST_F(FormulaCalc, TermsHelper)
{
  EXPECT_EQ(TFormulaCalc::TTermsHelper::Create(3), TFormulaCalc::ftQuadraticEquation);
  EXPECT_EQ(TFormulaCalc::TTermsHelper::ToInteger(TFormulaCalc::ftLinearEquation), 2);
  EXPECT_EQ(TFormulaCalc::TTermsHelper::TermsName(TFormulaCalc::ftQuadraticEquation), QStringLiteral("ftQuadraticEquation"));
  TLogCapture capture;
  for (int bad : {0, 1, 4}) {
    try {
      TFormulaCalc::TTermsHelper::Create(bad);
      ADD_FAILURE() << bad;
    } catch (const EAssertionFailed& e) {
      EXPECT_TRUE(e.Message().endsWith(QStringLiteral("Msg: TTerms.Create can only accept parameter by [0, 2, 3]")));
    }
  }
  EXPECT_THROW(TFormulaCalc::TTermsHelper::ToInteger(static_cast<TFormulaCalc::TTerms>(5)), Exception);
}

TEST_F(FormulaCalc, LoggerNamesFollowCreationOrder)
{
  // calc was created first, in SetUp, and has the bare name; numbering starts at 1 with the second
  // object.
  TFormulaCalc second;
  TFormulaCalc third;
  EXPECT_EQ(calc->Log().Category(), QStringLiteral("TFormulaCalc"));
  EXPECT_EQ(second.Log().Category(), QStringLiteral("TFormulaCalc1"));
  EXPECT_EQ(third.Log().Category(), QStringLiteral("TFormulaCalc2"));
  EXPECT_EQ(calc->Log().CategoryColor(), 0xFFA07Au);
  EXPECT_EQ(calc->Log().CategoryFontColor(), 0x000000u);
}
