#include "m.calc.h"

#include "CodeSiteLogger.h"
#include "Exceptions.h"
#include "Format.h"
#include "mAssert.h"
#include "mExceptions.h"
#include "m.rawdata.containers.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

using CalcMath::TValueOrder;

constexpr int cLevelCount = 4;   // S1 to S4 in every replicate set
constexpr int cLineLevels = 3;   // S1 to S3 carry a concentration and make the lines

// The quality rules compare with a tolerance; a value without order fails the rule.
bool Below(double a, double b)
{
  const TValueOrder o = CalcMath::CompareValue(a, b, CalcMath::cStdTolerance);
  return o == TValueOrder::Less || o == TValueOrder::Unordered;
}

bool Above(double a, double b)
{
  const TValueOrder o = CalcMath::CompareValue(a, b, CalcMath::cStdTolerance);
  return o == TValueOrder::Greater || o == TValueOrder::Unordered;
}

bool FiniteLine(const TFormulaCalc& ALine)
{
  return std::isfinite(ALine.cX0()) && std::isfinite(ALine.bX1()) && std::isfinite(ALine.CorrelCoef());
}

std::vector<double> FirstLevels(const std::vector<double>& AValues)
{
  return std::vector<double>(AValues.begin(), AValues.begin() + cLineLevels);
}

}  // namespace

TStdCalc::TStdCalc()
{
  // This order gives the chart line the logger category "TFormulaCalc" and the other "TFormulaCalc1".
  FChartFormula = std::make_unique<TFormulaCalc>();
  FFormula = std::make_unique<TFormulaCalc>();
  // Stored decimal constants, not logarithms computed at run time.
  FGaldrin = {4.0, 1.0, 0.25};
  FGaldrinLn = {1.38629436111989, 0, -1.38629436111989};
  FGaldrinLog10 = {0.602059991327962, 0, -0.602059991327962};
  Clear();
}

TStdCalc::~TStdCalc()
{
  FChartFormula.reset();
  FFormula.reset();
}

int TStdCalc::Add(const std::vector<double>& AValues)
{
  FSrc.push_back(AValues);
  return SrcCnt() - 1;
}

int TStdCalc::Add(const TSectionValues& AValues)
{
  for (const std::vector<double>& values : AValues)
    Add(values);
  return SrcCnt() - 1;
}

int TStdCalc::Add(const TSectionValues& AValues, const std::vector<QStringList>& AWells)
{
  FWells.resize(FSrc.size());
  FWells.insert(FWells.end(), AWells.begin(), AWells.end());
  return Add(AValues);
}

QString TStdCalc::WellOf(std::size_t ASet, std::size_t ALevel) const
{
  if (ASet >= FWells.size() || ALevel >= static_cast<std::size_t>(FWells[ASet].size()))
    return QString();
  return FWells[ASet][static_cast<qsizetype>(ALevel)];
}

void TStdCalc::Clear()
{
  FChartFormula->Initialize();
  FFormula->Initialize();
  FSrc.clear();
  FWells.clear();
  FMean.clear();
  FLn.clear();
  FLog10.clear();
  FStdDev.clear();
  FCV.clear();
  FErCode = TErrorSet::All();
  FHasResult = false;
  FLineFitted = false;
  FExecuted = false;
  if (OnClear)
    OnClear();
}

// A set that lacks a number would shift its later values into the wrong levels: refuse it. The
// messages name the levels as the plate labels them (S0 to S3) and, where known, the well.
void TStdCalc::CheckReplicateSets() const
{
  for (std::size_t i = 0; i < FSrc.size(); ++i) {
    const std::vector<double>& set = FSrc[i];
    const QString setNo = QString::number(i + 1);
    const QString first = WellOf(i, 0);
    for (std::size_t k = 0; k < cLevelCount; ++k) {
      const QString level = TMaterialTextDic::LabelOf(btStandard, 0, static_cast<int>(k));
      if (k >= set.size()) {
        if (first.isEmpty())
          throw ELogical(QCoreApplication::translate("Model", "Standard set %1, %2: the value is missing.").arg(setNo, level));
        throw ELogical(QCoreApplication::translate("Model", "Standard set %1 from %2, %3: the well is missing.").arg(setNo, first, level));
      }
      if (!std::isfinite(set[k])) {
        const QString well = WellOf(i, k);
        if (well.isEmpty())
          throw ELogical(QCoreApplication::translate("Model", "Standard set %1, %2: the value is not a number.").arg(setNo, level));
        throw ELogical(QCoreApplication::translate("Model", "Standard %1 in %2 (set %3): the value is not a number.").arg(level, well, setNo));
      }
    }
    if (set.size() > cLevelCount)
      throw ELogical(QCoreApplication::translate("Model", "Standard set %1 holds %2 values; a set holds S0 to S3.").arg(setNo).arg(set.size()));
  }
}

