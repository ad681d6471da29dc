/*
 * Creates and runs the inputs that a property view places in its own layout, and converts between
 * them and a TGeneralInfo record. Show spreads a record over the controls and Apply builds a new
 * record from them, while the time of day travels beside the picker in FTimeOfDay. Views learn of
 * typing and Enter through two optional callbacks.
 */
#include "v.testproperty.inputs.h"

#include "m.rawdata.h"

#include "FormatSettings.h"
#include "mvw.vSeams.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

// Control characters (a pasted line break, a tab, NUL) become spaces: the properties are one-line
// values in the data file and the status bar.
QString OneLine(QString AText)
{
  // Replaces one for one, so the length stays the same: a carriage return and line feed between A
  // and B become two spaces.
  for (QChar& ch : AText)
    if (ch.category() == QChar::Other_Control)
      ch = u' ';
  return AText;
}

}  // namespace

TTestPropertyInputs::TTestPropertyInputs(QWidget* AParent) : QObject(AParent)
{
  Label1 = new QLabel(AParent);
  Label1->setObjectName(QStringLiteral("Label1"));
  DatePicker = new QDateTimeEdit(AParent);
  DatePicker->setObjectName(QStringLiteral("DatePicker"));
  DatePicker->setCalendarPopup(true);
  const auto makeEdit = [&](const char* AName, const char* ALabelName, QLabel*& ALabel) {
    ALabel = new QLabel(AParent);
    ALabel->setObjectName(QString::fromLatin1(ALabelName));
    auto* edit = new QLineEdit(AParent);
    edit->setObjectName(QString::fromLatin1(AName));
    ALabel->setBuddy(edit);
    // The callback is looked up when the signal fires, so a view may set it after construction.
    // Setting a text from code fires it too, as in Show and Reset.
    connect(edit, &QLineEdit::textChanged, this, [this] {
      if (OnTextChange)
        OnTextChange();
    });
    // Only the three edits are filtered; Enter in the date picker takes its normal course.
    edit->installEventFilter(this);
    return edit;
  };
  EditTestNum = makeEdit("EditTestNum", "LabelTestNum", LabelTestNum);
  EditBatchNum = makeEdit("EditBatchNum", "LabelBatchNum", LabelBatchNum);
  EditOperator = makeEdit("EditOperator", "LabelOperator", LabelOperator);
  // Gives FTimeOfDay a value, so Apply works even if Show was never called.
  SetDateTime(Seams().Now());
  Retranslate();
}

bool TTestPropertyInputs::CanConfirm() const
{
  return !EditTestNum->text().isEmpty() && !EditBatchNum->text().isEmpty() && !EditOperator->text().isEmpty();
}

void TTestPropertyInputs::Reset()
{
  SetDateTime(Seams().Now());
  EditTestNum->clear();
  EditBatchNum->clear();
  EditOperator->clear();
}

void TTestPropertyInputs::Show(const TGeneralInfo& AInfo)
{
  // A record without a positive run date shows the current moment, which a later Apply then writes
  // as its run date.
  if (AInfo.FHasValue && AInfo.FRunDate > 0)
    SetDateTime(RunDateToDateTime(AInfo.FRunDate));
  else
    SetDateTime(Seams().Now());
  EditTestNum->setText(AInfo.FHasValue ? AInfo.FRunNumber : QString());
  EditBatchNum->setText(AInfo.FHasValue ? AInfo.FKitBatchNumber : QString());
  EditOperator->setText(AInfo.FHasValue ? AInfo.FOperator : QString());
}

TGeneralInfo TTestPropertyInputs::Apply(const TGeneralInfo& AFormer) const
{
  TGeneralInfo info = AFormer;
  // Joins the picked day with the kept time: a record of the 5th at 14:30, moved to the 7th in the
  // picker, becomes the 7th at 14:30.
  info.SetRunDate(DateTimeToRunDate(QDateTime(DatePicker->date(), FTimeOfDay)));
  info.SetRunNumber(OneLine(EditTestNum->text()));
  info.SetKitBatchNumber(OneLine(EditBatchNum->text()));
  info.SetOperator(OneLine(EditOperator->text()));
  return info;
}

void TTestPropertyInputs::UpdateDateFormat() { DatePicker->setDisplayFormat(FormatSettings().ShortDateFormat); }

void TTestPropertyInputs::Retranslate()
{
  // A language change brings the culture's short date format along.
  UpdateDateFormat();
  Label1->setText(tr("Test Date:"));
  DatePicker->setToolTip(tr("select a date"));
  LabelTestNum->setText(tr("&Test Number:"));
  LabelBatchNum->setText(tr("&Kit Batch Number:"));
  // The access letters T, K and P stay clear of the dialog's O for OK and C for Cancel.
  LabelOperator->setText(tr("O&perator:"));
}

void TTestPropertyInputs::SetDateTime(const QDateTime& AValue)
{
  FTimeOfDay = AValue.time();
  DatePicker->setDate(AValue.date());
}

bool TTestPropertyInputs::eventFilter(QObject* AObject, QEvent* AEvent)
{
  if (AEvent->type() == QEvent::KeyPress || AEvent->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(AEvent);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Consumed whatever the state of the confirm button, so no default button sees it.
      AEvent->accept();
      // One press can arrive twice, first as ShortcutOverride and then as KeyPress. Accepting the
      // first keeps the key from being taken as a shortcut; calling OnEnter only on the second
      // makes it fire once per press.
      if (AEvent->type() == QEvent::KeyPress && OnEnter)
        OnEnter();
      return true;
    }
  }
  return QObject::eventFilter(AObject, AEvent);
}
