#pragma once
// The plate grid widget: fixed header row and column, cells of one size, range selection, a
// one-line cell editor and scroll bars when the view is smaller than the grid. It draws through
// TRawdataPainter and leaves every decision about the plate to its owner's callbacks.
#include "v.rawdata.paint.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>

class TRawdataContainer;

class TRawdataGrid : public QAbstractScrollArea {
  Q_OBJECT

public:
  TRawdataGrid(const TRawdataContainer& AModel, QWidget* AParent = nullptr);

  const TRawdataGridLook& Look() const { return FLook; }

  int ColCount() const { return FColCount; }
  int RowCount() const { return TRawdataGridLook::RowCount; }
  // Header column included; at least 1. Keeps the current cell inside the grid.
  void SetColCount(int AValue);

  // The cell under a point of the viewport; false outside the cells.
  bool CellAt(const QPoint& APos, int& ACol, int& ARow) const;
  // Where cell (ACol, ARow) stands in the viewport now (scrolled, headers fixed).
  QRect CellRect(int ACol, int ARow) const;
  void UpdateCell(int ACol, int ARow);
  void UpdateAll();

  // The current cell and the selected range (grid coordinates, wells only).
  QPoint CurrentCell() const { return FCurrent; }
  void SetCurrentCell(int ACol, int ARow, bool AExtend = false);
  QRect Selection() const;
  bool IsSelected(int ACol, int ARow) const { return Selection().contains(ACol, ARow); }
  void SetShowSelectionRect(bool AValue);

  // The cell editor; nullptr while no cell is edited.
  QLineEdit* Editor() const { return FEditor; }
  // Opens the editor on the current cell when the owner allows it; true when it opened.
  bool EditCurrentCell();
  // Offers the editor's text to the owner, as Enter does: an accepted text closes the editor
  // (true); a refused one keeps it open with the focus and the owner says why (false).
  bool CommitEdit();
  // Stores an accepted text without a word about a refused one, which stays in the open editor.
  bool CommitQuietly();
  void CancelEdit();

  // A click (press and release on one cell, headers included).
  std::function<void(int ACol, int ARow)> OnClickCell;
  // The mouse moved to APos in the viewport.
  std::function<void(const QPoint& APos)> OnMouseMove;
  // Whether cell (ACol, ARow) may be edited; sets AText to the text the editor starts with.
  std::function<bool(int ACol, int ARow, QString& AText)> OnCanEditCell;
  // Whether AValue is accepted for cell (ACol, ARow); the owner stores it.
  std::function<bool(int ACol, int ARow, const QString& AValue)> OnCellValidate;
  // AValue was refused for cell (ACol, ARow) by a commit the user asked for; the owner says why.
  std::function<void(int ACol, int ARow, const QString& AValue)> OnCellRefused;

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  bool focusNextPrevChild(bool ANext) override;

private:
  QSize ContentSize() const;
  void UpdateScrollBars();
  void PlaceEditor();
  void CloseEditor();
  bool IsWell(int ACol, int ARow) const { return ACol >= 1 && ACol < FColCount && ARow >= 1 && ARow < RowCount(); }
  QRect SelectionFrame() const;

  const TRawdataContainer& FModel;
  TRawdataGridLook FLook;
  int FColCount = 13;
  QPoint FCurrent{1, 1};
  QPoint FAnchor{1, 1};
  bool FShowSelectionRect = true;
  bool FSelecting = false;
  bool FPressed = false;
  QPoint FPressCell{-1, -1};
  QPointer<QLineEdit> FEditor;
  QPoint FEditCell{-1, -1};
  // The key press the editor saw last, until its release: the one that may come up from it.
  const QEvent* FEditorKey = nullptr;
  bool FForwardingToEditor = false;
};
