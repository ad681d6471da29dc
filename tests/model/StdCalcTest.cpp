#include "m.calc.h"
#include "TestSupport.h"

#include "CodeSiteLogger.h"
#include "Exceptions.h"
#include "mCodeSite.h"
#include "mExceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using TError = TStdCalc::TError;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Two replicate sets that pass every rule.
const std::vector<double> kSetA{2.10, 0.70, 0.26, 0.050};
const std::vector<double> kSetB{2.12, 0.71, 0.25, 0.052};

// Turns the position of a flag into its bit: ceS3Difference is at position 3 and gives 0x08.
std::uint8_t Bit(TError e) { return std::uint8_t(1u << e); }

// The level flags only; the line flag is judged on its own.
std::uint8_t LevelBits(const TStdCalc& calc) { return calc.ErCode().Bits() & 0x3F; }

// Two values with the given mean whose sample CV is the given percentage.
std::pair<double, double> PairWithCv(double mean, double cv)
{
  // The sample deviation of two values is their distance divided by sqrt(2), so the distance must
  // be CV / 100 x sqrt(2) x mean. Mean 2.0 and CV 15 give a deviation of 0.3 and a distance of
  // 0.4243, hence 2.2121 and 1.7879.
  const double d = cv / 100 * std::sqrt(2.0) * mean;
  return {mean + d / 2, mean - d / 2};
}

// The base sets with level k of the two sets replaced; a third value that is a number adds a
// third set (a copy of the first) with that value at level k.
TSectionValues WithLevel(int k, double first, double second, double third = NaN)
{
  TSectionValues sets{kSetA, kSetB};
  if (!std::isnan(third))
    sets.push_back(kSetA);
  const auto level = static_cast<std::size_t>(k);
  sets[0][level] = first;
  sets[1][level] = second;
  if (sets.size() == 3)
    sets[2][level] = third;
  return sets;
}

}  // namespace

TEST(CalcMath, TolerantComparison)
{
  using CalcMath::CompareValue;
  using CalcMath::TValueOrder;
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(CompareValue(0.6, 0.5999995, 0.000001), TValueOrder::Equal);
  EXPECT_EQ(CompareValue(0.5989, 0.6, 0.000001), TValueOrder::Less);
  EXPECT_EQ(CompareValue(0.25, 0.0, 0.25), TValueOrder::Equal);  // the tolerance itself is equal
  EXPECT_EQ(CompareValue(0.5, 0.25, 0.25), TValueOrder::Equal);
  // Default tolerance: max(min(|a|, |b|) x 1e-16, 1e-16).
  EXPECT_EQ(CompareValue(1e-16, 0.0), TValueOrder::Equal);
  // A zero operand brings the relative part to 0, so the floor of 1e-16 applies, and 2e-16 lies
  // beyond it.
  EXPECT_EQ(CompareValue(2e-16, 0.0), TValueOrder::Greater);
  // The neighbour of 0.35 is about 5.6e-17 away, within the floor of 1e-16. The neighbour of 25.0
  // is about 3.6e-15 away, more than the 2.5e-15 that the relative part allows.
  EXPECT_EQ(CompareValue(std::nextafter(0.35, 0.0), 0.35), TValueOrder::Equal);
  EXPECT_EQ(CompareValue(std::nextafter(25.0, 0.0), 25.0), TValueOrder::Less);
  EXPECT_EQ(CompareValue(-8.0, 8.0), TValueOrder::Less);
  // Nothing that is not finite has an order.
  EXPECT_EQ(CompareValue(NaN, 0.6, 0.000001), TValueOrder::Unordered);
  EXPECT_EQ(CompareValue(inf, 10.0), TValueOrder::Unordered);
  EXPECT_EQ(CompareValue(10.0, -inf), TValueOrder::Unordered);
}

