// The .qdf/.qff file format: golden files, round trips, what the reader tolerates and what it
// refuses, and atomic saving.
#include "RawdataTestPlate.h"
#include "TestSupport.h"

#include "CodeSiteLogger.h"
#include "FormatSettings.h"
#include "m.rawdata.qfmtbuf.h"
#include "LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <csignal>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

using ::testing::HasSubstr;

namespace {

// ---- bytes and files, built here rather than by the writer under test ----

// tests/data/<name>; the folder is compiled into every test program.
QString DataFile(const QString& AName) { return QDir(QStringLiteral(VANTOGA_TEST_DATA_DIR)).filePath(AName); }

// Each UTF-16 unit becomes two bytes, the low one first: "A" gives 41 00 in hex. The byte-order
// mark can be left out so that the result can be appended to bytes that already have one.
QByteArray Utf16Le(const QString& AText, bool ABom = true)
{
  QByteArray bytes;
  if (ABom)
    bytes.append("\xFF\xFE", 2);
  for (const QChar ch : AText) {
    bytes.append(static_cast<char>(ch.unicode() & 0xFF));
    bytes.append(static_cast<char>(ch.unicode() >> 8));
  }
  return bytes;
}

// The last line gets a line end too. Splitting the bytes again therefore gives one more, empty,
// entry, which is why tests add an empty string to the lines they expect.
QByteArray FileBytes(const QStringList& ALines, const QString& AEol = QStringLiteral("\r\n"), bool ABom = true)
{
  QString text;
  for (const QString& line : ALines)
    text += line + AEol;
  return Utf16Le(text, ABom);
}

// The lines of a written file, for readable differences; the bytes are compared as well.
QStringList Lines(const QByteArray& ABytes)
{
  QString text;
  // Starts behind the two bytes of the byte-order mark and drops an odd last byte. The casts to
  // unsigned keep a byte of 0x80 or more from being sign-extended before the halves are joined.
  for (qsizetype i = 2; i + 1 < ABytes.size(); i += 2)
    text += QChar(static_cast<char16_t>(static_cast<unsigned char>(ABytes[i]) | (static_cast<unsigned char>(ABytes[i + 1]) << 8)));
  return text.split(QStringLiteral("\r\n"));
}

// Uses EXPECT because a fatal assertion of the test library needs a function returning void; a
// file that can't be opened gives empty bytes and a failed test.
QByteArray ReadBytes(const QString& APath)
{
  QFile file(APath);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << APath.toStdString();
  return file.readAll();
}

// A fatal failure here leaves this helper but not the test that called it.
void WriteBytes(const QString& APath, const QByteArray& ABytes)
{
  QFile file(APath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << APath.toStdString();
  ASSERT_EQ(file.write(ABytes), ABytes.size());
}

// Day 0 is 30 December 1899, so 31 December 1899 gives 1 and earlier dates are negative.
double DayCount(int y, int m, int d) { return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(y, m, d))); }

// Everything a file carries, in order, one line per section and plate row; keys of the unassigned
// wells are left out (a load numbers them afresh).
QStringList Layout(const TTestPlate& APlate)
{
  // Lists the wells in their stored order, so a swap of two tubes shows up as a difference.
  const auto wells = [](const TSectionCell& ASection) {
    QStringList w;
    for (const TCellPoint& p : ASection.FPoints)
      w << QString::number(p.Col) + u',' + QString::number(p.Row) + u'=' + p.Value;
    return w.join(QStringLiteral("; "));
  };
  QStringList out;
  // Subjects, standards and unassigned wells come in the order in which a saved file holds its
  // blocks.
  for (int key : APlate.Mtrls().Keys()) {
    const TSectionCell s = APlate.Mtrls().SectionCells(key);
    out << QStringLiteral("subject %1 %2 FixedID %3 ID '").arg(key).arg(CriteriaName(s.CriteriaMaterial)).arg(s.FixedID) +
               s.ID + QStringLiteral("': ") + wells(s);
  }
  for (int key : APlate.Stds().Keys()) {
    const TSectionCell s = APlate.Stds().SectionCells(key);
    out << QStringLiteral("standard %1 %2 FixedID %3 ID '").arg(key).arg(CriteriaName(s.CriteriaMaterial)).arg(s.FixedID) +
               s.ID + QStringLiteral("': ") + wells(s);
  }
  for (int key : APlate.RawData().Keys())
    out << QStringLiteral("unassigned: ") + wells(APlate.RawData().SectionCells(key));
  // The seed rows are listed beside the sections because both hold the values; a load that filled
  // just one of them would be noticed.
  for (int r = 0; r < APlate.Seed().Count(); ++r)
    out << QStringLiteral("row %1: ").arg(r) + APlate.Seed().Strings(r);
  out << QStringLiteral("ColCount %1").arg(APlate.ColCount());
  return out;
}

