// The subject-result export against the golden files of tests/data/export_make_golden.py.
#include "StdResultTestFixture.h"
#include "TestSupport.h"

#include "Exceptions.h"
#include "v.mtrlresult.h"
#include "v.stdresult.h"

#include <QFile>

namespace {

using MtrlResultExport = ResultPanelTest;

const GoldenExportCase kGoldens[] = {
    {"two tubes", cmNil_Antigen, u'.', "dd/MM/yyyy", "export_kit2_mtrl.txt"},
    {"three tubes", cmNil_Antigen_Mitogen, u'.', "dd/MM/yyyy", "export_kit3_mtrl.txt"},
    {"two tubes, decimal comma", cmNil_Antigen, u',', "dd.MM.yyyy", "export_kit2_comma_mtrl.txt"},
};

}  // namespace

TEST_F(MtrlResultExport, MatchesTheGoldenFilesByteForByte)
{
  for (const GoldenExportCase& c : kGoldens) {
    SCOPED_TRACE(c.name);
    LoadGoldenPlate(c);
    TvStdResult std(Plate, StdCalc, FI18n.get());
    std.Initialize();
    TvMtrlResult grid(Plate, MaterialCalc, StdCalc, FI18n.get());
    ASSERT_TRUE(grid.Initailize());
    ExpectGoldenExport(grid, c, QStringLiteral("subjects.csv"));
  }
}

TEST_F(MtrlResultExport, FieldsOfTheTwoTubeExport)
{
  LoadExportPlate(cmNil_Antigen);
  TvStdResult std(Plate, StdCalc, FI18n.get());
  std.Initialize();
  TvMtrlResult grid(Plate, MaterialCalc, StdCalc, FI18n.get());
  ASSERT_TRUE(grid.Initailize());

  const QStringList lines = grid.GetExportText().split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 3 + 1 + 44 + 1);
  // Header: 10 fields, each followed by a TAB, the last two empty with two tubes.
  const QStringList header = lines[3].split(u'\t');
  ASSERT_EQ(header.size(), 11);
  EXPECT_EQ(header.mid(8), (QStringList{QString(), QString(), QString()}));
  for (int r = 1; r <= 44; ++r) {
    const QStringList fields = lines[3 + r].split(u'\t');
    ASSERT_EQ(fields.size(), 9) << r;
    // Every field of the line from its own grid row; the Nil as a number where it shows one.
    EXPECT_EQ(fields[0], QString(grid.Cells(0, r)).replace(u'\t', u' '));
    EXPECT_EQ(fields.mid(5, 3), (QStringList{grid.Cells(2, r), grid.Cells(3, r), grid.Cells(4, r)}));
    const QString nil = grid.Cells(1, r);
    if (nil == QStringLiteral("N/S") || nil == QStringLiteral("> 10")) {
      EXPECT_EQ(fields[4], nil);
    } else {
      EXPECT_DOUBLE_EQ(fields[4].toDouble(), nil.toDouble()) << r;
    }
  }
  // A subject without a number keeps its text; a cell showing 0.30 is written 0.3.
  EXPECT_EQ(lines[3 + 10].split(u'\t')[4], QStringLiteral("N/S"));
  for (int r = 1; r <= 44; ++r)
    if (grid.Cells(1, r).endsWith(u'0') && grid.Cells(1, r) != QStringLiteral("0.00")) {
      EXPECT_EQ(lines[3 + r].split(u'\t')[4], grid.Cells(1, r).chopped(1));
    }
}

TEST_F(MtrlResultExport, RunDateNeverEnteredAndNoTubeSet)
{
  LoadExportPlate(cmNil_Antigen);
  TGeneralInfo info = Plate.Properties();
  info.FRunDate = 0;
  Plate.AssignProperties(info);
  TvStdResult std(Plate, StdCalc, FI18n.get());
  std.Initialize();
  TvMtrlResult grid(Plate, MaterialCalc, StdCalc, FI18n.get());
  ASSERT_TRUE(grid.Initailize());
  EXPECT_EQ(grid.GetExportText().split(QStringLiteral("\r\n"))[4].split(u'\t')[2], QString());

  // Before any fill: the design grid, no tube set, so the lines end after the Nil.
  TvMtrlResult fresh(Plate, MaterialCalc, StdCalc, FI18n.get());
  const QStringList lines = fresh.GetExportText().split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines[4].split(u'\t').size(), 6);
}

TEST_F(MtrlResultExport, FailedWriteIsReported)
{
  TvMtrlResult grid(Plate, MaterialCalc, StdCalc, FI18n.get());
  const QString missing = FDir.filePath(QStringLiteral("no/such/folder/subjects.csv"));
  const QString message = RaisedMessage<EFileError>([&] { grid.ExportToCsvFile(missing); });
  EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot create"))) << message.toStdString();
  EXPECT_FALSE(QFile::exists(missing));
}
