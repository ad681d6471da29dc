#pragma once
// Polynomial least-squares fit: y = c0 + c1 x + ... + c(m-1) x^(m-1), solved through the normal
// equations by Gauss-Jordan elimination with full pivoting. Stateless; plain textbook order of
// operations, every intermediate stored as a double.
#include "Exceptions.h"

#include <vector>

using TVector = std::vector<double>;
using TMatrix = std::vector<TVector>;

class EMatricSingluraError : public EMathError {
public:
  using EMathError::EMathError;
};

namespace CurveFit {

// Fits m terms to n points; writes the coefficients and R only on success.
// Raises EMathError on bad counts and EMatricSingluraError on a singular system.
void PolyFit(const TVector& X, const TVector& Y, int m, int n, TVector& Coefs, double& R);

// A (m x m) and B (m) of the normal equations of the design matrix D (n x m).
void BuildNormalEquations(const TMatrix& D, const TVector& Y, int n, int m, TMatrix& A, TVector& B);

// Solves A c = B; A is changed in place. Writes Coefs only on success.
void GaussJordan(TMatrix& A, const TVector& B, int m, TVector& Coefs);

// The elimination proper, on the state that GaussJordan sets up.
struct TGaussJordanState {
  TMatrix& A;
  TVector Rhs;              // the right-hand side column
  std::vector<int> Used;    // per column: -1, raised by 1 each time the column is the pivot column
  std::vector<int> PivotRow;
  std::vector<int> PivotCol;
  int m;
};
void GaussJordan2(TGaussJordanState& S);

// Exchanges row Row with row Col in A and in the right-hand side.
void SwapRows(TGaussJordanState& S, int Row, int Col);

void SwapDouble(double& a, double& b);

}  // namespace CurveFit
