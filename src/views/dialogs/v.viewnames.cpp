/*
 * Lets the user rename subjects in a plate grid and leaves the model alone until OK. LoadIDs
 * copies the model's names into FCellIDs, which from then on feeds both drawing and editing; the
 * grid items hold a copy of the text and the flags that decide which wells can be edited. The
 * delegate paints from that map and hands a finished edit to EditDone, while Enter in the prefix
 * box goes through eventFilter to ApplyPrefix, which renames every entry. ButtonOkClick writes
 * back the names that differ, and Open tells its caller whether there were any.
 */
#include "v.viewnames.h"

#include "v.fonts.h"

#include "m.rawdata.container.h"
#include "mvw.vCommandGuard.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor FixedCellColor(0xF8, 0xF8, 0xF8);
const QColor SeparatorColor(0xCC, 0xCC, 0xCC);

QFrame* Separator(QWidget* AParent, const char* AName)
{
  auto* line = new QFrame(AParent);
  line->setObjectName(QString::fromLatin1(AName));
  line->setFixedHeight(1);
  // A child widget does not paint its palette's window colour by itself; without this the line
  // would show whatever lies behind it.
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, SeparatorColor);
  line->setPalette(palette);
  return line;
}

bool IsEnter(const QKeyEvent& AKey) { return AKey.key() == Qt::Key_Return || AKey.key() == Qt::Key_Enter; }

// The in-place editor: letters are typed in upper case, and Enter ends the edit without reaching
// the dialog.
class TUpperCaseEdit : public QLineEdit {
public:
  explicit TUpperCaseEdit(QWidget* AParent) : QLineEdit(AParent)
  {
    // textEdited is sent for typing but not for setText, so the correction below does not call
    // this handler again.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& AText) {
      const QString upper = AText.toUpper();
      if (upper != AText) {
        // setText moves the cursor to the end. Typing "b" between the letters of "AC" gives "AbC"
        // with the cursor at 2; it would jump to 3 if the position were not put back.
        const int cursor = cursorPosition();
        setText(upper);
        setCursorPosition(cursor);
      }
    });
  }

protected:
  void keyPressEvent(QKeyEvent* AEvent) override
  {
    QLineEdit::keyPressEvent(AEvent);
    // The base class ignores Enter after handling it, so the accept has to come after that call.
    // An ignored key climbs through the parents, where the grid's event filter would take it as a
    // request to open the cell again.
    if (IsEnter(*AEvent))
      AEvent->accept();
  }
};

}  // namespace

// Draws every well in the plate model's colour with its name from the names being edited, and
// commits a completed edit into them.
class TViewNamesDelegate : public QStyledItemDelegate {
public:
  TViewNamesDelegate(TvViewNames& AView) : QStyledItemDelegate(&AView), FView(AView) {}

