#pragma once
// The standard curve with its quality control, and the subjects' IU/mL with their interpretation.
#include "FloatCheck.h"
#include "m.curvefit.h"
#include "m.rawdata.types.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// Interpretation of one subject.
enum TMaterialCalcResult : std::uint8_t { mrNegative = 0, mrPositive = 1, mrIndeterminate = 2 };

// Arithmetic of the calculations. C++ floating point raises nothing, so a division by zero, a
// logarithm of 0 or below and an overflow are raised here as the program's math exceptions.
namespace CalcMath {

// Order of a against b when values within a tolerance count as equal. A value that is not finite
// has no order: every rule must treat Unordered as failing.
enum class TValueOrder : std::int8_t { Less, Equal, Greater, Unordered };

// Tolerance of the standards' quality rules.
inline constexpr double cStdTolerance = 0.000001;

// Equal when |a - b| <= AEpsilon.
TValueOrder CompareValue(double a, double b, double AEpsilon);
// Equal when |a - b| <= max(min(|a|, |b|) * 1e-16, 1e-16).
TValueOrder CompareValue(double a, double b);

// Logarithms and divisions that raise as the floating-point unit would (0 EZeroDivide, below 0
// or NaN EInvalidOp, an infinite result EOverflow).
using FloatCheck::Divide;
using FloatCheck::Ln;
using FloatCheck::Log10;
using FloatCheck::Multiply;

}  // namespace CalcMath

// Evaluates the four standards S1 to S4 of a plate: per level the mean OD, its logarithms, the
// sample standard deviation and (S1, S2) the CV; the quality-control flags; and two straight lines
// through S1 to S3: ChartFormula, ln(mean OD) over ln(concentration), and Formula,
// log10(concentration) over log10(mean OD), which converts subject ODs to IU/mL.
// Order of use: Clear, Add, Execute, then the readers.
class TStdCalc {
public:
  // Standard level: 0 = S1 ... 3 = S4.
  using TStdInt = int;

  // Quality-control flags; the standards are valid when none is set.
  enum TError : std::uint8_t {
    ceS1MeanLow = 0,     // S1 mean below 0.6
    ceS1CvHigh = 1,      // S1 CV above 15 %
    ceS2CvHigh = 2,      // S2 CV above 15 %
    ceS3Difference = 3,  // S3 replicates differ by 0.04 or more
    ceS4Difference = 4,  // S4 replicates differ by 0.04 or more
    ceS4MeanLow = 5,     // S4 mean above 0.15 (the flag marks a mean that is too high)
    ceCorrCofLow = 6     // R of ChartFormula 0.98 or lower, or a line not fitted, or a value not finite
  };

  // A set of TError in one byte, bit n for the flag n.
  class TErrorSet {
  public:
    constexpr TErrorSet() = default;
    static constexpr TErrorSet FromBits(std::uint8_t ABits) { return TErrorSet(ABits); }
    static constexpr TErrorSet All() { return TErrorSet(0x7F); }
    constexpr std::uint8_t Bits() const { return FBits; }
    constexpr bool Contains(TError AValue) const { return (FBits >> AValue) & 1u; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr void Include(TError AValue) { FBits = std::uint8_t(FBits | (1u << AValue)); }
    constexpr void Exclude(TError AValue) { FBits = std::uint8_t(FBits & ~(1u << AValue)); }
    constexpr bool operator==(const TErrorSet&) const = default;

  private:
    constexpr explicit TErrorSet(std::uint8_t ABits) : FBits(ABits) {}
    std::uint8_t FBits = 0;
  };

  TStdCalc();
  ~TStdCalc();
  TStdCalc(const TStdCalc&) = delete;
  TStdCalc& operator=(const TStdCalc&) = delete;

  // One replicate set: the ODs of S1 to S4 in level order. Returns its index.
  int Add(const std::vector<double>& AValues);
  // Every replicate set in order; returns SrcCnt() - 1.
  int Add(const TSectionValues& AValues);
  // The same with the plate positions of every set's wells ("A6"), in level order, so that a
  // message names the well.
  int Add(const TSectionValues& AValues, const std::vector<QStringList>& AWells);