// Execute appends its levels: a second run without Clear would mix two passes, so it is refused,
// whatever the first run found, and the first pass stays as it was.
TEST(StdCalc, ExecuteRunsOnceAfterEachClear)
{
  TStdCalc calc;
  calc.Add(TSectionValues{kSetA, kSetB});
  ASSERT_TRUE(calc.Execute());
  EXPECT_THAT(RaisedMessage<EAssertionFailed>([&] { calc.Execute(); }).toStdString(),
              ::testing::HasSubstr("Msg: Execute runs once after each Clear"));
  EXPECT_EQ(calc.Means().size(), 4u);
  EXPECT_TRUE(calc.Valid());

  calc.Clear();
  calc.Add(kSetA);
  EXPECT_FALSE(calc.Execute()) << "one replicate set computes nothing";
  // A run that computes nothing still uses up the one run, so Clear is needed here too.
  EXPECT_THROW(calc.Execute(), EAssertionFailed);
  calc.Clear();
  calc.Add(TSectionValues{kSetA, kSetB});
  EXPECT_TRUE(calc.Execute());
  EXPECT_EQ(calc.Means().size(), 4u);
}

TEST(StdCalc, ValidPlateComputesLevelsAndLines)
{
  TStdCalc calc;
  EXPECT_EQ(calc.Add(kSetA), 0);
  EXPECT_EQ(calc.Add(kSetB), 1);
  EXPECT_TRUE(calc.Execute());
  EXPECT_TRUE(calc.Valid());
  EXPECT_TRUE(calc.HasResult());
  EXPECT_TRUE(calc.ErCode().Empty());
  ASSERT_EQ(calc.Means().size(), 4u);
  // Only S1 and S2 have a CV; S3 and S4 are judged by their spread instead.
  ASSERT_EQ(calc.CVs().size(), 2u);
  // (2.10 + 2.12) / 2 = 2.11. In the same way S4 gives 0.051 and S2 gives 0.705, whose natural
  // logarithm is Lns()[1].
  EXPECT_DOUBLE_EQ(calc.Means()[0], 2.11);
  EXPECT_DOUBLE_EQ(calc.Means()[3], 0.051);
  EXPECT_DOUBLE_EQ(calc.Lns()[1], std::log(0.705));
  EXPECT_EQ(calc.SrcCnt(), 2);
  // The set comes first and the level second: set 1, level 2 is the 0.25 of kSetB. Both count from
  // 0, so with two sets of four values the first indexes out of range are 2 and 4.
  EXPECT_EQ(calc.Srcs(1, 2), 0.25);
  EXPECT_EQ(calc.GetItems(0, 3), 0.050);
  EXPECT_THROW(calc.GetItems(2, 0), EListError);
  EXPECT_THROW(calc.GetItems(0, 4), EListError);
  EXPECT_TRUE(calc.ErMsg().isEmpty());
  // The chart line goes through ln(mean) over ln(concentration), S1 to S3 only.
  EXPECT_EQ(calc.ChartFormula().Std(), std::vector<double>(calc.Lns().begin(), calc.Lns().begin() + 3));
  EXPECT_EQ(calc.ChartFormula().Target(), calc.GaldrinLns());
  // This line swaps the roles: Std holds log10 of the concentrations and Target log10 of the
  // means, while the chart line has the logarithms of the means in Std.
  EXPECT_EQ(calc.Formula().Std(), (std::vector<double>{0.602059991327962, 0, -0.602059991327962}));
  EXPECT_DOUBLE_EQ(calc.Formula().Target()[0], std::log10(2.11));
}

TEST(StdCalc, ConcentrationTablesAreTheStoredConstants)
{
  TStdCalc calc;
  EXPECT_EQ(calc.Galdrins(), (std::vector<double>{4.0, 1.0, 0.25}));
  // The comparison is exact. The stored logarithm has 15 digits and std::log(4.0) differs from it
  // in the last bits, so a table computed at run time would fail here.
  EXPECT_EQ(calc.GaldrinLns(), (std::vector<double>{1.38629436111989, 0, -1.38629436111989}));
}

