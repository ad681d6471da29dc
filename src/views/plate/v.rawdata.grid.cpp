#include "v.rawdata.grid.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int W = TRawdataGridLook::ColWidth;
constexpr int H = TRawdataGridLook::RowHeight;
}  // namespace

TRawdataGrid::TRawdataGrid(const TRawdataContainer& AModel, QWidget* AParent) : QAbstractScrollArea(AParent), FModel(AModel)
{
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  FLook.SelectionColor = palette().color(QPalette::Active, QPalette::Highlight);
  setFont(FLook.Font);
  horizontalScrollBar()->setSingleStep(W);
  verticalScrollBar()->setSingleStep(H);
  UpdateScrollBars();
}

void TRawdataGrid::SetColCount(int AValue)
{
  AValue = std::max(AValue, 1);
  if (AValue == FColCount)
    return;
  CancelEdit();
  FColCount = AValue;
  const int last = std::max(FColCount - 1, 1);
  FCurrent.setX(std::min(FCurrent.x(), last));
  FAnchor.setX(std::min(FAnchor.x(), last));
  UpdateScrollBars();
  updateGeometry();
  UpdateAll();
}

QSize TRawdataGrid::ContentSize() const { return QSize(FColCount * W, RowCount() * H); }

QSize TRawdataGrid::sizeHint() const
{
  const int f = 2 * frameWidth();
  return ContentSize() + QSize(f, f);
}

void TRawdataGrid::UpdateScrollBars()
{
  const QSize content = ContentSize();
  const QSize view = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
  horizontalScrollBar()->setPageStep(std::max(1, view.width() - W));
  verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
  verticalScrollBar()->setPageStep(std::max(1, view.height() - H));
}

bool TRawdataGrid::CellAt(const QPoint& APos, int& ACol, int& ARow) const
{
  if (APos.x() < 0 || APos.y() < 0)
    return false;
  const int x = APos.x() < W ? APos.x() : APos.x() + horizontalScrollBar()->value();
  const int y = APos.y() < H ? APos.y() : APos.y() + verticalScrollBar()->value();
  const int col = x / W;
  const int row = y / H;
  if (col >= FColCount || row >= RowCount())
    return false;
  ACol = col;
  ARow = row;
  return true;
}

QRect TRawdataGrid::CellRect(int ACol, int ARow) const
{
  const int x = ACol * W - (ACol > 0 ? horizontalScrollBar()->value() : 0);
  const int y = ARow * H - (ARow > 0 ? verticalScrollBar()->value() : 0);
  return QRect(x, y, W, H);
}

void TRawdataGrid::UpdateCell(int ACol, int ARow)
{
  if (ACol < 0 || ACol >= FColCount || ARow < 0 || ARow >= RowCount())
    return;
  viewport()->update(CellRect(ACol, ARow));
}

void TRawdataGrid::UpdateAll() { viewport()->update(); }

QRect TRawdataGrid::Selection() const
{
  return QRect(FAnchor, FCurrent).normalized();
}

QRect TRawdataGrid::SelectionFrame() const
{
  const QRect sel = Selection();
  return CellRect(sel.left(), sel.top()).united(CellRect(sel.right(), sel.bottom()));
}

void TRawdataGrid::SetCurrentCell(int ACol, int ARow, bool AExtend)
{
  if (!IsWell(ACol, ARow))
    return;
  const QRect before = SelectionFrame();
  FCurrent = QPoint(ACol, ARow);
  if (!AExtend)
    FAnchor = FCurrent;
  // Keep the current cell in view below and right of the fixed headers.
  const QRect cell = CellRect(ACol, ARow);
  const QSize view = viewport()->size();
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  if (cell.left() < W)
    h->setValue(h->value() - (W - cell.left()));
  else if (cell.right() >= view.width())
    h->setValue(h->value() + cell.right() - view.width() + 1);
  if (cell.top() < H)
    v->setValue(v->value() - (H - cell.top()));
  else if (cell.bottom() >= view.height())
    v->setValue(v->value() + cell.bottom() - view.height() + 1);
  viewport()->update(before.adjusted(-2, -2, 2, 2));
  viewport()->update(SelectionFrame().adjusted(-2, -2, 2, 2));
}

