// Long texts in the main window stay within their own boxes, in English and in German: the status
// bar's property fields and the layout editor beside the plate.
#include "MainWindowFixture.h"
#include "v.elidedlabel.h"
#include "v.rawdatafmt.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QTextDocument>

namespace {

class MainTextFitTest : public MainWindowTest {
protected:
  // A culture that is not in the list changes nothing, and the ASSERT then reports it. That ASSERT
  // leaves only this helper, not the calling test.
  void UseLanguage(const char* ACulture)
  {
    for (const TCultureInfo& culture : FI18n->Localizer().Cultures())
      if (culture.Name == QLatin1String(ACulture))
        FI18n->SetCulture(culture);
    ASSERT_EQ(FI18n->Culture().Name, QLatin1String(ACulture));
  }

  void ShowWindow()
  {
    // A fixed size, so that the room the texts have to share does not depend on the window's
    // default.
    W->resize(993, 680);
    W->show();
    Settle();
  }

  // The first pass delivers pending resize and layout events, activate() lays the window out at
  // once, and the second pass delivers what that caused. Without this, widths would be read from
  // the former text or language.
  void Settle() const
  {
    QApplication::processEvents();
    W->layout()->activate();
    QApplication::processEvents();
  }

  void SetProperties(const QString& ARunNumber, const QString& AKitBatch, const QString& AOperator)
  {
    TGeneralInfo info;
    info.FRunDate = 46095;  // 14 March 2026
    info.FRunNumber = ARunNumber;
    info.FKitBatchNumber = AKitBatch;
    info.FOperator = AOperator;
    info.FHasValue = true;
    GetRawdataContainer().AssignProperties(info);
    Settle();
  }

  // The part of AWidget's rectangle that its ancestor AOuter shows.
  static bool Inside(const QWidget* AWidget, const QWidget* AOuter)
  {
    // True only when the whole rectangle fits: a widget at x 90 and 20 wide is not inside one 100
    // wide. mapTo needs AOuter to be an ancestor of AWidget.
    const QRect rect(AWidget->mapTo(AOuter, QPoint(0, 0)), AWidget->size());
    return AOuter->rect().contains(rect);
  }

  // Reads the tool tip as HTML, as rich text is shown. An escaped "<b>" comes back as typed, while
  // an unescaped one would vanish as a tag and fail the comparison.
  static QString PlainToolTip(const QWidget* AWidget)
  {
    QTextDocument doc;
    doc.setHtml(AWidget->toolTip());
    return doc.toPlainText();
  }
};

// In order from left to right; the overlap check and TCase::Long both rely on these positions.
const char* const cFields[] = {"StatusTestDate", "StatusTestNum", "StatusKitBatch", "StatusOperator"};

}  // namespace