  void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
  {
    const int c = AIndex.column();
    const int r = AIndex.row();
    const QRect rect = AOption.rect;
    // The view draws its cells with one shared painter, so font, pen and brush must be put back
    // before the next cell.
    APainter->save();
    APainter->fillRect(rect, QColor::fromRgb(static_cast<QRgb>(FView.FModel.MatColors(c, r))));
    // Uses find because operator[] would add an entry for every unnamed well drawn, and
    // ApplyPrefix and ButtonOkClick treat each entry as a named well.
    const auto found = FView.FCellIDs.find(TMatPoint{c, r});
    const QString text = found != FView.FCellIDs.end() ? found->second : QStringLiteral(" ");
    APainter->setFont(PointFont(8, true));
    APainter->setPen(Qt::black);
    APainter->drawText(rect.adjusted(2, 1, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    // The selection is outlined, not filled.
    if (AOption.state & QStyle::State_Selected) {
      QPen pen(AOption.palette.color(QPalette::Highlight));
      pen.setWidth(2);
      APainter->setPen(pen);
      APainter->setBrush(Qt::NoBrush);
      // Half of a two pixel pen falls outside the rectangle. For a cell rect 64 wide the inset
      // rectangle is 62 wide and its outline reaches 64 again, so nothing spills into the
      // neighbours.
      APainter->drawRect(rect.adjusted(1, 1, -1, -1));
    }
    APainter->restore();
  }

  QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem&, const QModelIndex&) const override
  {
    auto* editor = new TUpperCaseEdit(AParent);
    editor->setFont(PointFont(8, true));
    editor->setFrame(false);
    return editor;
  }

  void setEditorData(QWidget* AEditor, const QModelIndex& AIndex) const override
  {
    const auto found = FView.FCellIDs.find(TMatPoint{AIndex.column(), AIndex.row()});
    // Loading does not convert the name: a stored "id 3" opens as it is, and the first typed
    // letter turns the whole text to upper case, "b" at the end giving "ID 3B".
    static_cast<QLineEdit*>(AEditor)->setText(found != FView.FCellIDs.end() ? found->second : QString());
  }

  // Bypasses the item model on purpose: EditDone keeps the map and the grid item in step. An edit
  // left with Escape does not come here, so the map keeps its name.
  void setModelData(QWidget* AEditor, QAbstractItemModel*, const QModelIndex& AIndex) const override
  {
    FView.EditDone(AIndex.column(), AIndex.row(), static_cast<QLineEdit*>(AEditor)->text());
  }

private:
  TvViewNames& FView;
};

TvViewNames::TvViewNames(TRawdataContainer& AModel, QWidget* AParent) : TvForm(AParent), FModel(AModel)
{
  setObjectName(QStringLiteral("vViewNames"));
  setFont(PointFont(8));
  setFixedSize(855, 393);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  layout->addWidget(Separator(this, "Shape1"));
  auto* panel1 = new QWidget(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  panel1->setAutoFillBackground(true);
  QPalette white = panel1->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel1->setPalette(white);
  auto* header = new QHBoxLayout(panel1);
  header->setContentsMargins(10, 8, 10, 8);
  header->setSpacing(12);
  FImage = new QLabel(panel1);
  FImage->setObjectName(QStringLiteral("Image1"));
  FImage->setFixedSize(64, 64);
  FImage->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(64, 64));
  header->addWidget(FImage, 0, Qt::AlignTop);
  FLabelDesc = new QLabel(panel1);
  FLabelDesc->setObjectName(QStringLiteral("LabelDesc"));
  FLabelDesc->setWordWrap(true);
  // Names and prefixes are plain text: "<" in a prefix shows as typed.
  FLabelDesc->setTextFormat(Qt::PlainText);
  FLabelDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  header->addWidget(FLabelDesc, 1);
  auto* prefixBox = new QVBoxLayout;
  prefixBox->setSpacing(2);
  FEditPrefix = new QLineEdit(panel1);
  FEditPrefix->setObjectName(QStringLiteral("EditPrefix"));
  FEditPrefix->setFixedWidth(250);
  FEditPrefix->installEventFilter(this);
  FLabel1 = new QLabel(panel1);
  FLabel1->setObjectName(QStringLiteral("Label1"));
  FLabel1->setWordWrap(true);
  FLabel1->setFixedWidth(250);
  prefixBox->addWidget(FEditPrefix);
  prefixBox->addWidget(FLabel1);
  prefixBox->addStretch(1);
  header->addLayout(prefixBox);
  layout->addWidget(panel1);
  layout->addWidget(Separator(this, "Shape2"));

  FGrid = new QTableWidget(PlateRows, PlateCols, this);
  FGrid->setObjectName(QStringLiteral("Grid"));
  // The grid does not take ownership of its delegate; the delegate's constructor makes this form
  // its parent, which deletes it.
  FGrid->setItemDelegate(new TViewNamesDelegate(*this));
  FGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  FGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  FGrid->horizontalHeader()->setDefaultSectionSize(64);
  FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  FGrid->horizontalHeader()->setFixedHeight(22);
  FGrid->horizontalHeader()->setHighlightSections(false);
  FGrid->verticalHeader()->setDefaultSectionSize(22);
  FGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  FGrid->verticalHeader()->setFixedWidth(64);
  FGrid->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  FGrid->verticalHeader()->setHighlightSections(false);
  FGrid->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #F8F8F8; border: 0px;"
                                      " border-right: 1px solid #D0D0D0; border-bottom: 1px solid #D0D0D0; }"
                                      "QTableCornerButton::section { background-color: #F8F8F8; border: 0px; }"));
  FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FGrid->setCornerButtonEnabled(false);
  // The filter sees the grid's keys before the grid does; Enter is not among the edit triggers
  // above and is turned into an edit there.
  FGrid->installEventFilter(this);
  auto* gridRow = new QHBoxLayout;
  gridRow->setContentsMargins(10, 8, 10, 8);
  gridRow->addWidget(FGrid, 0, Qt::AlignLeft | Qt::AlignTop);
  gridRow->addStretch(1);
  layout->addLayout(gridRow);
  layout->addStretch(1);
  layout->addWidget(Separator(this, "Shape3"));

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(10, 8, 10, 8);
  buttons->addStretch(1);
  FButtonOk = new QPushButton(this);
  FButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  FButtonCancel = new QPushButton(this);
  FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
  // Enter belongs to the grid and the prefix box; it never closes the dialog.
  for (QPushButton* button : {FButtonOk, FButtonCancel}) {
    button->setAutoDefault(false);
    button->setDefault(false);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);

  connect(FButtonOk, &QPushButton::clicked, this, [this] {
    // The dialog closes only if GuardedRun returns true; otherwise it stays open with the edits
    // still in FCellIDs.
    if (GuardedRun(this, [this] { ButtonOkClick(); }))
      Accept();
  });
  connect(FButtonCancel, &QPushButton::clicked, this, [this] { Reject(); });

  FPrefix = QStringLiteral("ID ");
  // Needs all labels, buttons and the prefix box to exist, as it sets their texts; LoadIDs
  // likewise needs the finished grid.
  RetranslateUi();
  LoadIDs();
}

