// The standard-result export: the golden files of tests/data/export_make_golden.py, and its lines and columns.
#include "StdResultTestFixture.h"
#include "TestSupport.h"

#include "Exceptions.h"
#include "v.stdresult.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

using StdResultExport = ResultPanelTest;

const GoldenExportCase kGoldens[] = {
    {"two tubes", cmNil_Antigen, u'.', "dd/MM/yyyy", "export_kit2_std.txt"},
    {"three tubes", cmNil_Antigen_Mitogen, u'.', "dd/MM/yyyy", "export_kit3_std.txt"},
    {"two tubes, decimal comma", cmNil_Antigen, u',', "dd.MM.yyyy", "export_kit2_comma_std.txt"},
};

}  // namespace

TEST_F(StdResultExport, MatchesTheGoldenFilesByteForByte)
{
  for (const GoldenExportCase& c : kGoldens) {
    SCOPED_TRACE(c.name);
    LoadGoldenPlate(c);
    TvStdResult panel(Plate, StdCalc, FI18n.get());
    panel.Initialize();
    ASSERT_TRUE(panel.StdValid());
    ExpectGoldenExport(panel, c, QStringLiteral("std.txt"));
  }
}

TEST_F(StdResultExport, FieldCountsOfEveryLine)
{
  LoadExportPlate(cmNil_Antigen);
  TvStdResult panel(Plate, StdCalc, FI18n.get());
  panel.Initialize();
  const QString text = panel.GetExportText();
  ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n")));
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 3 + 1 + 8 + 1);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Version: ")));
  EXPECT_EQ(lines[3].split(u'\t').size(), 23);
  // Row A ends with R, rows B to D with the QC verdict and a TAB, rows E to H with the last value and a TAB.
  EXPECT_EQ(lines[4].split(u'\t').size(), 23);
  EXPECT_FALSE(lines[4].endsWith(u'\t'));
  for (int r = 1; r < 4; ++r) {
    EXPECT_EQ(lines[4 + r].split(u'\t').size(), 23);
    EXPECT_TRUE(lines[4 + r].endsWith(QStringLiteral("Pass\t")));
  }
  for (int r = 4; r < 8; ++r)
    EXPECT_EQ(lines[4 + r].split(u'\t').size(), 16);
  EXPECT_EQ(lines[6].split(u'\t')[20], QStringLiteral("N/A"));
  EXPECT_EQ(lines[7].split(u'\t')[20], QStringLiteral("N/A"));
}

TEST_F(StdResultExport, RunDateNeverEnteredIsEmpty)
{
  for (const double never : {0.0, MinRunDate}) {
    Plate.Clear();
    LoadExportPlate(cmNil_Antigen);
    TGeneralInfo info = Plate.Properties();
    info.FRunDate = never;
    Plate.AssignProperties(info);
    TvStdResult panel(Plate, StdCalc, FI18n.get());
    panel.Initialize();
    EXPECT_EQ(panel.GetExportText().split(QStringLiteral("\r\n"))[4].split(u'\t')[1], QString()) << never;
  }
}

TEST_F(StdResultExport, FailedWriteIsReportedAndKeepsTheFormerFile)
{
  LoadExportPlate(cmNil_Antigen);
  TvStdResult panel(Plate, StdCalc, FI18n.get());
  panel.Initialize();

  // A folder that does not exist: nothing can be created.
  const QString missing = FDir.filePath(QStringLiteral("no/such/folder/std.txt"));
  const QString message = RaisedMessage<EFileError>([&] { panel.ExportToFile(missing); });
  EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot create"))) << message.toStdString();
  EXPECT_FALSE(QFile::exists(missing));

  // A former export is replaced whole by a good one.
  const QString path = FDir.filePath(QStringLiteral("std.txt"));
  {
    QFile former(path);
    ASSERT_TRUE(former.open(QIODevice::WriteOnly));
    former.write(QByteArray(100000, 'x'));
  }
  panel.ExportToFile(path);
  const QByteArray bytes = ReadBytes(path);
  EXPECT_EQ(bytes, QByteArray(reinterpret_cast<const char*>(panel.GetExportText().utf16()), panel.GetExportText().size() * 2));
  // No byte-order mark: the file starts with "V" as a UTF-16LE code unit.
  EXPECT_EQ(bytes.left(4), QByteArray("V\0e\0", 4));
}

