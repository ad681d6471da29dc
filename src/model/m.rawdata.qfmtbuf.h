#pragma once
// Reading the plate file format (.qdf data files, .qff layout files): the in-memory INI text and
// the blocks of one file as read, before the plate model rebuilds itself from them.
#include "m.rawdata.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

// An INI text held in memory, read by the plate file's rules: the text ends at its first NUL;
// lines end at CR LF, CR or LF and are trimmed of blanks and control characters; empty lines and
// lines starting with ";" are skipped; "[name]" opens a section (names may repeat); inside a
// section "name = value" is kept as "name=value", a line without "=" as it stands; lines before
// the first section are ignored.
class TMemIniFile {
public:
  explicit TMemIniFile(const QString& AText);

  // UTF-16LE; a leading byte-order mark FF FE is skipped and an odd last byte ignored. Every code
  // unit is taken as it stands, so whatever was written is read back.
  static QString DecodeText(const QByteArray& AData);

  // The name of a "name=value" line, or the whole line when it has no "=".
  static QString KeyOf(const QString& ALine);

  // Every section heading in file order, repeats included.
  const QStringList& SectionNames() const { return FNames; }
  // Names compare without regard to case.
  bool SectionExists(const QString& ASection) const;
  // The lines of the first section of that name (case ignored); empty when there is none.
  QStringList ReadSectionValues(const QString& ASection) const;

private:
  QStringList FNames;
  std::vector<QStringList> FLines;  // one entry per section heading
  QHash<QString, int> FFirst;       // case-folded name -> its first heading
};

// One plate file as read: its properties and its "[Cell%d]" blocks by number. Every failure raises
// EFileError naming the section and the line's key.
class TQFmtBuf {
public:
  // One "[Cell%d]" block: its lines, its wells in line order and its keys.
  class TSection {
  public:
    // The most wells any group has (a standard replicate set).
    static constexpr int MaxPoints = 4;

    explicit TSection(const QStringList& ASrc);

    const QStringList& List() const { return FList; }
    const std::vector<TCellPoint>& Points() const { return FPoints; }
    int PointCnt() const { return static_cast<int>(FPoints.size()); }
    // cmNone without a "CriteriaType" line; 8 reads as cmStandard.
    TCriteriaMaterial Material() const { return FMaterial; }
    // btMaterial without a "BlockType" line.
    TBlockType Block() const { return FBlock; }
    bool HasBlockType() const { return FHasBlockType; }
    // -1 without a "FixedID" line.
    int FixedID() const { return FFixedID; }
    // Empty without an "ID" line.
    const QString& ID() const { return FID; }
    bool HasID() const { return FHasID; }

  private:
    QStringList FList;
    std::vector<TCellPoint> FPoints;
    TCriteriaMaterial FMaterial = cmNone;
    TBlockType FBlock = btMaterial;
    int FFixedID = -1;
    QString FID;
    bool FHasBlockType = false;
    bool FHasID = false;
  };

  // The largest file read: far more than any plate file, small enough to read at once.
  static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

  // Reads the file; a file that does not exist, cannot be read, is no regular file or is larger
  // than MaxFileSize fails.
  explicit TQFmtBuf(const QString& AFileName);
  // Reads a file's bytes.
  explicit TQFmtBuf(const QByteArray& AContent);
  ~TQFmtBuf();
  TQFmtBuf(const TQFmtBuf&) = delete;
  TQFmtBuf& operator=(const TQFmtBuf&) = delete;

  // "[GeneralInfo]"; every field cleared when the section is missing.
  const TGeneralInfo& Properties() const { return FProperties; }
  // The number of "Cell" sections read.
  int CellCnt() const { return FCellCnt; }
  // Every section heading in file order.
  const QStringList& SecNames() const { return FSecNames; }
  // The file has a "[GeneralInfo]" section.
  bool HasGeneralInfo() const { return FHasGeneralInfo; }

  bool HasSection(int AIdx) const { return FSections.count(AIdx) != 0; }
  // Block accessors; a block number that was not read fails with "Item not found", a well number
  // outside the block with "List index out of bounds (%d)".
  const TSection& GetSections(int AIdx) const;
  TBlockType GetBlockType(int AIdx) const { return GetSections(AIdx).Block(); }
  TCriteriaMaterial GetMaterial(int AIdx) const { return GetSections(AIdx).Material(); }
  int GetFixedID(int AIdx) const { return GetSections(AIdx).FixedID(); }
  int GetPointCnt(int AIdx) const { return GetSections(AIdx).PointCnt(); }
  const TCellPoint& GetPoints(int AIdx, int APtIdx) const;
  int GetCols(int AIdx, int APtIdx) const { return GetPoints(AIdx, APtIdx).Col; }
  int GetRows(int AIdx, int APtIdx) const { return GetPoints(AIdx, APtIdx).Row; }
  QString GetValues(int AIdx, int APtIdx) const { return GetPoints(AIdx, APtIdx).Value; }

private:
  void Parse(const QByteArray& AContent);

  TGeneralInfo FProperties;
  QStringList FSecNames;
  std::map<int, TSection> FSections;
  std::unique_ptr<TMemIniFile> FIni;
  int FCellCnt = 0;
  bool FHasGeneralInfo = false;
};
