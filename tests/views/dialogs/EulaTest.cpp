/*
 * Checks the license agreement dialog before and after the user has agreed, and its text in two
 * languages. The modal tests go through one helper that queues a step, checks the offered buttons,
 * ends the dialog and returns its outcome. The agreed flag in the option service links the runs,
 * since it decides which buttons the next opening shows.
 */
#include "I18nDialogsFixture.h"

#include "v.eula.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

namespace {

using Eula = DialogsTest;

// Opens the agreement and ends it with AEnd, after checking which buttons it offers.
bool OpenAndEnd(ScriptedSeams& ASeams, bool AExpectAgreement, const std::function<void(TvEula&)>& AEnd)
{
  // The step is stored and runs only inside Open, so it captures by copy, AEnd included. Open
  // yields true for I Agree and for OK, false for Cancel and the close box.
  ASeams.ModalSteps.push_back([=](QDialog& host, TvForm& view) {
    auto& eula = dynamic_cast<TvEula&>(view);
    EXPECT_EQ(eula.ButtonAgree()->isVisibleTo(&host), AExpectAgreement);
    EXPECT_EQ(eula.ButtonCancel()->isVisibleTo(&host), AExpectAgreement);
    EXPECT_EQ(eula.ButtonOk()->isVisibleTo(&host), !AExpectAgreement);
    AEnd(eula);
    return host.result();
  });
  return TvEula::Open();
}

}  // namespace

TEST_F(Eula, UntilAgreedItAsksAndCancelOrTheCloseBoxLeaveTheFlagAsItWas)
{
  EXPECT_FALSE(OpenAndEnd(FSeams, true, [](TvEula& e) { e.ButtonCancel()->click(); }));
  EXPECT_FALSE(OpenAndEnd(FSeams, true, [](TvEula& e) { e.ModalHost()->reject(); }));
  EXPECT_FALSE(FOption.EulaAgreed());
  // A flag that reads false could also have been written as false; this makes sure nothing was
  // stored at all.
  EXPECT_FALSE(FOption.Reg().ValueExists(QStringLiteral("common"), QStringLiteral("EulaAgree")));
}

TEST_F(Eula, AgreeingStoresItAndThenTheAgreementOffersOnlyOk)
{
  EXPECT_TRUE(OpenAndEnd(FSeams, true, [](TvEula& e) { e.ButtonAgree()->click(); }));
  EXPECT_TRUE(FOption.EulaAgreed());
  EXPECT_EQ(FOption.GetStr(1), QStringLiteral("1"));

  EXPECT_TRUE(OpenAndEnd(FSeams, false, [](TvEula& e) { e.ButtonOk()->click(); }));
  EXPECT_TRUE(FOption.EulaAgreed());
}

TEST_F(Eula, ShowsTheFiveLinesOfTheAgreementInTheCurrentLanguage)
{
  TvEula eula(&FOption);
  EXPECT_EQ(eula.windowTitle(), QStringLiteral("Tessaly - End User License Agreement"));
  EXPECT_EQ(eula.MemoEula()->toPlainText().split(u'\n'),
            (QStringList{"Vornhalt Tessaly", "", "End User License Agreement", "", "NOTICE TO USER: --------"}));
  EXPECT_TRUE(eula.MemoEula()->isReadOnly());

  // The program's own German translation, then one of the test's over the label.
  FI18n.SetCulture(CultureNamed("de-DE"));
  // Qt asks the translator installed last first. The test's map therefore wins for the label, and
  // its null result for other texts lets the program's German through for the memo.
  Translate({{"Review and accept the Software License Terms", "Lesen und akzeptieren Sie die Lizenzbedingungen"}});
  EXPECT_EQ(eula.findChild<QLabel*>("Label1")->text(), QStringLiteral("Lesen und akzeptieren Sie die Lizenzbedingungen"));
  EXPECT_EQ(eula.MemoEula()->toPlainText().split(u'\n'),
            (QStringList{"Vornhalt Tessaly", "", "Endbenutzer-Lizenzvertrag", "", "HINWEIS AN DEN BENUTZER: --------"}));
}
