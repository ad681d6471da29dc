/*
 * Checks how the OD readings of a plate become IU/mL values and a positive, negative or
 * indeterminate result. Add stores one subject per inner array in the order Nil, TBAg, Mitogen;
 * Execute turns each OD into 10^(slope * log10(OD) + intercept) and interprets the subjects; the
 * getters then read by subject index. Clear has to come before the next pass. A subject whose
 * values do not fit the tube set keeps its index but has no values, so reading it raises
 * EListError. The last test feeds the line fitted by TStdCalc into the same path.
 */
#include "m.calc.h"

#include "CodeSiteLogger.h"
#include "Exceptions.h"
#include "FormatSettings.h"
#include "TestSupport.h"
#include "LogCapture.h"

#include <QLocale>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The largest double below 0.475: minus 0.125 it is the double just below 0.35, which the plain
// comparison calls less than 0.35 and the tolerant one equal.
const double kJustBelow0475 = std::nextafter(0.475, 0.0);

// Slope 1 makes IU/mL equal to the OD, so a row can be read directly against the limits; slope 3
// turns OD 2 into 8, exactly on the Nil limit.
struct TInterpretCase {
  const char* name;
  double slope;                 // intercept 0: IU/mL = OD ^ slope
  std::vector<double> ods;
  std::vector<double> iumls;    // what the ODs give, exactly
  TMaterialCalcResult expected;
};

void CheckInterpretation(const TInterpretCase& c)
{
  TMaterialCalc calc;
  calc.Add(std::vector<double>(c.ods));
  ASSERT_TRUE(calc.Execute(c.slope, 0)) << c.name;
  // The exact comparison comes first: a rounding error in the conversion could move a value across
  // a limit, and the result check would then test another case.
  for (std::size_t k = 0; k < c.ods.size(); ++k)
    ASSERT_EQ(calc.IUML(ToMaterial(static_cast<int>(k)), 0), c.iumls[k]) << c.name << ", tube " << k;
  EXPECT_EQ(calc.Results(0), c.expected) << c.name;
}

}  // namespace

TEST(MaterialCalc, InterpretsTwoTubes)
{
  // Two-tube rules as the rows show them: Nil above 8 is indeterminate; otherwise the result is
  // positive when Diff = TBAg - Nil is at least 0.35 and at least 25 % of Nil, else negative. For
  // 2.0 and 2.4, Diff 0.4 passes the first limit, but 0.4 / 2.0 = 20 % fails the second.
  const TInterpretCase cases[] = {
      {"Nil 8.0 is not above 8", 3, {2, 3}, {8, 27}, mrPositive},
      {"Nil 8.01 is indeterminate", 1, {8.01, 9}, {8.01, 9}, mrIndeterminate},
      {"Diff equal to 0.35 within the tolerance", 1, {0.125, kJustBelow0475}, {0.125, kJustBelow0475}, mrPositive},
      {"Diff 0.35 with Nil 1.0 (35 %)", 1, {1.0, 1.35}, {1.0, 1.35}, mrPositive},
      {"Diff 0.34", 1, {1.0, 1.34}, {1.0, 1.34}, mrNegative},
      {"exactly 25 % of Nil", 1, {2.0, 2.5}, {2.0, 2.5}, mrPositive},
      {"20 % of Nil", 1, {2.0, 2.4}, {2.0, 2.4}, mrNegative},
      {"negative Diff", 1, {0.5, 0.25}, {0.5, 0.25}, mrNegative},
  };
  for (const TInterpretCase& c : cases)
    CheckInterpretation(c);
}

