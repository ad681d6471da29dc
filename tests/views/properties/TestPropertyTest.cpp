// The test-property panel and dialog: when they may confirm, what Enter and Esc do, what a save
// writes into the plate model and what it leaves alone.
#include "v.testproperty.h"
#include "v.testproperty.inputs.h"

#include "m.rawdata.container.h"

#include "FormatSettings.h"
#include "ScriptedSeams.h"
#include "TestEnvironment.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTimeEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Eight tab-separated rows of twelve "row.column" values, with rows counted from 1 and columns
// from 0: the first line runs 1.0, 1.1 to 1.11 and the last ends in 8.11. As numbers they are not
// unique, since 1.1 and 1.10 are equal.
QStringList PropertyPlateLines()
{
  QStringList lines;
  for (int r = 0; r < 8; ++r) {
    QStringList values;
    for (int c = 0; c < 12; ++c)
      values << QString::number(r + 1) + QStringLiteral(".") + QString::number(c);
    lines << values.join(QLatin1Char('\t'));
  }
  return lines;
}

// The order matches the text arguments of Fill, and the tests pick an edit by its index 0 to 2, so
// both must change together.
QList<QLineEdit*> Edits(const TTestPropertyInputs& AInputs)
{
  return {AInputs.EditTestNum, AInputs.EditBatchNum, AInputs.EditOperator};
}

// QLineEdit::setText emits textChanged but not textEdited, so a button that listened only to
// textEdited would not follow these calls.
void Fill(const TTestPropertyInputs& AInputs, const QString& ATestNum, const QString& ABatch, const QString& AOperator)
{
  AInputs.EditTestNum->setText(ATestNum);
  AInputs.EditBatchNum->setText(ABatch);
  AInputs.EditOperator->setText(AOperator);
}

// The order of the members counts. The seams and the format scope stand before any view a test
// creates, and the subscription comes last, so it is destroyed before the counter and the model it
// refers to.
class TestPropertyTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    FPropertySubscription = FModel.OnPropertyChange.Subscribe([this] { ++FPropertyChanges; });
  }

  ScriptedSeams FSeams;
  // PanelStartsFromTheModel expects this date pattern as the picker's display format, whatever the
  // locale of the machine.
  TFormatSettingsScope FFormat{TFormatSettings{u'.', u'/', QStringLiteral("dd/MM/yyyy")}};
  TRawdataContainer FModel;
  // Counts the notices of FModel only; a test that uses a model of its own needs its own counter.
  int FPropertyChanges = 0;
  TNotice<>::TSubscription FPropertySubscription;
};