// QTemporaryDir deletes the folder with its contents when the object goes out of scope. File with
// an empty name gives the folder itself, which tests use as a path that is no file.
class TTempFolder {
public:
  QString File(const QString& AName) const { return FDir.filePath(AName); }
  // Hidden and system entries are included so that a temporary file left by a save can't go
  // unnoticed.
  QStringList Entries() const { return QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

private:
  QTemporaryDir FDir;
};

// ---- the plates of the golden files ----

// The same OD texts as make_golden.py; the last well is pasted empty and becomes "N/S".
QString Od(int c, int r)
{
  if (c == PlateCols - 1 && r == PlateRows - 1)
    return QString();
  // Wells are counted along the rows, and 37 times that number, modulo 2000, gives thousandths.
  // Column 2 of row 0 gives 74, written as 0.074; the first well of row 5 has number 60, so 2220
  // becomes 220 and then 0.220.
  const int n = (r * PlateCols + c) * 37 % 2000;
  return QStringLiteral("%1.%2").arg(n / 1000).arg(n % 1000, 3, 10, QChar(u'0'));
}

QStringList OdLines()
{
  QStringList lines;
  for (int r = 0; r < PlateRows; ++r) {
    QStringList values;
    for (int c = 0; c < PlateCols; ++c)
      values << Od(c, r);
    // The last row ends in a tab because its last value is empty, which keeps the twelfth column
    // in place.
    lines << values.join(u'\t');
  }
  return lines;
}

// The default layout of a kit, laid out well by well (the layout operation is tested on its own).
void LayDefault(TTestPlate& APlate, TCriteriaMaterial AKit)
{
  APlate.Paste(OdLines(), PlateCols);
  // The maps hand out their keys in ascending order, and PlaceSection numbers sections as they
  // come, so the computed keys and the returned ones can be compared.
  std::map<int, std::vector<TMatPoint>> subjects, standards;
  // Going through the rows from the top and each row from the left also puts the wells of a
  // section into tube order, for stacked tubes as well as for tubes side by side.
  for (int r = 0; r < PlateRows; ++r)
    for (int c = 0; c < PlateCols; ++c) {
      bool standard = false;
      int key = 0;
      if (AKit == cmNil_Antigen) {
        // Two replicate sets stand upright in columns 5 and 6, rows 0 to 3.
        standard = (c == 5 || c == 6) && r < 4;
        // A subject is two wells one above the other, four to a column. The standards take the
        // place of two subjects in each of columns 5 and 6, so column 5 subtracts 2 and later
        // columns 4: column 5, row 4 gives 20 + 2 - 2 = 20, and column 6, row 4 gives 24 + 2 - 4 =
        // 22.
        key = standard ? c - 5 : c * 4 + r / 2 - (c == 5 ? 2 : c >= 6 ? 4 : 0);
      } else {
        standard = c >= 3 && c <= 5 && r < 4;
        // A subject is three wells side by side, eight to a group of three columns, less the four
        // rows of standards in the second group. Column 3, row 4 gives 8 - 4 + 4 = 8, and column
        // 6, row 0 gives 16 - 4 + 0 = 12.
        key = standard ? c - 3 : c < 3 ? r : (c / 3) * 8 - 4 + r;
      }
      (standard ? standards : subjects)[key].push_back({c, r});
    }
  // The returned key has to match the computed one; a mismatch means the formulas above or the
  // numbering in the model have changed.
  for (const auto& [key, points] : subjects)
    ASSERT_EQ(APlate.PlaceSection(AKit, points), key);
  for (const auto& [key, points] : standards)
    ASSERT_EQ(APlate.PlaceSection(cmStandard, points), key);
}

// One golden file with what is needed to build its plate again. The texts are UTF-16 literals, so
// names with umlauts don't depend on the narrow character encoding.
struct TKitCase {
  const char* Golden;
  TCriteriaMaterial Kit;
  bool WithProperties;
  TFormatSettings Settings;
  int Day, Month, Year;
  const char16_t* RunNumber;
  const char16_t* KitBatchNumber;
  const char16_t* Operator;
};

// Each kit comes as a layout without properties and as a data file with them. The kits differ in
// both separators, so a separator built into the writer would fail for one of them.
const TKitCase KitCases[] = {
    {"kit2_layout.qff", cmNil_Antigen, false, {u'.', u'/', QStringLiteral("M/d/yyyy")}, 24, 5, 2017, u"R-2017-05", u"KB 4711", u"A. Tester"},
    {"kit2_data.qdf", cmNil_Antigen, true, {u'.', u'/', QStringLiteral("M/d/yyyy")}, 24, 5, 2017, u"R-2017-05", u"KB 4711", u"A. Tester"},
    {"kit3_layout.qff", cmNil_Antigen_Mitogen, false, {u',', u'.', QStringLiteral("dd.MM.yyyy")}, 1, 3, 2020, u"7", u"L-0815", u"J\u00fcrgen M\u00fcller"},
    {"kit3_data.qdf", cmNil_Antigen_Mitogen, true, {u',', u'.', QStringLiteral("dd.MM.yyyy")}, 1, 3, 2020, u"7", u"L-0815", u"J\u00fcrgen M\u00fcller"},
};

// A small data file of one plate column: subject 1 in rows A and B, a standard replicate set in
// rows C to F, unassigned wells in rows G and H. It is exactly what the writer writes for it.
QStringList BaseLines()
{
  // A point line holds column, row and tube number, counted from 1, and then the value, so
  // "1|2|2|0.611" is column 0, row 1, second tube. Unassigned blocks have -1 as the number, carry
  // no CriteriaType, FixedID or ID line, and aren't followed by an empty line. DataRows and
  // DataCols are one larger than the 8 by 1 plate.
  return {QStringLiteral("[GeneralInfo]"),
          QStringLiteral("CurveType=0"),
          QStringLiteral("RunDate=24/05/2017"),
          QStringLiteral("RunNumber=R1"),
          QStringLiteral("KitBatchNumber=K1"),
          QStringLiteral("Operator=Op"),
          QStringLiteral("DataRows=9"),
          QStringLiteral("DataCols=2"),
          QStringLiteral("DecimalSeperator=."),
          QStringLiteral("DateSeperator=/"),
          QStringLiteral("[Cell0]"),
          QStringLiteral("Point0=1|1|1|0.052"),
          QStringLiteral("Point1=1|2|2|0.611"),
          QStringLiteral("CriteriaType=0"),
          QStringLiteral("FixedID=1"),
          QStringLiteral("ID=ID 1"),
          QStringLiteral("BlockType=0"),
          QString(),
          QStringLiteral("[Cell1]"),
          QStringLiteral("Point0=1|3|1|1.120"),
          QStringLiteral("Point1=1|4|2|0.455"),
          QStringLiteral("Point2=1|5|3|0.170"),
          QStringLiteral("Point3=1|6|4|0.061"),
          QStringLiteral("CriteriaType=2"),
          QStringLiteral("FixedID=0"),
          QStringLiteral("ID=1"),
          QStringLiteral("BlockType=1"),
          QString(),
          QStringLiteral("[Cell2]"),
          QStringLiteral("Point0=1|7|-1|0.048"),
          QStringLiteral("BlockType=2"),
          QStringLiteral("[Cell3]"),
          QStringLiteral("Point0=1|8|-1|N/S"),
          QStringLiteral("BlockType=2")};
}

// The base lines with the line at AIndex (counted in BaseLines) replaced by ANew; no lines
// removes it, several insert them.
QStringList BaseWith(int AIndex, const QStringList& ANew)
{
  // The index refers to the untouched base lines, so the constants below stay valid whatever is
  // put in.
  const QStringList lines = BaseLines();
  return lines.mid(0, AIndex) + ANew + lines.mid(AIndex + 1);
}

// Line numbers in BaseLines.
enum : int {
  // The numbers count from 0 and have to be adjusted by hand when BaseLines gains or loses a line.
  // LCell0 is also the number of lines in the property section, which lets a test cut that section
  // off.
  LRunDate = 2, LDateSep = 9, LCell0 = 10, LC0P0 = 11, LC0P1 = 12, LC0Crit = 13, LC0Fixed = 14, LC0ID = 15,
  LC0Block = 16, LCell1 = 18, LC1P3 = 22, LC1Crit = 23, LC1Block = 26, LCell2 = 28, LC2P0 = 29, LCell3 = 31,
  LC3P0 = 32, LC3Block = 33
};

} // namespace

// ---- golden files ----

TEST(RawdataFiles, KitLayoutsAreWrittenByteForByteAndReadBack)
{
  // The plate is built in two ways, well by well and by AssignDefault. Both have to give the
  // golden bytes, and loading the golden file has to give the same plate again.
  for (const TKitCase& k : KitCases) {
    SCOPED_TRACE(k.Golden);
    // Set before the plate is built, because the separators end up in its properties and from
    // there in the file.
    TFormatSettingsScope settings(k.Settings);
    TTestPlate plate;
    LayDefault(plate, k.Kit);
    // Starts from the plate's own properties so that the sizes and separators already in them
    // survive the assignment.
    TGeneralInfo info = plate.Properties();
    info.SetRunDate(DayCount(k.Year, k.Month, k.Day));
    info.SetRunNumber(QString::fromUtf16(k.RunNumber));
    info.SetKitBatchNumber(QString::fromUtf16(k.KitBatchNumber));
    info.SetOperator(QString::fromUtf16(k.Operator));
    plate.AssignProperties(info);

    TTempFolder folder;
    const QString path = folder.File(QStringLiteral("plate"));
    plate.SaveToFile(path, k.WithProperties);
    const QByteArray golden = ReadBytes(DataFile(QString::fromLatin1(k.Golden)));
    const QByteArray written = ReadBytes(path);
    EXPECT_EQ(Lines(written), Lines(golden));
    EXPECT_EQ(written, golden);

    // The layout operation gives the same file.
    TTestPlate viaDefault;
    viaDefault.Paste(OdLines(), PlateCols);
    viaDefault.AssignDefault(k.Kit);
    viaDefault.AssignProperties(info);
    viaDefault.SaveToFile(path, k.WithProperties);
    // Writes over the file from the first plate, so the comparison concerns the second one.
    EXPECT_EQ(ReadBytes(path), golden);

    TTestPlate loaded;
    loaded.LoadFromFile(DataFile(QString::fromLatin1(k.Golden)));
    EXPECT_EQ(loaded.InvariantError(), QString());
    EXPECT_EQ(Layout(loaded), Layout(plate));
    EXPECT_EQ(loaded.MatMaterials(0, 1), plate.MatMaterials(0, 1));
    EXPECT_EQ(loaded.MatColors(6, 3), plate.MatColors(6, 3));
    const TGeneralInfo& props = loaded.Properties();
    // A layout file is expected to come back without properties although the saved plate had some.
    EXPECT_EQ(props.HasValue(), k.WithProperties);
    if (k.WithProperties) {
      EXPECT_EQ(props.RunDate(), info.RunDate());
      EXPECT_EQ(props.RunNumber(), info.RunNumber());
      EXPECT_EQ(props.KitBatchNumber(), info.KitBatchNumber());
      EXPECT_EQ(props.Operator(), info.Operator());
      EXPECT_EQ(props.DataRows(), 9);
      EXPECT_EQ(props.DataCols(), 13);
      EXPECT_EQ(props.DecimalSeparator(), k.Settings.DecimalSeparator);
      EXPECT_EQ(props.DateSeparator(), k.Settings.DateSeparator);
    } else {
      // A file that has the property section but no run date gives the earliest date. A file
      // without the section gives 0 instead, as a later test shows.
      EXPECT_EQ(props.RunDate(), MinRunDate);
      EXPECT_EQ(props.RunNumber(), QString());
    }
  }
}