TvViewNames::~TvViewNames() = default;

bool TvViewNames::Open(QWidget* AOwner) { return Open(GetRawdataContainer(), AOwner); }

bool TvViewNames::Open(TRawdataContainer& AModel, QWidget* AOwner)
{
  bool written = false;
  const bool accepted =
      OpenModal<TvViewNames>(AOwner, [&written](TvViewNames& AView) { AView.FWrittenOut = &written; }, AModel);
  return accepted && written;
}

void TvViewNames::LoadIDs()
{
  FGrid->setUpdatesEnabled(false);
  FGrid->clearContents();
  FGrid->setColumnCount(std::max(FModel.ColCount(), 0));
  QStringList columns;
  for (int c = 0; c < FGrid->columnCount(); ++c)
    columns << QString::number(c + 1);
  // Headings count from 1 and from "A", positions from 0: the well under heading 3 in row B is c =
  // 2, r = 1.
  FGrid->setHorizontalHeaderLabels(columns);
  QStringList rows;
  for (int r = 0; r < PlateRows; ++r)
    rows << QString(QChar(u'A' + r));
  FGrid->setVerticalHeaderLabels(rows);
  // The grid is exactly as large as its cells.
  const int frame = 2 * FGrid->frameWidth();
  // The 64 and 22 repeat the section sizes set in the constructor and must change with them.
  // Twelve columns and a frame width of 1 give 64 + 12 * 64 + 2 = 834 pixels.
  FGrid->setFixedSize(FGrid->verticalHeader()->width() + FGrid->columnCount() * 64 + frame,
                      FGrid->horizontalHeader()->height() + PlateRows * 22 + frame);
  // Only a well that carries a name can be edited.
  for (int r = 0; r < FGrid->rowCount(); ++r)
    for (int c = 0; c < FGrid->columnCount(); ++c) {
      auto* item = new QTableWidgetItem;
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      FGrid->setItem(r, c, item);
    }
  // The grid takes row before column, the map column before row. A name outside the grid has no
  // item: it stays in the map, still gets a prefix and is still compared on OK, but cannot be
  // edited by hand.
  for (const auto& [point, name] : FModel.MatIDArray()) {
    FCellIDs[point] = name;
    if (QTableWidgetItem* item = FGrid->item(point.r, point.c)) {
      item->setText(name);
      item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
  }
  FGrid->setUpdatesEnabled(true);
}

void TvViewNames::EditDone(int c, int r, const QString& AValue)
{
  // An emptied name keeps the former one.
  if (!AValue.isEmpty()) {
    FCellIDs[TMatPoint{c, r}] = AValue;
    if (QTableWidgetItem* item = FGrid->item(r, c))
      item->setText(AValue);
  }
  // Set even when the text is the same or was refused as empty. It only says that an edit was
  // committed; ButtonOkClick compares names to find real changes.
  FChanged = true;
  FGrid->viewport()->update();
}

// Searches the subjects in order and returns the first that has this well, so a well of the
// subject at index 4 gives 5. A well without a subject gives 0.
int TvViewNames::SubjectNumber(int c, int r) const
{
  for (int idx = 0; idx < FModel.CellCount(); ++idx)
    for (const TCellPoint& point : FModel.PointsByIds(idx))
      if (point.Col == c && point.Row == r)
        return idx + 1;
  return 0;
}

void TvViewNames::ApplyPrefix()
{
  // Remembered so that RetranslateUi keeps the prefix in the description when it sets the texts
  // again.
  FPrefixShown = true;
  FLabelDesc->setText(DescriptionText());
  FGrid->setUpdatesEnabled(false);
  // Every subject gets the prefix followed by its number, so the names stay apart.
  for (auto& [point, name] : FCellIDs) {
    // Replaces names typed by hand as well. The prefix is taken as typed, without upper case: "ID
    // " and subject 5 give "ID 5", and an empty prefix leaves the bare number.
    name = FPrefix + QString::number(SubjectNumber(point.c, point.r));
    if (QTableWidgetItem* item = FGrid->item(point.r, point.c))
      item->setText(name);
  }
  FGrid->setUpdatesEnabled(true);
  if (!FCellIDs.empty())
    FChanged = true;
  FGrid->viewport()->update();
}

void TvViewNames::ButtonOkClick()
{
  if (!FChanged)
    return;
  // A name typed or prefixed back to what it was is no change: the test stays as it was.
  for (const auto& [point, name] : FCellIDs) {
    if (FModel.MatIDs(point.c, point.r) == name)
      continue;
    FModel.SetMatIDs(point.c, point.r, name);
    // Not reset between attempts: if a later write throws and the user presses OK again, the names
    // already written compare equal, yet the caller still learns of them.
    FWritten = true;
  }
  // Null when the view was created without Open.
  if (FWrittenOut)
    *FWrittenOut = FWritten;
}

QString TvViewNames::DescriptionText() const
{
  QString text = tr("To edit the view names on the each cells, press enter or double click the cell and then edit "
                    "it.\r\nPrefix: %s");
  // The line ends are changed after the translation, because the source text, "\r\n" included, is
  // the key it is looked up by.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text.replace(QStringLiteral("%s"), FPrefix);
}

bool TvViewNames::eventFilter(QObject* AObject, QEvent* AEvent)
{
  // Qt sends ShortcutOverride before the key press; accepting it keeps the key from triggering a
  // shortcut. The work is done on KeyPress alone, otherwise one press would act twice.
  if (AEvent->type() == QEvent::KeyPress || AEvent->type() == QEvent::ShortcutOverride) {
    const auto& key = *static_cast<QKeyEvent*>(AEvent);
    if (AObject == FEditPrefix && (IsEnter(key) || key.key() == Qt::Key_Escape)) {
      AEvent->accept();
      if (AEvent->type() == QEvent::KeyPress) {
        if (IsEnter(key)) {
          FPrefix = FEditPrefix->text();
          ApplyPrefix();
        } else {
          // Escape drops the typed text and shows the prefix in force as the placeholder, "ID "
          // before any was applied. The dialog stays open because the key goes no further.
          FEditPrefix->clear();
          FEditPrefix->setPlaceholderText(FPrefix);
        }
      }
      return true;
    }
    // Enter opens the current name for editing.
    if (AObject == FGrid && IsEnter(key)) {
      AEvent->accept();
      if (AEvent->type() == QEvent::KeyPress) {
        // Enter on an unnamed well, or with no current cell, is swallowed without effect.
        if (QTableWidgetItem* item = FGrid->currentItem(); item && (item->flags() & Qt::ItemIsEditable))
          FGrid->editItem(item);
      }
      return true;
    }
  }
  return TvForm::eventFilter(AObject, AEvent);
}

void TvViewNames::showEvent(QShowEvent* AEvent)
{
  TvForm::showEvent(AEvent);
  // Focus goes to the grid on the first show only; a later show leaves it where the user had it.
  if (!FFocusDone) {
    FFocusDone = true;
    FGrid->setFocus(Qt::OtherFocusReason);
  }
}

void TvViewNames::RetranslateUi()
{
  setWindowTitle(tr("Edit view names"));
  FLabelDesc->setText(FPrefixShown ? DescriptionText()
                                   : tr("To edit the view names on the each cells, press enter or double click the "
                                        "cell and then edit it."));
  FEditPrefix->setPlaceholderText(tr("New prefix"));
  FLabel1->setText(tr("This will appear on front of each cells. To apply prefix press enter."));
  FButtonOk->setText(tr("&OK"));
  FButtonCancel->setText(tr("&Cancel"));
}