  // Computes the levels, the flags and the two lines; true when the standards are valid.
  // Runs once after each Clear: a second run would append a second pass (an assertion).
  // Fewer than two replicate sets: false, nothing computed. A set that does not hold four numbers
  // raises ELogical naming the set and the level; a level mean of 0 raises EZeroDivide, below 0
  // EInvalidOp; the flags then stay all set.
  bool Execute();
  // Forgets sets, levels and lines, sets every flag, then fires OnClear.
  void Clear();

  // Value Row (the level) of replicate set StdIdx.
  double GetItems(int StdIdx, int Row) const;
  // The verdict of one level; ceCorrCofLow belongs to none. False for an index outside 0 to 3.
  bool GetQcResult(TStdInt Index) const;

  bool HasResult() const { return FHasResult; }
  // Both lines were fitted with finite coefficients: only then can a subject OD be converted.
  bool LineFitted() const { return FLineFitted; }
  TFormulaCalc& ChartFormula() { return *FChartFormula; }
  const TFormulaCalc& ChartFormula() const { return *FChartFormula; }
  TFormulaCalc& Formula() { return *FFormula; }
  const TFormulaCalc& Formula() const { return *FFormula; }
  int SrcCnt() const { return static_cast<int>(FSrc.size()); }
  // Concentrations of S1 to S3 (IU/mL) and their natural logarithms.
  const std::vector<double>& Galdrins() const { return FGaldrin; }
  const std::vector<double>& GaldrinLns() const { return FGaldrinLn; }
  // By level; empty until Execute has computed them.
  const std::vector<double>& Means() const { return FMean; }
  const std::vector<double>& CVs() const { return FCV; }  // S1 and S2 only
  const std::vector<double>& Lns() const { return FLn; }
  const std::vector<double>& StdDevs() const { return FStdDev; }
  bool Valid() const { return FErCode.Empty(); }
  QString ErMsg() const { return QString(); }
  TErrorSet ErCode() const { return FErCode; }
  double Srcs(int StdIdx, int Row) const { return GetItems(StdIdx, Row); }
  bool QcResults(TStdInt Index) const { return GetQcResult(Index); }

  // Fired by Clear.
  std::function<void()> OnClear;

private:
  void CheckReplicateSets() const;
  // The position of well ALevel of set ASet; empty when it was not given.
  QString WellOf(std::size_t ASet, std::size_t ALevel) const;
  bool AllFinite(const std::vector<double>& ASpreads) const;

  std::unique_ptr<TFormulaCalc> FFormula;
  std::unique_ptr<TFormulaCalc> FChartFormula;
  std::vector<double> FGaldrin;
  std::vector<double> FGaldrinLn;
  std::vector<double> FGaldrinLog10;
  std::vector<double> FLn;
  std::vector<double> FLog10;
  std::vector<std::vector<double>> FSrc;
  std::vector<QStringList> FWells;
  std::vector<double> FMean;
  std::vector<double> FStdDev;
  std::vector<double> FCV;
  TErrorSet FErCode = TErrorSet::All();
  bool FHasResult = false;
  bool FLineFitted = false;
  bool FExecuted = false;  // since the last Clear
};

// Converts every subject's tube ODs into IU/mL through the standards' log10 line and interprets
// every subject. Subjects are numbered from 0 in the order they are added (the plate's subject
// order); a subject whose values do not fit the tube set keeps its index and has no values.
// Order of use: Clear, Add, Execute, then the getters for subjects where ExistsValues is true.
class TMaterialCalc {
public:
  using TMaterialLists = std::map<TMaterial, std::vector<double>>;

  TMaterialCalc();

  // One subject (values in tube order Nil, TB Ag, Mitogen); returns its index. The first accepted
  // subject fixes the tube set by its number of values (2 or 3); a subject with another number of
  // values, or with a value that is not a number, has no values.
  int Add(const std::vector<double>& AValues);
  // Every subject in order; returns the last index, -1 for none.
  int Add(const TSectionValues& AValues);
  // The same with the tube set given by the plate (the first subject section's); a value other
  // than cmNil_Antigen or cmNil_Antigen_Mitogen leaves it to the first accepted subject.
  int Add(const TSectionValues& AValues, TCriteriaMaterial ATubeSet);