TEST(RawdataFiles, HandLaidExampleOpensAndIsWrittenAgainUnchanged)
{
  const QString example = DataFile(QStringLiteral("example_layout.qff"));
  TTestPlate plate;
  plate.LoadFromFile(example);
  EXPECT_EQ(plate.InvariantError(), QString());
  EXPECT_EQ(plate.ColCount(), 6);
  EXPECT_EQ(plate.CellCount(), 1);
  EXPECT_EQ(plate.StdCount(), 1);
  // Six columns of eight wells make 48; the subject takes 2 and the standard 4, which leaves 42.
  EXPECT_EQ(plate.RawData().Count(), 48 - 6);
  EXPECT_EQ(plate.MatMaterials(0, 0), QStringLiteral("1N"));
  EXPECT_EQ(plate.MatMaterials(0, 1), QStringLiteral("1A"));
  EXPECT_EQ(plate.MatValues(0, 1), QStringLiteral("0.611"));
  EXPECT_EQ(plate.IDs(0), QStringLiteral("ID 1"));
  EXPECT_EQ(plate.MatMaterials(5, 3), QStringLiteral("S3"));
  EXPECT_EQ(plate.Stds().SectionCells(0).ID, QStringLiteral("1"));
  EXPECT_EQ(plate.MatValues(1, 1), QStringLiteral("N/S"));
  // (0, 0) belongs to the subject, so the first unassigned well is (1, 0), and it gets key 0.
  EXPECT_EQ(plate.RawData().SectionCells(0).LastPoint().MatPoint(), (TMatPoint{1, 0}));
  // The file has no row texts; the row is put together from the wells of different blocks, in
  // column order.
  EXPECT_EQ(plate.Seed().Strings(0), QStringLiteral("0.052\t0.048\t0.074\t0.111\t0.148\t1.120"));

  TTempFolder folder;
  // The example has no properties, so asking for them must not add lines to the file.
  for (bool withProperties : {false, true}) {
    const QString path = folder.File(QStringLiteral("again.qff"));
    plate.SaveToFile(path, withProperties);
    EXPECT_EQ(Lines(ReadBytes(path)), Lines(ReadBytes(example)));
    EXPECT_EQ(ReadBytes(path), ReadBytes(example)) << "a layout file holds no properties either way";
  }
}

// ---- round trips ----