void TRawdataGrid::SetShowSelectionRect(bool AValue)
{
  if (FShowSelectionRect == AValue)
    return;
  FShowSelectionRect = AValue;
  viewport()->update(SelectionFrame().adjusted(-2, -2, 2, 2));
}

void TRawdataGrid::paintEvent(QPaintEvent* AEvent)
{
  QPainter painter(viewport());
  const QRect exposed = AEvent->rect();
  const QSize view = viewport()->size();
  painter.fillRect(exposed, FLook.Background);

  const TRawdataPainter cells(FModel, FLook, FColCount);
  const QRect sel = Selection();
  // Wells scroll under the fixed header row and column, so each part is clipped to its area.
  auto paintArea = [&](const QRect& AArea, int AColFrom, int ARowFrom, int AColTo, int ARowTo) {
    const QRect area = AArea.intersected(exposed);
    if (area.isEmpty())
      return;
    painter.save();
    painter.setClipRect(area);
    for (int row = ARowFrom; row <= ARowTo; ++row)
      for (int col = AColFrom; col <= AColTo; ++col) {
        const QRect rect = CellRect(col, row);
        if (rect.intersects(area))
          cells.PaintCell(painter, col, row, rect, sel.contains(col, row));
      }
    painter.restore();
  };
  const int lastCol = FColCount - 1;
  const int lastRow = RowCount() - 1;
  paintArea(QRect(W, H, view.width() - W, view.height() - H), 1, 1, lastCol, lastRow);
  paintArea(QRect(W, 0, view.width() - W, H), 1, 0, lastCol, 0);
  paintArea(QRect(0, H, W, view.height() - H), 0, 1, 0, lastRow);
  paintArea(QRect(0, 0, W, H), 0, 0, 0, 0);

  if (FShowSelectionRect && FColCount > 1) {
    painter.setClipRect(QRect(W, H, view.width() - W, view.height() - H).intersected(exposed));
    QPen pen(FLook.SelectionColor.darker(130), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(SelectionFrame()).adjusted(0, 0, -1, -1));
  }
}

void TRawdataGrid::resizeEvent(QResizeEvent* AEvent)
{
  QAbstractScrollArea::resizeEvent(AEvent);
  UpdateScrollBars();
  PlaceEditor();
}

void TRawdataGrid::scrollContentsBy(int, int)
{
  PlaceEditor();
  viewport()->update();
}

void TRawdataGrid::mousePressEvent(QMouseEvent* AEvent)
{
  if (AEvent->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(AEvent);
    return;
  }
  // A click elsewhere ends the edit as Enter does: a refused text keeps the editor open, and the
  // click goes nowhere.
  if (FEditor && !CommitEdit()) {
    FPressed = false;
    AEvent->accept();
    return;
  }
  int col = -1;
  int row = -1;
  FPressed = CellAt(AEvent->position().toPoint(), col, row);
  FPressCell = QPoint(col, row);
  if (FPressed && IsWell(col, row)) {
    SetCurrentCell(col, row, AEvent->modifiers().testFlag(Qt::ShiftModifier));
    FSelecting = true;
  }
  AEvent->accept();
}

void TRawdataGrid::mouseMoveEvent(QMouseEvent* AEvent)
{
  const QPoint pos = AEvent->position().toPoint();
  if (FSelecting && AEvent->buttons().testFlag(Qt::LeftButton)) {
    int col = -1;
    int row = -1;
    if (CellAt(pos, col, row) && IsWell(col, row) && QPoint(col, row) != FCurrent)
      SetCurrentCell(col, row, true);
  }
  if (OnMouseMove)
    OnMouseMove(pos);
  AEvent->accept();
}

