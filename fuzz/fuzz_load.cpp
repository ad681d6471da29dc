// Arbitrary bytes as a plate file. A load either replaces the open plate with a sound one, which
// is written and opened again unchanged, or fails and leaves the open plate exactly as it was.
#include "FuzzPlate.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize)
{
  static const QString input = ScratchFile(QStringLiteral("input.qdf"));
  const TFuzzPlate::TPlateState& open = OpenPlateState();

  TFuzzPlate plate;
  plate.SetState(open);
  int changes = 0;
  int others = 0;
  plate.OnChange = [&] { ++changes; };
  plate.OnPropertyChange = [&] { ++others; };
  plate.OnCellChange = [&](int, int) { ++others; };

  WriteScratch(input, QByteArray(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize)));
  bool loaded = false;
  try {
    plate.LoadFromFile(input);
    loaded = true;
  } catch (const Exception&) {
  }
  Require(others == 0, "a load fired a property or cell callback");
  if (!loaded) {
    Require(plate.State() == open, "a failed load changed the open plate");
    Require(changes == 0, "a failed load fired OnChange");
    return 0;
  }
  Require(changes == 1, "a load fired OnChange other than once");
  RequireSound(plate, "after a load:");
  Require(plate.HasData(), "a load left no plate text");

  TFuzzPlate again;
  RequireReopens(plate, again);
  const QString differs = WellsDiffer(plate, again);
  Require(differs.isEmpty(), "a plate read from a file changed on saving and opening it again:", differs);
  const TGeneralInfo& a = plate.Properties();
  const TGeneralInfo& b = again.Properties();
  Require(a.CurveType() == b.CurveType() && a.HasValue() == b.HasValue(), "the properties changed on reopening");
  if (a.HasValue())
    Require(a.RunDate() == b.RunDate() && a.RunNumber() == b.RunNumber() && a.KitBatchNumber() == b.KitBatchNumber() &&
                a.Operator() == b.Operator() && a.DataRows() == b.DataRows() && a.DataCols() == b.DataCols(),
            "the properties changed on reopening");
  return 0;
}
