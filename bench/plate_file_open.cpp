// Opening plate files crafted to repeat content (many lines before many repeats of one name, many
// repeats of one heading) at growing sizes: the time must grow in proportion to the size.
#include "m.rawdata.container.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace {

QByteArray Utf16Le(const QString& AText)
{
  QByteArray bytes("\xFF\xFE", 2);
  bytes.append(reinterpret_cast<const char*>(AText.utf16()), AText.size() * 2);
  return bytes;
}

// About ABytes of file: a subject block whose filler lines come before as many repeated ID lines,
// or a property section followed by as many repeated headings.
QByteArray Flood(bool AHeadings, qsizetype ABytes)
{
  const QString head = QStringLiteral(
      "[GeneralInfo]\r\nCurveType=0\r\n[Cell0]\r\nPoint0=1|1|1|0.052\r\nPoint1=1|2|2|0.611\r\nCriteriaType=0\r\n"
      "FixedID=1\r\nBlockType=0\r\n");
  QString rows;  // the rest of the plate column: unassigned wells in rows C to H
  for (int r = 3; r <= 8; ++r)
    rows += QStringLiteral("[Cell%1]\r\nPoint0=1|%2|-1|0.1\r\nBlockType=2\r\n").arg(r - 2).arg(r);
  const QString filler = QStringLiteral("Filler=xxxxxx\r\n");
  const QString repeat = AHeadings ? QStringLiteral("[GeneralInfo]\r\n") : QStringLiteral("ID=ID 1\r\n");
  const qsizetype count = ABytes / 2 / (filler.size() + repeat.size());
  QString text = AHeadings ? QStringLiteral("[GeneralInfo]\r\nCurveType=0\r\n") : head;
  for (qsizetype i = 0; i < count; ++i)
    text += filler;
  for (qsizetype i = 0; i < count; ++i)
    text += repeat;
  if (AHeadings)
    text += head.mid(head.indexOf(QStringLiteral("[Cell0]")));
  return Utf16Le(text + rows);
}

void BM_OpenFlood(benchmark::State& AState)
{
  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("flood.qdf"));
  const QByteArray bytes = Flood(AState.range(0) != 0, AState.range(1));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    AState.SkipWithError("cannot write the file");
    return;
  }
  file.close();
  TRawdataContainer plate;
  for (auto _ : AState)
    plate.LoadFromFile(path);
  AState.SetBytesProcessed(AState.iterations() * bytes.size());
}

}  // namespace

BENCHMARK(BM_OpenFlood)
    ->ArgNames({"headings", "bytes"})
    ->ArgsProduct({{0, 1}, {20000, 200000}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