TEST(StdCalc, LevelRuleBoundaries)
{
  const auto cv15 = PairWithCv(2.0, 15);
  const auto cv15half = PairWithCv(2.0, 15.0000005);
  const auto cv15over = PairWithCv(2.0, 15.0000011);
  const auto cv1501 = PairWithCv(2.0, 15.01);
  const auto s2cv15 = PairWithCv(0.7, 15);
  const auto s2cv1501 = PairWithCv(0.7, 15.01);
  struct Case {
    const char* name;
    int level;
    double first, second;
    std::uint8_t flags;
    double third = NaN;  // a third replicate set's value, when a number
  };
  const Case cases[] = {
      {"S1 mean 0.6", 0, 0.6, 0.6, 0},
      {"S1 mean 0.5999995 within tolerance", 0, 0.5999995, 0.5999995, 0},
      {"S1 mean 0.5999989 beyond tolerance", 0, 0.5999989, 0.5999989, Bit(TStdCalc::ceS1MeanLow)},
      {"S1 mean 0.5989", 0, 0.5989, 0.5989, Bit(TStdCalc::ceS1MeanLow)},
      {"S1 CV 15", 0, cv15.first, cv15.second, 0},
      {"S1 CV 15.0000005 within tolerance", 0, cv15half.first, cv15half.second, 0},
      {"S1 CV 15.0000011 beyond tolerance", 0, cv15over.first, cv15over.second, Bit(TStdCalc::ceS1CvHigh)},
      {"S1 CV 15.01", 0, cv1501.first, cv1501.second, Bit(TStdCalc::ceS1CvHigh)},
      {"S2 CV 15", 1, s2cv15.first, s2cv15.second, 0},
      {"S2 CV 15.01", 1, s2cv1501.first, s2cv1501.second, Bit(TStdCalc::ceS2CvHigh)},
      {"S3 spread 0.04", 2, 0.10, 0.14, Bit(TStdCalc::ceS3Difference)},
      {"S3 spread 0.039", 2, 0.10, 0.139, 0},
      {"S3 spread 0.0399995 within tolerance", 2, 0.10, 0.1399995, Bit(TStdCalc::ceS3Difference)},
      {"S3 spread 0.0399989 beyond tolerance", 2, 0.10, 0.1399989, 0},
      {"S3 spread in reversed order", 2, 0.14, 0.10, Bit(TStdCalc::ceS3Difference)},
      {"S4 spread 0.04", 3, 0.05, 0.09, Bit(TStdCalc::ceS4Difference)},
      {"S4 spread 0.039", 3, 0.05, 0.089, 0},
      // The spread runs over every replicate set, not the first two.
      {"S3 spread 0.04 in the third set only", 2, 0.26, 0.26, Bit(TStdCalc::ceS3Difference), 0.30},
      {"S3 spread 0.04 from the first to the third set", 2, 0.10, 0.12, Bit(TStdCalc::ceS3Difference), 0.14},
      {"S3 spread 0.039 over three sets", 2, 0.10, 0.139, 0, 0.12},
      {"S4 spread 0.04 in the third set only", 3, 0.05, 0.05, Bit(TStdCalc::ceS4Difference), 0.09},
      {"S4 spread 0.04 from the third to the first set", 3, 0.09, 0.07, Bit(TStdCalc::ceS4Difference), 0.05},
      {"S4 mean 0.15", 3, 0.15, 0.15, 0},
      {"S4 mean 0.1500009 within tolerance", 3, 0.1500009, 0.1500009, 0},
      {"S4 mean 0.151", 3, 0.151, 0.151, Bit(TStdCalc::ceS4MeanLow)},
  };
  for (const Case& c : cases) {
    TStdCalc calc;
    calc.Add(WithLevel(c.level, c.first, c.second, c.third));
    calc.Execute();
    EXPECT_EQ(LevelBits(calc), c.flags) << c.name;
  }
  // The CV pairs really have the CV they are named after.
  TStdCalc calc;
  calc.Add(WithLevel(0, cv15half.first, cv15half.second));
  calc.Execute();
  EXPECT_NEAR(calc.CVs()[0], 15.0000005, 1e-9);
}