TEST(RawdataFiles, RoundTripKeepsSubjectsStandardsAndUnassignedWellsInOrder)
{
  TTestPlate plate;
  // Four columns give 32 wells. Two standards take 8 and ten subjects 20, so (0, 4), (0, 5), (0,
  // 6) and (3, 6) stay unassigned.
  plate.Paste(PlateLines(4), 4);
  plate.PlaceSection(cmStandard, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  // The second replicate set lies along a row, so the order of the wells can't be derived from the
  // rows alone.
  plate.PlaceSection(cmStandard, {{0, 7}, {1, 7}, {2, 7}, {3, 7}});
  for (int c = 1; c <= 3; ++c)
    for (int r = 0; r < 6; r += 2)
      plate.PlaceSection(cmNil_Antigen, {{c, r}, {c, r + 1}});
  plate.PlaceSection(cmNil_Antigen, {{1, 6}, {2, 6}});
  // Column 1 holds keys 0 to 2, so this is the subject with key 3. The equals sign in the name
  // checks that an ID line is split at its first one.
  plate.SetMatIDs(2, 0, QStringLiteral("Patient \"A\" = 1"));
  plate.SetMatIDs(2, 7, QStringLiteral("not a subject")); // a standard: nothing happens
  ASSERT_EQ(plate.CellCount(), 10);
  ASSERT_EQ(plate.RawData().Count(), 4);
  TGeneralInfo info = plate.Properties();
  info.SetRunNumber(QStringLiteral("R7"));
  plate.AssignProperties(info);

  TTempFolder folder;
  const QString path = folder.File(QStringLiteral("plate.qdf"));
  plate.SaveToFile(path, true);

  // Reads the file with the buffer alone, which checks the order of blocks without relying on the
  // model's loader.
  TQFmtBuf buf(path);
  // 10 subjects, 2 standards and 4 unassigned wells are numbered through as blocks 0 to 15.
  ASSERT_EQ(buf.CellCnt(), 16);
  for (int idx = 0; idx < 16; ++idx)
    EXPECT_EQ(buf.GetBlockType(idx), idx < 10 ? btMaterial : idx < 12 ? btStandard : btEmpty) << idx;
  // A subject is saved with its block number plus one, so block 9 has 10; the standard in block 11
  // has 0.
  EXPECT_EQ(buf.GetFixedID(9), 10);
  EXPECT_EQ(buf.GetFixedID(11), 0);
  EXPECT_EQ(buf.GetFixedID(12), -1) << "an unassigned block has no FixedID line";
  EXPECT_EQ(buf.GetPointCnt(11), 4);
  EXPECT_EQ(buf.GetCols(11, 3), 3);
  EXPECT_EQ(buf.GetRows(11, 3), 7);
  // The last well of the second standard is column 3, row 7, pasted as 7 * 100 + 3.
  EXPECT_EQ(buf.GetValues(11, 3), QStringLiteral("703"));

  TTestPlate loaded;
  loaded.LoadFromFile(path);
  EXPECT_EQ(loaded.InvariantError(), QString());
  EXPECT_EQ(Layout(loaded), Layout(plate));
  EXPECT_EQ(loaded.IDs(3), QStringLiteral("Patient \"A\" = 1"));
  EXPECT_EQ(loaded.MatIDArray(), plate.MatIDArray());
  EXPECT_EQ(loaded.MatBlockTypes(), plate.MatBlockTypes());
  EXPECT_EQ(loaded.Properties().RunNumber(), QStringLiteral("R7"));
  EXPECT_EQ(loaded.Properties().DataCols(), 5);
}

TEST(RawdataFiles, SubjectsAreRenumberedByTheirBlockOnSaving)
{
  TTestPlate plate;
  TTempFolder folder;
  const QString path = folder.File(QStringLiteral("seven.qff"));
  // The number 7 doesn't fit the block's position, and loading accepts it as it stands, label
  // included. It's the next save that puts 1 in its place.
  WriteBytes(path, FileBytes(BaseWith(LC0Fixed, {QStringLiteral("FixedID=7")})));
  plate.LoadFromFile(path);
  EXPECT_EQ(plate.Mtrls().SectionCells(0).FixedID, 7);
  EXPECT_EQ(plate.MatMaterials(0, 1), QStringLiteral("7A"));
  EXPECT_EQ(plate.IDs(0), QStringLiteral("ID 1")) << "the ID line wins over the number";

  plate.SaveToFile(path, true);
  EXPECT_EQ(Lines(ReadBytes(path)), BaseLines() << QString());
  plate.LoadFromFile(path);
  EXPECT_EQ(plate.Mtrls().SectionCells(0).FixedID, 1);
  EXPECT_EQ(plate.MatMaterials(0, 1), QStringLiteral("1A"));

  // Without an ID line the section is named after its number.
  WriteBytes(path, FileBytes(BaseWith(LC0ID, {})));
  plate.LoadFromFile(path);
  EXPECT_EQ(plate.IDs(0), QStringLiteral("ID 1"));
  WriteBytes(path, FileBytes(BaseWith(LC0Fixed, {})));
  plate.LoadFromFile(path);
  // A missing FixedID line is no error and reads as -1.
  EXPECT_EQ(plate.Mtrls().SectionCells(0).FixedID, -1);
}

TEST(RawdataFiles, WrittenTextsOpenAgainWithLineBreaksAsSpaces)
{
  TTestPlate plate;
  // One column of eight rows, so each row can carry a text of its own.
  plate.Paste({QStringLiteral("a|b"), QStringLiteral("x"), QStringLiteral(" "), QStringLiteral("x"),
               QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")},
              1);
  plate.SetMatValues(0, 1, QString());
  // CR and LF are replaced one by one, so the pair becomes two spaces.
  plate.SetMatValues(0, 3, QStringLiteral("cr\r\nlf"));
  plate.SetMatValues(0, 4, QStringLiteral("tab\there"));
  plate.SetMatValues(0, 5, QStringLiteral("\"q\""));
  // Leading blanks of a well survive because they follow a bar inside the line; blanks at the ends
  // of a property value don't.
  plate.SetMatValues(0, 6, QStringLiteral("  lead|"));
  // A NUL ends the text for the reader, so the writer has to replace it or the rest of the file
  // would be lost.
  plate.SetMatValues(0, 7, QStringLiteral("nul") + QChar(0) + QStringLiteral("x"));
  plate.PlaceSection(cmNil_Antigen, {{0, 0}, {0, 1}});
  plate.SetMatIDs(0, 0, QStringLiteral("line\nbreak"));
  TGeneralInfo info = plate.Properties();
  info.SetRunNumber(QStringLiteral("R\r1"));
  info.SetOperator(QStringLiteral(" padded "));
  info.SetKitBatchNumber(QStringLiteral("K") + QChar(0) + QStringLiteral("B"));
  plate.AssignProperties(info);

  TTempFolder folder;
  const QString path = folder.File(QStringLiteral("texts.qdf"));
  plate.SaveToFile(path, true);
  TTestPlate loaded;
  loaded.LoadFromFile(path);
  EXPECT_EQ(loaded.InvariantError(), QString());
  // The value of one space comes back empty, like the one that was set to empty.
  const QStringList expected = {QStringLiteral("a|b"), QString(), QString(), QStringLiteral("cr  lf"),
                                QStringLiteral("tab\there"), QStringLiteral("\"q\""), QStringLiteral("  lead|"),
                                QStringLiteral("nul x")};
  for (int r = 0; r < PlateRows; ++r) {
    EXPECT_EQ(loaded.MatValues(0, r), expected[r]) << r;
    EXPECT_EQ(loaded.Seed().Mats(0, r), expected[r]) << r;
  }
  EXPECT_EQ(loaded.IDs(0), QStringLiteral("line break"));
  EXPECT_EQ(loaded.Properties().RunNumber(), QStringLiteral("R 1"));
  EXPECT_EQ(loaded.Properties().KitBatchNumber(), QStringLiteral("K B"));
  EXPECT_EQ(loaded.Properties().Operator(), QStringLiteral("padded")) << "the reader trims every value";

  // What opened once is written and opened again unchanged.
  loaded.SaveToFile(path, true);
  // The first round trip may change texts, but a second one has nothing left to change.
  TTestPlate again;
  again.LoadFromFile(path);
  EXPECT_EQ(Layout(again), Layout(loaded));
}

// ---- properties ----

TEST(RawdataFiles, PropertiesOfLoadedFiles)
{
  TTempFolder folder;
  const QString path = folder.File(QStringLiteral("props.qdf"));
  // Each call loads into a fresh plate, so nothing from an earlier case can remain. The deduced
  // return type is a plain value, so the properties are copied before that plate is destroyed.
  const auto load = [&](const QByteArray& ABytes) {
    WriteBytes(path, ABytes);
    TTestPlate plate;
    plate.LoadFromFile(path);
    return plate.Properties();
  };

  // A data file with properties.
  TGeneralInfo props = load(FileBytes(BaseLines()));
  EXPECT_TRUE(props.HasValue());
  EXPECT_EQ(props.RunDate(), DayCount(2017, 5, 24));
  EXPECT_EQ(props.RunNumber(), QStringLiteral("R1"));
  EXPECT_EQ(props.KitBatchNumber(), QStringLiteral("K1"));
  EXPECT_EQ(props.Operator(), QStringLiteral("Op"));
  EXPECT_EQ(props.DataCols(), 2);
  EXPECT_EQ(props.DecimalSeparator(), u'.');
  EXPECT_EQ(props.DateSeparator(), u'/');

  // No "[GeneralInfo]": everything cleared, the run date 0.
  QStringList lines = BaseLines();
  // Takes away the ten lines before the first block, heading included.
  lines.remove(0, LCell0);
  EXPECT_EQ(load(FileBytes(lines)), TGeneralInfo());

  // A run date whose separator is not the file's, or without the file's separator: the earliest date.
  props = load(FileBytes(BaseWith(LDateSep, {QStringLiteral("DateSeperator=.")})));
  // The date is split at the file's own separator. With "." in force "24/05/2017" can't be split,
  // and the load falls back to the earliest date instead of failing.
  EXPECT_EQ(props.RunDate(), MinRunDate);
  EXPECT_EQ(props.DateSeparator(), u'.');
  props = load(FileBytes(BaseWith(LDateSep, {})));
  EXPECT_EQ(props.RunDate(), MinRunDate);
  EXPECT_EQ(props.DateSeparator(), QChar(0));
  props = load(FileBytes(BaseWith(LRunDate, {QStringLiteral("RunDate=24.05.2017")})));
  EXPECT_EQ(props.RunDate(), MinRunDate);

  // Only the three texts make properties.
  lines = BaseLines();
  lines[3] = QStringLiteral("RunNumber=");
  // With the emptied run number above, none of the three texts is left. HasValue turns false
  // although the date and the sizes were read.
  lines.remove(4, 2); // no kit batch number, no operator
  props = load(FileBytes(lines));
  EXPECT_FALSE(props.HasValue());
  EXPECT_EQ(props.RunDate(), DayCount(2017, 5, 24));
  EXPECT_EQ(props.DataRows(), 9);

  // A layout file of a plate with properties brings none.
  TTestPlate plate;
  plate.LoadFromFile(DataFile(QStringLiteral("kit2_data.qdf")));
  ASSERT_TRUE(plate.HasProperties());
  plate.SaveToFile(path, false);
  // Without properties the section keeps its heading and CurveType, and the first block follows at
  // once.
  EXPECT_EQ(Lines(ReadBytes(path)).mid(0, 3), (QStringList{QStringLiteral("[GeneralInfo]"), QStringLiteral("CurveType=0"), QStringLiteral("[Cell0]")}));
  plate.LoadFromFile(path);
  EXPECT_FALSE(plate.HasProperties());
  EXPECT_EQ(plate.Properties().RunDate(), MinRunDate);
  EXPECT_EQ(plate.Properties().Operator(), QString());

  // A data file saved after a paste without entered properties: the run date of day 0.
  for (const TFormatSettings& settings : {TFormatSettings{u'.', u'/', QStringLiteral("M/d/yyyy")},
                                          TFormatSettings{u',', u'-', QStringLiteral("yyyy-MM-dd")}}) {
    TFormatSettingsScope scope(settings);
    TTestPlate pasted;
    pasted.Paste(PlateLines(3), 3);
    ASSERT_TRUE(pasted.HasProperties());
    pasted.SaveToFile(path, true);
    const QString sep(settings.DateSeparator);
    // Day, month and year come in this order with unpadded sizes below, whatever the short date
    // format says; just the separators follow the settings. Three pasted columns are written as
    // DataCols=4.
    EXPECT_EQ(Lines(ReadBytes(path)).mid(0, 10),
              (QStringList{QStringLiteral("[GeneralInfo]"), QStringLiteral("CurveType=0"),
                           QStringLiteral("RunDate=30") + sep + QStringLiteral("12") + sep + QStringLiteral("1899"),
                           QStringLiteral("RunNumber="), QStringLiteral("KitBatchNumber="), QStringLiteral("Operator="),
                           QStringLiteral("DataRows=9"), QStringLiteral("DataCols=4"),
                           QStringLiteral("DecimalSeperator=") + settings.DecimalSeparator,
                           QStringLiteral("DateSeperator=") + sep}));
    pasted.LoadFromFile(path);
    // The pasted plate counted as having properties, but its three texts are empty, so the loaded
    // one doesn't. The date text is valid, so the run date is 0 and not the earliest date.
    EXPECT_FALSE(pasted.HasProperties());
    EXPECT_EQ(pasted.Properties().RunDate(), 0.0);
    EXPECT_EQ(pasted.Properties().DateSeparator(), settings.DateSeparator);
  }
}

TEST(RawdataFiles, RunDateTextOfDaysBeforeAndAfterTheCommonRange)
{
  struct Case {
    double Date;
    bool HasValue;
    const char* Text;
  };
  // The time of day is cut off towards zero, so -1.25 becomes day -1, which is 29/12/1899. Years
  // below 100 get two digits and year 100 three. Dates after 9999, NaN and huge numbers give an
  // empty text, as does a record without a value.
  const Case cases[] = {
      {0.0, true, "30/12/1899"},          {DayCount(2017, 5, 24) + 0.75, true, "24/05/2017"},
      {-1.25, true, "29/12/1899"},        {MinRunDate, true, "01/01/100"},
      {DayCount(9, 7, 3), true, "03/07/09"}, {DayCount(9999, 12, 31), true, "31/12/9999"},
      {DayCount(9999, 12, 31) + 1, true, ""}, {std::numeric_limits<double>::quiet_NaN(), true, ""},
      {1e300, true, ""},                  {DayCount(2017, 5, 24), false, ""},
  };
  TFormatSettingsScope scope({u'.', u'/', QStringLiteral("M/d/yyyy")});
  for (const Case& c : cases) {
    TGeneralInfo info;
    // The fields are written directly so that date and HasValue can be combined freely.
    info.FRunDate = c.Date;
    info.FHasValue = c.HasValue;
    EXPECT_EQ(info.RunDateText(), QString::fromLatin1(c.Text)) << c.Date;
    // Every text that is written reads back as the same day.
    if (*c.Text) {
      // The two-digit year has to read back as itself, year 9 and not 2009. The fraction isn't in
      // the text, hence the truncated date.
      EXPECT_EQ(TGeneralInfo::StrToRunDate(info.RunDateText(), u'/'), std::trunc(c.Date)) << c.Date;
    }
  }
}

// ---- the reader ----

TEST(RawdataFiles, ReaderToleratesWhatTheFormatAllows)
{
  const QByteArray base = FileBytes(BaseLines());
  // Replacing the first point line by two leaves the former second one behind; cutting after LC0P1
  // and continuing with the base lines drops it.
  const QStringList swapped = BaseWith(LC0P0, {QStringLiteral("Point0=1|2|1|0.611"), QStringLiteral("Point1=1|1|2|0.052")}).mid(0, LC0P1 + 1) +
                              BaseLines().mid(LC0P1 + 1);
  QStringList pointOneFirst = BaseLines();
  // The wells are taken in the order of their lines and not by the number in the name, so the
  // plate read has its two tubes swapped.
  pointOneFirst.swapItemsAt(LC0P0, LC0P1);
  struct Case {
    const char* Name;
    QByteArray Input;
    QStringList Canonical; // what the writer writes for the plate read
  };
  // Each entry pairs an input with the lines a save must produce afterwards. Most inputs come back
  // as the base lines, which shows that the deviation left no trace: line ends, comments, blanks,
  // unknown names and text behind a NUL vanish, and of repeated sections or keys the first one
  // counts. CriteriaType 8 is read as the standard's and saved as 2. A few inputs do change the
  // plate, such as swapped points or a value of one space, and have their own expected lines.
  const Case cases[] = {
      {"as written", base, BaseLines()},
      {"no byte-order mark", FileBytes(BaseLines(), QStringLiteral("\r\n"), false), BaseLines()},
      {"LF only", FileBytes(BaseLines(), QStringLiteral("\n")), BaseLines()},
      {"CR only", FileBytes(BaseLines(), QStringLiteral("\r")), BaseLines()},
      {"comments and blank lines",
       FileBytes(BaseWith(LCell1, {QStringLiteral("; [Cell9]"), QStringLiteral(" \t "), QString(), QStringLiteral("[Cell1]"),
                                   QStringLiteral("  ;Point9=1|1|1|x")})),
       BaseLines()},
      {"blanks around names and values",
       FileBytes(BaseWith(LC0P0, {QStringLiteral("  Point0 = 1|1|1|0.052 \t")}) .replaceInStrings(QStringLiteral("ID=ID 1"), QStringLiteral("\tID\t=  ID 1  "))),
       BaseLines()},
      {"section heading with blanks", FileBytes(BaseWith(LCell2, {QStringLiteral(" [ Cell2 ] ")})), BaseLines()},
      {"Point1 before Point0", FileBytes(pointOneFirst), swapped},
      {"CriteriaType=8", FileBytes(BaseWith(LC1Crit, {QStringLiteral("CriteriaType=8")})), BaseLines()},
      {"unknown sections and keys",
       FileBytes(BaseWith(LC0Block, {QStringLiteral("Colour=red"), QStringLiteral("BlockType=0"), QStringLiteral("[Notes]"),
                                     QStringLiteral("text=hi"), QStringLiteral("[cellar]"), QStringLiteral("BlockType=9")})),
       BaseLines()},
      {"text after a NUL",
       base + Utf16Le(QChar(0) + QStringLiteral("[Cell4]\r\nPoint0=2|1|-1|x\r\nBlockType=2\r\n"), false), BaseLines()},
      {"a NUL ends the last line", FileBytes(BaseLines().mid(0, LC3Block) << QStringLiteral("BlockType=2") + QChar(0) + QStringLiteral("9")), BaseLines()},
      {"lines before the first section", FileBytes(QStringList{QStringLiteral("Version=2"), QStringLiteral("x")} + BaseLines()), BaseLines()},
      {"repeated section: the first one counts",
       FileBytes(BaseLines() << QStringLiteral("[GeneralInfo]") << QStringLiteral("Operator=Other") << QStringLiteral("[generalinfo]")),
       BaseLines()},
      {"repeated key: the first one counts", FileBytes(BaseWith(LC0ID, {QStringLiteral("ID=ID 1"), QStringLiteral("id=Later")})), BaseLines()},
      {"odd last byte", base + QByteArray("A", 1), BaseLines()},
      {"number of a well ignored", FileBytes(BaseWith(LC0P0, {QStringLiteral("Point0=1|1|99|0.052")})), BaseLines()},
      {"bars, empty value and leading blanks in values",
       FileBytes(BaseWith(LC2P0, {QStringLiteral("Point0=1|7|-1|  a|b")}).replaceInStrings(QStringLiteral("1|8|-1|N/S"), QStringLiteral("1|8|-1|"))),
       BaseWith(LC2P0, {QStringLiteral("Point0=1|7|-1|  a|b")}).replaceInStrings(QStringLiteral("1|8|-1|N/S"), QStringLiteral("1|8|-1|"))},
      {"a value of one space becomes empty",
       FileBytes(BaseWith(LC3P0, {QStringLiteral("Point0=1|8|-1| ")})), BaseWith(LC3P0, {QStringLiteral("Point0=1|8|-1|")})},
  };
  TFormatSettingsScope settings({u'.', u'/', QStringLiteral("M/d/yyyy")});
  TTempFolder folder;
  const QString in = folder.File(QStringLiteral("in.qdf"));
  const QString out = folder.File(QStringLiteral("out.qdf"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteBytes(in, c.Input);
    TTestPlate plate;
    // The message behind the assertion is evaluated when it fails; the file is then loaded a
    // second time to get the text of the exception.
    ASSERT_NO_THROW(plate.LoadFromFile(in)) << RaisedMessage([&] { plate.LoadFromFile(in); }).toStdString();
    EXPECT_EQ(plate.InvariantError(), QString());
    plate.SaveToFile(out, true);
    EXPECT_EQ(Lines(ReadBytes(out)), c.Canonical + QStringList{QString()});
    // The lines above make a difference readable; the bytes also cover the byte-order mark and the
    // line ends.
    EXPECT_EQ(ReadBytes(out), FileBytes(c.Canonical));
  }
}

TEST(RawdataFiles, FailedLoadLeavesTheOpenPlateUntouched)
{
  struct Case {
    const char* Name;
    QByteArray Input;
    const char* Message;
  };
  const auto bytes = [](const QStringList& ALines) { return FileBytes(ALines); };
  // Cuts off the last block, and with it the only well of row H.
  QStringList withoutCell3 = BaseLines().mid(0, LCell3);
  // Each entry changes one thing in a file that would otherwise open, and names a part of the
  // expected message. Messages show wells as the file does, counted from 1, so 1|7 is column 0,
  // row 6. A subject without a CriteriaType line is reported with 3, the number that stands for no
  // criteria. The last three entries have valid blocks but wells that don't form a rectangle: each
  // row must have as many wells as row A, without gaps.
  const Case cases[] = {
      {"empty file", QByteArray(), "the file holds no plate"},
      {"not UTF-16", BaseLines().join(QStringLiteral("\r\n")).toUtf8(), "the file holds no plate"},
      {"block name without a number", bytes(BaseWith(LCell3, {QStringLiteral("[CellX]")})), "[CellX]: 'X' is not a valid integer value"},
      {"block number twice", bytes(BaseWith(LCell3, {QStringLiteral("[Cell2]")})), "[Cell2]: the block number 2 occurs twice"},
      {"block number with a leading zero", bytes(BaseWith(LCell3, {QStringLiteral("[Cell03]")})), "[Cell03]: the block has no BlockType line"},
      {"point text of three fields", bytes(BaseWith(LC3P0, {QStringLiteral("Point0=1|8|-1")})), "Invalid parameter: 1|8|-1"},
      {"point field not an integer", bytes(BaseWith(LC2P0, {QStringLiteral("Point0=x|7|-1|0.048")})),
       "[Cell2] Point0: 'x' is not a valid integer value"},
      {"CriteriaType=4", bytes(BaseWith(LC1Crit, {QStringLiteral("CriteriaType=4")})), "[Cell1] CriteriaType: Unable to convert 4."},
      {"CriteriaType not an integer", bytes(BaseWith(LC1Crit, {QStringLiteral("CriteriaType=two")})), "'two' is not a valid integer value"},
      {"BlockType=3", bytes(BaseWith(LC1Block, {QStringLiteral("BlockType=3")})), "[Cell1] BlockType: Unable to convert 3."},
      {"BlockType empty", bytes(BaseWith(LC1Block, {QStringLiteral("BlockType=")})), "'' is not a valid integer value"},
      {"no BlockType", bytes(BaseWith(LC1Block, {})), "[Cell1]: the block has no BlockType line"},
      {"run date with a bad field", bytes(BaseWith(LRunDate, {QStringLiteral("RunDate=24/xx/2017")})),
       "[GeneralInfo] RunDate: 'xx' is not a valid integer value"},
      {"impossible run date", bytes(BaseWith(LRunDate, {QStringLiteral("RunDate=31/02/2017")})), "Invalid argument to date encode"},
      {"missing block number", bytes(BaseWith(LCell3, {QStringLiteral("[Cell4]")})), "[Cell3] is missing"},
      {"unassigned block without wells", bytes(BaseWith(LC3P0, {})), "[Cell3]: a block of an unassigned well holds exactly one well, not 0"},
      {"unassigned block with two wells", bytes(BaseWith(LC3P0, {QStringLiteral("Point0=1|8|-1|N/S"), QStringLiteral("Point1=2|8|-1|x")})),
       "exactly one well, not 2"},
      {"unassigned well in column 13", bytes(BaseWith(LC3P0, {QStringLiteral("Point0=13|8|-1|N/S")})), "ccccccccccccc"},
      {"unassigned well in row 9", bytes(BaseWith(LC3P0, {QStringLiteral("Point0=1|9|-1|N/S")})), "rrrrrrrrr"},
      {"unassigned well in column 0", bytes(BaseWith(LC3P0, {QStringLiteral("Point0=0|8|-1|N/S")})),
       "[Cell3]: the well 0|8 lies outside the plate"},
      {"subject well in column 0", bytes(BaseWith(LC0P0, {QStringLiteral("Point0=0|1|1|0.052")})), "[Cell0]: the well 0|1 lies outside the plate"},
      {"standard well in row 99", bytes(BaseWith(LC1P3, {QStringLiteral("Point3=1|99|4|0.061")})), "the well 1|99 lies outside the plate"},
      {"a well in two blocks", bytes(BaseWith(LC3P0, {QStringLiteral("Point0=1|7|-1|N/S")})), "[Cell3]: the well 1|7 is already in [Cell2]"},
      {"a well twice in a block", bytes(BaseWith(LC0P1, {QStringLiteral("Point1=1|1|2|0.611")})), "[Cell0]: the well 1|1 occurs twice in the block"},
      {"two-tube subject with three wells", bytes(BaseWith(LC0P1, {QStringLiteral("Point1=1|2|2|0.611"), QStringLiteral("Point2=2|1|3|x")})),
       "[Cell0]: 3 wells are more than a subject of CriteriaType 0 holds (2)"},
      {"standard with five wells", bytes(BaseWith(LC1P3, {QStringLiteral("Point3=1|6|4|0.061"), QStringLiteral("Point4=2|1|5|x")})),
       "[Cell1] Point4: more wells than any group holds (4)"},
      {"subject of standard criteria", bytes(BaseWith(LC0Crit, {QStringLiteral("CriteriaType=2")})), "a subject block needs CriteriaType 0 or 1, not 2"},
      {"subject without criteria", bytes(BaseWith(LC0Crit, {})), "a subject block needs CriteriaType 0 or 1, not 3"},
      {"standard of subject criteria", bytes(BaseWith(LC1Crit, {QStringLiteral("CriteriaType=0")})), "a standard block needs CriteriaType 2, not 0"},
      {"a row without wells", bytes(withoutCell3), "row H has 0 wells, row A has 1"},
      {"a row with a gap", bytes(BaseWith(LC3P0, {QStringLiteral("Point0=3|8|-1|N/S")})), "row H has no well in column 1"},
      {"a wider row", bytes(BaseLines() << QStringLiteral("[Cell4]") << QStringLiteral("Point0=2|2|-1|x") << QStringLiteral("BlockType=2")),
       "row B has 2 wells, row A has 1"},
  };

  TTempFolder folder;
  const QString path = folder.File(QStringLiteral("bad.qdf"));
  TTestPlate plate;
  // A full plate is open before the bad files are tried, so a load that cleared or partly replaced
  // it would show.
  plate.LoadFromFile(DataFile(QStringLiteral("kit3_data.qdf")));
  const TTestPlate::TPlateState before = plate.State();
  // Created after the first load, whose notification must not be counted.
  TCallbackCounter counter(plate);
  // A failed load has to keep the data, fire no callback and release the lock. This runs after
  // each case, so the case that broke the rule is the one reported.
  const auto expectUntouched = [&] {
    EXPECT_TRUE(plate.State() == before);
    EXPECT_EQ(counter.Changes, 0);
    EXPECT_EQ(counter.Properties, 0);
    EXPECT_TRUE(counter.Cells.empty());
    EXPECT_TRUE(LockIsFree(plate.Lock()));
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteBytes(path, c.Input);
    try {
      plate.LoadFromFile(path);
      ADD_FAILURE() << "the file opened";
    } catch (const EFileError& e) {
      EXPECT_THAT(e.Message().toStdString(), HasSubstr(c.Message));
      // The detail has to be preceded by the file's name, written with the platform's separators.
      EXPECT_THAT(e.Message().toStdString(), HasSubstr("Cannot open \"" + QDir::toNativeSeparators(path).toStdString() + "\": "));
    }
    expectUntouched();
  }

  const QString missing = folder.File(QStringLiteral("missing.qdf"));
  EXPECT_EQ(RaisedMessage([&] { plate.LoadFromFile(missing); }),
            QStringLiteral("Cannot open \"%1\": the file does not exist").arg(QDir::toNativeSeparators(missing)));
  expectUntouched();
  // An empty name gives the folder itself, which exists but can't be read as a file.
  EXPECT_THAT(RaisedMessage([&] { plate.LoadFromFile(folder.File(QString())); }).toStdString(), HasSubstr("the file cannot be read"));
  expectUntouched();
}

// Crafted files near the size limit whose reading once grew with the square of their size (many
// lines before many repeats of one name, many repeats of one heading) and other floods of
// well-formed content. Each opens as the same file without the flood would, or is refused; a
// reader that is not linear in the file's size runs into the test's time-out instead.
TEST(RawdataFiles, FloodsOfRepeatedContentOpenInLinearTime)
{
  // Lines of about 16 characters fill most of the 4 MB the reader accepts.
  constexpr int N = 50000;
  // Gives the same line many times, for names that occur again and again.
  const auto repeated = [](const QString& ALine, int ACount) {
    QStringList lines;
    lines.reserve(ACount);
    for (int i = 0; i < ACount; ++i)
      lines.append(ALine);
    return lines;
  };
  // Gives distinct names by putting a running number into the pattern, so that a lookup has many
  // entries to pass.
  const auto numbered = [](const QString& APattern, int ACount) {
    QStringList lines;
    lines.reserve(ACount);
    for (int i = 0; i < ACount; ++i)
      lines.append(APattern.arg(i));
    return lines;
  };
  struct Case {
    const char* Name;
    QStringList Lines;
    const char* Message;  // empty: opens with the base file's wells, properties and IDs
    // The number of subjects expected after loading; the flood adds some in the last case alone.
    int Subjects = 1;
  };
  const QString filler = QStringLiteral("Filler%1=xxxxxx");
  // Names before repeats are the costly order: a search from the start for each repeat would take
  // 50000 times 50000 comparisons, or 2.5 billion. The two floods of numbered blocks skip their
  // first four entries, as the base file already has blocks 0 to 3. In the last one 25000 - 4
  // blocks join the one subject of the base file, which makes 24997, or N / 2 - 3.
  const Case cases[] = {
      {"a block with many names before many ID lines",
       BaseWith(LC0ID, numbered(filler, N) + repeated(QStringLiteral("ID=ID 1"), N)), ""},
      {"a block with many names before many FixedID, CriteriaType and BlockType lines",
       BaseWith(LC0Block, numbered(filler, N) + repeated(QStringLiteral("BlockType=0"), N / 3) +
                              repeated(QStringLiteral("FixedID=1"), N / 3) + repeated(QStringLiteral("CriteriaType=0"), N / 3)),
       ""},
      {"properties with many names before many repeated ones",
       BaseWith(LDateSep, numbered(filler, N) + repeated(QStringLiteral("DateSeperator=/"), N / 2) +
                              repeated(QStringLiteral("CurveType=0"), N / 2)),
       ""},
      {"a long first section read again for every repeated heading",
       BaseWith(LDateSep, QStringList{QStringLiteral("DateSeperator=/")} + numbered(filler, N) +
                              repeated(QStringLiteral("[GeneralInfo]"), N)),
       ""},
      {"a block heading repeated",
       BaseWith(LC3Block, QStringList{QStringLiteral("BlockType=2")} + numbered(filler, N) + repeated(QStringLiteral("[Cell3]"), N)),
       "[Cell3]: the block number 3 occurs twice"},
      {"many unnumbered headings", BaseLines() + numbered(QStringLiteral("[Other%1]"), N), ""},
      {"many unassigned blocks without wells",
       BaseLines() + numbered(QStringLiteral("[Cell%1]\r\nBlockType=2"), N).mid(4), "[Cell4]: a block of an unassigned well holds exactly one well, not 0"},
      {"many subject blocks without wells",
       BaseLines() + numbered(QStringLiteral("[Cell%1]\r\nCriteriaType=0\r\nBlockType=0"), N / 2).mid(4), "", N / 2 - 3},
  };

  TFormatSettingsScope settings({u'.', u'/', QStringLiteral("M/d/yyyy")});
  TTempFolder folder;
  const QString path = folder.File(QStringLiteral("flood.qdf"));
  // The base file is loaded once as the measure for the floods that must not change the plate.
  TTestPlate expected;
  WriteBytes(path, FileBytes(BaseLines()));
  expected.LoadFromFile(path);

  TTestPlate plate;
  plate.LoadFromFile(DataFile(QStringLiteral("kit3_data.qdf")));
  const TTestPlate::TPlateState former = plate.State();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const QByteArray bytes = FileBytes(c.Lines);
    // The flood has to stay within the limit, or it would be refused for its size and its content
    // never read.
    ASSERT_LE(bytes.size(), TQFmtBuf::MaxFileSize);
    ASSERT_GT(bytes.size(), TQFmtBuf::MaxFileSize / 4) << "a flood of this size took minutes to read before";
    WriteBytes(path, bytes);
    if (*c.Message) {
      // A flood with an invalid block has to be refused for that block, and the plate opened
      // before must stay as it was.
      EXPECT_THAT(RaisedMessage([&] { plate.LoadFromFile(path); }).toStdString(), HasSubstr(c.Message));
      EXPECT_TRUE(plate.State() == former);
      continue;
    }
    TTestPlate opened;
    ASSERT_NO_THROW(opened.LoadFromFile(path)) << RaisedMessage([&] { opened.LoadFromFile(path); }).toStdString();
    EXPECT_EQ(opened.Mtrls().Count(), c.Subjects);
    // The layouts can be compared where the flood added no subjects; for the other case the count
    // and the first subject have to do.
    if (c.Subjects == 1) {
      EXPECT_EQ(Layout(opened), Layout(expected));
    }
    EXPECT_EQ(opened.Mtrls().SectionCells(0).ID, QStringLiteral("ID 1"));
    EXPECT_EQ(opened.Properties().RunNumber(), QStringLiteral("R1"));
    EXPECT_EQ(opened.Properties().RunDate(), DayCount(2017, 5, 24));
  }
}

// Only a regular file is read, and only up to the size limit; anything else is refused at once
// with the file's name, and the open plate stays.
TEST(RawdataFiles, OnlyRegularFilesOfAPlausibleSizeAreRead)
{
  TTempFolder folder;
  TTestPlate plate;
  plate.LoadFromFile(DataFile(QStringLiteral("kit3_data.qdf")));
  const TTestPlate::TPlateState former = plate.State();
  // Tries to load a path that must be refused, checks that the open plate is unchanged and the
  // message names the path, and returns the message for the check of the reason.
  const auto refusal = [&](const QString& APath) {
    const QString message = RaisedMessage<EFileError>([&] { plate.LoadFromFile(APath); });
    EXPECT_TRUE(plate.State() == former) << APath.toStdString();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot open \"%1\": ").arg(QDir::toNativeSeparators(APath))))
        << message.toStdString();
    return message.toStdString();
  };

  // A FIFO without a writer would block the open for ever; a device would be read without end.
  const QString fifo = folder.File(QStringLiteral("fifo.qdf"));
  // No process ever opens the other end of this FIFO, so a reader that opened it before looking at
  // its type would hang the test.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_THAT(refusal(fifo), HasSubstr("the file cannot be read (it is not a regular file)"));
  for (const char* device : {"/dev/zero", "/dev/null", "/dev/urandom"}) {
    // Devices the system doesn't have are skipped.
    if (QFile::exists(QString::fromLatin1(device))) {
      EXPECT_THAT(refusal(QString::fromLatin1(device)), HasSubstr("it is not a regular file")) << device;
    }
  }
  EXPECT_THAT(refusal(folder.File(QString())), HasSubstr("the file cannot be read (file to open is a directory)"));
  const QString fifoLink = folder.File(QStringLiteral("fifo-link.qdf"));
  ASSERT_TRUE(QFile::link(fifo, fifoLink));
  // The type is taken from the link's target and not from the link.
  EXPECT_THAT(refusal(fifoLink), HasSubstr("it is not a regular file"));

  // A file padded with comment lines to the limit opens; one character more is refused before
  // anything is read.
  QByteArray padded = FileBytes(BaseLines());
  // 1 + 60 + 2 characters make 126 bytes. No byte-order mark is added, because the comment goes
  // into the middle of the file.
  const QByteArray comment = Utf16Le(QStringLiteral(";") + QString(60, u'x') + QStringLiteral("\r\n"), false);
  while (padded.size() + comment.size() <= TQFmtBuf::MaxFileSize)
    padded.append(comment);
  // Fills the remaining bytes with one last comment. With 100 bytes left that is 50 characters,
  // the semicolon and 49 times x; it has no line end.
  padded.append(Utf16Le(QStringLiteral(";") + QString((TQFmtBuf::MaxFileSize - padded.size()) / 2 - 1, u'x'), false));
  // The size has to hit the limit exactly, as this is the largest file that may open.
  ASSERT_EQ(padded.size(), TQFmtBuf::MaxFileSize);
  const QString path = folder.File(QStringLiteral("padded.qdf"));
  WriteBytes(path, padded);
  TTestPlate opened;
  EXPECT_NO_THROW(opened.LoadFromFile(path));
  const QString link = folder.File(QStringLiteral("link.qdf"));
  ASSERT_TRUE(QFile::link(path, link));
  EXPECT_NO_THROW(opened.LoadFromFile(link)) << "a symbolic link to a regular file opens";

  // The two bytes are one more UTF-16 character, so the file is just over the limit.
  WriteBytes(path, padded + "x;");
  EXPECT_THAT(refusal(path), HasSubstr(QStringLiteral("the file is larger than %1 bytes").arg(TQFmtBuf::MaxFileSize).toStdString()));
}

