// Arbitrary text as pasted lines. A paste either gives a sound plate of unassigned wells, which
// is written and opened again with its values (line breaks and NUL as spaces, trailing blanks
// trimmed), or fails and leaves the open plate exactly as it was.
#include "FuzzPlate.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

// The clipboard text's lines: CR LF, LF or CR end a line; a break at the very end adds none.
QStringList PastedLines(const QString& AText)
{
  QStringList lines;
  QString line;
  for (qsizetype i = 0; i < AText.size(); ++i) {
    const QChar ch = AText[i];
    if (ch != u'\r' && ch != u'\n') {
      line += ch;
      continue;
    }
    if (ch == u'\r' && i + 1 < AText.size() && AText[i + 1] == u'\n')
      ++i;
    lines << line;
    line.clear();
  }
  if (!line.isEmpty())
    lines << line;
  return lines;
}

// A value as a written file gives it back.
QString Reread(QString AValue)
{
  for (QChar& ch : AValue)
    if (ch == u'\r' || ch == u'\n' || ch == QChar(0))
      ch = u' ';
  qsizetype end = AValue.size();
  while (end > 0 && AValue[end - 1].unicode() <= 0x20)
    --end;
  return AValue.left(end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize)
{
  const TFuzzPlate::TPlateState& open = OpenPlateState();
  const QStringList lines = PastedLines(QString::fromUtf8(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize)));
  const int count = lines.isEmpty() ? 0 : static_cast<int>(TRawDataSeed::SplitRow(lines.front()).size());

  TFuzzPlate plate;
  plate.SetState(open);
  int changes = 0;
  plate.OnChange = [&] { ++changes; };
  bool pasted = false;
  try {
    plate.Paste(lines, count);
    pasted = true;
  } catch (const Exception&) {
  }
  if (!pasted) {
    Require(plate.State() == open, "a failed paste changed the open plate");
    Require(changes == 0, "a failed paste fired OnChange");
    return 0;
  }
  Require(changes == 1, "a paste fired OnChange other than once");
  RequireSound(plate, "after a paste:");
  Require(plate.CellCount() == 0 && plate.StdCount() == 0, "a paste left a layout");

  TFuzzPlate again;
  RequireReopens(plate, again);
  Require(again.ColCount() == plate.ColCount(), "the column count changed on reopening");
  for (int r = 0; r < PlateRows; ++r)
    for (int c = 0; c < plate.ColCount(); ++c)
      Require(again.MatValues(c, r) == Reread(plate.MatValues(c, r)), "a pasted value changed on saving and opening",
              QStringLiteral("(%1, %2)").arg(c).arg(r));
  return 0;
}
