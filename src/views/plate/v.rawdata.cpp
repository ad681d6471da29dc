#include "v.rawdata.h"

#include "FormatSettings.h"
#include "m.rawdata.container.h"
#include "m.rawdata.formater.h"
#include "mNumberText.h"
#include "mvw.vCommandGuard.h"
#include "mvw.vSeams.h"
#include "v.rawdata.grid.h"
#include "v.rawdata.paint.h"
#include "v.textsafety.h"

#include <QPainter>
#include <QVBoxLayout>

TvRawdata::TvRawdata(TRawdataContainer& AContainer, TRawdataFormater& AFormater, QWidget* AParent)
    : TvForm(AParent), FContainer(AContainer), FFormater(AFormater)
{
  setObjectName(QStringLiteral("vRawdata"));
  FGrid = new TRawdataGrid(FContainer, this);
  FGrid->setObjectName(QStringLiteral("Grid"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(FGrid);
  // The view's active control is its grid: focus given to the view lands there.
  setFocusProxy(FGrid);
  FGrid->SetColCount(FContainer.ColCount() + 1);

  FGrid->OnClickCell = [this](int ACol, int ARow) { GuardedRun(this, [&] { GridClickCell(ACol, ARow); }); };
  FGrid->OnMouseMove = [this](const QPoint& APos) { GridMouseMove(APos); };
  FGrid->OnCanEditCell = [this](int ACol, int ARow, QString& AText) { return GridCanEditCell(ACol, ARow, AText); };
  FGrid->OnCellValidate = [this](int ACol, int ARow, const QString& AValue) {
    return GridCellValidate(ACol, ARow, AValue);
  };
  FGrid->OnCellRefused = [this](int ACol, int ARow, const QString& AValue) { GridCellRefused(ACol, ARow, AValue); };

  FContainer.OnChange = [this] { ContainerChange(); };
  FContainer.OnCellChange = [this](int c, int r) { ContainerCellChange(c, r); };
}

TvRawdata::~TvRawdata()
{
  // The model outlives the view; it must not call into a destroyed one.
  FContainer.OnChange = nullptr;
  FContainer.OnCellChange = nullptr;
}

// ---- model events ----

void TvRawdata::ContainerChange()
{
  // The layout or the whole plate changed: an open editor may stand on a well that is gone.
  FGrid->CancelEdit();
  FGrid->SetColCount(FContainer.ColCount() + 1);
  FGrid->UpdateAll();
  DataChanged();
}

void TvRawdata::ContainerCellChange(int c, int r)
{
  FGrid->UpdateCell(c + 1, r + 1);
  DataChanged();
}

void TvRawdata::DataChanged()
{
  if (!FPlacing && OnDataChanged)
    OnDataChanged();
}

// ---- placing by click ----

void TvRawdata::GridClickCell(int ACol, int ARow)
{
  if (ACol <= 0 || ARow <= 0 || !FContainer.HasData() || !FFormater.Enabled())
    return;
  const int c = ACol - 1;
  const int r = ARow - 1;
  // The model decides whether this well can take a placement, not the cursor shown last.
  if (FContainer.MatCursors(c, r) != crHandPoint)
    return;
  int placed = 0;
  {
    struct TPlacingScope {
      bool& Flag;
      explicit TPlacingScope(bool& AFlag) : Flag(AFlag) { Flag = true; }
      ~TPlacingScope() { Flag = false; }
    } placing(FPlacing);
    if (FFormater.Direction() == mdRandom)
      placed = FContainer.AssignRandom(TMatPoint{c, r}, FFormater.Seed());
    else
      placed = FContainer.AssignManual(c, r, FFormater.Seed(), FFormater.Direction());
  }
  if (placed <= 0)
    return;
  FFormater.StepIt();
  // A random placement fires no model event; its one well is repainted here.
  FGrid->UpdateCell(ACol, ARow);
  // The clicked well under the mouse is taken now: its cursor follows without a move.
  UpdateCursorAt(FGrid->CellRect(ACol, ARow).center());
  DataChanged();
}

// ---- mouse cursor ----

void TvRawdata::GridMouseMove(const QPoint& APos) { UpdateCursorAt(APos); }

void TvRawdata::UpdateCursorAt(const QPoint& APos)
{
  QWidget* target = FGrid->viewport();
  if (!FContainer.HasData() || !FFormater.Enabled()) {
    target->unsetCursor();
    return;
  }
  int col = -1;
  int row = -1;
  // Over a header or outside the cells the cursor of the last well stays.
  if (!FGrid->CellAt(APos, col, row) || col == 0 || row == 0)
    return;
  switch (FContainer.MatCursors(col - 1, row - 1)) {
  case crHandPoint:
    target->setCursor(Qt::PointingHandCursor);
    break;
  case crNo:
    target->setCursor(Qt::ForbiddenCursor);
    break;
  case crDefault:
    target->unsetCursor();
    break;
  }
}

// ---- typed values ----

bool TvRawdata::GridCanEditCell(int ACol, int ARow, QString& AText) const
{
  if (FFormater.Enabled() || !FContainer.HasData() || ACol <= 0 || ARow <= 0)
    return false;
  const int c = ACol - 1;
  const int r = ARow - 1;
  // A position without a well has the default cursor; there is nothing to edit.
  if (FContainer.MatCursors(c, r) == crDefault)
    return false;
  AText = FContainer.MatValues(c, r);
  return true;
}

QString TvRawdata::RefusalOf(int ACol, int ARow, const QString& AValue) const
{
  // An editor left with the value as it was changes nothing, also for a pasted text that is no
  // number ("N/S"); storing it would report a change.
  if (AValue == FContainer.MatValues(ACol - 1, ARow - 1))
    return {};
  const QChar separator = FormatSettings().DecimalSeparator;
  if (!AValue.isEmpty() && IsNumberText(AValue, separator))
    return {};
  const QString well = TRawdataPainter::HeaderText(0, ARow) + TRawdataPainter::HeaderText(ACol, 0);
  if (AValue.isEmpty())
    return tr("Well %1 needs a number. Type one with the decimal separator \"%2\", or press Esc to keep the "
              "well's value.")
        .arg(well, separator);
  return tr("\"%1\" in well %2 is not a number. Type a number with the decimal separator \"%3\", or press Esc "
            "to keep the well's value.")
      .arg(AValue, well, separator);
}

bool TvRawdata::GridCellValidate(int ACol, int ARow, const QString& AValue)
{
  if (!RefusalOf(ACol, ARow, AValue).isEmpty())
    return false;
  if (AValue == FContainer.MatValues(ACol - 1, ARow - 1))
    return true;
  // A store that fails has told its error already.
  return GuardedRun(this, [&] { FContainer.SetMatValues(ACol - 1, ARow - 1, AValue); });
}

void TvRawdata::GridCellRefused(int ACol, int ARow, const QString& AValue)
{
  const QString refusal = RefusalOf(ACol, ARow, AValue);
  if (!refusal.isEmpty())
    Seams().ErrorBox(this, refusal);
}

// ---- paste ----

namespace {

// Lines at CR LF, LF or CR; a break at the very end adds no line, an empty line between counts.
QStringList SplitLines(const QString& AText)
{
  QStringList lines;
  const qsizetype n = AText.size();
  qsizetype start = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const QChar ch = AText[i];
    if (ch != u'\r' && ch != u'\n')
      continue;
    lines.append(AText.mid(start, i - start));
    if (ch == u'\r' && i + 1 < n && AText[i + 1] == u'\n')
      ++i;
    start = i + 1;
  }
  if (start < n)
    lines.append(AText.mid(start));
  return lines;
}

}  // namespace

bool TvRawdata::Paste()
{
  if (!Seams().ClipboardHasText()) {
    Seams().ErrorBox(this, tr("Invalid format on clipboard. Failed to paste into grid."));
    return false;
  }
  QString text = Seams().ClipboardText();
  const qsizetype nul = text.indexOf(QChar(u'\0'));
  if (nul >= 0)
    text.truncate(nul);
  const QStringList lines = SplitLines(text);

  enum TRefusal { rfNone, rfNotMatching, rfUnequal } refusal = rfNone;
  bool excess = lines.size() > PlateRows;
  int refCount = -1;
  if (lines.size() < PlateRows)
    refusal = rfNotMatching;
  for (qsizetype i = 0; refusal == rfNone && i < lines.size(); ++i) {
    // Fields as the model will split them, so what passes here is what the model reads.
    const int fields = static_cast<int>(TRawDataSeed::SplitRow(lines[i]).size());
    if (fields < 2)
      refusal = rfNotMatching;
    else if (refCount >= 0 && fields != refCount)
      refusal = rfUnequal;
    if (refCount < 0)
      refCount = fields;
    if (fields > PlateCols)
      excess = true;
  }

  switch (refusal) {
  case rfNotMatching:
    Seams().ErrorBox(this, tr("The clipboard source does not match the expected column or row."));
    return false;
  case rfUnequal:
    Seams().ErrorBox(this, tr("The clipboard source has different columns count. Failed to paste into grid."));
    return false;
  case rfNone:
    break;
  }
  if (excess &&
      !Seams().YesNoBox(
          this, tr("The clipboard source contains more then items than the column or row. Do you wish to proceed?"), true))
    return false;
  FContainer.Paste(lines, refCount);
  return true;
}

// ---- report ----

QString TvRawdata::GetCellAsHtmls(int c, int r) const
{
  if (r < 0 || r >= PlateRows || c < 0 || c >= FGrid->ColCount())
    return QString();
  if (c == 0)
    return TRawdataPainter::HeaderText(0, r + 1);
  const QString text = EscapeRichText(FContainer.MatValues(c - 1, r));
  const bool standard = IsOnPlate(c - 1, r) && FContainer.MatBlockTypes()(c - 1, r) == btStandard;
  return standard ? QStringLiteral("<b><u>%1</u></b>").arg(text) : text;
}

void TvRawdata::ClearSamples() { FContainer.ClearSamples(); }

void TvRawdata::ClearStds() { FContainer.ClearStds(); }

// ---- pictures ----

QSizeF TvRawdata::GridSize() const { return TRawdataGridLook::GridSize(FGrid->ColCount()); }

QImage TvRawdata::GridAsBmp() const
{
  const QSize size = GridSize().toSize();
  QImage image(size * BmpScale, QImage::Format_RGB32);
  image.setDevicePixelRatio(BmpScale);
  image.fill(FGrid->Look().Background);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  TRawdataPainter(FContainer, FGrid->Look(), FGrid->ColCount()).PaintAll(painter);
  return image;
}

void TvRawdata::PaintGrid(QPainter& APainter, const QRectF& ATarget) const
{
  const QSizeF size = GridSize();
  if (ATarget.isEmpty() || size.isEmpty())
    return;
  const qreal scale = std::min(ATarget.width() / size.width(), ATarget.height() / size.height());
  const QSizeF scaled = size * scale;
  APainter.save();
  APainter.translate(ATarget.left() + (ATarget.width() - scaled.width()) / 2,
                     ATarget.top() + (ATarget.height() - scaled.height()) / 2);
  APainter.scale(scale, scale);
  TRawdataPainter(FContainer, FGrid->Look(), FGrid->ColCount()).PaintAll(APainter);
  APainter.restore();
}