TEST(RawdataFiles, LoadFiresOneChangeAndLogsThePlateText)
{
  TTempFolder folder;
  const QString path = folder.File(QStringLiteral("base.qdf"));
  WriteBytes(path, FileBytes(BaseLines()));
  TTestPlate plate;
  // The plate has twelve columns before the load and one after it, so a load that kept old data
  // would show.
  plate.Paste(PlateLines(12), 12);
  TCallbackCounter counter(plate);
  bool lockFreeInCallback = false;
  // This takes the place of the counter's own handler, so it has to count by itself.
  plate.OnChange = [&] {
    ++counter.Changes;
    lockFreeInCallback = LockIsFree(plate.Lock());
  };
  // Starts after the paste, so that the one message counted below belongs to the load.
  TLogCapture capture;
  plate.LoadFromFile(path);
  EXPECT_EQ(counter.Changes, 1) << "the open plate is replaced once, never shown cleared";
  EXPECT_TRUE(lockFreeInCallback);
  EXPECT_EQ(counter.Properties, 0);
  EXPECT_TRUE(counter.Cells.empty());
  ASSERT_EQ(capture.Count(TLogKind::Message), 1);
  EXPECT_EQ(capture.Entries().back().Text,
            QStringLiteral("0.052\r\n0.611\r\n1.120\r\n0.455\r\n0.170\r\n0.061\r\n0.048\r\nN/S\r\n"));
  EXPECT_EQ(plate.ColCount(), 1);
  // The plate has one column and the file says 2; the number is taken over and not worked out
  // again from the wells.
  EXPECT_EQ(plate.Properties().DataCols(), 2) << "the sizes come from the file";

  // Saving reads the model only.
  const TTestPlate::TPlateState before = plate.State();
  // Saving reads the plate under its own rules but may neither change it nor notify anyone, even
  // when properties are written.
  plate.SaveToFile(folder.File(QStringLiteral("copy.qdf")), true);
  EXPECT_TRUE(plate.State() == before);
  EXPECT_EQ(counter.Changes, 1);
  EXPECT_EQ(counter.Properties, 0);
}