// The correlation must exceed 0.98: unlike the mean and CV limits, equality fails here. Both sets
// of a case are identical, so every CV and spread is 0 and the line alone decides.
TEST(StdCalc, CorrelationWithoutTolerance)
{
  // Means chosen so that this fitter gives R = 0.98 exactly, and R just above it.
  struct Case {
    double s2;
    bool valid;
  };
  for (const Case c : {Case{0.75269193238384313, false}, Case{0.7526925, true}}) {
    TStdCalc calc;
    calc.Add(std::vector<double>{2.2, c.s2, 0.45, 0.05});
    calc.Add(std::vector<double>{2.2, c.s2, 0.45, 0.05});
    EXPECT_EQ(calc.Execute(), c.valid);
    const double r = calc.ChartFormula().CorrelCoef();
    if (c.valid) {
      EXPECT_GT(r, 0.98);
      EXPECT_LT(r, 0.9800002);
    } else {
      // Guards the test data: if the rounding of the fit changed, this case would no longer sit on
      // the limit and the checks below would say nothing about equality.
      ASSERT_EQ(r, 0.98) << "the data no longer gives R = 0.98 exactly";
    }
    EXPECT_EQ(calc.Valid(), c.valid);
    EXPECT_EQ(calc.ErCode().Contains(TStdCalc::ceCorrCofLow), !c.valid);
    EXPECT_EQ(LevelBits(calc), 0);
  }
}

TEST(StdCalc, ThreeSetsUseSampleDeviation)
{
  TStdCalc calc;
  EXPECT_EQ(calc.Add(TSectionValues{{2.0, 0.70, 0.26, 0.05}, {2.1, 0.72, 0.25, 0.05}, {2.3, 0.74, 0.26, 0.06}}), 2);
  EXPECT_TRUE(calc.Execute());
  // S1 is 2.0, 2.1 and 2.3. The squared distances from 2.1333 add up to 7/150, which the divisor 2
  // turns into 7/300.
  EXPECT_NEAR(calc.Means()[0], 2.1333333333333333, 1e-15);
  // Divisor n - 1 = 2: sqrt(7/300), not sqrt(7/450).
  EXPECT_NEAR(calc.StdDevs()[0], 0.15275252316519455, 1e-14);
  EXPECT_NEAR(calc.CVs()[0], 7.160274523368495, 1e-12);
  EXPECT_NEAR(calc.StdDevs()[1], 0.02, 1e-14);
  EXPECT_NEAR(calc.CVs()[1], 2.7777777777777803, 1e-12);
  EXPECT_NEAR(calc.StdDevs()[3], 0.0057735026918962584, 1e-15);
}

TEST(StdCalc, FewerThanTwoSetsComputeNothing)
{
  for (int sets : {0, 1}) {
    TStdCalc calc;
    if (sets == 1)
      calc.Add(kSetA);
    EXPECT_FALSE(calc.Execute());
    EXPECT_FALSE(calc.Valid());
    // HasResult tells that Execute has run, not that it succeeded: here no mean exists and every
    // flag is still set.
    EXPECT_TRUE(calc.HasResult());
    EXPECT_TRUE(calc.Means().empty());
    EXPECT_EQ(calc.ErCode(), TStdCalc::TErrorSet::All());
  }
  TStdCalc empty;
  // Add returns the index of the last set; with none stored that is -1.
  EXPECT_EQ(empty.Add(TSectionValues{}), -1);
}

