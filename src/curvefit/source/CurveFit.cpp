/*
 * Fits a polynomial by reducing the points to a small symmetric linear system and solving that.
 * PolyFit checks the counts, tabulates the powers of X, lets BuildNormalEquations turn the table
 * into A and B, and passes these to GaussJordan. That sets up the state which GaussJordan2 changes
 * in place, one pivot per pass, with Used telling which columns are done. Results stay in locals
 * until the last step, so an exception on the way leaves the caller's coefficients and R as they
 * were.
 */
#include "CurveFit.h"

#include "FloatCheck.h"

#include <QCoreApplication>

#include <cmath>

namespace CurveFit {

namespace {

// The arithmetic of the fit raises on a result that is not finite, which then leaves the fit as
// an error of its own kind, never as a number.
using FloatCheck::Add;
using FloatCheck::Divide;
using FloatCheck::Multiply;
using FloatCheck::Subtract;

[[noreturn]] void RaiseSingular(bool finalCheck)
{
  throw EMatricSingluraError(finalCheck ? QCoreApplication::translate("CurveFit", "Error in GaussJordan: matrix is singular")
                                        : QCoreApplication::translate("CurveFit", "Error in GaussJordan2: matrix is singular"));
}

}  // namespace

void SwapDouble(double& a, double& b)
{
  const double t = a;
  a = b;
  b = t;
}

void SwapRows(TGaussJordanState& S, int Row, int Col)
{
  for (int l = 0; l < S.m; ++l)
    SwapDouble(S.A[Row][l], S.A[Col][l]);
  // The right-hand side moves along so that each equation stays whole; the order of the unknowns
  // is not affected.
  SwapDouble(S.Rhs[Row], S.Rhs[Col]);
}

void GaussJordan2(TGaussJordanState& S)
{
  const int m = S.m;
  int row = -1;
  int col = -1;
  for (int s = 0; s < m; ++s) {
    double largest = 0;
    for (int j = 0; j < m; ++j) {
      // The swap below puts each pivot on the diagonal, so the counter of column j also tells
      // whether row j is done.
      if (S.Used[j] == 0)
        continue;  // the row already holds a pivot
      for (int k = 0; k < m; ++k) {
        // A count above zero means that an earlier pass found no new pivot and took the old one
        // again.
        if (S.Used[k] > 0)
          RaiseSingular(false);
        if (S.Used[k] < 0 && std::fabs(S.A[j][k]) > largest) {
          largest = std::fabs(S.A[j][k]);
          row = j;
          col = k;
        }
      }
    }
    // No element left above zero: the previous pivot is taken again and the counters tell later.
    // Without a previous pivot nothing is touched.
    if (col < 0)
      RaiseSingular(s == m - 1);

    ++S.Used[col];
    S.PivotRow[s] = row;
    S.PivotCol[s] = col;
    if (row != col)
      SwapRows(S, row, col);

    const int c = col;
    const double p = S.A[c][c];
    // Setting the slot to 1 before the division leaves 1/p in it, so A is inverted without a
    // second matrix; a pivot of 4 ends as 0.25. This overwrites the pivot, hence the copy in p.
    S.A[c][c] = 1;
    for (int l = 0; l < m; ++l)
      S.A[c][l] = Divide(S.A[c][l], p);
    S.Rhs[c] = Divide(S.Rhs[c], p);

    for (int r = 0; r < m; ++r) {
      if (r == c)
        continue;
      const double f = S.A[r][c];
      S.A[r][c] = 0;
      for (int l = 0; l < m; ++l)
        S.A[r][l] = Subtract(S.A[r][l], Multiply(S.A[c][l], f));
      S.Rhs[r] = Subtract(S.Rhs[r], Multiply(S.Rhs[c], f));
    }
  }
}

void GaussJordan(TMatrix& A, const TVector& B, int m, TVector& Coefs)
{
  TGaussJordanState S{A, TVector(B.begin(), B.begin() + m), std::vector<int>(m, -1), std::vector<int>(m, 0),
                      std::vector<int>(m, 0), m};
  GaussJordan2(S);
  // A pivot taken again in the last pass has no later pass to notice it, so the counters are
  // checked once more here.
  for (int k = 0; k < m; ++k)
    if (S.Used[k] != 0)
      RaiseSingular(true);
  Coefs.assign(S.Rhs.begin(), S.Rhs.end());
}

void BuildNormalEquations(const TMatrix& D, const TVector& Y, int n, int m, TMatrix& A, TVector& B)
{
  A.assign(m, TVector(m, 0.0));
  B.assign(m, 0.0);
  for (int i = 0; i < m; ++i) {
    // A is symmetric, so one half is computed and mirrored. X = 1, 2, 3 with two terms gives the
    // rows 3, 6 and 6, 14.
    for (int k = 0; k <= i; ++k) {
      A[i][k] = 0;
      for (int l = 0; l < n; ++l)
        A[i][k] = Add(A[i][k], Multiply(D[l][k], D[l][i]));
      A[k][i] = A[i][k];
    }
    B[i] = 0;
    for (int l = 0; l < n; ++l)
      B[i] = Add(B[i], Multiply(Y[l], D[l][i]));
  }
}

void PolyFit(const TVector& X, const TVector& Y, int m, int n, TVector& Coefs, double& R)
{
  if (m < 1)
    throw EMathError(QCoreApplication::translate("CurveFit", "PolyFit called with less than one term"));
  if (n < 2)
    throw EMathError(QCoreApplication::translate("CurveFit", "PolyFit called with less than two points"));
  // Never read past the caller's arrays.
  if (X.size() < static_cast<std::size_t>(n) || Y.size() < static_cast<std::size_t>(n))
    throw EMathError(QCoreApplication::translate("CurveFit", "PolyFit called with fewer values than points"));

  TMatrix D(n, TVector(m, 0.0));
  for (int i = 0; i < n; ++i) {
    D[i][0] = 1;
    for (int j = 1; j < m; ++j)
      D[i][j] = Multiply(D[i][j - 1], X[i]);
  }

  TMatrix A;
  TVector B;
  BuildNormalEquations(D, Y, n, m, A, B);
  TVector solution;
  GaussJordan(A, B, m, solution);

  double ssRes = 0, sy = 0, syy = 0;
  for (int i = 0; i < n; ++i) {
    double fit = 0;
    for (int k = 0; k < m; ++k)
      fit = Add(fit, Multiply(solution[k], D[i][k]));
    const double d = Subtract(fit, Y[i]);
    ssRes = Add(ssRes, Multiply(d, d));
    sy = Add(sy, Y[i]);
    syy = Add(syy, Multiply(Y[i], Y[i]));
  }
  const double ssTot = Subtract(syy, Divide(Multiply(sy, sy), n));
  double r;
  // Equal Y values, such as 2 and 2 (8 - 16 / 2 = 0), leave no spread to divide by.
  if (ssTot == 0) {
    r = 1;
  } else {
    const double q = Divide(ssRes, ssTot);
    // A q of 1 or more gives 0 instead of the root of a negative number. With q = 0.25, r is about
    // 0.866; a falling line gets no minus sign.
    r = q < 1 ? std::sqrt(1 - q) : 0;
  }
  Coefs = solution;
  R = r;
}

}  // namespace CurveFit