TEST(MaterialCalc, InterpretsThreeTubes)
{
  // The third tube matters only where two tubes would give negative: the result stays negative
  // when Mitogen - Nil is at least 0.5 and turns indeterminate below that. For 1.0, 1.25 and 1.49
  // the gap is 0.49, so indeterminate; 1.5 makes it 0.5 and negative. A positive does not depend
  // on Mitogen, which in one row equals Nil.
  const TInterpretCase cases[] = {
      {"Nil 8.0 is not above 8", 3, {2, 3, 3}, {8, 27, 27}, mrPositive},
      {"Nil 8.01 is indeterminate", 1, {8.01, 9, 9}, {8.01, 9, 9}, mrIndeterminate},
      {"positive whatever the Mitogen", 1, {0.125, kJustBelow0475, 0.125}, {0.125, kJustBelow0475, 0.125}, mrPositive},
      {"exactly 25 %", 1, {2.0, 2.5, 2.0}, {2.0, 2.5, 2.0}, mrPositive},
      {"20 %, Mitogen - Nil 0.49", 1, {2.0, 2.4, 2.49}, {2.0, 2.4, 2.49}, mrIndeterminate},
      {"20 %, Mitogen - Nil 0.5", 1, {2.0, 2.4, 2.5}, {2.0, 2.4, 2.5}, mrNegative},
      {"Diff 0.25, Mitogen - Nil 0.49", 1, {1.0, 1.25, 1.49}, {1.0, 1.25, 1.49}, mrIndeterminate},
      {"Diff 0.25, Mitogen - Nil 0.5", 1, {1.0, 1.25, 1.5}, {1.0, 1.25, 1.5}, mrNegative},
      {"negative Diff, strong Mitogen", 1, {0.5, 0.25, 2.0}, {0.5, 0.25, 2.0}, mrNegative},
  };
  for (const TInterpretCase& c : cases)
    CheckInterpretation(c);
}

TEST(MaterialCalc, PercentOnlyWhenDiffReachesThreshold)
{
  // Slope 400: Nil 0.1 gives 10^-400, which is 0 as a double. A Diff below 0.35 never asks for the
  // percentage; a Diff above it divides by the zero Nil and fails.
  TMaterialCalc calc;
  // 0.99^400 is about 0.018, so Diff stays far below 0.35.
  calc.Add(TSectionValues{{0.1, 0.99}});
  ASSERT_TRUE(calc.Execute(400, 0));
  ASSERT_EQ(calc.IUML(mNil, 0), 0.0);
  EXPECT_EQ(calc.Results(0), mrNegative);

  TLogCapture capture;
  TMaterialCalc failing;
  // 1.0^400 is 1, so Diff is 1 and the share of Nil has to be worked out.
  failing.Add(TSectionValues{{0.1, 1.0}});
  EXPECT_FALSE(failing.Execute(400, 0));
  ASSERT_EQ(capture.Count(TLogKind::Error), 1);
  EXPECT_EQ(capture.Entries().back().Text, QStringLiteral("Floating point division by zero"));
}

