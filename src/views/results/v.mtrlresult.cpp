#include "v.mtrlresult.h"

#include "v.fonts.h"

#include "FloatText.h"
#include "FormatSettings.h"
#include "m.calc.h"
#include "m.rawdata.container.h"
#include "mAssert.h"
#include "mGridHelper.h"
#include "mvw.vCommandGuard.h"

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int cDesignCols = 7;
constexpr int cDesignRows = 44;

const QStringList& Headers2()
{
  static const QStringList headers{QStringLiteral("Subject ID"), QStringLiteral("Nil"), QStringLiteral("TB Ag"),
                                   QStringLiteral("TB Ag-Nil"), QStringLiteral("Result")};
  return headers;
}

const QStringList& Headers3()
{
  static const QStringList headers{QStringLiteral("Subject ID"), QStringLiteral("Nil"),         QStringLiteral("TB Ag"),
                                   QStringLiteral("Mitogen"),    QStringLiteral("TB Ag - Nil"), QStringLiteral("Mitogen - Nil"),
                                   QStringLiteral("Result")};
  return headers;
}

// The tube set of the plate: the first subject section's, judged by its wells.
// The plate's tube set is the first subject's; a subject of the other set has no values.
TCriteriaMaterial PlateTubeSet(const TRawdataContainer& ARawdata)
{
  if (ARawdata.CellCount() == 0)
    return cmNone;
  return ARawdata.CriteriaMaterials(0);
}

// The widest the subject ID column grows; a longer ID is elided and shows whole in its tooltip.
constexpr int cMaxIdWidth = 180;

// A cell of the grid; a subject ID's tooltip is the whole ID (as plain text, whatever it holds).
class TResultItem : public QTableWidgetItem {
public:
  QVariant data(int ARole) const override
  {
    if (ARole == Qt::ToolTipRole && column() == 0 && row() > 0 && !text().isEmpty())
      return Qt::convertFromPlainText(text());
    return QTableWidgetItem::data(ARole);
  }
};

}  // namespace

TvMtrlResult::TvMtrlResult(TRawdataContainer& ARawdata, TMaterialCalc& AMaterialCalc, TStdCalc& AStdCalc, TsvcI18n* AI18n,
                           QWidget* AParent)
    : TvResultPanel(ARawdata, AStdCalc, AI18n, AParent), FMaterialCalc(AMaterialCalc)
{
  setObjectName(QStringLiteral("vMtrlResult"));
  BuildUi();
  RetranslateUi();
}

TvMtrlResult::~TvMtrlResult() = default;

void TvMtrlResult::BuildUi()
{
  setFont(PixelFont(11));
  resize(570, 328);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(41);
  LabelResult = new QLabel(Panel1);
  LabelResult->setObjectName(QStringLiteral("LabelResult"));
  LabelResult->setFont(PixelFont(16, true));
  LabelResult->setTextFormat(Qt::PlainText);
  LabelResult->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  LabelResult->setText(QStringLiteral("LabelResult"));
  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(4, 0, 4, 0);
  panelLayout->addWidget(LabelResult);

  Grid = NewGrid(cDesignRows, cDesignCols);
  // The header row is the grid's row 0 (cells, exports and the report read it there), shown in
  // the fixed header so it stays in view while the subjects scroll.
  QHeaderView* header = Grid->horizontalHeader();
  QFont bold = font();
  bold.setBold(true);
  header->setFont(bold);
  header->setFixedHeight(22);
  header->setHighlightSections(false);
  header->setSectionsClickable(false);
  header->setSectionResizeMode(QHeaderView::Interactive);
  Grid->setFrameShape(QFrame::NoFrame);
  // Three tubes need more width than the design gives: a column is never cut off unseen.
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Grid->verticalHeader()->setMinimumSectionSize(22);
  SetHeader(Headers3());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 31, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  layout->addWidget(Grid, 1);
}