// The logarithm of the S4 mean is taken too, although the lines use S1 to S3 only. A zero mean and
// a negative one raise different messages, and both leave every flag set.
TEST(StdCalc, LevelMeanWithoutLogarithmRaises)
{
  struct Case {
    const char* name;
    int level;
    double first, second;
    const char* message;
  };
  const Case cases[] = {
      {"S1 mean 0", 0, 0, 0, "Floating point division by zero"},
      {"S1 mean below 0", 0, -0.1, -0.1, "Invalid floating point operation"},
      {"S2 mean 0 from opposite values", 1, 0.02, -0.02, "Floating point division by zero"},
      {"S4 mean 0", 3, 0, 0, "Floating point division by zero"},
      {"S4 mean below 0", 3, -0.01, -0.03, "Invalid floating point operation"},
  };
  for (const Case& c : cases) {
    TStdCalc calc;
    calc.Add(WithLevel(c.level, c.first, c.second));
    EXPECT_EQ(RaisedMessage<EMathError>([&] { calc.Execute(); }), QString::fromLatin1(c.message)) << c.name;
    EXPECT_EQ(calc.ErCode(), TStdCalc::TErrorSet::All()) << c.name;
    EXPECT_FALSE(calc.Valid()) << c.name;
  }
}

TEST(StdCalc, SetWithoutFourNumbersNamesSetAndLevel)
{
  struct Case {
    TSectionValues sets;
    const char* message;
  };
  const Case cases[] = {
      {{{2.1, NaN, 0.26, 0.05}, kSetB}, "Standard set 1, S1: the value is not a number."},
      {{kSetA, {2.1, 0.7, 0.26}}, "Standard set 2, S3: the value is missing."},
      {{{}, kSetB}, "Standard set 1, S0: the value is missing."},
      {{kSetA, kSetB, {2.1, 0.7, 0.26, 0.05, 0.04}}, "Standard set 3 holds 5 values; a set holds S0 to S3."},
      {{kSetA, {2.1, 0.7, 0.26, std::numeric_limits<double>::infinity()}},
       "Standard set 2, S3: the value is not a number."},
  };
  for (const Case& c : cases) {
    TStdCalc calc;
    calc.Add(c.sets);
    EXPECT_EQ(RaisedMessage<ELogical>([&] { calc.Execute(); }), QString::fromLatin1(c.message));
    EXPECT_EQ(calc.ErCode(), TStdCalc::TErrorSet::All());
    EXPECT_TRUE(calc.Means().empty());
  }
}

TEST(StdCalc, UnfittedLineIsNotValid)
{
  // Means of 1 for S1 to S3: every log10 is 0, so the log10 line has a singular system; the chart
  // line is flat with R = 1 and every level rule passes.
  TStdCalc calc;
  calc.Add(TSectionValues{{1.0, 1.0, 1.0, 0.05}, {1.0, 1.0, 1.0, 0.05}});
  EXPECT_FALSE(calc.Execute());
  EXPECT_FALSE(calc.Formula().HasValue());
  EXPECT_EQ(calc.ChartFormula().CorrelCoef(), 1.0);
  EXPECT_EQ(LevelBits(calc), 0);
  // The flag is set although the chart line has R = 1. It also stands for a log10 line that could
  // not be fitted, so the correlation alone does not tell whether a run is valid.
  EXPECT_TRUE(calc.ErCode().Contains(TStdCalc::ceCorrCofLow));
  EXPECT_FALSE(calc.Valid());
}

TEST(StdCalc, ClearAfterValidRun)
{
  TStdCalc calc;
  int cleared = 0;
  calc.OnClear = [&] { ++cleared; };
  calc.Add(TSectionValues{kSetA, kSetB});
  ASSERT_TRUE(calc.Execute());
  // The fitted bX1 must differ from 1 first, since 1.0 is the value expected after Clear and that
  // check would otherwise prove nothing.
  ASSERT_NE(calc.Formula().bX1(), 1.0);
  calc.Clear();
  EXPECT_EQ(cleared, 1);
  EXPECT_FALSE(calc.Valid());
  EXPECT_FALSE(calc.HasResult());
  EXPECT_EQ(calc.ErCode().Bits(), 0x7F);
  EXPECT_EQ(calc.SrcCnt(), 0);
  EXPECT_TRUE(calc.Means().empty());
  EXPECT_TRUE(calc.CVs().empty());
  EXPECT_TRUE(calc.Lns().empty());
  EXPECT_TRUE(calc.StdDevs().empty());
  EXPECT_EQ(calc.Formula().bX1(), 1.0);
  EXPECT_EQ(calc.Formula().cX0(), 0.0);
  EXPECT_EQ(calc.ChartFormula().CorrelCoef(), 0.0);
  // A new calculation after Clear gives the same result as the first.
  calc.Add(TSectionValues{kSetA, kSetB});
  EXPECT_TRUE(calc.Execute());
  EXPECT_DOUBLE_EQ(calc.Means()[0], 2.11);
}

