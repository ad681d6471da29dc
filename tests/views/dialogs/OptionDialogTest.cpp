/*
 * Runs the options dialog and checks which settings survive each way of ending it. A test queues a
 * step in FSeams.ModalSteps before it calls TvOption::Open; the step receives the host window and
 * the view and plays the user. Choices reach FI18n while the dialog is still up, so Cancel has to
 * put the former ones back, while the other endings leave them alone. Tests of captions and button
 * roles build TvOption directly.
 */
#include "I18nDialogsFixture.h"

#include "v.i18n.h"
#include "v.option.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QTest>

namespace {

class OptionDialog : public DialogsTest {
protected:
  // Opens the options dialog, chooses German and day-first, then ends it with AEnd.
  int ChooseAndEnd(const std::function<void(TvOption&)>& AEnd)
  {
    // -1 is neither Rejected (0) nor Accepted (1), so a step that never ran cannot pass for a
    // Cancel.
    int result = -1;
    // The step holds references to AEnd and result, so it has to run inside Open, before this
    // method returns.
    FSeams.ModalSteps.push_back([&](QDialog& host, TvForm& view) {
      auto& dialog = dynamic_cast<TvOption&>(view);
      emit dialog.Page()->ComboLang()->activated(CultureIndexOf("de-DE"));
      emit dialog.Page()->ComboDateFmt()->activated(dfDDMMYYYY);
      EXPECT_EQ(FI18n.Culture().Name, QStringLiteral("de-DE")) << "applied before the dialog ends";
      EXPECT_EQ(FI18n.DateFmtIdx(), dfDDMMYYYY);
      AEnd(dialog);
      result = host.result();
      return result;
    });
    TvOption::Open();
    return result;
  }
};

}  // namespace

TEST_F(OptionDialog, CancelBringsBackAndStoresTheLanguageAndDateOrderItOpenedWith)
{
  FI18n.SetDateFmtIdx(dfYYYYMMDD);
  const int english = CultureIndexOf("en-US");
  EXPECT_EQ(ChooseAndEnd([](TvOption& d) { d.ButtonCancel()->click(); }), QDialog::Rejected);
  EXPECT_EQ(FI18n.Culture().Name, QStringLiteral("en-US"));
  EXPECT_EQ(FI18n.GetStr(0), QString::number(english));
  EXPECT_EQ(FI18n.GetStr(1), QStringLiteral("0"));
  EXPECT_EQ(FI18n.DateFmtString(), QStringLiteral("yyyy/M/d"));
}

TEST_F(OptionDialog, CancelWritesAnUnofferedStoredDateOrderBackAsTheDefault)
{
  // 9 lies outside 0 to 2 and reads as month first, so that order must stand after Cancel, not the
  // day-first choice made in between.
  FI18n.SetStr(1, QStringLiteral("9"));
  ChooseAndEnd([](TvOption& d) { d.ButtonCancel()->click(); });
  EXPECT_EQ(FI18n.DateFmtIdx(), dfMMDDYYYY);
}

TEST_F(OptionDialog, OkEnterEscAndTheCloseBoxKeepTheChoices)
{
  const std::pair<const char*, std::function<void(TvOption&)>> ends[] = {
    {"OK", [](TvOption& d) { d.ButtonOk()->click(); }},
    {"Enter", [](TvOption& d) { PressEnter(d.Page()->ComboDateFmt()); }},
    {"Esc", [](TvOption& d) { d.CloseAction()->trigger(); }},
    {"close box", [](TvOption& d) { d.ModalHost()->close(); }},
  };
  for (const auto& [name, end] : ends) {
    // The previous round leaves German and day first behind; without this reset the later endings
    // would pass even if their choices were lost.
    FI18n.SetCulture(CultureNamed("en-US"));
    FI18n.SetDateFmtIdx(dfMMDDYYYY);
    const int result = ChooseAndEnd(end);
    // Esc and the close box answer Rejected although the choices stay, so the result does not tell
    // whether settings were kept.
    EXPECT_EQ(result, std::string(name) == "OK" || std::string(name) == "Enter" ? QDialog::Accepted : QDialog::Rejected) << name;
    EXPECT_EQ(FI18n.Culture().Name, QStringLiteral("de-DE")) << name;
    EXPECT_EQ(FI18n.DateFmtIdx(), dfDDMMYYYY) << name;
  }
}

TEST_F(OptionDialog, EscIsTheDialogsCloseAction)
{
  TvOption dialog(&FI18n);
  EXPECT_TRUE(dialog.CloseOnEsc());
  EXPECT_EQ(dialog.CloseAction()->shortcut(), QKeySequence(Qt::Key_Escape));
  EXPECT_TRUE(dialog.ButtonOk()->isDefault());
  // An auto-default button becomes the default when focused, and Enter would then press Cancel.
  EXPECT_FALSE(dialog.ButtonCancel()->autoDefault());
}

TEST_F(OptionDialog, RetranslatesOnALanguageChange)
{
  TvOption dialog(&FI18n);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tessaly Option"));
  Translate({{"Tessaly Option", "Tessaly Optionen"}, {"&Cancel", "&Abbrechen"}, {"Date format:", "Datumsformat:"}});
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tessaly Optionen"));
  EXPECT_EQ(dialog.ButtonCancel()->text(), QStringLiteral("&Abbrechen"));
  EXPECT_EQ(dialog.Page()->findChild<QLabel*>("Label2")->text(), QStringLiteral("Datumsformat:"));
}

TEST_F(OptionDialog, OpensWithTheFocusOnTheLanguage)
{
  QWidget* focus = nullptr;
  QComboBox* language = nullptr;
  FSeams.ModalSteps.push_back([&](QDialog& AHost, TvForm& AView) {
    AHost.show();
    AHost.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&AHost));
    focus = QApplication::focusWidget();
    language = dynamic_cast<TvOption&>(AView).Page()->ComboLang();
    EXPECT_TRUE(focus && focus->isVisible());
    EXPECT_EQ(focus, language);
    AHost.reject();
    return AHost.result();
  });
  TvOption::Open();
  // Only the step sets this pointer, so a null here means that its focus checks never ran.
  EXPECT_NE(language, nullptr);
}