void TvMtrlResult::RetranslateUi()
{
  // The panel's other texts are the program's fixed texts; only the reason for a grid without
  // values follows the language.
  if (FHasResult && FWithoutCurve)
    LabelResult->setText(tr("No standard curve: the subjects are neither converted nor interpreted."));
  // A language change may change the decimal separator: the shown values are written again from
  // the calculation, as the plate's are, so one screen never mixes two separators.
  if (FHasResult && !FWithoutCurve)
    GuardedRun(this, [this] {
      FillGrid();
      FitColumns(0);
    });
}

void TvMtrlResult::SetCell(int c, int r, const QString& AText)
{
  QTableWidgetItem* item = Grid->item(r, c);
  if (!item) {
    item = new TResultItem();
    PrepareCell(item, c, r);
    Grid->setItem(r, c, item);
  }
  item->setText(AText);
  if (r == 0)
    SyncHeader();
}

void TvMtrlResult::SyncHeader()
{
  Grid->setRowHidden(0, true);
  for (int c = 0; c < Grid->columnCount(); ++c) {
    QTableWidgetItem* cell = Grid->item(0, c);
    QTableWidgetItem* header = Grid->horizontalHeaderItem(c);
    if (!header) {
      header = new QTableWidgetItem();
      Grid->setHorizontalHeaderItem(c, header);
    }
    header->setText(cell ? cell->text() : QString());
  }
}

void TvMtrlResult::SetHeader(const QStringList& AHeaders)
{
  for (int c = 0; c < Grid->columnCount(); ++c)
    SetCell(c, 0, c < AHeaders.size() ? AHeaders[c] : QString());
}

bool TvMtrlResult::Initailize()
{
  if (FStdCalc.LineFitted())
    return Initailize(FStdCalc.Formula().bX1(), FStdCalc.Formula().cX0());
  // The formula's fallback is the identity: an OD must never pass for IU/mL.
  ClearOnError([this] {
    FMaterialCalc.Clear();
    FMaterialCalc.Add(FRawdata.MtrlArray(), PlateTubeSet(FRawdata));
    FillIDsOnly();
  });
  FHasResult = true;
  FWithoutCurve = true;
  RetranslateUi();
  FitColumns(0);
  return true;
}

bool TvMtrlResult::Initailize(double ASlope, double AIntercept)
{
  FSlope = ASlope;
  FIntercept = AIntercept;
  // A failed calculation must not leave an earlier plate's results in view.
  bool executed = false;
  ClearOnError([&] {
    FMaterialCalc.Clear();
    FMaterialCalc.Add(FRawdata.MtrlArray(), PlateTubeSet(FRawdata));
    executed = FMaterialCalc.Execute(ASlope, AIntercept);
    if (!executed)
      return;
    Grid->setUpdatesEnabled(false);
    try {
      FillGrid();
    } catch (...) {
      Grid->setUpdatesEnabled(true);
      throw;
    }
    Grid->setUpdatesEnabled(true);
  });
  if (!executed) {
    Clear();
    return false;
  }
  FHasResult = true;
  FWithoutCurve = false;
  FitColumns(0);
  return true;
}

QString TvMtrlResult::FailureText() const
{
  const int subject = FMaterialCalc.FailedSubject();
  if (subject < 0 || subject >= FRawdata.CellCount())
    return tr("The subjects could not be calculated.");
  const QString id = FRawdata.IDs(subject);
  const std::optional<TMaterial> tube = FMaterialCalc.FailedTube();
  const std::vector<TCellPoint> wells = FRawdata.PointsByIds(subject);
  if (!tube || static_cast<std::size_t>(*tube) >= wells.size())
    return tr("Subject %1 could not be calculated.").arg(id);
  const TCellPoint& well = wells[static_cast<std::size_t>(*tube)];
  const QString label = FRawdata.MatMaterials(well.Col, well.Row);
  if (well.NumericValue() <= 0)
    return tr("Subject %1, well %2 (%3): the OD is 0 or below and has no IU/mL.").arg(id, well.PositionName(), label);
  return tr("Subject %1, well %2 (%3): the OD gives no IU/mL.").arg(id, well.PositionName(), label);
}

