#pragma once
// The plate view: the 96 wells with their layout colours, labels and values. Pasting, typing a
// value and placing wells by click all go to the plate model; the view holds no plate data and
// redraws from the model whenever the model announces a change.
#include "mvw.vForm.h"
#include "svc.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;
class QPoint;
class TRawdataContainer;
class TRawdataFormater;
class TRawdataGrid;

class TvRawdata : public TvForm {
  Q_OBJECT

public:
  // The plate image is drawn at this many pixels per grid pixel, enough for a printed report.
  static constexpr int BmpScale = 3;

  explicit TvRawdata(TRawdataContainer& AContainer = GetRawdataContainer(),
                     TRawdataFormater& AFormater = GetRawdataFormater(), QWidget* AParent = nullptr);
  ~TvRawdata() override;

  // Checks the clipboard text and hands an acceptable plate to the model; true when the model
  // took it. Refusals are shown in the error box and leave the plate unchanged.
  bool Paste();
  // A plate cell for the report as rich text: c is a grid column (0 = the row header), r a
  // plate row 0..7. Standards are bold and underlined; the well text is escaped.
  QString GetCellAsHtmls(int c, int r) const;
  void ClearSamples();
  void ClearStds();

  // The grid painted into an image of BmpScale times its size (device pixel ratio BmpScale),
  // headers and wells, nothing selected.
  QImage GridAsBmp() const;
  // The same picture as vectors, scaled uniformly to fit ATarget and centred in it.
  void PaintGrid(QPainter& APainter, const QRectF& ATarget) const;
  // The size of the whole grid in pixels (header column and row included).
  QSizeF GridSize() const;

  TRawdataGrid* Grid() const { return FGrid; }

  // Stored for the main window; the view never calls it.
  std::function<void()> OnProperyClick;
  // After every change the view sees: the model's OnChange, a typed value, a click that placed
  // a well.
  std::function<void()> OnDataChanged;

private:
  void ContainerChange();
  void ContainerCellChange(int c, int r);
  void GridClickCell(int ACol, int ARow);
  void GridMouseMove(const QPoint& APos);
  bool GridCanEditCell(int ACol, int ARow, QString& AText) const;
  bool GridCellValidate(int ACol, int ARow, const QString& AValue);
  void GridCellRefused(int ACol, int ARow, const QString& AValue);
  // Why AValue cannot go into grid cell (ACol, ARow); empty when it can.
  QString RefusalOf(int ACol, int ARow, const QString& AValue) const;
  void UpdateCursorAt(const QPoint& APos);
  void DataChanged();

  TRawdataContainer& FContainer;
  TRawdataFormater& FFormater;
  TRawdataGrid* FGrid = nullptr;
  // A click that places wells reports one change when it is done, not one per model event.
  bool FPlacing = false;
};
