/*
 * Turns plate bytes into a pass or an abort: a plate is put into a known state, changed by the
 * input, then checked for soundness and written and read back. The full chain runs in
 * RequireLoadIsAllOrNothing; the paste target builds its own from OpenPlateState, RequireSound and
 * RequireReopens. Each check ends in Broken on failure, so a check that returns has passed. The
 * scratch folder and the starting state are function-local statics, built on first use and kept
 * for later inputs, so no target has to set anything up.
 */
#pragma once
// What the fuzz targets share: a plate with a look at its parts, the open plate every input
// starts from, a scratch folder, and the checks that abort (and so report) a broken property.
#include "RawdataContainerAccess.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

// Adds no data of its own: each accessor forwards to TRawdataContainerAccess, so the checks see
// the same object that loads, pastes and saves.
class TFuzzPlate : public TRawdataContainer {
public:
  using TPlateState = TRawdataContainerAccess::TPlateState;

  TPlateState State() const { return TRawdataContainerAccess::State(*this); }
  void SetState(const TPlateState& AState) { TRawdataContainerAccess::SetState(*this, AState); }
  const TRawDataCellContainer& RawData() const { return TRawdataContainerAccess::RawData(*this); }
  const TSectionCellContainer& Stds() const { return TRawdataContainerAccess::Stds(*this); }
  const TSectionCellContainer& Mtrls() const { return TRawdataContainerAccess::Mtrls(*this); }
  const TRawDataSeed& Seed() const { return TRawdataContainerAccess::Seed(*this); }
  int CellIdx(int c, int r) const { return TRawdataContainerAccess::CellIdx(*this, c, r); }
};

// Being noreturn, it lets callers use a value after the check without a fallback path. abort()
// runs no static destructors, so the scratch folder stays on disk after a report.
[[noreturn]] inline void Broken(const char* AWhat, const QString& ADetail = QString())
{
  std::fprintf(stderr, "BROKEN: %s %s\n", AWhat, qPrintable(ADetail));
  std::abort();
}

// ADetail is built by the caller even when the condition holds, so keep it cheap on paths run for
// each input.
inline void Require(bool ACondition, const char* AWhat, const QString& ADetail = QString())
{
  if (!ACondition)
    Broken(AWhat, ADetail);
}

inline void RequireSound(const TFuzzPlate& APlate, const char* AWhen)
{
  const QString error = TRawdataContainerAccess::InvariantError(APlate);
  Require(error.isEmpty(), AWhen, error);
}

inline const QTemporaryDir& ScratchDir()
{
  // Created once per process and removed by its destructor at normal exit.
  static const QTemporaryDir dir;
  if (!dir.isValid())
    Broken("no scratch folder");
  return dir;
}

inline QString ScratchFile(const QString& AName) { return ScratchDir().filePath(AName); }

inline void WriteScratch(const QString& APath, const QByteArray& ABytes)
{
  // The local QFile closes on return, which flushes the bytes before a caller opens the same path
  // for reading.
  QFile file(APath);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ABytes) != ABytes.size())
    Broken("cannot write the scratch file", APath);
}

// The plate open before every input: a laid-out column with properties, as a data file.
inline const TFuzzPlate::TPlateState& OpenPlateState()
{
  // The lambda runs once; later calls return the stored state without touching the disk.
  static const TFuzzPlate::TPlateState state = [] {
    // The four cells together cover rows 1 to 8 of column 1 once each: Cell0 rows 1 and 2, Cell1
    // rows 3 to 6, Cell2 row 7 and Cell3 row 8, whose value is not a number.
    const QString text = QStringLiteral(
        "[GeneralInfo]\r\nCurveType=0\r\nRunDate=24/05/2017\r\nRunNumber=R1\r\nKitBatchNumber=K1\r\nOperator=Op\r\n"
        "DataRows=9\r\nDataCols=2\r\nDecimalSeperator=.\r\nDateSeperator=/\r\n"
        "[Cell0]\r\nPoint0=1|1|1|0.052\r\nPoint1=1|2|2|0.611\r\nCriteriaType=0\r\nFixedID=1\r\nID=ID 1\r\nBlockType=0\r\n\r\n"
        "[Cell1]\r\nPoint0=1|3|1|1.120\r\nPoint1=1|4|2|0.455\r\nPoint2=1|5|3|0.170\r\nPoint3=1|6|4|0.061\r\n"
        "CriteriaType=2\r\nFixedID=0\r\nID=1\r\nBlockType=1\r\n\r\n"
        "[Cell2]\r\nPoint0=1|7|-1|0.048\r\nBlockType=2\r\n[Cell3]\r\nPoint0=1|8|-1|N/S\r\nBlockType=2\r\n");
    // FF FE marks UTF-16 little endian. Each code unit takes two bytes, hence size() * 2 below.
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QString path = ScratchFile(QStringLiteral("open.qdf"));
    WriteScratch(path, bytes);
    TFuzzPlate plate;
    try {
      plate.LoadFromFile(path);
    } catch (const Exception& e) {
      Broken("the open plate does not load", e.Message());
    }
    return plate.State();
  }();
  return state;
}

