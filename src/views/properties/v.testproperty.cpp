/*
 * Shows the same four test properties in two places, an embedded panel and a modal dialog, each
 * built around its own TTestPropertyInputs. Typing leads through OnTextChange to the view's
 * confirm button, and Enter presses that button if the texts allow it. Confirming takes the
 * model's current record, lets Apply write the inputs over it and hands the result to
 * AssignProperties. Only the panel is filled from the model, through Initialize; the dialog keeps
 * the blank texts and current date its inputs start with.
 */
#include "v.testproperty.h"

#include "v.fonts.h"

#include "v.testproperty.inputs.h"

#include "m.rawdata.container.h"
#include "mvw.vCommandGuard.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Changes a copy of the palette, as the widget's own can only be replaced whole. A plain child
// widget does not paint its window colour by itself, so without the auto-fill flag the new colour
// would not show.
void FillBackground(QWidget* AWidget, const QColor& AColor)
{
  QPalette palette = AWidget->palette();
  palette.setColor(QPalette::Window, AColor);
  AWidget->setPalette(palette);
  AWidget->setAutoFillBackground(true);
}

}  // namespace

// FHasValue alone is not enough: a record with it set, a run date of 0 and three empty texts gives
// false, while the same record with run number "7" gives true. With FHasValue unset the other
// fields are not looked at.
bool PropertiesEntered(const TGeneralInfo& AInfo)
{
  return AInfo.FHasValue && (AInfo.FRunDate != 0 || !AInfo.FRunNumber.isEmpty() ||
                             !AInfo.FKitBatchNumber.isEmpty() || !AInfo.FOperator.isEmpty());
}

// ---- the panel ----

TvTestProperty::TvTestProperty(TRawdataContainer& AModel, QWidget* AParent) : TvForm(AParent), FModel(AModel)
{
  setObjectName(QStringLiteral("vTestProperty"));
  resize(235, 422);
  setFont(PointFont(8));
  FillBackground(this, QColor(0xDF, 0xDF, 0xDF));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  FPanelTitle = new QWidget(this);
  FPanelTitle->setObjectName(QStringLiteral("PanelTitle"));
  FPanelTitle->setFixedHeight(25);
  auto* titleLayout = new QHBoxLayout(FPanelTitle);
  titleLayout->setContentsMargins(6, 0, 1, 0);
  FTitle = new QLabel(FPanelTitle);
  FTitle->setFont(PointFont(10, true));
  QPalette titlePalette = FTitle->palette();
  titlePalette.setColor(QPalette::WindowText, palette().color(QPalette::Dark));
  FTitle->setPalette(titlePalette);
  titleLayout->addWidget(FTitle, 1);
  FButtonClose = new QToolButton(FPanelTitle);
  FButtonClose->setObjectName(QStringLiteral("ButtonClose"));
  FButtonClose->setAutoRaise(true);
  FButtonClose->setFixedSize(23, 22);
  FButtonClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  // Without a focus policy, a click on the close button does not pull the focus out of the edit
  // being typed in.
  FButtonClose->setFocusPolicy(Qt::NoFocus);
  titleLayout->addWidget(FButtonClose, 0, Qt::AlignTop | Qt::AlignRight);
  layout->addWidget(FPanelTitle);

  auto* savePanel = new QWidget(this);
  savePanel->setFixedHeight(41);
  auto* saveLayout = new QHBoxLayout(savePanel);
  saveLayout->setContentsMargins(8, 8, 8, 8);
  FButtonSave = new QPushButton(savePanel);
  FButtonSave->setObjectName(QStringLiteral("ButtonSave"));
  FButtonSave->setFixedSize(121, 25);
  // Matches the empty texts the inputs start with; from then on UpdateSaveButton decides.
  FButtonSave->setEnabled(false);
  saveLayout->addWidget(FButtonSave);
  saveLayout->addStretch(1);
  layout->addWidget(savePanel);

  auto* fields = new QWidget(this);
  auto* fieldLayout = new QVBoxLayout(fields);
  fieldLayout->setContentsMargins(8, 0, 8, 8);
  fieldLayout->setSpacing(3);
  FInputs = new TTestPropertyInputs(fields);
  const auto addRow = [&](QWidget* ALabel, QWidget* AInput) {
    fieldLayout->addWidget(ALabel);
    fieldLayout->addWidget(AInput);
    fieldLayout->addSpacing(6);
  };
  addRow(FInputs->Label1, FInputs->DatePicker);
  addRow(FInputs->LabelTestNum, FInputs->EditTestNum);
  addRow(FInputs->LabelBatchNum, FInputs->EditBatchNum);
  addRow(FInputs->LabelOperator, FInputs->EditOperator);
  layout->addWidget(fields);
  layout->addStretch(1);

  // Also runs when code changes a text, so Initialize passes through here for each edit whose text
  // differs.
  FInputs->OnTextChange = [this] { UpdateSaveButton(); };
  FInputs->OnEnter = [this] {
    // The state is worked out afresh before the click, and Enter then takes the same guarded path
    // as the mouse.
    if (UpdateSaveButton())
      FButtonSave->click();
  };
  connect(FButtonSave, &QPushButton::clicked, this, [this] { GuardedRun(this, [this] { ButtonSaveClick(); }); });
  connect(FButtonClose, &QToolButton::clicked, this, [this] { GuardedRun(this, [this] { ButtonCloseClick(); }); });
  // Has to come last: it writes to the title, the button and the inputs without checking for null.
  RetranslateUi();
}

