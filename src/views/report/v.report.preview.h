#pragma once
// The report window's preview: the prepared pages one below the other at the width of the view,
// with a list of page thumbnails beside them. A wheel turn over the thumbnails pages through
// the report; elsewhere it scrolls.
#include "rpt.prepared.h"

#include <QListWidget>
#include <QScrollArea>
#include <QWidget>

#include <memory>

class QLabel;

class TvReportPages : public QWidget {
  Q_OBJECT

public:
  explicit TvReportPages(QWidget* AParent = nullptr);
  void SetReport(std::shared_ptr<const TRptPreparedReport> AReport);
  // Layout for a view AWidth pixels wide: the page width fills it.
  void FitWidth(int AWidth);
  // Top of page AIndex in this widget; the page at height AY.
  int PageTop(int AIndex) const;
  int PageAt(int AY) const;
  double Scale() const { return FScale; }

protected:
  void paintEvent(QPaintEvent* AEvent) override;

private:
  std::shared_ptr<const TRptPreparedReport> FReport;
  double FScale = 1;
};

class TvReportPreview : public QWidget {
  Q_OBJECT

public:
  explicit TvReportPreview(QWidget* AParent = nullptr);

  // Shows the pages (none: the preview is empty and shows AMessage instead, if any).
  void Show(std::shared_ptr<const TRptPreparedReport> AReport);
  void Clear(const QString& AMessage = QString());

  int PageCount() const;
  int CurrentPage() const;  // from 0; -1 without pages
  void ShowPage(int AIndex);
  void NextPage();
  void PriorPage();

  QListWidget* Thumbnails() const { return FThumbnails; }
  QScrollArea* Pages() const { return FScroll; }
  TvReportPages* PagesView() const { return FPages; }
  QLabel* Message() const { return FMessage; }

protected:
  bool eventFilter(QObject* AObject, QEvent* AEvent) override;

private:
  void UpdateCurrentThumbnail();

  QListWidget* FThumbnails = nullptr;
  QScrollArea* FScroll = nullptr;
  TvReportPages* FPages = nullptr;
  QLabel* FMessage = nullptr;
  std::shared_ptr<const TRptPreparedReport> FReport;
};