void TRawdataGrid::mouseReleaseEvent(QMouseEvent* AEvent)
{
  if (AEvent->button() != Qt::LeftButton) {
    QAbstractScrollArea::mouseReleaseEvent(AEvent);
    return;
  }
  FSelecting = false;
  int col = -1;
  int row = -1;
  const bool click = FPressed && CellAt(AEvent->position().toPoint(), col, row) && QPoint(col, row) == FPressCell;
  FPressed = false;
  AEvent->accept();
  if (click && OnClickCell)
    OnClickCell(col, row);
}

void TRawdataGrid::mouseDoubleClickEvent(QMouseEvent* AEvent)
{
  int col = -1;
  int row = -1;
  // The press before it found a refused text in the editor, which stays on its cell.
  if (FEditor) {
    AEvent->accept();
    return;
  }
  if (AEvent->button() == Qt::LeftButton && CellAt(AEvent->position().toPoint(), col, row) && IsWell(col, row)) {
    // The second press of a double click is a click of its own as well.
    FPressed = true;
    FPressCell = QPoint(col, row);
    SetCurrentCell(col, row);
    EditCurrentCell();
  }
  AEvent->accept();
}

void TRawdataGrid::keyPressEvent(QKeyEvent* AEvent)
{
  if (FEditor) {
    // A key the editor did not take passes the grid on its way up to the window; sending it
    // back would bring it here again without end. A key sent to the grid itself while a cell
    // is edited goes to the editor once.
    const bool fromEditor = AEvent == FEditorKey || FForwardingToEditor;
    FEditorKey = nullptr;
    if (fromEditor) {
      AEvent->ignore();
      return;
    }
    {
      const QScopedValueRollback<bool> once(FForwardingToEditor, true);
      QCoreApplication::sendEvent(FEditor, AEvent);
    }
    FEditorKey = nullptr;
    // The editor's own route has taken the key as far up as it goes.
    AEvent->accept();
    return;
  }
  const bool extend = AEvent->modifiers().testFlag(Qt::ShiftModifier);
  const QPoint cur = FCurrent;
  switch (AEvent->key()) {
  case Qt::Key_Left:
    SetCurrentCell(std::max(cur.x() - 1, 1), cur.y(), extend);
    return;
  case Qt::Key_Right:
    SetCurrentCell(std::min(cur.x() + 1, FColCount - 1), cur.y(), extend);
    return;
  case Qt::Key_Up:
    SetCurrentCell(cur.x(), std::max(cur.y() - 1, 1), extend);
    return;
  case Qt::Key_Down:
    SetCurrentCell(cur.x(), std::min(cur.y() + 1, RowCount() - 1), extend);
    return;
  case Qt::Key_Home:
    SetCurrentCell(1, cur.y(), extend);
    return;
  case Qt::Key_End:
    SetCurrentCell(FColCount - 1, cur.y(), extend);
    return;
  case Qt::Key_F2:
  case Qt::Key_Return:
  case Qt::Key_Enter:
    if (AEvent->modifiers() == Qt::NoModifier || AEvent->modifiers() == Qt::KeypadModifier) {
      EditCurrentCell();
      return;
    }
    break;
  default:
    break;
  }
  // A typed character opens the editor on the cell's value, all selected, and replaces it.
  const QString text = AEvent->text();
  const Qt::KeyboardModifiers mods = AEvent->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (mods == Qt::NoModifier && !text.isEmpty() && text.at(0).isPrint()) {
    if (EditCurrentCell())
      FEditor->insert(text);
    return;
  }
  QAbstractScrollArea::keyPressEvent(AEvent);
}

bool TRawdataGrid::focusNextPrevChild(bool ANext)
{
  // Tab leaves the grid; with the editor open it first ends the edit as Enter does, and a refused
  // text keeps the focus in the editor.
  if (FEditor && !CommitEdit())
    return true;
  return QAbstractScrollArea::focusNextPrevChild(ANext);
}

