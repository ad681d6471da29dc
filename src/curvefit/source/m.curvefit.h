#pragma once
// One fitted formula: its input points, coefficients and correlation coefficient, with the identity
// formula y = x as the fall-back when there is no fit. Logs every fit to a logger of its own.
#include "mCodeSite.h"

#include <QString>

#include <cstdint>
#include <vector>

class TFormulaCalc : public TCodeSiteLogClass {
public:
  // The value is the number of coefficients.
  enum TTerms : std::uint8_t { ftLinearEquation = 2, ftQuadraticEquation = 3 };

  struct TTermsHelper {
    static TTerms Create(int ATerms);       // 2 or 3; anything else is an assertion
    static int ToInteger(TTerms ATerms);    // raises Exception "TFormulaCalc.TTermsHelper.ToInteger" on a bad value
    static QString TermsName(TTerms ATerms);
  };

  TFormulaCalc();

  // Fits y = AStd over x = ATarget; true when a fit was made.
  bool Execute(const std::vector<double>& AStd, const std::vector<double>& ATarget, TTerms ATerms);
  void Build(const std::vector<double>& AStd, const std::vector<double>& ATarget, int ATerms);
  // Forgets points, coefficients and R; HasValue and the terms stay.
  void Initialize();
  double GetCoef(int index) const;

  double cX0() const { return GetCoef(0); }
  double bX1() const { return GetCoef(1); }
  // 0 after a straight-line fit.
  double aX2() const;
  double CorrelCoef() const { return FCorrelCoef; }
  bool HasValue() const { return FHasValue; }
  const std::vector<double>& Std() const { return FStd; }
  const std::vector<double>& Target() const { return FTarget; }

private:
  bool FHasValue = false;
  std::vector<double> FCoefs;
  std::vector<double> FStd;
  std::vector<double> FTarget;
  double FCorrelCoef = 0;
  TTerms FTerms = ftLinearEquation;
};
