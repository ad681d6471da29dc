#pragma once
// A band report: pages of bands of objects, record sources that drive the data bands, and the
// two hooks through which the owner fills variables and adjusts objects per occurrence.
// Prepare lays the report out once into pages that any paint device can show.
#include "rpt.error.h"
#include "rpt.objects.h"

#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class TRptPreparedReport;

enum class TRptBandKind { PageHeader, Header, MasterData, Footer, Child, Summary };

class TRptBand {
public:
  TRptBand(TRptBandKind AKind, QString AName, double AHeight);
  std::unique_ptr<TRptBand> Clone() const;

  // Adds an object and returns it.
  template <class T>
  T& Add(std::unique_ptr<T> AObject)
  {
    T& ref = *AObject;
    Objects.push_back(std::move(AObject));
    return ref;
  }

  TRptBandKind Kind;
  QString Name;
  double Height;
  bool Visible = true;
  bool StartNewPage = false;
  bool Stretch = false;               // objects that can grow make the band taller
  // Header: printed again at the top of every new page while its data runs; kept with the
  // first record (never alone at the foot of a page).
  bool ReprintOnNewPage = false;
  // Master data: the record source; its header, footer; the footer after each record instead of
  // once after the last.
  QString DataSet;
  bool FooterAfterEachRecord = false;
  std::unique_ptr<TRptBand> Header;
  std::unique_ptr<TRptBand> Footer;
  // Printed right after this band.
  std::unique_ptr<TRptBand> Child;
  std::vector<std::unique_ptr<TRptObject>> Objects;
};

class TRptPage {
public:
  explicit TRptPage(QString AName);
  std::unique_ptr<TRptPage> Clone() const;

  QString Name;
  QSizeF PaperSizeMm{210, 297};
  QMarginsF MarginsMm{10, 10, 10, 10};
  bool Duplex = false;
  std::unique_ptr<TRptBand> PageHeader;
  std::vector<std::unique_ptr<TRptBand>> DataBands;  // master data bands, in printing order
  std::unique_ptr<TRptBand> Summary;

  // Paper and printable area in report units.
  QSizeF PaperSize() const;
  QRectF PrintableRect() const;
};

// A record source without fields: it yields RecordCount records, numbered from 0.
struct TRptDataSet {
  QString Name;
  int RecordCount = 0;
  int RecNo = 0;
};

class TRptReport {
public:
  TRptReport() = default;
  // A pristine copy: bands, objects, flags and data sets; hooks are not copied.
  std::unique_ptr<TRptReport> Clone() const;

  TRptPage& AddPage(const QString& AName);
  TRptDataSet& AddDataSet(const QString& AName, int ARecordCount = 0);

  // Look-ups by name (case-sensitive); nullptr when missing.
  TRptObject* FindObject(const QString& AName) const;
  TRptBand* FindBand(const QString& AName) const;
  TRptPage* FindPage(const QString& AName) const;
  TRptDataSet* FindDataSet(const QString& AName);
  const TRptDataSet* FindDataSet(const QString& AName) const;
  // The same, typed; nullptr when missing or of another kind.
  template <class T>
  T* Find(const QString& AName) const
  {
    return dynamic_cast<T*>(FindObject(AName));
  }

  // Lays out the first page and the pages its subreports print inline. Raises ERptError for a
  // data band on an unknown record source or a subreport of an unknown page.
  TRptPreparedReport Prepare();

  const std::vector<std::unique_ptr<TRptPage>>& Pages() const { return FPages; }

  // Called for the copy of every object before it is printed, once per occurrence; what it
  // changes holds for that occurrence only.
  std::function<void(TRptObject&)> OnBeforePrint;
  // Resolves "[Name]"; without it a name stands for itself.
  TRptGetValue OnGetValue;

private:
  std::vector<std::unique_ptr<TRptPage>> FPages;
  std::deque<TRptDataSet> FDataSets;  // stable references
};