// A level is judged by its own flags, so a poor line fails the standards but no level. A level
// outside 0 to 3 gets false instead of an error.
TEST(StdCalc, QcResultPerLevel)
{
  {
    // Only the line fails: every level passes, the standards do not.
    TStdCalc calc;
    calc.Add(std::vector<double>{2.2, 0.75269193238384313, 0.45, 0.05});
    calc.Add(std::vector<double>{2.2, 0.75269193238384313, 0.45, 0.05});
    calc.Execute();
    ASSERT_TRUE(calc.ErCode().Contains(TStdCalc::ceCorrCofLow));
    for (int level = 0; level < 4; ++level)
      EXPECT_TRUE(calc.QcResults(level)) << level;
    EXPECT_FALSE(calc.Valid());
    EXPECT_FALSE(calc.GetQcResult(4));
    EXPECT_FALSE(calc.GetQcResult(-1));
  }
  struct Case {
    int level;
    double first, second;
    bool passes[4];
  };
  // Values 1.0 and 2.0 have mean 1.5 and deviation 0.7071, a CV of 47.1. In the last case the
  // spread of 0.021 passes and the mean of 0.1595 fails.
  const Case cases[] = {
      {0, 0.5, 0.5, {false, true, true, true}},      // S1 mean low
      {0, 1.0, 2.0, {false, true, true, true}},      // S1 CV high
      {1, 0.5, 0.9, {true, false, true, true}},      // S2 CV high
      {2, 0.20, 0.30, {true, true, false, true}},    // S3 spread
      {3, 0.02, 0.08, {true, true, true, false}},    // S4 spread
      {3, 0.149, 0.17, {true, true, true, false}},   // S4 mean high
  };
  for (const Case& c : cases) {
    TStdCalc calc;
    calc.Add(WithLevel(c.level, c.first, c.second));
    EXPECT_FALSE(calc.Execute());
    for (int level = 0; level < 4; ++level)
      EXPECT_EQ(calc.GetQcResult(level), c.passes[level]) << "case level " << c.level << ", level " << level;
  }
  // Before any calculation every flag is set and no level passes.
  TStdCalc fresh;
  for (int level = 0; level < 4; ++level)
    EXPECT_FALSE(fresh.GetQcResult(level));
}

// 0x48 is ceS3Difference at 0x08 plus ceCorrCofLow at 0x40. Seven flags make the full set 0x7F.
TEST(StdCalc, ErrorSetBits)
{
  TStdCalc::TErrorSet set;
  EXPECT_TRUE(set.Empty());
  set.Include(TStdCalc::ceS3Difference);
  set.Include(TStdCalc::ceCorrCofLow);
  EXPECT_EQ(set.Bits(), 0x48);
  set.Exclude(TStdCalc::ceS3Difference);
  EXPECT_EQ(set, TStdCalc::TErrorSet::FromBits(0x40));
  EXPECT_EQ(TStdCalc::TErrorSet::All().Bits(), 0x7F);
}

// Both lines log under the same base name and the second one gets a number, so the bare name shows
// that the chart line comes first.
TEST(StdCalc, ChartLineLogsFirst)
{
  // A fresh registry, so the category names do not depend on the loggers of earlier tests.
  TCodeSiteLoggerFactory::DestroyRegistry();
  TCodeSiteLoggerFactory::CreateRegistry();
  TStdCalc calc;
  EXPECT_EQ(calc.ChartFormula().Log().Category(), QStringLiteral("TFormulaCalc"));
  EXPECT_EQ(calc.Formula().Log().Category(), QStringLiteral("TFormulaCalc1"));
}