// The same wells in the same sections and order, apart from the subject numbers a save renews.
inline QString WellsDiffer(const TFuzzPlate& A, const TFuzzPlate& B)
{
  if (A.Seed().Rows() != B.Seed().Rows() || A.ColCount() != B.ColCount())
    return QStringLiteral("plate text");
  if (A.MatBlockTypes() != B.MatBlockTypes())
    return QStringLiteral("block types");
  // Covers the whole plate, so a stale index outside the filled columns counts as a difference
  // too.
  for (int c = 0; c < PlateCols; ++c)
    for (int r = 0; r < PlateRows; ++r)
      if (A.CellIdx(c, r) != B.CellIdx(c, r))
        return QStringLiteral("section index at (%1, %2)").arg(c).arg(r);
  const std::array<std::pair<const TSectionCellContainer*, const TSectionCellContainer*>, 3> pairs = {
      std::pair{&A.Mtrls(), &B.Mtrls()}, std::pair{&A.Stds(), &B.Stds()},
      std::pair{static_cast<const TSectionCellContainer*>(&A.RawData()), static_cast<const TSectionCellContainer*>(&B.RawData())}};
  for (const auto& [a, b] : pairs) {
    // Equal keys are settled first, so each lookup in b below asks for a section that exists.
    if (a->Keys() != b->Keys())
      return QStringLiteral("section keys");
    for (int key : a->Keys()) {
      const TSectionCell x = a->SectionCells(key);
      const TSectionCell y = b->SectionCells(key);
      // The sizes are compared here so that index i below is valid in both lists; wells are
      // matched by position, which makes their order count.
      if (x.BlockType != y.BlockType || x.CriteriaMaterial != y.CriteriaMaterial || x.ID != y.ID ||
          x.FPoints.size() != y.FPoints.size())
        return QStringLiteral("section %1").arg(key);
      for (std::size_t i = 0; i < x.FPoints.size(); ++i)
        if (x.FPoints[i].MatPoint() != y.FPoints[i].MatPoint() || x.FPoints[i].Value != y.FPoints[i].Value)
          return QStringLiteral("well %1 of section %2").arg(i).arg(key);
    }
  }
  // Empty text means no difference; callers test it with isEmpty().
  return QString();
}

// What a plate written by the program must be when it is opened again.
inline void RequireReopens(const TFuzzPlate& APlate, TFuzzPlate& AReopened)
{
  // One path serves each call, so a save replaces the file of the call before.
  const QString path = ScratchFile(QStringLiteral("saved.qdf"));
  try {
    APlate.SaveToFile(path, true);
  } catch (const Exception& e) {
    Broken("the plate cannot be saved", e.Message());
  }
  try {
    AReopened.LoadFromFile(path);
  } catch (const Exception& e) {
    Broken("a written file does not open again", e.Message());
  }
  RequireSound(AReopened, "after reopening a written file:");
}

// A load of ABytes as a plate file either replaces the open plate with a sound one, which is
// written and opened again unchanged, or fails and leaves the open plate exactly as it was.
inline void RequireLoadIsAllOrNothing(const QByteArray& ABytes)
{
  static const QString input = ScratchFile(QStringLiteral("input.qdf"));
  const TFuzzPlate::TPlateState& open = OpenPlateState();

  TFuzzPlate plate;
  plate.SetState(open);
  int changes = 0;
  int others = 0;
  // The callbacks are attached after SetState, so the counters see only what the load itself
  // fires.
  plate.OnChange = [&] { ++changes; };
  const auto propertySubscription = plate.OnPropertyChange.Subscribe([&] { ++others; });
  plate.OnCellChange = [&](int, int) { ++others; };

  WriteScratch(input, ABytes);
  bool loaded = false;
  try {
    plate.LoadFromFile(input);
    // Reached only when LoadFromFile returns normally. Only Exception counts as a refused load; an
    // exception of another type leaves this function.
    loaded = true;
  } catch (const Exception&) {
  }
  // Checked before the outcomes part, so it binds failed and successful loads alike.
  Require(others == 0, "a load fired a property or cell callback");
  if (!loaded) {
    Require(plate.State() == open, "a failed load changed the open plate");
    Require(changes == 0, "a failed load fired OnChange");
    return;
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
  // Without a value on both sides the remaining properties are not compared.
  if (a.HasValue())
    Require(a.RunDate() == b.RunDate() && a.RunNumber() == b.RunNumber() && a.KitBatchNumber() == b.KitBatchNumber() &&
                a.Operator() == b.Operator() && a.DataRows() == b.DataRows() && a.DataCols() == b.DataCols(),
            "the properties changed on reopening");
}
