#include "CurveFit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cmath>

using namespace CurveFit;

namespace {

struct FitResult {
  TVector coefs;
  double r;
};

FitResult Fit(const TVector& x, const TVector& y, int m)
{
  FitResult result{{}, -1};
  PolyFit(x, y, m, static_cast<int>(x.size()), result.coefs, result.r);
  return result;
}

QString FitError(const TVector& x, const TVector& y, int m, int n, TVector& coefs, double& r)
{
  try {
    PolyFit(x, y, m, n, coefs, r);
  } catch (const EMatricSingluraError& e) {
    return QStringLiteral("singular: ") + e.Message();
  } catch (const EMathError& e) {
    return QStringLiteral("math: ") + e.Message();
  }
  return QString();
}

}  // namespace

TEST(PolyFit, RecoversLinesExactly)
{
  const double l4 = std::log(4.0);
  struct Case {
    const char* name;
    TVector x, y;
    double c0, c1;
  };
  const Case cases[] = {
      {"three points on y = 2x + 1", {l4, 0, -l4}, {2 * l4 + 1, 1, -2 * l4 + 1}, 1, 2},
      {"two points", {1, 3}, {5, 9}, 3, 2},
      {"falling line", {0.1, 0.5, 0.9}, {1.8, 1.0, 0.2}, 2, -2},
  };
  for (const Case& c : cases) {
    const FitResult f = Fit(c.x, c.y, 2);
    ASSERT_EQ(f.coefs.size(), 2u) << c.name;
    EXPECT_NEAR(f.coefs[0], c.c0, 1e-12) << c.name;
    EXPECT_NEAR(f.coefs[1], c.c1, 1e-12) << c.name;
    EXPECT_NEAR(f.r, 1.0, 1e-9) << c.name;
    EXPECT_LE(f.r, 1.0) << c.name;
  }
}

TEST(PolyFit, LeastSquaresLineAndItsR)
{
  // Worked by hand: slope 1/2, intercept 2/3, SSres 1/6, SStot 2/3, so R = sqrt(3/4).
  const FitResult f = Fit({1, 2, 3}, {1, 2, 2}, 2);
  EXPECT_NEAR(f.coefs[0], 2.0 / 3.0, 1e-14);
  EXPECT_NEAR(f.coefs[1], 0.5, 1e-14);
  EXPECT_NEAR(f.r, std::sqrt(0.75), 1e-14);
}

TEST(PolyFit, QuadraticThroughThreePoints)
{
  const FitResult f = Fit({-1, 0, 2}, {6, 1, 9}, 3);  // y = 1 - 2x + 3x^2
  ASSERT_EQ(f.coefs.size(), 3u);
  EXPECT_NEAR(f.coefs[0], 1, 1e-12);
  EXPECT_NEAR(f.coefs[1], -2, 1e-12);
  EXPECT_NEAR(f.coefs[2], 3, 1e-12);
}

TEST(PolyFit, FlatAndMeanFits)
{
  // All y equal: the sums cancel exactly, so R is 1.
  const FitResult flat = Fit({1, 2, 3}, {0.5, 0.5, 0.5}, 2);
  EXPECT_NEAR(flat.coefs[0], 0.5, 1e-15);
  EXPECT_NEAR(flat.coefs[1], 0.0, 1e-15);
  EXPECT_EQ(flat.r, 1.0);

  // One term is the mean; it explains nothing, so R is 0 or a rounding crumb, never negative.
  const FitResult mean = Fit({1, 2, 3, 4}, {1, 3, 2, 6}, 1);
  ASSERT_EQ(mean.coefs.size(), 1u);
  EXPECT_DOUBLE_EQ(mean.coefs[0], 3.0);
  EXPECT_GE(mean.r, 0.0);
  EXPECT_LT(mean.r, 1e-6);
}

TEST(PolyFit, ErrorsAndUntouchedOutputs)
{
  struct Case {
    const char* name;
    TVector x, y;
    int m, n;
    const char* error;
  };
  const Case cases[] = {
      {"no term", {1, 2}, {1, 2}, 0, 2, "math: PolyFit called with less than one term"},
      {"no term is checked before one point", {1}, {1}, 0, 1, "math: PolyFit called with less than one term"},
      {"one point", {1}, {1}, 2, 1, "math: PolyFit called with less than two points"},
      {"equal x, last step", {1, 1, 1}, {1, 2, 3}, 2, 3, "singular: Error in GaussJordan: matrix is singular"},
      {"zero x, last step", {0, 0}, {1, 2}, 2, 2, "singular: Error in GaussJordan: matrix is singular"},
      {"equal x, quadratic", {2, 2, 2}, {1, 2, 3}, 3, 3, "singular: Error in GaussJordan2: matrix is singular"},
      {"overflow", {1e200, 2e200}, {1, 2}, 2, 2, "math: Floating point overflow"},
  };
  for (const Case& c : cases) {
    TVector coefs{7, 7};
    double r = 7;
    EXPECT_EQ(FitError(c.x, c.y, c.m, c.n, coefs, r), QString::fromLatin1(c.error)) << c.name;
    EXPECT_EQ(coefs, (TVector{7, 7})) << c.name;
    EXPECT_EQ(r, 7) << c.name;
  }
}