TEST(RawdataFiles, FileWithoutWellsGivesEightEmptyRows)
{
  TTempFolder folder;
  const QString path = folder.File(QStringLiteral("empty.qff"));
  TTestPlate empty;
  empty.SaveToFile(path, true);
  // A plate without properties and sections leaves the heading and CurveType, even when properties
  // are asked for.
  EXPECT_EQ(Lines(ReadBytes(path)), (QStringList{QStringLiteral("[GeneralInfo]"), QStringLiteral("CurveType=0"), QString()}));
  TTestPlate plate;
  plate.Paste(PlateLines(12), 12);
  // Loading onto a filled plate shows that its wells don't survive a file that has none.
  plate.LoadFromFile(path);
  // A loaded file without wells counts as data: there are eight rows with no columns. A model that
  // was never filled has no data but reports 12 columns.
  EXPECT_TRUE(plate.HasData());
  EXPECT_EQ(plate.Seed().Count(), 8);
  EXPECT_EQ(plate.ColCount(), 0);
  EXPECT_EQ(plate.RawData().Count(), 0);
  EXPECT_EQ(plate.InvariantError(), QString());
}

TEST(RawdataFiles, PointTexts)
{
  struct Case {
    const char* Text;
    int Col, Row, Idx;
    const char* Value;
  };
  // Column, row and number are stored one lower than written: "12|8|-1" becomes 11, 7 and -2. The
  // text is split at the first three bars, so later bars belong to the value. The plate's limits
  // aren't checked at this stage, as "0|0|0|=" shows with -1 three times; a load does that
  // afterwards.
  const Case good[] = {
      {"1|2|3|0.5", 0, 1, 2, "0.5"},       {"12|8|-1|N/S", 11, 7, -2, "N/S"}, {"1|1|1|", 0, 0, 0, ""},
      {"1|1|1|a|b|", 0, 0, 0, "a|b|"},     {"+1|-0|0| x ", 0, -1, -1, " x "}, {"0|0|0|=", -1, -1, -1, "="},
  };
  for (const Case& c : good) {
    const TCellPoint p = TCellPoint::Create(QString::fromLatin1(c.Text));
    EXPECT_EQ(p.Col, c.Col) << c.Text;
    EXPECT_EQ(p.Row, c.Row) << c.Text;
    EXPECT_EQ(p.FIdx, c.Idx) << c.Text;
    EXPECT_EQ(p.Value, QString::fromLatin1(c.Value)) << c.Text;
  }
  // All four fields are needed, though the value may be empty, and a number may have a sign but no
  // blank before it. The lowest 32-bit integer is refused, as subtracting one from it would
  // overflow.
  const std::pair<const char*, const char*> bad[] = {
      {"1|2|3", "Msg: Invalid parameter: 1|2|3"},
      {"", "Msg: Invalid parameter: "},
      {"1|2|x|v", "'x' is not a valid integer value"},
      {"1| 2|3|v", "' 2' is not a valid integer value"},
      {"||1|v", "'' is not a valid integer value"},
      {"-2147483648|1|1|v", "'-2147483648' is not a valid integer value"},
      {"99999999999|1|1|v", "'99999999999' is not a valid integer value"},
  };
  for (const auto& [text, message] : bad)
    EXPECT_THAT(RaisedMessage([&] { TCellPoint::Create(QString::fromLatin1(text)); }).toStdString(), HasSubstr(message)) << text;
}