TvTestProperty::~TvTestProperty() = default;

// Can be called repeatedly to reload the panel. The explicit button update at the end covers the
// case where no text differs from what is shown, since the edits then send no change signal.
void TvTestProperty::Initialize()
{
  FInputs->UpdateDateFormat();
  FInputs->Show(FModel.Properties());
  UpdateSaveButton();
}

// Returns the state read back from the button, not the result of CanConfirm. A button inside a
// disabled parent stays disabled, so Enter cannot save there even with all three texts filled.
bool TvTestProperty::UpdateSaveButton()
{
  FButtonSave->setEnabled(FInputs->CanConfirm());
  return FButtonSave->isEnabled();
}

// The record is read from the model at the moment of the click, so values this panel does not edit
// are carried over as they stand then, not as they were at Initialize.
void TvTestProperty::ButtonSaveClick() { FModel.AssignProperties(FInputs->Apply(FModel.Properties())); }

// The panel does not hide itself; closing is left to whoever set OnCloseClick, and with none set
// the button has no effect.
void TvTestProperty::ButtonCloseClick()
{
  if (OnCloseClick)
    OnCloseClick();
}

void TvTestProperty::RetranslateUi()
{
  FTitle->setText(tr("Test Property"));
  FButtonSave->setText(tr("Save to change"));
  FInputs->Retranslate();
}

// ---- the dialog ----

