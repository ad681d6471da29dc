#include "v.i18n.dlg.h"

#include "v.choicestore.h"
#include "v.fonts.h"

#include "v.i18n.h"
#include "v.programname.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kGap = 8;

}  // namespace

TvI18nDlg::TvI18nDlg(TsvcI18n* AI18n, QWidget* AParent) : TvForm(AParent)
{
  setObjectName(QStringLiteral("vI18nDlg"));
  resize(597, 393);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FPanelContents = new QWidget(this);
  FPanelContents->setObjectName(QStringLiteral("PanelContents"));
  layout->addWidget(FPanelContents);

  FPanelLogo = new QFrame(FPanelContents);
  FPanelLogo->setObjectName(QStringLiteral("PanelLogo"));
  FPanelLogo->setFrameShape(QFrame::NoFrame);
  FLabelModuleName = new QLabel(FPanelLogo);
  FLabelModuleName->setObjectName(QStringLiteral("LabelModuleName"));
  FLabelModuleName->setFont(PixelFont(48, true));
  FLabelModuleName->setAlignment(Qt::AlignCenter);
  FLabelModuleName->setWordWrap(true);
  auto* logoLayout = new QVBoxLayout(FPanelLogo);
  logoLayout->setContentsMargins(0, 0, 0, 0);
  logoLayout->addWidget(FLabelModuleName);
  FPanelLogo->resize(597, 72);

  FLabelI18nDesc = new QLabel(FPanelContents);
  FLabelI18nDesc->setObjectName(QStringLiteral("LabelI18nDesc"));
  FLabelI18nDesc->setFont(PixelFont(13));
  FLabelI18nDesc->setAlignment(Qt::AlignCenter);

  FPanelI18n = new QFrame(FPanelContents);
  FPanelI18n->setObjectName(QStringLiteral("PanelI18n"));
  FPanelI18n->setFrameShape(QFrame::NoFrame);
  FPanelI18n->resize(313, 50);

  FPanelButton = new QFrame(FPanelContents);
  FPanelButton->setObjectName(QStringLiteral("PanelButton"));
  FPanelButton->setFrameShape(QFrame::NoFrame);
  FButtonOk = new QPushButton(FPanelButton);
  FButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  FButtonOk->setDefault(true);
  auto* buttonLayout = new QHBoxLayout(FPanelButton);
  buttonLayout->setContentsMargins(0, 0, 0, 0);
  buttonLayout->addStretch();
  buttonLayout->addWidget(FButtonOk);
  buttonLayout->addStretch();
  connect(FButtonOk, &QPushButton::clicked, this, [this] { Accept(); });

  FPage = TvForm::PlaceOn<TvI18n>(FPanelI18n, AI18n);
  FPage->OnEnter = [this] { FButtonOk->click(); };
  // A settings folder the agreement already found unwritable is not told again.
  FPage->SetChoiceStore(&StartupChoices());

  FPanelContents->installEventFilter(this);
  RetranslateUi();
}

void TvI18nDlg::Open(QWidget* AOwner)
{
  TvForm::OpenModal<TvI18nDlg>(AOwner, {});
  // Let what the dialog left behind (its deferred deletions, repaints) finish before going on.
  QCoreApplication::processEvents();
}

void TvI18nDlg::RetranslateUi()
{
  setWindowTitle(ProgramDisplayName());
  FLabelModuleName->setText(ProgramDisplayName());
  FLabelI18nDesc->setText(tr("Please select the following options:"));
  FButtonOk->setText(tr("&OK"));
}

bool TvI18nDlg::eventFilter(QObject* AObject, QEvent* AEvent)
{
  if (AObject == FPanelContents && AEvent->type() == QEvent::Resize)
    PanelContentsResize();
  return TvForm::eventFilter(AObject, AEvent);
}

void TvI18nDlg::PanelContentsResize()
{
  const int width = FPanelContents->width();
  const int height = FPanelContents->height();
  const int logoHeight = FPanelLogo->height();
  // The title block sits at a third of the height it leaves free; the rest follows below it.
  FPanelLogo->setGeometry(0, (height - logoHeight) / 3, width, logoHeight);

  int top = FPanelLogo->geometry().bottom() + 1 + kGap;
  const int descHeight = FLabelI18nDesc->sizeHint().height();
  FLabelI18nDesc->setGeometry(0, top, width, descHeight);
  top += descHeight + kGap;
  FPanelI18n->setGeometry((width - FPanelI18n->width()) / 2, top, FPanelI18n->width(), FPanelI18n->height());
  top += FPanelI18n->height() + kGap;
  const int buttonHeight = FButtonOk->sizeHint().height();
  FPanelButton->setGeometry(0, top, width, buttonHeight);
}