TEST(RawdataFiles, WritersNeedATextWriter)
{
  const TSectionCell section = TSectionCell::CreateEmpty(0, 0, 0, QStringLiteral("1"));
  // A missing writer is reported by an exception, both for a section and for the general
  // information.
  EXPECT_THAT(RaisedMessage([&] { section.Write(0, nullptr); }).toStdString(), HasSubstr("Msg: ABuf is not assigned!!"));
  EXPECT_THAT(RaisedMessage([&] { TGeneralInfo().WriteFmt(nullptr, true); }).toStdString(), HasSubstr("Msg: ABuf is not assigned!!"));
}

TEST(RawdataFiles, IniTextSectionsRepeatButTheFirstIsFound)
{
  // The text holds the same heading in two spellings, a line before the first section, a section
  // in a comment and a heading without its closing bracket.
  const TMemIniFile ini(QStringLiteral("a=1\n[One]\nx = 1\n[two]\ny\n[ONE]\nx=2\n; [Three]\n[Four\n"));
  // Names are listed in the order and spelling of the text, repeats included, so a caller can find
  // out that a heading occurs twice.
  EXPECT_EQ(ini.SectionNames(), (QStringList{QStringLiteral("One"), QStringLiteral("two"), QStringLiteral("ONE")}));
  // Blanks around the equals sign are removed: "x = 1" is returned as "x=1".
  EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("one")), (QStringList{QStringLiteral("x=1")}));
  EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Two")), (QStringList{QStringLiteral("y")}));
  // Upper and lower case don't matter, and the first match is used. It has one line; the later
  // section of that name has two, x=2 and the unclosed heading.
  EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("ONE")).size(), 1);
  EXPECT_TRUE(ini.SectionExists(QStringLiteral("TWO")));
  EXPECT_FALSE(ini.SectionExists(QStringLiteral("Three")));
  // Without a closing bracket the line isn't a heading and stays as an entry of the section before
  // it.
  EXPECT_EQ(TMemIniFile(QStringLiteral("[x]\n[Four\n")).ReadSectionValues(QStringLiteral("x")), (QStringList{QStringLiteral("[Four")}));

  // The buffer can also be made from bytes in memory, which avoids a file here.
  TQFmtBuf buf(FileBytes(BaseLines()));
  EXPECT_EQ(buf.CellCnt(), 4);
  EXPECT_EQ(buf.GetMaterial(0), cmNil_Antigen);
  // Block 2 is an unassigned well and has no CriteriaType line, so it reads as cmNone.
  EXPECT_EQ(buf.GetMaterial(2), cmNone);
  EXPECT_EQ(buf.GetSections(1).ID(), QStringLiteral("1"));
  EXPECT_EQ(RaisedMessage([&] { buf.GetSections(4); }), QStringLiteral("Item not found"));
  // Block 0 holds two points, with indexes 0 and 1. A missing block and a missing point raise
  // different messages.
  EXPECT_EQ(RaisedMessage([&] { buf.GetPoints(0, 2); }), QStringLiteral("List index out of bounds (2)"));
}

