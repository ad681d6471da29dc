/*
 * Turns the optical densities of subject tubes into concentrations and from these into one
 * interpretation per subject. Add stores the ODs per tube and notes in FValuePos where a subject's
 * values stand; Execute fills FLog10 and FIUML at the same positions and then runs the rule of the
 * tube set. The getters take a subject index and translate it through ValuePos. The order of calls
 * is Clear, Add, one Execute, then reading; a failed Execute leaves the failing subject, and
 * during conversion its tube, in FFailedSubject and FFailedTube.
 */
#include "m.calc.h"

#include "CodeSiteLogger.h"
#include "Exceptions.h"
#include "FloatText.h"
#include "mAssert.h"

#include <algorithm>
#include <cmath>

namespace {

using CalcMath::TValueOrder;

// The interpretation rules compare with the default tolerance; a value without order fails the
// rule, so it can never make a subject positive.
bool Greater(double a, double b)
{
  // Differences inside the tolerance count as equal, so a value at the limit does not exceed it.
  const TValueOrder o = CalcMath::CompareValue(a, b);
  return o == TValueOrder::Greater || o == TValueOrder::Unordered;
}

bool Less(double a, double b)
{
  const TValueOrder o = CalcMath::CompareValue(a, b);
  return o == TValueOrder::Less || o == TValueOrder::Unordered;
}

// 10 raised to (slope x log10(OD) + intercept), the exponent formed in extended precision.
double TenPower(double ASlope, double ALog10, double AInterCept)
{
  const long double exponent =
      static_cast<long double>(ASlope) * static_cast<long double>(ALog10) + static_cast<long double>(AInterCept);
  // exp10l is as accurate as powl(10, x) here and some twenty times faster.
  const long double power = exp10l(exponent);
  if (std::isnan(power))
    throw EInvalidOp();
  const double result = static_cast<double>(power);
  // Tested after narrowing to double: an exponent of 309 gives 1e309, beyond double's largest
  // value of about 1.8e308.
  if (std::isinf(result))
    throw EOverflow();
  return result;
}

}  // namespace

TMaterialCalc::TMaterialCalc()
    : FSrc(CreateMaterialLists()), FLog10(CreateMaterialLists()), FIUML(CreateMaterialLists())
{
  Clear();
}

TMaterialCalc::TMaterialLists TMaterialCalc::CreateMaterialLists()
{
  TMaterialLists lists;
  // Each material gets an entry, even one the tube set does not use, so at() in the const readers
  // finds an empty list.
  for (TMaterial m : AllMaterials())
    lists[m] = {};
  return lists;
}

// Takes effect only while no tube set is fixed; a later call with another set changes nothing
// until Clear.
void TMaterialCalc::FixTubeSet(TCriteriaMaterial ATubeSet)
{
  if (FCriteriaMaterial == cmNone && (ATubeSet == cmNil_Antigen || ATubeSet == cmNil_Antigen_Mitogen))
    FCriteriaMaterial = ATubeSet;
}

int TMaterialCalc::Add(const std::vector<double>& AValues)
{
  const int index = Count();
  const int n = static_cast<int>(AValues.size());
  int pos = -1;
  // A subject with a value that is not a number has no values; its index stays its own.
  if (FloatCheck::AllFinite(AValues)) {
    // Without a fixed tube set, the first finite set of fitting size decides it for all later
    // subjects. Sets of another size then keep pos -1.
    if (FCriteriaMaterial == cmNone && n >= ValueCount(cmNil_Antigen) && n <= ValueCount(cmNil_Antigen_Mitogen))
      FCriteriaMaterial = n == ValueCount(cmNil_Antigen) ? cmNil_Antigen : cmNil_Antigen_Mitogen;
    if (FCriteriaMaterial != cmNone && n == ValueCount(FCriteriaMaterial)) {
      // The lists in use grow together, so one position serves them all. If the second of three
      // subjects is unusable, FValuePos becomes 0, -1, 1.
      pos = static_cast<int>(FSrc[mNil].size());
      for (int k = 0; k < n; ++k)
        FSrc[ToMaterial(k)].push_back(AValues[static_cast<std::size_t>(k)]);
    }
  }
  FValuePos.push_back(pos);
  return index;
}

int TMaterialCalc::Add(const TSectionValues& AValues)
{
  int last = -1;
  for (const std::vector<double>& values : AValues)
    last = Add(values);
  return last;
}