void TvMtrlResult::PrepareGrid()
{
  const TCriteriaMaterial tubes = FMaterialCalc.CriteriaMaterial();
  VASSERT(tubes == cmNil_Antigen || tubes == cmNil_Antigen_Mitogen, "Invalid parameter!!");
  const bool two = tubes == cmNil_Antigen;
  FCriteriaMaterial = tubes;
  LabelResult->setText(two ? QStringLiteral("Tubes (Nil, Antigen)") : QStringLiteral("Tubes (Nil, Antigen, Mitogen)"));
  const QStringList& headers = two ? Headers2() : Headers3();
  Grid->setColumnCount(static_cast<int>(headers.size()));
  Grid->setRowCount(FRawdata.CellCount() + 1);
  SetHeader(headers);
}

void TvMtrlResult::FillIDsOnly()
{
  PrepareGrid();
  for (int i = 0; i < FRawdata.CellCount(); ++i) {
    SetCell(0, i + 1, FRawdata.IDs(i));
    for (int c = 1; c < Grid->columnCount(); ++c)
      SetCell(c, i + 1, QString());
  }
  ApplyRowColours();
}

void TvMtrlResult::FillGrid()
{
  PrepareGrid();
  const bool two = FCriteriaMaterial == cmNil_Antigen;
  const QStringList& headers = two ? Headers2() : Headers3();
  const int subjects = FRawdata.CellCount();
  const int tubeCount = two ? 2 : 3;

  for (int i = 0; i < subjects; ++i) {
    const int r = i + 1;
    QStringList row;
    row.reserve(headers.size());
    row << FRawdata.IDs(i);
    if (FMaterialCalc.ExistsValues(mNil, i)) {
      row << FormatIUmL(FMaterialCalc.IUML(mNil, i)) << FormatIUmL(FMaterialCalc.IUML(mTBAg, i));
      if (!two)
        row << FormatIUmL(FMaterialCalc.IUML(mMitogen, i));
      row << FormatIUmL(FMaterialCalc.DeltaTBAgNil(i));
      if (!two)
        row << FormatIUmL(FMaterialCalc.DeltaMtzNil(i));
      row << FMaterialCalc.ResultStrs(i);
    } else {
      const std::vector<TCellPoint> wells = FRawdata.PointsByIds(i);
      for (int t = 0; t < tubeCount; ++t)
        // A section short of a tube (manual layouts) has no sample for it.
        row << (static_cast<std::size_t>(t) < wells.size() ? ODToIUmL(wells[static_cast<std::size_t>(t)].Value)
                                                             : QStringLiteral("N/S"));
      row << QStringLiteral("-");
      if (!two)
        row << QStringLiteral("-");
      row << QStringLiteral("Data Missing");
    }
    for (int c = 0; c < row.size(); ++c)
      SetCell(c, r, row[c]);
  }
  ApplyRowColours();
}

void TvMtrlResult::Clear()
{
  FHasResult = false;
  LabelResult->clear();
  for (int r = 0; r < Grid->rowCount(); ++r)
    for (int c = 0; c < Grid->columnCount(); ++c)
      if (!Grid->item(r, c))
        SetCell(c, r, QString());
  ClearCols(Grid);
  SyncHeader();
  ApplyRowColours();
}

void TvMtrlResult::ApplyRowColours()
{
  const QBrush plain = palette().base();
  for (int r = 1; r < Grid->rowCount(); ++r)
    for (int c = 1; c < Grid->columnCount(); ++c)
      if (QTableWidgetItem* item = Grid->item(r, c)) {
        const std::optional<QColor> colour = CellColor(c, r);
        item->setBackground(colour ? QBrush(*colour) : plain);
      }
}