  // log10 and IU/mL of every OD, then the interpretations. An error (an OD of 0 or below, an
  // overflow, a zero Nil in the percentage) is logged and gives false; no log10, IU/mL or
  // interpretation is then left behind. Runs once after each Clear: a second run would append a
  // second pass (an assertion).
  bool Execute(double ASlope, double AInterCept);
  // Forgets the ODs, log10 and IU/mL values, the tube set and the failure; the interpretations stay.
  void Clear();

  // After a failed Execute: the subject that failed (-1 for none) and the tube whose OD failed
  // (none when its interpretation failed).
  int FailedSubject() const { return FFailedSubject; }
  std::optional<TMaterial> FailedTube() const { return FFailedTube; }

  // Subject AIdx has values and AKey is a tube of the tube set.
  bool ExistsValues(TMaterial AKey, int AIdx) const;
  // The instance's own OD list of a tube; nullptr while no tube set is fixed.
  const std::vector<double>* GetCollection(TMaterial AKey) const;

  // Getters for a subject with values; any other request raises the list's range error.
  double GetLog10s(TMaterial AKey, int AIdx) const;
  double GetIUMLs(TMaterial AKey, int AIdx) const;
  QString GetIUMLText(TMaterial AKey, int AIdx) const;
  double GetDiffTBAgNil(int AIdx) const;
  double GetDiffTBAgNilPerNil(int AIdx) const;  // in percent of Nil
  double GetDiffMtzNil(int AIdx) const;
  QString GetDiffTBAgNilText(int AIdx) const;
  QString GetDiffMtzNilText(int AIdx) const;
  TMaterialCalcResult GetResults(int AIdx) const;
  QString GetResultStrs(int AIdx) const;

  int Count() const { return static_cast<int>(FValuePos.size()); }
  TCriteriaMaterial CriteriaMaterial() const { return FCriteriaMaterial; }
  const std::vector<double>* Source(TMaterial AKey) const { return GetCollection(AKey); }
  double Log10s(TMaterial AKey, int AIdx) const { return GetLog10s(AKey, AIdx); }
  double IUML(TMaterial AKey, int AIdx) const { return GetIUMLs(AKey, AIdx); }
  QString IUMLText(TMaterial AKey, int AIdx) const { return GetIUMLText(AKey, AIdx); }
  double DeltaTBAgNil(int AIdx) const { return GetDiffTBAgNil(AIdx); }
  double DiffTBAgNilPerNil(int AIdx) const { return GetDiffTBAgNilPerNil(AIdx); }
  double DeltaMtzNil(int AIdx) const { return GetDiffMtzNil(AIdx); }
  QString DiffTBAgNilText(int AIdx) const { return GetDiffTBAgNilText(AIdx); }
  QString DiffMtzNilText(int AIdx) const { return GetDiffMtzNilText(AIdx); }
  TMaterialCalcResult Results(int AIdx) const { return GetResults(AIdx); }
  QString ResultStrs(int AIdx) const { return GetResultStrs(AIdx); }

  // The general float text of x below 10 (tolerant), "> 10" from 10 up.
  static QString CappedValueText(double x);
  // NEGATIVE, POSITIVE or INDETERMINATE, whatever the language.
  static QString ResultName(TMaterialCalcResult r);

private:
  static TMaterialLists CreateMaterialLists();
  void FixTubeSet(TCriteriaMaterial ATubeSet);
  // Position of subject AIdx inside the tube lists; the range error when it has no values.
  std::size_t ValuePos(int AIdx) const;
  static double ListValue(const std::vector<double>& AList, std::size_t APos, int AIdx);
  void InterpretNilAntigen();
  void InterpretNilAntigenMitogen();
  // Fills the result list: ARule(subject index) for every subject with values.
  template <typename TRule>
  void InterpretEach(TRule ARule);

  TCriteriaMaterial FCriteriaMaterial = cmNone;
  TMaterialLists FSrc;
  TMaterialLists FLog10;
  TMaterialLists FIUML;
  // Per subject index: its position in the tube lists, or -1 for a subject without values.
  std::vector<int> FValuePos;
  // Per subject index of the last interpretation; empty for a subject without values.
  std::vector<std::optional<TMaterialCalcResult>> FResults;
  int FFailedSubject = -1;
  std::optional<TMaterial> FFailedTube;
  bool FExecuted = false;  // since the last Clear
};
