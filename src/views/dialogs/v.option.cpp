#include "v.option.h"

#include "mAssert.h"
#include "mvw.vCommandGuard.h"
#include "svc.i18n.h"
#include "v.i18n.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

TvOption::TvOption(TsvcI18n* AI18n, QWidget* AParent)
  : TvDlg(AParent), FI18n(*[AI18n] {
      VASSERT(AI18n != nullptr, QStringLiteral("The localisation service does not exist yet"));
      return AI18n;
    }())
{
  setObjectName(QStringLiteral("vOption"));
  resize(357, 115);
  FCulture = FI18n.Culture();
  FDateFmtIdx = FI18n.DateFmtIdx();

  FPanel1 = new QFrame(this);
  FPanel1->setObjectName(QStringLiteral("Panel1"));
  FPanel1->setFixedHeight(73);
  FPanel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  FPanel1->setAutoFillBackground(true);
  QPalette white = FPanel1->palette();
  white.setColor(QPalette::Window, Qt::white);
  FPanel1->setPalette(white);

  FPanelI18n = new QFrame(FPanel1);
  FPanelI18n->setObjectName(QStringLiteral("PanelI18n"));
  FPanelI18n->setFrameShape(QFrame::NoFrame);
  FPanelI18n->setFixedSize(337, 52);
  auto* panelLayout = new QHBoxLayout(FPanel1);
  panelLayout->setContentsMargins(8, 8, 8, 8);
  panelLayout->addWidget(FPanelI18n, 0, Qt::AlignCenter);

  FButtonOk = new QPushButton(this);
  FButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  FButtonOk->setDefault(true);
  FButtonCancel = new QPushButton(this);
  FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
  FButtonCancel->setAutoDefault(false);
  connect(FButtonOk, &QPushButton::clicked, this, [this] { Accept(); });
  connect(FButtonCancel, &QPushButton::clicked, this, [this] { GuardedRun(this, [this] { ButtonCancelClick(); }); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(FButtonOk);
  buttons->addWidget(FButtonCancel);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 8, 8);
  layout->addWidget(FPanel1);
  layout->addStretch();
  layout->addLayout(buttons);

  FPage = TvForm::PlaceOn<TvI18n>(FPanelI18n, &FI18n);
  FPage->OnEnter = [this] { FButtonOk->click(); };
  FPage->SetChoiceStore(&FChoices);
  RetranslateUi();
}

void TvOption::Open(QWidget* AOwner) { TvForm::OpenModal<TvOption>(AOwner, {}); }

void TvOption::ButtonCancelClick()
{
  // Each goes back (and is stored) only when it differs, so a Cancel after no choice writes
  // nothing, also to a settings file that cannot be written.
  FChoices.Store(this, [this] { FI18n.SetCulture(FCulture); });
  if (FI18n.DateFmtIdx() != FDateFmtIdx)
    FChoices.Store(this, [this] { FI18n.SetDateFmtIdx(FDateFmtIdx); });
  Reject();
}

void TvOption::RetranslateUi()
{
  setWindowTitle(tr("Tessaly Option"));
  FButtonOk->setText(tr("&OK"));
  FButtonCancel->setText(tr("&Cancel"));
}
