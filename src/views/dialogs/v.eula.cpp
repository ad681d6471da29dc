#include "v.eula.h"

#include "v.choicestore.h"
#include "v.fonts.h"

#include "mAssert.h"
#include "mvw.vCommandGuard.h"
#include "svc.option.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>

TvEula::TvEula(TsvcOption* AOption, QWidget* AParent)
  : TvForm(AParent), FOption(*[AOption] {
      VASSERT(AOption != nullptr, QStringLiteral("The options service does not exist yet"));
      return AOption;
    }())
{
  setObjectName(QStringLiteral("vEula"));
  resize(459, 423);

  FLabel1 = new QLabel(this);
  FLabel1->setObjectName(QStringLiteral("Label1"));
  FLabel1->setFont(PixelFont(13, true));
  FLabel1->setAlignment(Qt::AlignCenter);

  FMemoEula = new QTextBrowser(this);
  FMemoEula->setObjectName(QStringLiteral("MemoEula"));
  FMemoEula->setReadOnly(true);
  FMemoEula->setOpenLinks(false);

  FButtonAgree = new QPushButton(this);
  FButtonAgree->setObjectName(QStringLiteral("ButtonAgree"));
  FButtonCancel = new QPushButton(this);
  FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
  FButtonCancel->setAutoDefault(false);
  FButtonOk = new QPushButton(this);
  FButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  connect(FButtonAgree, &QPushButton::clicked, this, [this] { GuardedRun(this, [this] { ButtonAgreeClick(); }); });
  connect(FButtonCancel, &QPushButton::clicked, this, [this] { Reject(); });
  connect(FButtonOk, &QPushButton::clicked, this, [this] { Accept(); });

  // Agreeing is asked for only until the user has agreed; then OK alone closes the text.
  const bool agreed = FOption.EulaAgreed();
  FButtonAgree->setVisible(!agreed);
  FButtonCancel->setVisible(!agreed);
  FButtonOk->setVisible(agreed);
  // Enter never agrees unless "I Agree" has the focus.
  if (agreed)
    FButtonOk->setDefault(true);

  // Two equal halves: "I Agree" to the right of the left one, "Cancel" left and "OK" right in
  // the other.
  auto* bottom = new QWidget(this);
  bottom->setObjectName(QStringLiteral("GridPanel1"));
  bottom->setFixedHeight(35);
  auto* halves = new QGridLayout(bottom);
  halves->setContentsMargins(4, 4, 4, 4);
  halves->setColumnStretch(0, 1);
  halves->setColumnStretch(1, 1);
  halves->addWidget(FButtonAgree, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
  auto* right = new QHBoxLayout;
  right->addWidget(FButtonCancel);
  right->addStretch();
  right->addWidget(FButtonOk);
  halves->addLayout(right, 0, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 0);
  layout->addWidget(FLabel1);
  layout->addWidget(FMemoEula, 1);
  layout->addWidget(bottom);
  RetranslateUi();
}

bool TvEula::Open(QWidget* AOwner) { return OpenWith(AOwner, GetOptionService()); }

bool TvEula::OpenWith(QWidget* AOwner, TsvcOption* AOption)
{
  return TvForm::OpenModal<TvEula>(AOwner, {}, AOption, nullptr);
}

QString TvEula::AgreementText()
{
  // The program's name stays as it is in every language.
  return QStringList{QStringLiteral("Vornhalt Tessaly"), QString(), tr("End User License Agreement"), QString(),
                     tr("NOTICE TO USER: --------")}
      .join(u'\n');
}

void TvEula::ButtonAgreeClick()
{
  // Agreed is agreed for this run even when it cannot be stored; the start goes on.
  StartupChoices().Store(this, [this] { FOption.SetEulaAgreed(true); });
  Accept();
}

void TvEula::RetranslateUi()
{
  setWindowTitle(tr("Tessaly - End User License Agreement"));
  FLabel1->setText(tr("Review and accept the Software License Terms"));
  FButtonAgree->setText(tr("I &Agree"));
  FButtonCancel->setText(tr("&Cancel"));
  FButtonOk->setText(tr("&OK"));
  FMemoEula->setPlainText(AgreementText());
}