int TMaterialCalc::Add(const TSectionValues& AValues, TCriteriaMaterial ATubeSet)
{
  // Fixed before the first value goes in, or the size of the first usable set would decide.
  FixTubeSet(ATubeSet);
  return Add(AValues);
}

bool TMaterialCalc::Execute(double ASlope, double AInterCept)
{
  VASSERT(!FExecuted, "Execute runs once after each Clear");
  FExecuted = true;
  QString error;
  try {
    for (TMaterial m : AllMaterials()) {
      const std::vector<double>& ods = FSrc[m];
      for (std::size_t pos = 0; pos < ods.size(); ++pos) {
        // The OD being converted names the subject and tube of a failure.
        FFailedTube = m;
        // Finds the subject behind a value position: with FValuePos 0, -1, 1, position 1 belongs
        // to subject 2. The -1 entries never match, as pos starts at 0.
        FFailedSubject = static_cast<int>(std::find(FValuePos.begin(), FValuePos.end(), static_cast<int>(pos)) -
                                          FValuePos.begin());
        // An exception for one OD ends the calculation for all subjects, not just for this one.
        const double log10 = CalcMath::Log10(ods[pos]);
        FLog10[m].push_back(log10);
        FIUML[m].push_back(TenPower(ASlope, log10, AInterCept));
      }
    }
    // From here a failure concerns a subject's interpretation, no longer a single tube;
    // InterpretEach sets FFailedSubject.
    FFailedTube.reset();
    switch (FCriteriaMaterial) {
      case cmNil_Antigen: InterpretNilAntigen(); break;
      case cmNil_Antigen_Mitogen: InterpretNilAntigenMitogen(); break;
      default: break;
    }
    FFailedSubject = -1;
    return true;
  } catch (const std::exception&) {
    error = CurrentExceptionMessage();
  }
  CodeSite().SendError(error);
  // Nothing of a failed calculation may pass for a result of this plate.
  for (TMaterial m : AllMaterials()) {
    // FSrc and FValuePos stay, so the ODs can still be read, while GetIUMLs and GetLog10s raise an
    // index error.
    FLog10[m].clear();
    FIUML[m].clear();
  }
  FResults.clear();
  return false;
}

void TMaterialCalc::Clear()
{
  for (TMaterial m : AllMaterials()) {
    FSrc[m].clear();
    FLog10[m].clear();
    FIUML[m].clear();
  }
  FValuePos.clear();
  FCriteriaMaterial = cmNone;
  FFailedSubject = -1;
  FFailedTube.reset();
  FExecuted = false;
}

// Tells whether ODs were stored, not whether they were converted: it can be true before Execute
// and after a failed one.
bool TMaterialCalc::ExistsValues(TMaterial AKey, int AIdx) const
{
  if (AIdx < 0 || AIdx >= Count() || FValuePos[static_cast<std::size_t>(AIdx)] < 0)
    return false;
  return static_cast<int>(AKey) < ValueCount(FCriteriaMaterial);
}

// The pointer leads to the live list, which later Add and Clear calls change. Its elements stand
// by value position, not by subject index.
const std::vector<double>* TMaterialCalc::GetCollection(TMaterial AKey) const
{
  if (FCriteriaMaterial == cmNone)
    return nullptr;
  return &FSrc.at(AKey);
}

std::size_t TMaterialCalc::ValuePos(int AIdx) const
{
  if (AIdx < 0 || AIdx >= Count() || FValuePos[static_cast<std::size_t>(AIdx)] < 0)
    throw EListError::IndexOutOfBounds(AIdx);
  return static_cast<std::size_t>(FValuePos[static_cast<std::size_t>(AIdx)]);
}

double TMaterialCalc::ListValue(const std::vector<double>& AList, std::size_t APos, int AIdx)
{
  // Reached when nothing was converted yet, after a failure, or for a tube the set lacks. The
  // error names the subject's index, which the caller knows, not the position.
  if (APos >= AList.size())
    throw EListError::IndexOutOfBounds(AIdx);
  return AList[APos];
}

double TMaterialCalc::GetLog10s(TMaterial AKey, int AIdx) const
{
  return ListValue(FLog10.at(AKey), ValuePos(AIdx), AIdx);
}

double TMaterialCalc::GetIUMLs(TMaterial AKey, int AIdx) const
{
  return ListValue(FIUML.at(AKey), ValuePos(AIdx), AIdx);
}

