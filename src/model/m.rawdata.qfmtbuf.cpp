/*
 * Turns the bytes of a plate file into checked, numbered blocks. The bytes are decoded to text,
 * TMemIniFile cuts the text into sections, and Parse builds the general properties and one
 * TSection for each "Cell" heading from them. Both TQFmtBuf constructors run Parse to its end, so
 * an object that exists has been read completely, and the accessors only look up what was stored.
 * An error met while a section is parsed travels outwards through Fail, which puts the place in
 * front of it at each level.
 */
#include "m.rawdata.qfmtbuf.h"

#include "IntText.h"
#include "Format.h"
#include "RegularFile.h"
#include "RegIniFile.h"
#include "TrimBlanks.h"
#include "mStringsHelper.h"

#include <QCoreApplication>

namespace {

// An ordinal must be a decimal integer; a value that is not one would silently read as 0.
int OrdinalValue(const TStringsValuesIndex& AValues, const QString& AName)
{
  return StrToInt(AValues.ValueAsString(AName));
}

// Where a failure happened, in front of what went wrong.
[[noreturn]] void Fail(const QString& AWhere, const Exception& AError)
{
  // Each level adds its own prefix: a fifth well in block 0 first becomes "Point5: more wells than
  // any group holds (4)" and then, in Parse, "[Cell0] Point5: ...". The type of the caught error
  // is lost; callers see EFileError.
  throw EFileError(AWhere + AError.Message());
}

}  // namespace

// ---- TMemIniFile ----

TMemIniFile::TMemIniFile(const QString& AText)
{
  QStringView text(AText);
  const qsizetype nul = text.indexOf(QChar(0));
  if (nul >= 0)
    text = text.left(nul);

  int current = -1;
  const qsizetype n = text.size();
  qsizetype start = 0;
  // With "<=" the loop also visits the empty rest behind a final line break, which is skipped as
  // an empty line. The start moves past the break on each pass, so the loop ends even for an empty
  // text.
  while (start <= n) {
    qsizetype end = start;
    while (end < n && text[end] != u'\r' && text[end] != u'\n')
      ++end;
    const QString line = TrimBlanks(text.sliced(start, end - start)).toString();
    if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n')
      ++end;
    start = end + 1;

    if (line.isEmpty() || line.startsWith(u';'))
      continue;
    if (line.size() >= 2 && line.startsWith(u'[') && line.endsWith(u']')) {
      const QString name = TrimBlanks(QStringView(line).sliced(1, line.size() - 2)).toString();
      // The index is taken before the append, so it is that of the new entry. FNames and FLines
      // must grow together.
      current = static_cast<int>(FLines.size());
      FNames.append(name);
      FLines.emplace_back();
      // A repeated heading is listed, but looking the name up finds its first heading.
      const QString folded = name.toCaseFolded();
      // QHash::insert would replace the stored index, so without this test the last heading of a
      // name would win instead of the first.
      if (!FFirst.contains(folded))
        FFirst.insert(folded, current);
      continue;
    }
    if (current < 0)
      continue;
    // Only the first "=" splits the line: "ID = a=b" is kept as "ID=a=b".
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
      FLines[static_cast<std::size_t>(current)].append(line);
    else
      FLines[static_cast<std::size_t>(current)].append(TrimBlanks(QStringView(line).left(eq)).toString() + u'=' +
                                                       TrimBlanks(QStringView(line).sliced(eq + 1)).toString());
  }
}

QString TMemIniFile::DecodeText(const QByteArray& AData)
{
  qsizetype first = 0;
  // Plain char may be signed, in which case the byte FF would compare as -1; hence the casts.
  if (AData.size() >= 2 && static_cast<unsigned char>(AData[0]) == 0xFF && static_cast<unsigned char>(AData[1]) == 0xFE)
    first = 2;
  // The division drops an odd last byte: 7 bytes with a mark give (7 - 2) / 2 = 2 units.
  const qsizetype units = (AData.size() - first) / 2;
  QString text(units, Qt::Uninitialized);
  for (qsizetype i = 0; i < units; ++i) {
    const auto lo = static_cast<unsigned char>(AData[first + 2 * i]);
    const auto hi = static_cast<unsigned char>(AData[first + 2 * i + 1]);
    // The low byte comes first: 41 00 gives 0x0041, "A". Combining bytes by hand keeps the result
    // independent of the machine's byte order.
    text[i] = QChar(static_cast<char16_t>(lo | (hi << 8)));
  }
  return text;
}

QString TMemIniFile::KeyOf(const QString& ALine)
{
  const qsizetype eq = ALine.indexOf(u'=');
  return eq < 0 ? ALine : ALine.left(eq);
}

bool TMemIniFile::SectionExists(const QString& ASection) const { return FFirst.contains(ASection.toCaseFolded()); }

QStringList TMemIniFile::ReadSectionValues(const QString& ASection) const
{
  const auto it = FFirst.constFind(ASection.toCaseFolded());
  // A missing section and a section without lines both give an empty list; SectionExists tells
  // them apart.
  return it == FFirst.constEnd() ? QStringList() : FLines[static_cast<std::size_t>(it.value())];
}