TEST(MaterialCalc, AddSequences)
{
  {
    // Two values fix the two-tube set; three values then do not fit and keep their index.
    TMaterialCalc calc;
    // Add returns the index of the last subject it took, not a count, even when that subject does
    // not fit.
    EXPECT_EQ(calc.Add(std::vector<double>{0.1, 0.2}), 0);
    EXPECT_EQ(calc.CriteriaMaterial(), cmNil_Antigen);
    EXPECT_EQ(calc.Add(std::vector<double>{0.3, 0.4, 0.5}), 1);
    EXPECT_EQ(calc.Add(std::vector<double>{0.6, 0.7}), 2);
    EXPECT_EQ(calc.Count(), 3);
    EXPECT_TRUE(calc.ExistsValues(mNil, 0));
    EXPECT_FALSE(calc.ExistsValues(mNil, 1));
    EXPECT_TRUE(calc.ExistsValues(mTBAg, 2));
    EXPECT_FALSE(calc.ExistsValues(mMitogen, 2));
    // Source is packed: subject 2 sits at position 1, because subject 1 left no values. A subject
    // index is therefore not a position in it.
    EXPECT_EQ(*calc.Source(mNil), (std::vector<double>{0.1, 0.6}));
    EXPECT_TRUE(calc.Source(mMitogen)->empty());
    ASSERT_TRUE(calc.Execute(1, 0));
    EXPECT_DOUBLE_EQ(calc.IUML(mTBAg, 2), 0.7);
    EXPECT_THROW(calc.IUML(mNil, 1), EListError);
    EXPECT_THROW(calc.Results(1), EListError);
    EXPECT_EQ(calc.Results(2), mrNegative);
  }
  {
    // One value fixes nothing; the three values after it fix the three-tube set.
    TMaterialCalc calc;
    EXPECT_EQ(calc.Add(TSectionValues{{0.1}, {0.1, 0.9, 1.5}}), 1);
    EXPECT_EQ(calc.CriteriaMaterial(), cmNil_Antigen_Mitogen);
    EXPECT_FALSE(calc.ExistsValues(mNil, 0));
    EXPECT_TRUE(calc.ExistsValues(mMitogen, 1));
    ASSERT_TRUE(calc.Execute(1, 0));
    EXPECT_EQ(calc.Results(1), mrPositive);
  }
  {
    // No subjects at all.
    TMaterialCalc calc;
    // With nothing added there is no last index, hence -1. The tube set stays open and there is no
    // Nil collection yet, but Execute still succeeds with nothing to do.
    EXPECT_EQ(calc.Add(TSectionValues{}), -1);
    EXPECT_EQ(calc.CriteriaMaterial(), cmNone);
    EXPECT_EQ(calc.Count(), 0);
    EXPECT_EQ(calc.GetCollection(mNil), nullptr);
    EXPECT_TRUE(calc.Execute(1, 0));
  }
  {
    // Empty inner arrays are subjects without values.
    TMaterialCalc calc;
    EXPECT_EQ(calc.Add(TSectionValues{{}, {0.2, 0.3}}), 1);
    EXPECT_FALSE(calc.ExistsValues(mNil, 0));
    EXPECT_TRUE(calc.ExistsValues(mNil, 1));
    // Indexes outside the list, 2 and -1, answer false instead of raising, so ExistsValues can be
    // asked before the getters.
    EXPECT_FALSE(calc.ExistsValues(mNil, 2));
    EXPECT_FALSE(calc.ExistsValues(mNil, -1));
  }
}

TEST(MaterialCalc, NotANumberKeepsTheIndexWithoutValues)
{
  TMaterialCalc calc;
  // One NaN in either tube drops the whole subject. Subjects 0 and 2 keep their places, so that 1
  // and 3 still match the order of the plate.
  calc.Add(TSectionValues{{0.1, NaN}, {0.1, 0.9}, {NaN, 0.5}, {0.05, 0.06}});
  EXPECT_EQ(calc.Count(), 4);
  EXPECT_EQ(calc.CriteriaMaterial(), cmNil_Antigen);
  EXPECT_FALSE(calc.ExistsValues(mNil, 0));
  EXPECT_FALSE(calc.ExistsValues(mTBAg, 2));
  ASSERT_TRUE(calc.Execute(1, 0));
  EXPECT_EQ(calc.Results(1), mrPositive);
  EXPECT_EQ(calc.Results(3), mrNegative);
  EXPECT_DOUBLE_EQ(calc.IUML(mNil, 3), 0.05);
  EXPECT_THROW(calc.IUML(mNil, 0), EListError);
  EXPECT_THROW(calc.ResultStrs(2), EListError);
}

TEST(MaterialCalc, TubeSetFromThePlate)
{
  {
    // A three-tube plate whose first subject lacks its third well: without the plate's tube set
    // that subject would fix the two-tube set.
    TMaterialCalc calc;
    calc.Add(TSectionValues{{0.1, 0.9}, {0.1, 0.9, 1.5}, {0.2, 0.3}}, cmNil_Antigen_Mitogen);
    EXPECT_EQ(calc.CriteriaMaterial(), cmNil_Antigen_Mitogen);
    EXPECT_FALSE(calc.ExistsValues(mNil, 0));
    EXPECT_TRUE(calc.ExistsValues(mMitogen, 1));
    EXPECT_FALSE(calc.ExistsValues(mNil, 2));
  }
  {
    TMaterialCalc calc;
    calc.Add(TSectionValues{{0.1, 0.9, 1.5}, {0.1, 0.9}}, cmNil_Antigen);
    EXPECT_EQ(calc.CriteriaMaterial(), cmNil_Antigen);
    EXPECT_FALSE(calc.ExistsValues(mNil, 0));
    EXPECT_TRUE(calc.ExistsValues(mTBAg, 1));
  }
  {
    // No tube set known: the first subject decides.
    TMaterialCalc calc;
    calc.Add(TSectionValues{{0.1, 0.9, 1.5}}, cmNone);
    EXPECT_EQ(calc.CriteriaMaterial(), cmNil_Antigen_Mitogen);
  }
}

