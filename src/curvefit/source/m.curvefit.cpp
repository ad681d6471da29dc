/*
 * Keeps one fit at a time and can answer for coefficients even when there is none. Execute copies
 * the points, runs CurveFit::PolyFit on them and sets FHasValue only after success; Build does the
 * same for a plain number of terms and drops the answer. Empty input or a singular system puts the
 * identity formula in place, so the getters still work and HasValue tells a real fit from the
 * fall-back.
 */
#include "m.curvefit.h"

#include "CurveFit.h"
#include "FloatText.h"
#include "mAssert.h"

#include <QCoreApplication>

namespace {

// Lowest power first: 0 + 1 * x + 0 * x^2. The three entries serve a straight line as well as a
// quadratic.
const std::vector<double> kIdentity{0, 1, 0};

QString ArrayText(const std::vector<double>& values)
{
  QStringList parts;
  parts.reserve(static_cast<qsizetype>(values.size()));
  for (double v : values)
    parts.append(FloatToStr(v));
  return parts.join(u',');
}

}  // namespace

TFormulaCalc::TTerms TFormulaCalc::TTermsHelper::Create(int ATerms)
{
  VASSERT(ATerms == 2 || ATerms == 3, "TTerms.Create can only accept parameter by [0, 2, 3]");
  return static_cast<TTerms>(ATerms);
}

int TFormulaCalc::TTermsHelper::ToInteger(TTerms ATerms)
{
  switch (ATerms) {
    case ftLinearEquation: return 2;
    case ftQuadraticEquation: return 3;
  }
  // Reached only by a value cast into the enum, since the switch covers both named ones.
  throw Exception(QStringLiteral("TFormulaCalc.TTermsHelper.ToInteger"));
}

QString TFormulaCalc::TTermsHelper::TermsName(TTerms ATerms)
{
  switch (ATerms) {
    case ftLinearEquation: return QStringLiteral("ftLinearEquation");
    case ftQuadraticEquation: return QStringLiteral("ftQuadraticEquation");
  }
  VASSERT(false, "Handled code not exists!!");
  return QString();
}

TFormulaCalc::TFormulaCalc()
{
  SetLog(TCodeSiteLoggerFactory::CreateCodeSiteLogger(QStringLiteral("TFormulaCalc"), 0xFFA07A, 0x000000));
}

bool TFormulaCalc::Execute(const std::vector<double>& AStd, const std::vector<double>& ATarget, TTerms ATerms)
{
  const QString method = QStringLiteral("Execute");
  Log().EnterMethod(this, method);
  // The arrays are put in words only for a sink that receives them.
  if (Log().Listening()) {
    Log().Send(QStringLiteral("AStd: %s"), QVariantList{ArrayText(AStd)});
    Log().Send(QStringLiteral("ATarget: %s"), QVariantList{ArrayText(ATarget)});
  }
  Log().Send(QStringLiteral("ATerms"), TTermsHelper::TermsName(ATerms));

  FStd = AStd;
  FTarget = ATarget;
  // Reset before anything can fail, so that a failed run does not keep the former run's answer.
  FHasValue = false;
  const int n = static_cast<int>(AStd.size());

  if (n == 0) {
    FCoefs = kIdentity;
    FCorrelCoef = 1;
    Log().ExitMethod(this, method, false);
    return false;
  }
  VASSERT(n != 1, "Count of point is too short");

  FTerms = ATerms;
  const int terms = TTermsHelper::ToInteger(ATerms);
  FCoefs.resize(terms, 0.0);
  Log().Send(QStringLiteral("LCntOfPoint: %d, FTerms: : %d"), QVariantList{n, terms});

  try {
    // n counts AStd, so a shorter ATarget makes PolyFit raise, while surplus target values are not
    // read.
    CurveFit::PolyFit(FTarget, FStd, terms, n, FCoefs, FCorrelCoef);
  } catch (const EMatricSingluraError& e) {
    Log().Send(e.Message());
    FCoefs = kIdentity;
    FCorrelCoef = 1;
    return FHasValue;
  } catch (const std::exception&) {
    // PolyFit wrote nothing, so FCoefs still holds the former coefficients, cut or padded with 0
    // by the resize, and FCorrelCoef its former value; only HasValue tells that they are not from
    // these points.
    Log().SendError(CurrentExceptionMessage());
    return FHasValue;
  }

  if (Log().Listening())
    Log().Send(QStringLiteral("FCoefs: %s, FCorrelCof: %f"), QVariantList{ArrayText(FCoefs), FCorrelCoef});
  FHasValue = true;
  Log().ExitMethod(this, method, true);
  return true;
}

void TFormulaCalc::Build(const std::vector<double>& AStd, const std::vector<double>& ATarget, int ATerms)
{
  Execute(AStd, ATarget, TTermsHelper::Create(ATerms));
}

void TFormulaCalc::Initialize()
{
  FTarget.clear();
  FStd.clear();
  // With no coefficients GetCoef answers from the identity formula, as it does before the first
  // Execute.
  FCoefs.clear();
  FCorrelCoef = 0;
}

double TFormulaCalc::GetCoef(int index) const
{
  if (FCoefs.empty()) {
    if (index >= 0 && index < 3)
      return kIdentity[index];
    throw Exception(QCoreApplication::translate("CurveFit", "Logical Error"));
  }
  // Never read past the coefficients of the fit.
  if (index < 0 || static_cast<std::size_t>(index) >= FCoefs.size())
    throw Exception(QCoreApplication::translate("CurveFit", "Logical Error"));
  return FCoefs[index];
}

double TFormulaCalc::aX2() const
{
  // A straight line has no coefficient at index 2, and GetCoef would raise for it.
  if (FCoefs.size() == 2)
    return 0;
  return GetCoef(2);
}
