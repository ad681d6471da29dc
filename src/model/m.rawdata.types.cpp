/*
 * Maps the plate's enumerations to counts, block types and names, and turns plain integers into
 * enumerators after a range check. The switches have no default branch, so the code behind them
 * handles values that match no case.
 */
#include "m.rawdata.types.h"

#include "Format.h"
#include "mAssert.h"

#include <QCoreApplication>

namespace {
EConvertError UnableToConvert(int AValue)
{
  return EConvertError(Format(QCoreApplication::translate("Model", "Unable to convert %s."), {QString::number(AValue)}));
}
}

int ValueCount(TCriteriaMaterial AValue)
{
  switch (AValue) {
  case cmNil_Antigen:
    return 2;
  case cmNil_Antigen_Mitogen:
    return 3;
  case cmStandard:
    return 1;
  case cmNone:
    return -1;
  }
  VASSERT(false, "Handled code does not exists");
  return -1;
}

// Differs from ValueCount for a standard, which fills four wells but counts as one value, and for
// cmNone, where 0 makes the rounds of AssignManual place nothing.
int WellCount(TCriteriaMaterial AValue)
{
  switch (AValue) {
  case cmNil_Antigen:
    return 2;
  case cmNil_Antigen_Mitogen:
    return 3;
  case cmStandard:
    return 4;
  case cmNone:
    return 0;
  }
  VASSERT(false, "Handled code not eixists");
  return -1;
}

TBlockType CriteriaToBlockType(TCriteriaMaterial AValue)
{
  switch (AValue) {
  case cmNil_Antigen:
  case cmNil_Antigen_Mitogen:
    return btMaterial;
  case cmStandard:
    return btStandard;
  case cmNone:
    break;
  }
  // Reached by cmNone and by unlisted values alike; no assertion is raised here.
  return btEmpty;
}

TBlockType ToBlockType(int AValue)
{
  // Only the two ends are tested, so the enumerators must stay contiguous, with btMaterial lowest
  // and btEmpty highest.
  if (AValue < btMaterial || AValue > btEmpty)
    throw UnableToConvert(AValue);
  return static_cast<TBlockType>(AValue);
}

TCriteriaMaterial ToCriteriaMaterial(int AValue)
{
  // The same holds here for cmNil_Antigen and cmNone.
  if (AValue < cmNil_Antigen || AValue > cmNone)
    throw UnableToConvert(AValue);
  return static_cast<TCriteriaMaterial>(AValue);
}

TMaterial ToMaterial(int AValue)
{
  // A bad number is an assertion here, not an EConvertError.
  VASSERT(AValue >= mNil && AValue <= mMitogen, "Invalid parameter. It can have only 0 to 2.");
  return static_cast<TMaterial>(AValue);
}

std::array<TMaterial, 3> AllMaterials() { return {mNil, mTBAg, mMitogen}; }

QString CriteriaName(TCriteriaMaterial AValue)
{
  switch (AValue) {
  case cmNil_Antigen:
    return QStringLiteral("cmNil_Antigen");
  case cmNil_Antigen_Mitogen:
    return QStringLiteral("cmNil_Antigen_Mitogen");
  case cmStandard:
    return QStringLiteral("cmStandard");
  case cmNone:
    return QStringLiteral("cmNone");
  }
  throw EArgumentException(Format(QCoreApplication::translate("Model", "Argument out of range: %d is no TCriteriaMaterial"),
                                  {static_cast<int>(AValue)}));
}