std::optional<QColor> TvMtrlResult::ResultColor(const QString& AResult)
{
  if (AResult.isEmpty())
    return std::nullopt;
  switch (AResult.at(0).unicode()) {
    case u'I': return QColor::fromRgb(static_cast<QRgb>(IndeterminateColor));
    case u'N': return QColor::fromRgb(static_cast<QRgb>(NegativeColor));
    case u'P': return QColor::fromRgb(static_cast<QRgb>(PositiveColor));
    default: return std::nullopt;
  }
}

std::optional<QColor> TvMtrlResult::CellColor(int c, int r) const
{
  if (c < 1 || r < 1 || c >= Grid->columnCount() || r >= Grid->rowCount())
    return std::nullopt;
  return ResultColor(GetCells(Grid->columnCount() - 1, r));
}

void TvMtrlResult::resizeEvent(QResizeEvent* AEvent)
{
  TvForm::resizeEvent(AEvent);
  // Only the value columns follow their texts; the ID column keeps its width.
  FitColumns(1);
}

void TvMtrlResult::FitColumns(int AFirst)
{
  // Fitted to the texts, never narrower than the design widths.
  for (int c = AFirst; c < Grid->columnCount(); ++c) {
    Grid->resizeColumnToContents(c);
    const int width = std::max(DesignColumnWidth(c), Grid->columnWidth(c));
    Grid->setColumnWidth(c, c == 0 ? std::min(width, cMaxIdWidth) : width);
  }
}

int TvMtrlResult::MtrlCnt() const { return Grid->rowCount() - 1; }

int TvMtrlResult::ColCount() const { return Grid->columnCount(); }

QString TvMtrlResult::LabelText() const { return LabelResult->text(); }

QString TvMtrlResult::FormatIUmL(double x)
{
  if (std::isnan(x))
    return QStringLiteral("-");
  if (x >= 10)
    return QStringLiteral("> 10");
  if (std::isinf(x))
    return QStringLiteral("-");
  // Truncated on the value's 15-digit decimal form, so a value such as 0.29, stored as
  // 0.28999999999999998, shows 0.29; a value truly below a hundredth still shows the one below.
  const QString sci = QString::number(std::fabs(x), 'e', 14);  // d.dddddddddddddde[+-]xx
  const qsizetype ePos = sci.indexOf(u'e');
  QString digitText = sci.left(ePos);
  digitText.remove(u'.');
  const int exponent = sci.mid(ePos + 1).toInt();
  const std::int64_t digits = digitText.toLongLong();  // 15 digits: value = digits x 10^(exponent - 14)
  if (exponent >= 5) {
    // More than five digits before the point: scientific, d.ddddE+n, of the truncated value.
    const QString t = QString::number(std::trunc(std::fabs(x) * 100) / 100, 'e', 4);
    const qsizetype e = t.indexOf(u'e');
    return QStringLiteral("-") + QString(t.left(e)).replace(u'.', FormatSettings().DecimalSeparator) + u'E' +
           (t.at(e + 1) == u'-' ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(t.mid(e + 2).toInt());
  }
  // Hundredths = digits x 10^(exponent - 12), at most 17 digits.
  std::int64_t hundredths = digits;
  const int shift = exponent - 12;
  if (shift < -15) {
    hundredths = 0;
  } else {
    for (int i = 0; i < -shift; ++i)
      hundredths /= 10;
  }
  QString text = QString::number(hundredths / 100) + FormatSettings().DecimalSeparator +
                 QStringLiteral("%1").arg(hundredths % 100, 2, 10, QChar(u'0'));
  if (x < 0 && hundredths != 0)
    text.prepend(u'-');
  return text;
}

QString TvMtrlResult::ODToIUmL(const QString& AValue) const
{
  const std::optional<double> od = TextToFloat(AValue);
  if (!od || !std::isfinite(*od))
    return QStringLiteral("N/S");
  // An OD of zero or below has no logarithm, so no IU/mL.
  if (*od <= 0)
    return QStringLiteral("-");
  const double iuml = std::pow(10.0, FSlope * std::log10(*od) + FIntercept);
  return FormatIUmL(iuml);
}
