#pragma once
// Enumerations of the plate model and the small functions defined on them.
#include "Exceptions.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// What a position or section holds.
enum TBlockType : std::uint8_t { btMaterial = 0, btStandard = 1, btEmpty = 2 };

// Tube set of a subject, a standard, or nothing.
enum TCriteriaMaterial : std::uint8_t {
  cmNil_Antigen = 0,
  cmNil_Antigen_Mitogen = 1,
  cmStandard = 2,
  cmNone = 3
};

// Tube kind; equals the point index of a well within its subject section.
enum TMaterial : std::uint8_t { mNil = 0, mTBAg = 1, mMitogen = 2 };

// Direction of manual placement.
enum TMaterialDirection : std::uint8_t { mdVeritical = 0, mdHorizontal = 1, mdRandom = 2 };

// The values of one kind of section: one inner array per section in key order, one element per
// well in point order. A well whose value is not a number gives NaN, so no value changes its level
// or tube.
using TSectionValues = std::vector<std::vector<double>>;

// Values one subject of this tube set contributes to the calculation (standard 1, none -1).
int ValueCount(TCriteriaMaterial AValue);
// Wells one group of this kind occupies on the plate (standard 4, none 0).
int WellCount(TCriteriaMaterial AValue);
TBlockType CriteriaToBlockType(TCriteriaMaterial AValue);
// Ordinal to enumeration; an ordinal outside the type raises EConvertError "Unable to convert %s.".
TBlockType ToBlockType(int AValue);
TCriteriaMaterial ToCriteriaMaterial(int AValue);
// Asserts 0 to 2.
TMaterial ToMaterial(int AValue);
std::array<TMaterial, 3> AllMaterials();
// The value's name, e.g. "cmStandard"; an ordinal outside the type raises EArgumentException.
QString CriteriaName(TCriteriaMaterial AValue);