QString TMaterialCalc::GetIUMLText(TMaterial AKey, int AIdx) const { return CappedValueText(GetIUMLs(AKey, AIdx)); }

double TMaterialCalc::GetDiffTBAgNil(int AIdx) const { return GetIUMLs(mTBAg, AIdx) - GetIUMLs(mNil, AIdx); }

double TMaterialCalc::GetDiffTBAgNilPerNil(int AIdx) const
{
  // With Nil 0.8 and TBAg 1.2 the difference 0.4 is 50 percent of Nil.
  return CalcMath::Multiply(CalcMath::Divide(GetDiffTBAgNil(AIdx), GetIUMLs(mNil, AIdx)), 100);
}

double TMaterialCalc::GetDiffMtzNil(int AIdx) const { return GetIUMLs(mMitogen, AIdx) - GetIUMLs(mNil, AIdx); }

QString TMaterialCalc::GetDiffTBAgNilText(int AIdx) const { return CappedValueText(GetDiffTBAgNil(AIdx)); }

QString TMaterialCalc::GetDiffMtzNilText(int AIdx) const { return CappedValueText(GetDiffMtzNil(AIdx)); }

TMaterialCalcResult TMaterialCalc::GetResults(int AIdx) const
{
  if (AIdx < 0 || static_cast<std::size_t>(AIdx) >= FResults.size() || !FResults[static_cast<std::size_t>(AIdx)])
    throw EListError::IndexOutOfBounds(AIdx);
  return *FResults[static_cast<std::size_t>(AIdx)];
}

QString TMaterialCalc::GetResultStrs(int AIdx) const { return ResultName(GetResults(AIdx)); }

// Keeps FResults parallel to the subject indexes by adding an entry for unusable subjects too.
// FFailedSubject is set before the rule runs, so an exception from it can be traced.
template <typename TRule>
void TMaterialCalc::InterpretEach(TRule ARule)
{
  FResults.clear();
  for (int i = 0; i < Count(); ++i) {
    if (FValuePos[static_cast<std::size_t>(i)] < 0)
      FResults.emplace_back();  // a subject without values has no interpretation
    else {
      FFailedSubject = i;
      FResults.emplace_back(ARule(i));
    }
  }
}

void TMaterialCalc::InterpretNilAntigen()
{
  InterpretEach([this](int i) {
    if (Greater(GetIUMLs(mNil, i), 8.0))
      return mrIndeterminate;
    if (Less(GetDiffTBAgNil(i), 0.35))
      return mrNegative;
    if (Less(GetDiffTBAgNilPerNil(i), 25))  // only now: the percentage needs a Nil above 0
      return mrNegative;
    return mrPositive;
  });
}

void TMaterialCalc::InterpretNilAntigenMitogen()
{
  InterpretEach([this](int i) {
    if (Greater(GetIUMLs(mNil, i), 8.0))
      return mrIndeterminate;
    // The percentage is worked out only if the difference passes. Mitogen matters only here, so a
    // weak one never changes a positive. Nil 0.2, TBAg 0.3 and Mitogen 0.6 give indeterminate (0.4
    // is below 0.5); Mitogen 5.0 gives negative. The negated comparison also sends NaN to
    // indeterminate.
    if (Less(GetDiffTBAgNil(i), 0.35) || Less(GetDiffTBAgNilPerNil(i), 25))
      // Mitogen compared plainly: a weak response makes the negative indeterminate.
      return !(GetDiffMtzNil(i) >= 0.5) ? mrIndeterminate : mrNegative;
    return mrPositive;
  });
}

QString TMaterialCalc::CappedValueText(double x)
{
  // NaN and minus infinity show as themselves; plus infinity goes on and ends as "> 10", as does
  // 10.0 itself.
  if (std::isnan(x) || (std::isinf(x) && x < 0))
    return FloatToStr(x);
  if (CalcMath::CompareValue(x, 10.0) == TValueOrder::Less)
    return FloatToStr(x);
  return QStringLiteral("> 10");
}

QString TMaterialCalc::ResultName(TMaterialCalcResult r)
{
  // Fixed texts: upper-casing by locale would change them in some languages.
  switch (r) {
    case mrNegative: return QStringLiteral("NEGATIVE");
    case mrPositive: return QStringLiteral("POSITIVE");
    case mrIndeterminate: return QStringLiteral("INDETERMINATE");
  }
  VASSERT(false, "Handled code not exists!!");
  return QString();
}