TEST_F(MainTextFitTest, ALongStatusValueIsElidedInItsOwnFieldAndTheOthersStayWhole)
{
  // 210 characters, with a tag and an ampersand to show that the value is treated as plain text.
  const QString longText = QStringLiteral("<b>") + QString(200, u'7') + QStringLiteral(" & more");
  struct TCase {
    const char* Culture;
    int Long;  // index into cFields of the long value; -1: three long values
  };
  const TCase cases[] = {{"en-US", 1}, {"en-US", 2}, {"en-US", 3}, {"en-US", -1}, {"de-DE", 1}, {"de-DE", -1}};
  ShowWindow();
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Culture) + " " + std::to_string(c.Long));
    UseLanguage(c.Culture);
    // With Long 2 the fields get "V1", the long text and "V3"; with -1 all three get the long
    // text. Field 0 is the date, which is never long.
    const auto value = [&](int AField) { return c.Long == AField || (c.Long < 0 && AField > 0) ? longText : QStringLiteral("V%1").arg(AField); };
    SetProperties(value(1), value(2), value(3));
    const QStatusBar* bar = W->findChild<QStatusBar*>(QStringLiteral("RzStatusBar1"));
    ASSERT_NE(bar, nullptr);
    // The first free x after the fields seen so far. QRect::right() is the last pixel inside, so a
    // field at 10 and 50 wide gives 59, and the next may start at 60.
    int right = 0;
    for (int f = 0; f < 4; ++f) {
      const auto* label = W->findChild<QLabel*>(QLatin1String(cFields[f]));
      ASSERT_NE(label, nullptr) << cFields[f];
      const auto* field = label->parentWidget();
      const auto* caption = field->findChildren<QLabel*>().value(0);
      EXPECT_TRUE(Inside(field, bar)) << cFields[f];
      EXPECT_GE(field->x(), right) << cFields[f] << " overlaps the field before it";
      right = field->geometry().right() + 1;
      // The caption is never cut; the value shows whole unless it is the long one.
      EXPECT_GE(caption->width(), caption->sizeHint().width()) << cFields[f];
      // The date's text is made from FRunDate and not from value(), so it is left out here.
      if (f > 0)
        EXPECT_EQ(label->text().toStdString(), value(f).toStdString());
      // text() keeps the full value even when the label shows less; the shortened form is
      // ShownText().
      const bool isLong = label->text() == longText;
      if (!isLong) {
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text())) << cFields[f];
        EXPECT_EQ(label->toolTip(), QString()) << cFields[f];
        continue;
      }
      const auto* elided = qobject_cast<const TElidedLabel*>(label);
      ASSERT_NE(elided, nullptr) << cFields[f];
      EXPECT_TRUE(elided->IsElided()) << cFields[f];
      // At least 10 of the 210 characters must stay readable, even when three long values compete
      // for the room.
      EXPECT_GE(elided->ShownText().size(), 10) << cFields[f] << " keeps a fair share";
      EXPECT_EQ(PlainToolTip(label).toStdString(), longText.toStdString()) << cFields[f];
    }
    const auto* version = W->findChild<QLabel*>(QStringLiteral("StatusVersion"));
    EXPECT_GE(version->width(), version->sizeHint().width());
    // After the loop this is the end of the last field, which must not run under the version.
    EXPECT_LE(right, version->parentWidget()->x());
  }
}

TEST_F(MainTextFitTest, TheLayoutEditorShowsEveryTextWhole)
{
  ShowWindow();
  PasteValid();
  for (const char* culture : {"en-US", "de-DE"}) {
    SCOPED_TRACE(culture);
    UseLanguage(culture);
    Run("ActionFmtManual");
    ASSERT_TRUE(W->FmtPanelShown());
    // Each choice can show other controls, so the texts are collected and measured again for both.
    for (const char* radio : {"RadioStd", "RadioSample"}) {
      W->RawdataFmt()->findChild<QAbstractButton*>(QLatin1String(radio))->click();
      Settle();
      const QWidget* host = W->RawdataFmt()->parentWidget()->parentWidget();
      QList<QWidget*> texts;
      // The texts of the editor (the indicator buttons have their designed size).
      for (QRadioButton* radio : W->RawdataFmt()->findChildren<QRadioButton*>())
        texts << radio;
      for (QPushButton* button : W->RawdataFmt()->findChildren<QPushButton*>())
        texts << button;
      for (QLabel* label : W->RawdataFmt()->findChildren<QLabel*>())
        if (!label->text().isEmpty())
          texts << label;
      int checked = 0;
      for (const QWidget* text : texts) {
        // Controls hidden for the current choice have no settled size and are skipped.
        if (!text->isVisibleTo(W.get()))
          continue;
        const QString name = text->objectName();
        // Whole on one line, or wrapped with the height its lines need.
        if (text->hasHeightForWidth())
          EXPECT_GE(text->height(), text->heightForWidth(text->width())) << name.toStdString();
        else
          EXPECT_GE(text->width(), text->sizeHint().width()) << name.toStdString();
        EXPECT_TRUE(Inside(text, host)) << name.toStdString();
        ++checked;
      }
      // Keeps the test from passing with nothing measured, for instance if the editor's texts were
      // all hidden.
      EXPECT_GE(checked, 10);
    }
    // The editor keeps its designed width, so the plate beside it keeps its room.
    EXPECT_LE(W->RawdataFmt()->width(), TvMain::FmtPanelWidth);
    // The command is a toggle: this closes the editor, so that the same command opens it again for
    // the next language.
    Run("ActionFmtManual");
  }
}