TEST(GaussJordan, AllZeroMatrixIsSingularWithoutTouchingIt)
{
  struct Case {
    int m;
    const char* message;
  };
  for (const Case& c : {Case{1, "Error in GaussJordan: matrix is singular"}, Case{2, "Error in GaussJordan2: matrix is singular"}}) {
    TMatrix a(c.m, TVector(c.m, 0.0));
    TVector coefs{9};
    try {
      GaussJordan(a, TVector(c.m, 1.0), c.m, coefs);
      ADD_FAILURE() << "no error for m = " << c.m;
    } catch (const EMatricSingluraError& e) {
      EXPECT_EQ(e.Message(), QString::fromLatin1(c.message));
    }
    EXPECT_EQ(a, TMatrix(c.m, TVector(c.m, 0.0)));
    EXPECT_EQ(coefs, TVector{9});
  }
}

TEST(GaussJordan, FullPivotingSolvesPermutedSystem)
{
  // The largest element sits off the diagonal, so rows are exchanged.
  TMatrix a{{1, 4}, {3, 2}};
  TVector coefs;
  GaussJordan(a, {9, 7}, 2, coefs);  // x = 1, y = 2
  EXPECT_NEAR(coefs[0], 1, 1e-14);
  EXPECT_NEAR(coefs[1], 2, 1e-14);
}

namespace {

// A NIST StRD data set from tests/data: its certified coefficients and R squared, and the
// observations as (y, x) lines.
struct TReferenceData {
  TVector X, Y, Certified;
  double RSquared = 0;
};

TReferenceData ReadReferenceData(const char* AName)
{
  TReferenceData data;
  QFile file(QDir(QStringLiteral(VANTOGA_TEST_DATA_DIR)).filePath(QString::fromLatin1(AName)));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    ADD_FAILURE() << "cannot read " << AName;
    return data;
  }
  while (!file.atEnd()) {
    const QStringList fields = QString::fromLatin1(file.readLine()).simplified().split(u' ', Qt::SkipEmptyParts);
    if (fields.isEmpty() || fields[0].startsWith(u'#'))
      continue;
    if (fields[0] == QLatin1String("certified")) {
      for (qsizetype i = 1; i < fields.size(); ++i)
        data.Certified.push_back(fields[i].toDouble());
    } else if (fields[0] == QLatin1String("r-squared")) {
      data.RSquared = fields[1].toDouble();
    } else {
      data.Y.push_back(fields[0].toDouble());
      data.X.push_back(fields[1].toDouble());
    }
  }
  return data;
}

// Digits of agreement with a certified value (the log relative error of the StRD reports).
double AgreedDigits(double AValue, double ACertified)
{
  const double error = std::fabs(AValue - ACertified);
  return error == 0 ? 16 : -std::log10(error / std::fabs(ACertified));
}

}  // namespace

// The fitter against the certified results of NIST's statistical reference data sets: Norris
// for a straight line, Pontius for a quadratic (its loads up to 3e6 make the normal equations
// ill-conditioned). Today at least 12 and 11 digits agree; R is the root of the certified R squared.
TEST(PolyFit, AgreesWithNistCertifiedValues)
{
  struct Case {
    const char* File;
    std::size_t Observations;
    double CoefDigits;
    double RDigits;
  };
  const Case cases[] = {{"nist_norris.txt", 36, 11, 14}, {"nist_pontius.txt", 40, 10, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    const TReferenceData data = ReadReferenceData(c.File);
    ASSERT_EQ(data.X.size(), c.Observations);
    const FitResult f = Fit(data.X, data.Y, static_cast<int>(data.Certified.size()));
    ASSERT_EQ(f.coefs.size(), data.Certified.size());
    for (std::size_t i = 0; i < f.coefs.size(); ++i) {
      EXPECT_GE(AgreedDigits(f.coefs[i], data.Certified[i]), c.CoefDigits) << "B" << i << " = " << f.coefs[i];
    }
    EXPECT_GE(AgreedDigits(f.r, std::sqrt(data.RSquared)), c.RDigits) << "R = " << f.r;
  }
}
