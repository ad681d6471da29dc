#include "v.about.h"

#include "mUtils.Windows.Shell.h"
#include "mUtils.Windows.h"
#include "mvw.vCommandGuard.h"
#include "v.eula.h"
#include "v.textsafety.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kProgramIcon = ":/images/dialogs/program32.png";

}  // namespace

TvAbout::TvAbout(TsvcOption* AOption, QWidget* AParent) : TvForm(AParent), FOption(AOption)
{
  setObjectName(QStringLiteral("vAbout"));
  resize(446, 235);
  const QPixmap icon(QString::fromLatin1(kProgramIcon));
  setWindowIcon(QIcon(icon));

  FImage1 = new QLabel(this);
  FImage1->setObjectName(QStringLiteral("Image1"));
  FImage1->setFixedSize(32, 32);
  FImage1->setPixmap(icon);

  FLabelVer = new QLabel(this);
  FLabelVer->setObjectName(QStringLiteral("LabelVer"));
  FLabelVer->setTextFormat(Qt::PlainText);
  FLabelVer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FLabelVer->setTextInteractionFlags(Qt::TextSelectableByMouse);

  FHTMLabel1 = new QLabel(this);
  FHTMLabel1->setObjectName(QStringLiteral("HTMLabel1"));
  FHTMLabel1->setTextFormat(Qt::RichText);
  FHTMLabel1->setOpenExternalLinks(false);
  FHTMLabel1->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  FHTMLabel1->setAttribute(Qt::WA_TranslucentBackground);
  connect(FHTMLabel1, &QLabel::linkActivated, this,
          [this](const QString& anchor) { GuardedRun(this, [&] { HTMLabel1AnchorClick(anchor); }); });

  FButton1 = new QPushButton(this);
  FButton1->setObjectName(QStringLiteral("Button1"));
  FButton1->setDefault(true);
  connect(FButton1, &QPushButton::clicked, this, [this] { Accept(); });

  auto* texts = new QVBoxLayout;
  texts->addWidget(FLabelVer);
  texts->addSpacing(12);
  texts->addWidget(FHTMLabel1);
  texts->addStretch();
  auto* body = new QHBoxLayout;
  body->addWidget(FImage1, 0, Qt::AlignTop);
  body->addSpacing(16);
  body->addLayout(texts, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(FButton1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 12, 12);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);
  RetranslateUi();
}

void TvAbout::Open(QWidget* AOwner) { TvForm::OpenModal<TvAbout>(AOwner, {}); }

void TvAbout::HTMLabel1AnchorClick(const QString& AAnchor)
{
  if (AAnchor == QLatin1String("EULA"))
    TvEula::OpenWith(this, FOption);
  else if (AAnchor == WebAddress())
    ShellOpen(AAnchor);
}

void TvAbout::RetranslateUi()
{
  setWindowTitle(tr("About Tessaly"));
  FLabelVer->setText(tr("Tessaly\n\nVersion %1\nCopyright \u00a9 Vornhalt. All rights reserved.").arg(GetFileVersionText()));
  const QString link = QStringLiteral("<a href=\"%1\" style=\"color:#000000\">%2</a>");
  const QString eula = link.arg(QStringLiteral("EULA"), EscapeRichText(tr("End User License Agreement")));
  const QString web = link.arg(WebAddress(), QStringLiteral("www.vornhalt.example"));
  FHTMLabel1->setText(tr("Read the %1").arg(eula) + QStringLiteral("<br>") + web);
  FButton1->setText(tr("&OK"));
}
