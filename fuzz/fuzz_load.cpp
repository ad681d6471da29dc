// Arbitrary bytes as a plate file. A load either replaces the open plate with a sound one, which
// is written and opened again unchanged, or fails and leaves the open plate exactly as it was.
#include "FuzzPlate.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize)
{
  RequireLoadIsAllOrNothing(QByteArray(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize)));
  return 0;
}