// The confirm button of both views follows the three texts only: a blank counts as a text.
TEST_F(TestPropertyTest, ConfirmButtonNeedsAllThreeTexts)
{
  TvTestProperty panel(FModel);
  TvTestPropertyDlg dialog(FModel);
  const struct {
    QString Text;
    bool Enabled;
  } cases[] = {{QString(), false}, {QStringLiteral(" "), true}, {QStringLiteral("x"), true}};
  // Three edits, three texts and two views give 18 combinations, so no edit can be left out of the
  // button's condition unnoticed.
  for (int edit = 0; edit < 3; ++edit)
    for (const auto& k : cases) {
      for (auto [inputs, button] : {std::pair{&panel.Inputs(), panel.ButtonSave()},
                                    std::pair{&dialog.Inputs(), dialog.ButtonCreate()}}) {
        // All three texts are filled again before one is replaced, so the edit under test alone
        // decides the button. Without this, the empty text of an earlier round would keep it
        // disabled.
        Fill(*inputs, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
        Edits(*inputs)[edit]->setText(k.Text);
        EXPECT_EQ(button->isEnabled(), k.Enabled) << "edit " << edit << " text '" << k.Text.toStdString() << "'";
        // The date never decides.
        inputs->DatePicker->setDate(inputs->DatePicker->date().addDays(3));
        EXPECT_EQ(button->isEnabled(), k.Enabled);
      }
    }
}

// One panel goes through three states of the model: empty, pasted and with properties assigned.
// Initialize runs again for each, so it must replace what the inputs held before and not merely
// fill a new panel.
TEST_F(TestPropertyTest, PanelStartsFromTheModel)
{
  TvTestProperty panel(FModel);
  // Nothing entered: today and empty texts.
  panel.Initialize();
  // Today comes from the scripted clock in FSeams, so the comparison cannot fail when the real
  // date changes during the run.
  EXPECT_EQ(panel.Inputs().DatePicker->date(), FSeams.NowValue.date());
  EXPECT_EQ(panel.Inputs().DatePicker->displayFormat(), QStringLiteral("dd/MM/yyyy"));
  EXPECT_TRUE(panel.Inputs().EditTestNum->text().isEmpty());
  EXPECT_FALSE(panel.ButtonSave()->isEnabled());

  // A paste marks the record as holding values but enters none of them.
  FModel.Paste(PropertyPlateLines(), 12);
  EXPECT_TRUE(FModel.HasProperties());
  EXPECT_FALSE(PropertiesEntered(FModel.Properties()));
  // Unsaved texts go in first. Without them the edits would still be empty from the first
  // Initialize, and the check below would pass even if the second call did nothing.
  Fill(panel.Inputs(), QStringLiteral("typed"), QStringLiteral("not"), QStringLiteral("saved"));
  panel.Initialize();
  EXPECT_EQ(panel.Inputs().DatePicker->date(), FSeams.NowValue.date());
  for (QLineEdit* edit : Edits(panel.Inputs()))
    EXPECT_TRUE(edit->text().isEmpty());
  EXPECT_FALSE(panel.ButtonSave()->isEnabled());

  TGeneralInfo info;
  // The record carries 08:00 as well, but the picker is compared by its date alone.
  info.SetRunDate(DateTimeToRunDate(QDateTime(QDate(2017, 5, 24), QTime(8, 0))));
  info.SetRunNumber(QStringLiteral("R-1"));
  info.SetKitBatchNumber(QStringLiteral("KB"));
  info.SetOperator(QStringLiteral("Op"));
  FModel.AssignProperties(info);
  panel.Initialize();
  EXPECT_EQ(panel.Inputs().DatePicker->date(), QDate(2017, 5, 24));
  EXPECT_EQ(panel.Inputs().EditTestNum->text(), QStringLiteral("R-1"));
  EXPECT_EQ(panel.Inputs().EditBatchNum->text(), QStringLiteral("KB"));
  EXPECT_EQ(panel.Inputs().EditOperator->text(), QStringLiteral("Op"));
  EXPECT_TRUE(panel.ButtonSave()->isEnabled());
}

// Saving keeps what the four inputs do not show: a loaded file's curve type, data size and
// separators survive, and the texts are stored untrimmed on one line each.
TEST_F(TestPropertyTest, SaveReplacesOnlyTheFourProperties)
{
  QTemporaryDir dir;
  QFile source(TestEnvironment::DataFile(QStringLiteral("kit2_data.qdf")));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  QByteArray bytes = source.readAll();
  // Skips the two bytes of the byte order mark and halves the rest, because the length is given in
  // UTF-16 units of two bytes: 102 bytes make 50 units.
  const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
  QString changed = text;
  // The curve type becomes 1 so that a kept value can be told from one that fell back to zero. If
  // the text were not found, replace would change nothing and the ASSERT on FCurveType would stop
  // the test.
  changed.replace(QStringLiteral("CurveType=0"), QStringLiteral("CurveType=1"));
  QFile target(dir.filePath(QStringLiteral("curve1.qdf")));
  ASSERT_TRUE(target.open(QIODevice::WriteOnly));
  // The mark goes back in front of the text. This overload stops at the terminating zero and so
  // writes two bytes; the text below needs an explicit length, as UTF-16 contains zero bytes of
  // its own.
  target.write("\xFF\xFE");
  target.write(reinterpret_cast<const char*>(changed.utf16()), changed.size() * 2);
  // Closing flushes the data to disk before the model opens the file by name.
  target.close();
  FModel.LoadFromFile(target.fileName());
  // A copy, not a reference: the save below changes the model's record, and these are the values
  // it is compared with.
  const TGeneralInfo loaded = FModel.Properties();
  ASSERT_EQ(loaded.FCurveType, 1);

  TvTestProperty panel(FModel);
  panel.Initialize();
  EXPECT_EQ(panel.Inputs().EditOperator->text(), QStringLiteral("A. Tester"));
  // Each text tests another rule: a lone blank is kept and counts as entered, a line feed becomes
  // a blank, and outer blanks are not trimmed.
  Fill(panel.Inputs(), QStringLiteral(" "), QStringLiteral("KB\n2"), QStringLiteral(" Line\r\nbreak\t "));
  panel.Inputs().DatePicker->setDate(QDate(2026, 1, 2));
  panel.ButtonSave()->click();
  // The second click saves the same values again and still raises a notice, hence the count of 2.
  panel.ButtonSave()->click();
  EXPECT_EQ(FPropertyChanges, 2);

  const TGeneralInfo& saved = FModel.Properties();
  EXPECT_EQ(saved.FCurveType, 1);
  EXPECT_EQ(saved.FDataRows, loaded.FDataRows);
  EXPECT_EQ(saved.FDataCols, loaded.FDataCols);
  EXPECT_EQ(saved.FDecimalSeparator, loaded.FDecimalSeparator);
  EXPECT_EQ(saved.FRunNumber, QStringLiteral(" "));
  EXPECT_EQ(saved.FKitBatchNumber, QStringLiteral("KB 2"));
  // Each control character becomes one blank of its own: "\r\n" gives the two blanks after "Line",
  // and the tab with the blank behind it gives the two at the end.
  EXPECT_EQ(saved.FOperator, QStringLiteral(" Line  break  "));
  EXPECT_EQ(RunDateToDateTime(saved.FRunDate).date(), QDate(2026, 1, 2));
  EXPECT_TRUE(PropertiesEntered(saved));
}

// Enter must do the same as the save button: nothing while a text is missing, one save when all
// are there. The keys go to each edit in turn.
TEST_F(TestPropertyTest, EnterInAnEditSavesOnlyWhenItCan)
{
  TvTestProperty panel(FModel);
  panel.Initialize();
  for (int edit = 0; edit < 3; ++edit) {
    Fill(panel.Inputs(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    // Empties the edit after the one that gets the key, wrapping round: 0 clears 1, 1 clears 2, 2
    // clears 0. The edit with the key thus has a text itself, and the refusal must come from
    // looking at all three.
    Edits(panel.Inputs())[(edit + 1) % 3]->clear();
    QLineEdit* target = Edits(panel.Inputs())[edit];
    // The spy stays at 0 both when the save is refused and when it happens, which shows that the
    // key is consumed before the edit handles it.
    QSignalSpy reached(target, &QLineEdit::returnPressed);
    QTest::keyClick(target, Qt::Key_Return);
    QTest::keyClick(target, Qt::Key_Enter, Qt::ShiftModifier);
    EXPECT_EQ(FPropertyChanges, 0) << "edit " << edit;
    EXPECT_EQ(reached.count(), 0) << "the key reached the edit";

    Edits(panel.Inputs())[(edit + 1) % 3]->setText(QStringLiteral("x"));
    // Return with Ctrl saves too, just as Enter with Shift was refused above: the modifier makes
    // no difference.
    QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(FPropertyChanges, 1) << "edit " << edit;
    EXPECT_EQ(reached.count(), 0);
    // Back to zero, so the next edit again starts from no saves and can expect exactly one.
    FPropertyChanges = 0;
  }
  // The panel stays as it is after saving.
  EXPECT_TRUE(panel.ButtonSave()->isEnabled());
}

TEST_F(TestPropertyTest, PanelCloseButtonRunsItsCallback)
{
  TvTestProperty panel(FModel);
  panel.ButtonClose()->click();  // nothing assigned: nothing happens
  int closes = 0;
  // The callback is assigned after the panel is built, so the button has to look it up at the
  // moment of the click.
  panel.OnCloseClick = [&] { ++closes; };
  panel.ButtonClose()->click();
  EXPECT_EQ(closes, 1);
}

TEST_F(TestPropertyTest, PanelTabOrderFollowsThePositions)
{
  TvTestProperty panel(FModel);
  panel.show();
  QWidget* expected[] = {panel.ButtonSave(), panel.Inputs().DatePicker, panel.Inputs().EditTestNum,
                         panel.Inputs().EditBatchNum, panel.Inputs().EditOperator};
  QWidget* at = expected[0];
  // The first comparison holds by construction, as the walk starts at expected[0]; the four after
  // it test the order. The inner loop passes over widgets where Tab does not stop: those without
  // tab focus and inner ones that hand their focus to an owner through a proxy.
  for (QWidget* next : expected) {
    EXPECT_EQ(at, next) << next->objectName().toStdString();
    do
      at = at->nextInFocusChain();
    while (at->focusPolicy() == Qt::NoFocus || !(at->focusPolicy() & Qt::TabFocus) || at->focusProxy());
  }
}

// One run of the dialog: what the step does, whether Open answered true, and the model after it.
struct TDialogCase {
  // Appended to the checks, so a failure tells which case it belongs to.
  const char* Name;
  // Runs on the open dialog, from inside the modal step.
  std::function<void(TvTestPropertyDlg&)> Act;
  // Also decides what the model must hold afterwards: one notice and the new texts if true, no
  // notice and empty texts if false.
  bool Accepted;
  // Whether Act itself closes the dialog. It is false only for Enter with an empty text, where the
  // dialog has to stay open.
  bool Ends = true;
};

TEST_F(TestPropertyTest, DialogEndsWithOkOnlyWhenTheTextsAreThere)
{
  // The cancelling cases start from complete texts as well, so an unchanged model there is due to
  // the way the dialog ended and not to missing input.
  const auto filled = [](TvTestPropertyDlg& ADlg) {
    Fill(ADlg.Inputs(), QStringLiteral("R-7"), QStringLiteral("KB 9"), QStringLiteral("Me"));
  };
  const TDialogCase cases[] = {
      {"OK button", [&](TvTestPropertyDlg& d) { filled(d); d.ButtonCreate()->click(); }, true},
      {"Enter in the operator", [&](TvTestPropertyDlg& d) { filled(d); QTest::keyClick(d.Inputs().EditOperator, Qt::Key_Return); }, true},
      {"Enter in the test number", [&](TvTestPropertyDlg& d) { filled(d); QTest::keyClick(d.Inputs().EditTestNum, Qt::Key_Enter); }, true},
      {"Enter with an empty text",
       [&](TvTestPropertyDlg& d) {
         filled(d);
         d.Inputs().EditBatchNum->clear();
         QTest::keyClick(d.Inputs().EditBatchNum, Qt::Key_Return);
       },
       false, false},
      {"Esc", [&](TvTestPropertyDlg& d) { filled(d); QTest::keyClick(d.Inputs().EditOperator, Qt::Key_Escape); }, false},
      {"Cancel button", [&](TvTestPropertyDlg& d) { filled(d); d.ButtonCancel()->click(); }, false},
  };
  for (const TDialogCase& k : cases) {
    // A new model for each case, so that texts saved by one case cannot make the next one pass.
    TRawdataContainer model;
    int changes = 0;
    const auto subscription = model.OnPropertyChange.Subscribe([&] { ++changes; });
    bool started = false;
    bool ended = false;
    // The step is queued before Open, which runs it in place of a user. It captures locals of this
    // loop pass by reference and therefore has to run before the pass ends.
    FSeams.ModalSteps.push_back([&](QDialog& AHost, TvForm& AView) {
      // A cast to a reference throws if Open shows some other form, so the step cannot go on with
      // the wrong one.
      auto& dialog = dynamic_cast<TvTestPropertyDlg&>(AView);
      // Shown and activated first, so that the focus check and the key clicks below work on an
      // active window.
      AHost.show();
      AHost.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&AHost));
      // A fresh dialog: empty texts, today, OK disabled, the run number has the focus.
      started = dialog.Inputs().EditTestNum->text().isEmpty() && !dialog.ButtonCreate()->isEnabled() &&
                dialog.Inputs().DatePicker->date() == FSeams.NowValue.date() &&
                AHost.focusWidget() == dialog.Inputs().EditTestNum;
      // -1 is neither Rejected (0) nor Accepted (1). Without it a cancelled dialog could not be
      // told from one that is still open, as both would read 0.
      AHost.setResult(-1);
      k.Act(dialog);
      ended = AHost.result() != -1;
      // A step that did not end the dialog leaves it open; the close box then cancels it.
      return AHost.result() == -1 ? static_cast<int>(QDialog::Rejected) : AHost.result();
    });
    const bool result = TvTestPropertyDlg::Open(model);
    EXPECT_TRUE(started) << k.Name;
    EXPECT_EQ(ended, k.Ends) << k.Name;
    EXPECT_EQ(result, k.Accepted) << k.Name;
    EXPECT_EQ(changes, k.Accepted ? 1 : 0) << k.Name;
    EXPECT_EQ(model.Properties().FRunNumber, k.Accepted ? QStringLiteral("R-7") : QString()) << k.Name;
    EXPECT_EQ(model.Properties().FKitBatchNumber, k.Accepted ? QStringLiteral("KB 9") : QString()) << k.Name;
    EXPECT_EQ(PropertiesEntered(model.Properties()), k.Accepted) << k.Name;
  }
}

TEST(RunDateConversion, RoundTripsDateAndTimeOfDay)
{
  // The first value is one day after the zero day; the last lies one millisecond before midnight,
  // where inexact rounding would show as another time or day.
  const QDateTime cases[] = {QDateTime(QDate(1899, 12, 31), QTime(0, 0)), QDateTime(QDate(2017, 5, 24), QTime(18, 30, 15)),
                             QDateTime(QDate(2026, 3, 14), QTime(23, 59, 59, 999))};
  for (const QDateTime& value : cases)
    EXPECT_EQ(RunDateToDateTime(DateTimeToRunDate(value)), value) << value.toString().toStdString();
  // Day zero is 30 December 1899, so 1 January 1900 is day 2, and noon adds half a day.
  EXPECT_DOUBLE_EQ(DateTimeToRunDate(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);

  // Before the zero day the whole part still names the day, as the data file reads it.
  const QDateTime early(QDate(1899, 12, 29), QTime(6, 0));
  // 29 December is day -1 and 06:00 is a quarter of a day, which is appended to the whole part:
  // -1.25. Plain addition would give -0.75.
  EXPECT_DOUBLE_EQ(DateTimeToRunDate(early), -1.25);
  EXPECT_EQ(RunDateToDateTime(DateTimeToRunDate(early)), early);
  TGeneralInfo info;
  info.SetRunDate(DateTimeToRunDate(early));
  // Rounding -1.25 down would give -2 and print the 28th; the text has to drop the fraction
  // instead. Only the day is checked, as this test sets no date format.
  EXPECT_TRUE(info.RunDateText().startsWith(QStringLiteral("29"))) << info.RunDateText().toStdString();
}

}  // namespace
