#pragma once
// The one drawing of the plate grid: the screen, the plate image and the report's vector picture
// all paint their cells through TRawdataPainter, so a well looks the same everywhere.
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>

class QPainter;
class TRawdataContainer;

// Sizes and colours of the plate grid.
struct TRawdataGridLook {
  static constexpr int ColWidth = 58;
  static constexpr int RowHeight = 42;
  static constexpr int RowCount = 9;  // header row and plate rows A to H

  QColor Background{0xDF, 0xDF, 0xDF};
  QColor LineColor{0xC0, 0xC0, 0xC0};
  QColor HeaderColor{0xAB, 0xAB, 0xAB};
  QColor HeaderLineColor{0x80, 0x80, 0x80};
  QColor SelectionColor{0x00, 0x78, 0xD7};
  QColor LabelColor{0xFF, 0x00, 0x00};
  QColor TextColor{0x00, 0x00, 0x00};
  // DejaVu Sans, 11 pixels high.
  QFont Font;

  TRawdataGridLook();
  // The size of a grid of AColCount columns (header column included) and all its rows.
  static QSizeF GridSize(int AColCount) { return QSizeF(AColCount * ColWidth, RowCount * RowHeight); }
};

// Paints grid cells from the plate model. Never throws: a position without a well is drawn blank.
class TRawdataPainter {
public:
  TRawdataPainter(const TRawdataContainer& AModel, const TRawdataGridLook& ALook, int AColCount);

  // The header text of grid cell (ACol, ARow): "1".."12" over the columns, "A".."H" beside the
  // rows, empty for a well and the corner.
  static QString HeaderText(int ACol, int ARow);

  // One grid cell into ARect (grid column ACol, 0 the row headers; grid row ARow, 0 the column
  // headers). ASelected draws the selection frame inside a well.
  void PaintCell(QPainter& APainter, int ACol, int ARow, const QRectF& ARect, bool ASelected) const;
  // Every cell of the grid, cell (0, 0) at AOrigin, nothing selected.
  void PaintAll(QPainter& APainter, const QPointF& AOrigin = QPointF()) const;

private:
  void PaintHeader(QPainter& APainter, int ACol, int ARow, const QRectF& ARect) const;
  void PaintWell(QPainter& APainter, int c, int r, const QRectF& ARect, bool ASelected) const;

  const TRawdataContainer& FModel;
  const TRawdataGridLook& FLook;
  int FColCount;
  QFont FBoldFont;
  qreal FLabelHeight;
};