TvTestPropertyDlg::TvTestPropertyDlg(TRawdataContainer& AModel, QWidget* AParent) : TvDlg(AParent), FModel(AModel)
{
  setObjectName(QStringLiteral("vTestPropertyDlg"));
  resize(432, 267);
  setFont(PointFont(10));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* panel1 = new QWidget(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  panel1->setFixedHeight(224);
  FillBackground(panel1, Qt::white);
  auto* grid = new QGridLayout(panel1);
  grid->setContentsMargins(12, 12, 24, 12);
  grid->setHorizontalSpacing(24);
  grid->setVerticalSpacing(6);
  FImage = new QLabel(panel1);
  FImage->setObjectName(QStringLiteral("Image1"));
  FImage->setFixedSize(64, 64);
  FImage->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(64, 64));
  FLabel5 = new QLabel(panel1);
  FLabel5->setObjectName(QStringLiteral("Label5"));
  FLabel5->setWordWrap(true);
  FLabel5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid->addWidget(FImage, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  grid->addWidget(FLabel5, 0, 1);

  FInputs = new TTestPropertyInputs(panel1);
  // Row 0 holds the picture and the explanation, so the inputs start at 1. The lambda advances the
  // counter by reference: the date lands in row 1 and the operator in row 4.
  int row = 1;
  const auto addRow = [&](QLabel* ALabel, QWidget* AInput) {
    ALabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(ALabel, row, 0);
    grid->addWidget(AInput, row, 1);
    ++row;
  };
  addRow(FInputs->Label1, FInputs->DatePicker);
  addRow(FInputs->LabelTestNum, FInputs->EditTestNum);
  addRow(FInputs->LabelBatchNum, FInputs->EditBatchNum);
  addRow(FInputs->LabelOperator, FInputs->EditOperator);
  FInputs->EditTestNum->setAlignment(Qt::AlignRight);
  FInputs->EditBatchNum->setAlignment(Qt::AlignRight);
  grid->setColumnStretch(1, 1);
  layout->addWidget(panel1);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(12, 8, 12, 10);
  buttons->addStretch(1);
  FButtonCreate = new QPushButton(this);
  FButtonCreate->setObjectName(QStringLiteral("ButtonCreate"));
  FButtonCreate->setEnabled(false);
  FButtonCancel = new QPushButton(this);
  FButtonCancel->setObjectName(QStringLiteral("Button2"));
  buttons->addWidget(FButtonCreate);
  buttons->addWidget(FButtonCancel);
  layout->addLayout(buttons);
  layout->addStretch(1);

  FInputs->OnTextChange = [this] { UpdateOkButton(); };
  FInputs->OnEnter = [this] {
    if (UpdateOkButton())
      FButtonCreate->click();
  };
  connect(FButtonCreate, &QPushButton::clicked, this, [this] {
    // The dialog closes as accepted only if the guarded assignment reports success. Otherwise it
    // stays open with the typed texts, and Open does not return true for properties that were not
    // stored.
    if (GuardedRun(this, [this] { ButtonCreateClick(); }))
      Accept();
  });
  connect(FButtonCancel, &QPushButton::clicked, this, [this] { Reject(); });
  RetranslateUi();
}

TvTestPropertyDlg::~TvTestPropertyDlg() = default;

bool TvTestPropertyDlg::Open(QWidget* AOwner) { return Open(GetRawdataContainer(), AOwner); }

bool TvTestPropertyDlg::Open(TRawdataContainer& AModel, QWidget* AOwner)
{
  return OpenModal<TvTestPropertyDlg>(AOwner, {}, AModel);
}

// Works as the panel's UpdateSaveButton does, for the OK button.
bool TvTestPropertyDlg::UpdateOkButton()
{
  FButtonCreate->setEnabled(FInputs->CanConfirm());
  return FButtonCreate->isEnabled();
}

// Although the dialog starts blank, the model's record is still the base, so its other values
// survive a confirmed dialog.
void TvTestPropertyDlg::ButtonCreateClick() { FModel.AssignProperties(FInputs->Apply(FModel.Properties())); }

void TvTestPropertyDlg::showEvent(QShowEvent* AEvent)
{
  TvDlg::showEvent(AEvent);
  // Show events can come more than once, for instance when a minimised window is restored. The
  // flag limits the focus change to the first, so a later one does not move the user out of
  // another field. The date is already filled in, so typing starts at the test number.
  if (!FFocusDone) {
    FFocusDone = true;
    FInputs->EditTestNum->setFocus(Qt::OtherFocusReason);
  }
}

void TvTestPropertyDlg::RetranslateUi()
{
  setWindowTitle(tr("Test property"));
  FLabel5->setText(
      tr("Type the information of the test which contains Test Date, Test Number, Kit batch Number and an Operator."));
  FButtonCreate->setText(tr("&OK"));
  FButtonCancel->setText(tr("&Cancel"));
  // Also renews the picker's date format, not just the labels.
  FInputs->Retranslate();
}