bool TStdCalc::AllFinite(const std::vector<double>& ASpreads) const
{
  using FloatCheck::AllFinite;
  return AllFinite(FMean) && AllFinite(FLn) && AllFinite(FLog10) && AllFinite(FStdDev) && AllFinite(FCV) &&
         AllFinite(ASpreads) && FiniteLine(*FChartFormula) && FiniteLine(*FFormula);
}

bool TStdCalc::Execute()
{
  VASSERT(!FExecuted, "Execute runs once after each Clear");
  FExecuted = true;
  FHasResult = true;
  // The flags keep the state Clear left (all set) until the level rules run.
  if (FSrc.size() < 2)
    return false;
  CheckReplicateSets();

  const double n = static_cast<double>(FSrc.size());
  std::vector<double> spreads;
  for (std::size_t k = 0; k < cLevelCount; ++k) {
    std::vector<double> column;
    column.reserve(FSrc.size());
    for (const std::vector<double>& set : FSrc)
      column.push_back(set[k]);

    double sum = 0;
    for (double v : column)
      sum += v;
    const double mean = sum / n;
    FMean.push_back(mean);
    // A mean of 0 or below has no logarithm: the error leaves Execute with the flags still set.
    FLn.push_back(CalcMath::Ln(mean));
    FLog10.push_back(CalcMath::Log10(mean));

    // Sample standard deviation, second pass over the column.
    double squares = 0;
    for (double v : column) {
      const double d = v - mean;
      squares += d * d;
    }
    const double stdDev = std::sqrt(squares / (n - 1));
    FStdDev.push_back(stdDev);
    if (k < 2)
      FCV.push_back(CalcMath::Multiply(CalcMath::Divide(stdDev, mean), 100));

    const auto [lowest, highest] = std::minmax_element(column.begin(), column.end());
    spreads.push_back(*highest - *lowest);
  }

  FErCode = TErrorSet();
  if (Below(FMean[0], 0.6))
    FErCode.Include(ceS1MeanLow);
  if (Above(FCV[0], 15))
    FErCode.Include(ceS1CvHigh);
  if (Above(FCV[1], 15))
    FErCode.Include(ceS2CvHigh);
  // A spread equal to 0.04 within the tolerance fails.
  if (CalcMath::CompareValue(spreads[2], 0.04, CalcMath::cStdTolerance) != TValueOrder::Less)
    FErCode.Include(ceS3Difference);
  if (CalcMath::CompareValue(spreads[3], 0.04, CalcMath::cStdTolerance) != TValueOrder::Less)
    FErCode.Include(ceS4Difference);
  if (Above(FMean[3], 0.15))
    FErCode.Include(ceS4MeanLow);

  bool fitted = false;
  try {
    const bool chart = FChartFormula->Execute(FirstLevels(FLn), FGaldrinLn, TFormulaCalc::ftLinearEquation);
    const bool line = FFormula->Execute(FGaldrinLog10, FirstLevels(FLog10), TFormulaCalc::ftLinearEquation);
    fitted = chart && line;
  } catch (const std::exception&) {
    CodeSite().SendError(CurrentExceptionMessage());
  }

  FLineFitted = fitted && FiniteLine(*FChartFormula) && FiniteLine(*FFormula);
  // Without both lines, or with a value that is not finite, the standards cannot be valid.
  // R has no tolerance: 0.98 fails.
  if (!FLineFitted || !AllFinite(spreads) || !(FChartFormula->CorrelCoef() > 0.98)) {
    FErCode.Include(ceCorrCofLow);
    return false;
  }
  return FErCode.Empty();
}

double TStdCalc::GetItems(int StdIdx, int Row) const
{
  if (StdIdx < 0 || StdIdx >= SrcCnt())
    throw EListError::IndexOutOfBounds(StdIdx);
  const std::vector<double>& set = FSrc[static_cast<std::size_t>(StdIdx)];
  if (Row < 0 || static_cast<std::size_t>(Row) >= set.size())
    throw EListError::IndexOutOfBounds(Row);
  return set[static_cast<std::size_t>(Row)];
}

bool TStdCalc::GetQcResult(TStdInt Index) const
{
  switch (Index) {
    case 0: return !FErCode.Contains(ceS1MeanLow) && !FErCode.Contains(ceS1CvHigh);
    case 1: return !FErCode.Contains(ceS2CvHigh);
    case 2: return !FErCode.Contains(ceS3Difference);
    case 3: return !FErCode.Contains(ceS4Difference) && !FErCode.Contains(ceS4MeanLow);
    default: return false;
  }
}