TEST(MaterialCalc, FailureLogsOnceAndLeavesNoResult)
{
  struct Case {
    const char* name;
    std::vector<double> failing;
    double intercept;
    const char* message;
  };
  // The first two fail at the logarithm, of 0 and of -0.05. In the third, 10^(log10(0.1) + 400) =
  // 10^399 exceeds the double range of about 1.8e308.
  const Case cases[] = {
      {"OD 0", {0.1, 0.0}, 0, "Floating point division by zero"},
      {"OD below 0", {-0.05, 0.2}, 0, "Invalid floating point operation"},
      {"overflow", {0.1, 0.2}, 400, "Floating point overflow"},
  };
  for (const Case& c : cases) {
    TMaterialCalc calc;
    calc.Add(TSectionValues{{0.1, 0.9}});
    ASSERT_TRUE(calc.Execute(1, 0));
    ASSERT_EQ(calc.Results(0), mrPositive);

    // The next plate fails: nothing of the former one may be read as its result.
    calc.Clear();
    calc.Add(TSectionValues{{0.1, 0.9}, c.failing});
    TLogCapture capture;
    EXPECT_FALSE(calc.Execute(1, c.intercept)) << c.name;
    ASSERT_EQ(capture.Count(TLogKind::Error), 1) << c.name;
    EXPECT_EQ(capture.Entries().back().Text, QString::fromLatin1(c.message)) << c.name;
    // Subject 0 has no result either, though in the first two cases its own ODs can be calculated:
    // one failure voids the whole pass.
    EXPECT_THROW(calc.Results(0), EListError) << c.name;
    EXPECT_THROW(calc.IUML(mNil, 0), EListError) << c.name;
    EXPECT_THROW(calc.Log10s(mNil, 0), EListError) << c.name;
    // The ODs stay, so the caller can still show the plate.
    EXPECT_EQ(calc.Source(mNil)->size(), 2u) << c.name;
  }
}

// Execute appends its pass: a second one without Clear would mix two passes, so it is refused and
// the first pass stays readable.
TEST(MaterialCalc, ExecuteRunsOnceAfterEachClear)
{
  TMaterialCalc calc;
  calc.Add(TSectionValues{{0.1, 0.9}});
  ASSERT_TRUE(calc.Execute(1, 0));
  const double first = calc.IUML(mTBAg, 0);
  EXPECT_THAT(RaisedMessage<EAssertionFailed>([&] { calc.Execute(2, 1); }).toStdString(),
              ::testing::HasSubstr("Msg: Execute runs once after each Clear"));
  // With slope 2 and intercept 1 the value would have become 0.9^2 * 10 = 8.1.
  EXPECT_EQ(calc.IUML(mTBAg, 0), first);
  EXPECT_DOUBLE_EQ(calc.Log10s(mTBAg, 0), std::log10(0.9));
  EXPECT_EQ(calc.Results(0), mrPositive);

  calc.Clear();
  calc.Add(TSectionValues{{0.1, 0.9}});
  ASSERT_TRUE(calc.Execute(2, 1));
  // The same number as under the former line: Log10s holds the logarithm of the OD before slope
  // and intercept are applied.
  EXPECT_DOUBLE_EQ(calc.Log10s(mTBAg, 0), std::log10(0.9));
}

