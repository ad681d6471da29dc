#pragma once
// The plate's invariant as a test assertion, for the layout and placement tests.
#include "RawdataTestPlate.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace PlateCheck {

inline ::testing::AssertionResult IsConsistent(const TRawdataContainer& APlate)
{
  const QString error = TRawdataContainerAccess::InvariantError(APlate);
  if (error.isEmpty())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << error.toStdString();
}

}  // namespace PlateCheck