// ---- TQFmtBuf::TSection ----

TQFmtBuf::TSection::TSection(const QStringList& ASrc) : FList(ASrc)
{
  // Keys compare with case; a value is always the first line of that name, case ignored.
  const TStringsValuesIndex values(FList);
  for (const QString& line : FList) {
    const QString key = TMemIniFile::KeyOf(line);
    try {
      // The rest of the key serves only to find the value. Wells are numbered by line order, so a
      // "Point2" line above "Point1" becomes well 0.
      if (key.startsWith(QLatin1String("Point"))) {
        // More wells than any group fails here, before a long block is parsed to its end.
        if (PointCnt() == MaxPoints)
          throw EFileError(Format(QCoreApplication::translate("Model", "more wells than any group holds (%d)"),
                                  {MaxPoints}));
        FPoints.push_back(TCellPoint::Create(values.ValueAsString(key)));
      } else if (key == QLatin1String("CriteriaType")) {
        int value = OrdinalValue(values, key);
        if (value == 8)  // files may also name a standard 8
          value = cmStandard;
        FMaterial = ToCriteriaMaterial(value);
      } else if (key == QLatin1String("FixedID")) {
        FFixedID = values.ValueAsInteger(key);
      } else if (key == QLatin1String("ID")) {
        FID = values.ValueAsString(key);
        FHasID = true;
      } else if (key == QLatin1String("BlockType")) {
        FBlock = ToBlockType(OrdinalValue(values, key));
        FHasBlockType = true;
      }
    } catch (const Exception& error) {
      Fail(key + QStringLiteral(": "), error);
    }
  }
}

// ---- TQFmtBuf ----

TQFmtBuf::TQFmtBuf(const QString& AFileName) { Parse(ReadRegularFile(AFileName, MaxFileSize)); }

TQFmtBuf::TQFmtBuf(const QByteArray& AContent) { Parse(AContent); }

TQFmtBuf::~TQFmtBuf() = default;

void TQFmtBuf::Parse(const QByteArray& AContent)
{
  FIni = std::make_unique<TMemIniFile>(TMemIniFile::DecodeText(AContent));
  FSecNames = FIni->SectionNames();
  for (const QString& name : FSecNames) {
    const QString where = QStringLiteral("[") + name + QStringLiteral("]");
    // Headings are matched with case here although the lookup ignores case: "[cell1]" appears in
    // SecNames but opens no block.
    if (name == QLatin1String("GeneralInfo")) {
      // A repeated heading reads the first section again: read it once.
      if (FHasGeneralInfo)
        continue;
      try {
        FProperties = TGeneralInfo::Create(FIni->ReadSectionValues(name));
      } catch (const Exception& error) {
        Fail(where + u' ', error);
      }
      FHasGeneralInfo = true;
    } else if (name.startsWith(QLatin1String("Cell"))) {
      // Whatever follows "Cell" must be an integer, so a heading such as "[CellX]" fails the whole
      // file instead of being passed over.
      const QString number = name.mid(4);
      int n = 0;
      if (!TryStrToInt(number, n))
        throw EFileError(Format(QCoreApplication::translate("Model", "%s: '%s' is not a valid integer value"),
                                {where, number}));
      // TSection has no default constructor, so the pointer lets the block be built inside the try
      // and used after it.
      std::unique_ptr<TSection> section;
      try {
        // A name with leading zeros or a sign reads the block of the plain number.
        section = std::make_unique<TSection>(FIni->ReadSectionValues(QStringLiteral("Cell") + QString::number(n)));
      } catch (const Exception& error) {
        Fail(where + u' ', error);
      }
      // A lookup that finds nothing ends here too: "[Cell07]" without a "[Cell7]" yields an empty
      // list and so no BlockType.
      if (!section->HasBlockType())
        throw EFileError(where + QCoreApplication::translate("Model", ": the block has no BlockType line"));
      // emplace refuses a number that is already present, which catches a repeated "[Cell7]" as
      // well as "[Cell07]" beside "[Cell7]". FCellCnt therefore equals the size of FSections.
      if (!FSections.emplace(n, std::move(*section)).second)
        throw EFileError(Format(QCoreApplication::translate("Model", "%s: the block number %d occurs twice"), {where, n}));
      ++FCellCnt;
    }
  }
}

const TQFmtBuf::TSection& TQFmtBuf::GetSections(int AIdx) const
{
  const auto it = FSections.find(AIdx);
  if (it == FSections.end())
    throw EListError::ItemNotFound();
  return it->second;
}

const TCellPoint& TQFmtBuf::GetPoints(int AIdx, int APtIdx) const
{
  const TSection& section = GetSections(AIdx);
  // The block is looked up first, so an unknown block is reported before a bad well number. The
  // test for a negative number must precede the cast, which would turn it into a huge index.
  if (APtIdx < 0 || APtIdx >= section.PointCnt())
    throw EListError::IndexOutOfBounds(APtIdx);
  return section.Points()[static_cast<std::size_t>(APtIdx)];
}