TEST_F(StdResultExport, RunDateInTheUsersOrder)
{
  LoadExportPlate(cmNil_Antigen);
  TvStdResult panel(Plate, StdCalc, FI18n.get());
  panel.Initialize();
  auto runDate = [&] { return panel.GetExportText().split(QStringLiteral("\r\n"))[4].split(u'\t')[1]; };
  FI18n->SetDateFmtIdx(dfYYYYMMDD);
  EXPECT_EQ(runDate(), QStringLiteral("2026/03/14"));
  FI18n->SetDateFmtIdx(dfMMDDYYYY);
  EXPECT_EQ(runDate(), QStringLiteral("03/14/2026"));
  // A stored order outside the three offered reads as the default order of the short date format.
  FI18n->SetDateFmtIdx(7);
  EXPECT_EQ(runDate(), QStringLiteral("14/03/2026"));
  // Without the localisation service: the default form, the short date and the time of day.
  TvStdResult bare(Plate, StdCalc, nullptr);
  bare.Initialize();
  EXPECT_EQ(bare.GetExportText().split(QStringLiteral("\r\n"))[4].split(u'\t')[1], QStringLiteral("14/03/2026 12:00:00"));
}

TEST_F(StdResultExport, LineBreaksAndTabsInThePropertiesNeverShiftTheLinesOrColumns)
{
  struct TCase {
    const char* Name;
    QString Typed;
    QString Written;
  } cases[] = {
      {"TAB", QStringLiteral("R\t17"), QStringLiteral("R 17")},
      {"CR", QStringLiteral("R\r17"), QStringLiteral("R 17")},
      {"LF", QStringLiteral("R\n17"), QStringLiteral("R 17")},
      {"CRLF", QStringLiteral("R\r\n17"), QStringLiteral("R  17")},
      {"all, at both ends", QStringLiteral("\tR\r1\n7\r\n"), QStringLiteral(" R 1 7  ")},
  };
  // A reader of the export ends a line at any CR or LF, as a spreadsheet does.
  const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Plate.Clear();
    LoadExportPlate(cmNil_Antigen);
    TGeneralInfo info = Plate.Properties();
    info.SetRunNumber(c.Typed);
    info.SetOperator(c.Typed);
    info.SetKitBatchNumber(c.Typed);
    Plate.AssignProperties(info);
    TvStdResult panel(Plate, StdCalc, FI18n.get());
    panel.Initialize();
    Seams.Clipboard.reset();
    panel.ExportToClipboard();
    const QString text = Seams.Clipboard.value_or(QString());
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));

    const QStringList lines = text.chopped(2).split(lineEnd);
    EXPECT_EQ(lines.size(), 3 + 1 + 8);
    if (lines.size() != 3 + 1 + 8)
      continue;
    EXPECT_EQ(lines[1], QStringLiteral("Operator: ") + c.Written);
    EXPECT_EQ(lines[2], QStringLiteral("Kit Batch Number: ") + c.Written);
    EXPECT_EQ(lines[3].split(u'\t').size(), 23);
    for (int r = 0; r < 8; ++r) {
      const QStringList fields = lines[4 + r].split(u'\t');
      EXPECT_EQ(fields.size(), r < 4 ? 23 : 16) << "row " << r;
      EXPECT_EQ(fields.value(0), c.Written) << "row " << r;
      EXPECT_EQ(fields.value(1), QStringLiteral("14/03/2026")) << "row " << r;
      EXPECT_EQ(fields.value(2), QStringLiteral("Yes")) << "row " << r;
    }
  }
}