TEST(MaterialCalc, ClearKeepsTheInterpretations)
{
  TMaterialCalc calc;
  calc.Add(TSectionValues{{0.1, 0.9}});
  ASSERT_TRUE(calc.Execute(1, 0));
  calc.Clear();
  EXPECT_EQ(calc.Count(), 0);
  EXPECT_EQ(calc.CriteriaMaterial(), cmNone);
  EXPECT_FALSE(calc.ExistsValues(mNil, 0));
  EXPECT_THROW(calc.IUML(mNil, 0), EListError);
  // Clear empties the ODs and the calculated values, but the interpretations outlast it, so a
  // caller must not take them for results of the new plate before Execute has run.
  EXPECT_EQ(calc.Results(0), mrPositive);
}

TEST(MaterialCalc, CappedValueText)
{
  struct Case {
    double value;
    const char* text;
  };
  // The cap includes 10 itself and has no lower counterpart: -12 is printed as it is. Below 10,
  // trailing zeros are dropped and plain notation reaches down to 0.00001; the smaller 0.0000099
  // switches to an exponent.
  const Case cases[] = {
      {10.0, "> 10"},     {10.5, "> 10"},       {1234.5, "> 10"},    {9.99, "9.99"},
      {-0.25, "-0.25"},   {-12.0, "-12"},       {0.35, "0.35"},      {2.50, "2.5"},
      {0.00001, "0.00001"}, {0.0000099, "9.9E-6"}, {0.0, "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TMaterialCalc::CappedValueText(c.value), QString::fromLatin1(c.text)) << c.value;

  TFormatSettings comma;
  comma.DecimalSeparator = u',';
  const TFormatSettingsScope scope(comma);
  EXPECT_EQ(TMaterialCalc::CappedValueText(2.5), QStringLiteral("2,5"));
  TMaterialCalc calc;
  calc.Add(TSectionValues{{0.5, 0.25}});
  ASSERT_TRUE(calc.Execute(1, 0));
  EXPECT_EQ(calc.DiffTBAgNilText(0), QStringLiteral("-0,25"));
  EXPECT_EQ(calc.IUMLText(mNil, 0), QStringLiteral("0,5"));
}

TEST(MaterialCalc, ResultNamesIgnoreTheLanguage)
{
  const QLocale former;
  // Turkish upper-cases i to a dotted capital, so names built with the rules of the locale would
  // differ in all three words.
  QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
  EXPECT_EQ(TMaterialCalc::ResultName(mrNegative), QStringLiteral("NEGATIVE"));
  EXPECT_EQ(TMaterialCalc::ResultName(mrPositive), QStringLiteral("POSITIVE"));
  EXPECT_EQ(TMaterialCalc::ResultName(mrIndeterminate), QStringLiteral("INDETERMINATE"));
  TMaterialCalc calc;
  calc.Add(TSectionValues{{9.0, 9.5}});
  ASSERT_TRUE(calc.Execute(1, 0));
  EXPECT_EQ(calc.ResultStrs(0), QStringLiteral("INDETERMINATE"));
  // The default locale is global to the process and would otherwise carry over into later tests.
  QLocale::setDefault(former);
}

// One realistic plate, calculated end to end. The expected numbers come from
// tests/data/whole_plate_expected.py (exact rational arithmetic and closed-form least squares).
namespace {

struct TSubjectExpected {
  std::vector<double> od;
  std::vector<double> iuml;
  TMaterialCalcResult result;
};

// The tolerance scales with the expected value, since the IU/mL figures run from about 0.03 to 10;
// an expected 0 would demand equality.
void ExpectRelNear(double actual, double expected, double rel, const std::string& what)
{
  EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << what;
}

void CheckSubjects(const TStdCalc& stdCalc, const std::vector<TSubjectExpected>& subjects, TCriteriaMaterial tubeSet)
{
  TSectionValues ods;
  for (const TSubjectExpected& s : subjects)
    ods.push_back(s.od);
  TMaterialCalc calc;
  calc.Add(ods, tubeSet);
  ASSERT_TRUE(calc.Execute(stdCalc.Formula().bX1(), stdCalc.Formula().cX0()));
  ASSERT_EQ(calc.Count(), static_cast<int>(subjects.size()));
  for (int i = 0; i < calc.Count(); ++i) {
    const TSubjectExpected& s = subjects[static_cast<std::size_t>(i)];
    for (std::size_t k = 0; k < s.od.size(); ++k) {
      const TMaterial m = ToMaterial(static_cast<int>(k));
      ASSERT_TRUE(calc.ExistsValues(m, i));
      ExpectRelNear(calc.IUML(m, i), s.iuml[k], 1e-12, "subject " + std::to_string(i) + " tube " + std::to_string(k));
    }
    // Subtracting close values magnifies their relative error: 9.359 - 9.203 leaves 0.156, about a
    // sixtieth of either. Hence ten times the tolerance.
    ExpectRelNear(calc.DeltaTBAgNil(i), s.iuml[1] - s.iuml[0], 1e-11, "diff of subject " + std::to_string(i));
    EXPECT_EQ(calc.Results(i), s.result) << "subject " << i;
  }
}

}  // namespace

TEST(MaterialCalc, WholePlate)
{
  TStdCalc stdCalc;
  stdCalc.Add(TSectionValues{{2.112, 0.712, 0.262, 0.049}, {2.087, 0.698, 0.251, 0.053}});
  ASSERT_TRUE(stdCalc.Execute());
  const double means[] = {2.0995, 0.705, 0.2565, 0.051000000000000004};
  // Sample deviations, with n - 1: for 2.112 and 2.087 that is 0.025 / sqrt(2) = 0.01768. The CVs
  // below are percentages of the mean: 0.01768 / 2.0995 = 0.842 %.
  const double sds[] = {0.017677669529663625, 0.009899494936611674, 0.00777817459305203, 0.0028284271247461874};
  for (int k = 0; k < 4; ++k) {
    ExpectRelNear(stdCalc.Means()[static_cast<std::size_t>(k)], means[k], 1e-15, "mean S" + std::to_string(k + 1));
    ExpectRelNear(stdCalc.StdDevs()[static_cast<std::size_t>(k)], sds[k], 1e-12, "SD S" + std::to_string(k + 1));
  }
  ExpectRelNear(stdCalc.CVs()[0], 0.8419942619511135, 1e-12, "CV S1");
  ExpectRelNear(stdCalc.CVs()[1], 1.4041836789520106, 1e-12, "CV S2");
  // The two slopes multiply to 0.9995, which is R squared: these are least-squares lines with the
  // axes swapped, not one line solved the other way, for 1 / 0.75825 is 1.3188. Formula is the one
  // applied to the subjects; the chart line would give other values.
  ExpectRelNear(stdCalc.ChartFormula().cX0(), -0.32282828979969014, 1e-13, "chart intercept");
  ExpectRelNear(stdCalc.ChartFormula().bX1(), 0.7582537643069911, 1e-13, "chart slope");
  ExpectRelNear(stdCalc.ChartFormula().CorrelCoef(), 0.9997576155464601, 1e-12, "chart R");
  ExpectRelNear(stdCalc.Formula().cX0(), 0.18481225397256537, 1e-13, "intercept");
  ExpectRelNear(stdCalc.Formula().bX1(), 1.3181804521032008, 1e-13, "slope");
  ExpectRelNear(stdCalc.Formula().CorrelCoef(), 0.9997576155464601, 1e-12, "R");

  // First value by hand: log10(0.061) = -1.2147, times 1.3182 plus 0.1848 is -1.4163, and
  // 10^-1.4163 = 0.0383. The tenth subject has a Diff of 0.478, but that is only 17 % of its Nil
  // 2.844, so it is negative.
  const std::vector<TSubjectExpected> two{
      {{0.061, 0.072}, {0.038340501280096174, 0.04770570162025803}, mrNegative},
      {{0.055, 0.598}, {0.03344898736938586, 0.7770771160671693}, mrPositive},
      {{0.048, 0.050}, {0.027954403658486195, 0.029499859400463877}, mrNegative},
      {{0.102, 0.410}, {0.07550372534043621, 0.47248878349170353}, mrPositive},
      {{0.880, 1.020}, {1.2930948964410256, 1.5709010582814582}, mrNegative},
      {{0.700, 1.900}, {0.9563646574101556, 3.566644318213896}, mrPositive},
      {{3.900, 3.950}, {9.203267914800405, 9.359117144505294}, mrIndeterminate},
      {{0.066, 4.200}, {0.042536146711754465, 10.147692191625422}, mrPositive},
      {{0.052, 0.171}, {0.031065114665133745, 0.14919790330991012}, mrNegative},
      {{1.600, 1.800}, {2.8436701877842125, 3.3212952177611283}, mrNegative},
      {{0.075, 0.260}, {0.05034310542234988, 0.2592039153002471}, mrNegative},
      {{0.059, 0.090}, {0.03669217050602917, 0.06401992665793851}, mrNegative},
  };
  CheckSubjects(stdCalc, two, cmNil_Antigen);

  // The third subject, negative with two tubes, is indeterminate here: Mitogen - Nil is 0.0656,
  // below 0.5. The fourth has an even smaller gap, 0.013, but is positive by its Diff of 0.397.
  const std::vector<TSubjectExpected> three{
      {{0.061, 0.072, 1.800}, {0.038340501280096174, 0.04770570162025803, 3.3212952177611283}, mrNegative},
      {{0.055, 0.598, 2.400}, {0.03344898736938586, 0.7770771160671693, 4.852876961432667}, mrPositive},
      {{0.048, 0.050, 0.120}, {0.027954403658486195, 0.029499859400463877, 0.09354206921730601}, mrIndeterminate},
      {{0.102, 0.410, 0.115}, {0.07550372534043621, 0.47248878349170353, 0.08843873226508164}, mrPositive},
      {{0.880, 1.020, 2.600}, {1.2930948964410256, 1.5709010582814582, 5.392895556079102}, mrNegative},
      {{0.700, 0.760, 0.900}, {0.9563646574101556, 1.0658671099735693, 1.3319736222895613}, mrIndeterminate},
      {{3.900, 3.950, 3.990}, {9.203267914800405, 9.359117144505294, 9.484249652165994}, mrIndeterminate},
      {{0.066, 4.200, 3.100}, {0.042536146711754465, 10.147692191625422, 6.800105235259128}, mrPositive},
      {{0.052, 0.171, 0.230}, {0.031065114665133745, 0.14919790330991012, 0.22052323981609412}, mrIndeterminate},
      {{1.600, 1.800, 1.900}, {2.8436701877842125, 3.3212952177611283, 3.566644318213896}, mrNegative},
      {{0.075, 0.260, 0.080}, {0.05034310542234988, 0.2592039153002471, 0.05481342215162426}, mrIndeterminate},
      {{0.059, 0.090, 2.950}, {0.03669217050602917, 0.06401992665793851, 6.369750937599172}, mrNegative},
  };
  CheckSubjects(stdCalc, three, cmNil_Antigen_Mitogen);

  // The texts of a few of them.
  TSectionValues ods;
  for (const TSubjectExpected& s : three)
    ods.push_back(s.od);
  TMaterialCalc calc;
  calc.Add(ods);
  ASSERT_TRUE(calc.Execute(stdCalc.Formula().bX1(), stdCalc.Formula().cX0()));
  // Texts carry 15 significant digits: 0.038340501280096174 is rounded to end in 0962.
  EXPECT_EQ(calc.IUMLText(mNil, 0), QStringLiteral("0.0383405012800962"));
  EXPECT_EQ(calc.DiffTBAgNilText(1), QStringLiteral("0.743628128697783"));
  EXPECT_EQ(calc.DiffMtzNilText(2), QStringLiteral("0.0655876655588198"));
  EXPECT_EQ(calc.DiffTBAgNilText(10), QStringLiteral("0.208860809877897"));
  EXPECT_EQ(calc.IUMLText(mTBAg, 7), QStringLiteral("> 10"));
  // The cap applies to differences too: 10.148 - 0.043 is 10.105.
  EXPECT_EQ(calc.DiffTBAgNilText(7), QStringLiteral("> 10"));
  EXPECT_EQ(calc.ResultStrs(2), QStringLiteral("INDETERMINATE"));
}