bool TRawdataGrid::EditCurrentCell()
{
  if (FEditor)
    return true;
  const QPoint cell = FCurrent;
  if (!IsWell(cell.x(), cell.y()))
    return false;
  QString text;
  if (!OnCanEditCell || !OnCanEditCell(cell.x(), cell.y(), text))
    return false;
  FEditCell = cell;
  auto* editor = new QLineEdit(viewport());
  editor->setObjectName(QStringLiteral("GridEditor"));
  editor->setFrame(false);
  editor->setFont(FLook.Font);
  editor->setText(text);
  editor->selectAll();
  editor->installEventFilter(this);
  FEditor = editor;
  PlaceEditor();
  editor->show();
  editor->setFocus(Qt::OtherFocusReason);
  return true;
}

void TRawdataGrid::PlaceEditor()
{
  if (FEditor)
    FEditor->setGeometry(CellRect(FEditCell.x(), FEditCell.y()).adjusted(1, 1, -2, -2));
}

bool TRawdataGrid::CommitQuietly()
{
  if (!FEditor)
    return true;
  const QString value = FEditor->text();
  const QPoint cell = FEditCell;
  const bool valid = OnCellValidate && OnCellValidate(cell.x(), cell.y(), value);
  if (valid)
    CloseEditor();
  return valid;
}

bool TRawdataGrid::CommitEdit()
{
  if (!FEditor)
    return true;
  const QString value = FEditor->text();
  const QPoint cell = FEditCell;
  if (CommitQuietly())
    return true;
  // The user corrects the text where it stands, or leaves it with Esc.
  if (FEditor && FEditor->isVisible())
    FEditor->setFocus(Qt::OtherFocusReason);
  if (OnCellRefused)
    OnCellRefused(cell.x(), cell.y(), value);
  return false;
}

void TRawdataGrid::CancelEdit() { CloseEditor(); }

void TRawdataGrid::CloseEditor()
{
  if (!FEditor)
    return;
  QLineEdit* editor = FEditor;
  FEditor = nullptr;
  const bool hadFocus = editor->hasFocus();
  editor->removeEventFilter(this);
  editor->hide();
  editor->deleteLater();
  UpdateCell(FEditCell.x(), FEditCell.y());
  FEditCell = QPoint(-1, -1);
  if (hadFocus)
    setFocus(Qt::OtherFocusReason);
}

bool TRawdataGrid::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  if (AWatched == FEditor) {
    if (AEvent->type() == QEvent::ShortcutOverride) {
      // Esc and Enter end the edit here; no window shortcut may take them first.
      const int key = static_cast<QKeyEvent*>(AEvent)->key();
      if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
        AEvent->accept();
    } else if (AEvent->type() == QEvent::KeyRelease) {
      FEditorKey = nullptr;
    } else if (AEvent->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(AEvent);
      FEditorKey = AEvent;
      switch (key->key()) {
      case Qt::Key_Escape:
        CancelEdit();
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // A refused text keeps the editor open, so the user can correct it or leave with Esc.
        CommitEdit();
        return true;
      case Qt::Key_Up:
      case Qt::Key_Down:
        if (CommitEdit())
          keyPressEvent(key);
        return true;
      default:
        break;
      }
    } else if (AEvent->type() == QEvent::FocusOut) {
      // Leaving the editor stores an accepted text. A refused one stays in the open editor, told
      // by the next commit the user asks for (a click in the grid, Enter, a command): a box in
      // the middle of a change of focus would fight the widget the user went to.
      auto* focus = static_cast<QFocusEvent*>(AEvent);
      if (focus->reason() != Qt::PopupFocusReason && focus->reason() != Qt::ActiveWindowFocusReason)
        CommitQuietly();
    }
  }
  return QAbstractScrollArea::eventFilter(AWatched, AEvent);
}