// ---- saving ----

TEST(RawdataFiles, FailedSaveLeavesTheFormerFileIntact)
{
  TTestPlate plate;
  plate.LoadFromFile(DataFile(QStringLiteral("kit2_data.qdf")));
  TTempFolder folder;
  const QString path = folder.File(QStringLiteral("former.qdf"));
  // The former file differs from the one to be saved, so even a partial overwrite would change its
  // bytes.
  const QByteArray former = FileBytes(BaseLines());
  WriteBytes(path, former);

  // Writes beyond a small file size limit fail while the file is written.
  {
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit sends SIGXFSZ, which ends the process by default. While it's ignored,
    // the write returns an error that the save can report.
    const auto formerHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered; the hard limit stays, so the former value can be set again.
    // 256 bytes are far less than the file needs, so the save fails partway.
    small.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The exception is caught and kept as text, so that the limit and the signal handler are
    // restored whatever happens.
    const QString message = RaisedMessage([&] { plate.SaveToFile(path, true); });
    // Restored before the checks, since the limit holds for the whole process and would also hit
    // other files the test program writes.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, formerHandler);
    EXPECT_THAT(message.toStdString(), HasSubstr("Cannot write \"" + QDir::toNativeSeparators(path).toStdString() + "\""));
  }
  EXPECT_EQ(ReadBytes(path), former);
  // The listing includes hidden files, so a temporary file left beside the former one would appear
  // here.
  EXPECT_EQ(folder.Entries(), QStringList{QStringLiteral("former.qdf")}) << "no partial file is left behind";

  const QString nowhere = folder.File(QStringLiteral("no/such/folder/plate.qdf"));
  // In a folder that doesn't exist the save fails on creating the file, which has a message of its
  // own, apart from an error while writing.
  EXPECT_THAT(RaisedMessage([&] { plate.SaveToFile(nowhere, true); }).toStdString(),
              HasSubstr("Cannot create \"" + QDir::toNativeSeparators(nowhere).toStdString() + "\""));
  EXPECT_FALSE(QFile::exists(nowhere));

  // The same save succeeds without the limit and replaces the former file.
  plate.SaveToFile(path, true);
  // The same plate object is saved after two failures, so this also shows that they did it no
  // harm.
  EXPECT_EQ(ReadBytes(path), ReadBytes(DataFile(QStringLiteral("kit2_data.qdf"))));
}
