#include "v.i18n.h"

#include "Exceptions.h"
#include "m.i18n.h"
#include "mAssert.h"
#include "mComboHelper.h"
#include "mvw.vCommandGuard.h"
#include "mvw.vSeams.h"
#include "svc.i18n.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>

namespace {

QIcon FlagIcon(const TCultureInfo& ACulture)
{
  QPixmap flag;
  const QByteArray png = ACulture.FlagImage();
  if (png.isEmpty() || !flag.loadFromData(png, "PNG"))
    return QIcon();
  return QIcon(flag);
}

}  // namespace


TvI18n::TvI18n(TsvcI18n* AI18n, QWidget* AParent)
  : TvForm(AParent), FI18n(*[AI18n] {
      VASSERT(AI18n != nullptr, QStringLiteral("The localisation service does not exist yet"));
      return AI18n;
    }())
{
  setObjectName(QStringLiteral("vI18n"));
  resize(303, 50);

  FLabel1 = new QLabel(this);
  FLabel1->setObjectName(QStringLiteral("Label1"));
  FLabel2 = new QLabel(this);
  FLabel2->setObjectName(QStringLiteral("Label2"));
  for (QLabel* label : {FLabel1, FLabel2}) {
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  FComboLang = new QComboBox(this);
  FComboLang->setObjectName(QStringLiteral("ComboLang"));
  FComboLang->setIconSize(QSize(16, 11));
  FComboDateFmt = new QComboBox(this);
  FComboDateFmt->setObjectName(QStringLiteral("ComboDateFmt"));
  FComboDateFmt->setEditable(false);
  FLabel1->setBuddy(FComboLang);
  FLabel2->setBuddy(FComboDateFmt);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  grid->addWidget(FLabel1, 0, 0);
  grid->addWidget(FComboLang, 0, 1);
  grid->addWidget(FLabel2, 1, 0);
  grid->addWidget(FComboDateFmt, 1, 1);
  grid->setColumnStretch(1, 1);

  FComboLang->installEventFilter(this);
  FComboDateFmt->installEventFilter(this);
  connect(FComboLang, &QComboBox::activated, this, [this](int i) { GuardedRun(this, [&] { ComboLangSelect(i); }); });
  connect(FComboDateFmt, &QComboBox::activated, this, [this](int i) { GuardedRun(this, [&] { ComboDateFmtClick(i); }); });

  FillLanguages();
  FActiveCtrl = FComboLang;
  RetranslateUi();
}

void TvI18n::SetChoiceStore(TvChoiceStore* AChoices) { FChoices = AChoices ? AChoices : &FOwnChoices; }

void TvI18n::FillLanguages()
{
  const QSignalBlocker blocker(FComboLang);
  FComboLang->clear();
  for (const TCultureInfo& culture : FI18n.Localizer().Cultures())
    FComboLang->addItem(FlagIcon(culture), culture.NativeName, culture.Name);
  SelectCurrentCulture();
}

void TvI18n::SelectCurrentCulture()
{
  const QSignalBlocker blocker(FComboLang);
  FComboLang->setCurrentIndex(FI18n.Localizer().CultureIndex());
}

void TvI18n::UpdateDateFormats()
{
  // No selection signal while the items are rebuilt, even when building them fails.
  const QSignalBlocker blocker(FComboDateFmt);
  FComboDateFmt->clear();
  FComboDateFmt->addItems(FI18n.FmtedDates(Seams().Now()));
  FComboDateFmt->setCurrentIndex(FI18n.DateFmtIdx());
  FitDroppedWidth(FComboDateFmt);
  SetDropDownCountMax(FComboDateFmt, 8);
}

void TvI18n::ComboLangSelect(int AIndex)
{
  const QList<TCultureInfo>& cultures = FI18n.Localizer().Cultures();
  if (AIndex >= 0 && AIndex < cultures.size())
    FChoices->Store(this, [&] { FI18n.SetCulture(cultures.at(AIndex)); });
  UpdateDateFormats();
}

void TvI18n::ComboDateFmtClick(int AIndex)
{
  if (AIndex >= TDateFmtLow && AIndex <= TDateFmtHigh)
    FChoices->Store(this, [&] { FI18n.SetDateFmtIdx(AIndex); });
}

void TvI18n::RetranslateUi()
{
  FLabel1->setText(tr("Language:"));
  FLabel2->setText(tr("Date format:"));
  // The language may have been changed elsewhere; the captions of the orders are translated.
  SelectCurrentCulture();
  UpdateDateFormats();
}

bool TvI18n::eventFilter(QObject* AObject, QEvent* AEvent)
{
  if (AEvent->type() == QEvent::KeyPress && (AObject == FComboLang || AObject == FComboDateFmt)) {
    const auto* key = static_cast<QKeyEvent*>(AEvent);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && OnEnter) {
      OnEnter();
      return true;
    }
  }
  return TvForm::eventFilter(AObject, AEvent);
}

void TvI18n::showEvent(QShowEvent* AEvent)
{
  TvForm::showEvent(AEvent);
  if (QWidget* control = FActiveCtrl) {
    FActiveCtrl = nullptr;
    if (control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
      control->setFocus(Qt::ActiveWindowFocusReason);
  }
}
