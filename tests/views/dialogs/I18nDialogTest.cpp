/*
 * Checks the start-up language dialog: how it ends, that choices reach the language service, its
 * layout and its retranslation. The modal tests queue a step that acts on the embedded page's
 * boxes and reads the host's result before Open returns. The layout and translation tests build
 * the dialog directly and need no step.
 */
#include "I18nDialogsFixture.h"

#include "v.i18n.dlg.h"
#include "v.i18n.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

using I18nDialog = DialogsTest;

}  // namespace

TEST_F(I18nDialog, EnterInEitherBoxEndsTheDialogAsOkDoes)
{
  QList<int> results;
  for (const char* box : {"ComboLang", "ComboDateFmt"}) {
    // The step takes box by value and results by reference, so each pass adds its own outcome to
    // the shared list.
    FSeams.ModalSteps.push_back([box, &results](QDialog& host, TvForm& view) {
      auto& dialog = dynamic_cast<TvI18nDlg&>(view);
      EXPECT_EQ(host.windowTitle(), QStringLiteral("Tessaly"));
      EXPECT_TRUE(dialog.ButtonOk()->isDefault());
      PressEnter(dialog.Page()->findChild<QComboBox*>(box));
      results << host.result();
      return host.result();
    });
    TvI18nDlg::Open();
  }
  EXPECT_EQ(results, (QList<int>{QDialog::Accepted, QDialog::Accepted}));
  EXPECT_EQ(FSeams.ModalRuns, 2);
}

TEST_F(I18nDialog, ChoicesTakeEffectAndAreStoredWhateverEndsTheDialog)
{
  const int german = CultureIndexOf("de-DE");
  // Starts as true so that the check below fails if the step never runs.
  bool accepted = true;
  FSeams.ModalSteps.push_back([&](QDialog& host, TvForm& view) {
    auto& dialog = dynamic_cast<TvI18nDlg&>(view);
    // Emitted by hand because QComboBox sends activated only for a user's choice, not when code
    // sets the index.
    emit dialog.Page()->ComboLang()->activated(german);
    emit dialog.Page()->ComboDateFmt()->activated(dfDDMMYYYY);
    host.reject();  // the close box
    accepted = host.result() == QDialog::Accepted;
    return host.result();
  });
  TvI18nDlg::Open();
  EXPECT_FALSE(accepted);
  EXPECT_EQ(FI18n.Culture().Name, QStringLiteral("de-DE"));
  EXPECT_EQ(FI18n.CultureIdx(), german);
  EXPECT_EQ(FI18n.DateFmtIdx(), dfDDMMYYYY);
}

TEST_F(I18nDialog, TheTitleBlockSpansTheWidthAtAThirdOfTheFreeHeight)
{
  TvI18nDlg dialog(&FI18n);
  dialog.show();
  for (const QSize size : {QSize(597, 393), QSize(800, 600), QSize(640, 301)}) {
    dialog.resize(size);
    QCoreApplication::processEvents();
    const QWidget* contents = dialog.PanelContents();
    const QWidget* logo = dialog.PanelLogo();
    // Stops here if a minimum size kept the dialog from taking the requested size, as the checks
    // below rely on it.
    ASSERT_EQ(contents->size(), size);
    EXPECT_EQ(logo->width(), contents->width());
    // Integer division: a title 93 high in 393 would sit at y = 100.
    EXPECT_EQ(logo->y(), (contents->height() - logo->height()) / 3) << size.width() << "x" << size.height();
    // Everything below the title stays inside the dialog.
    EXPECT_LE(dialog.ButtonOk()->mapTo(&dialog, QPoint(0, dialog.ButtonOk()->height())).y(), size.height());
  }
}

TEST_F(I18nDialog, RetranslatesOnALanguageChange)
{
  TvI18nDlg dialog(&FI18n);
  Translate({{"Please select the following options:", "Bitte w\u00e4hlen Sie:"}, {"&OK", "&Gut"}, {"Language:", "Sprache:"}});
  EXPECT_EQ(dialog.findChild<QLabel*>("LabelI18nDesc")->text(), QStringLiteral("Bitte w\u00e4hlen Sie:"));
  EXPECT_EQ(dialog.ButtonOk()->text(), QStringLiteral("&Gut"));
  // Label1 belongs to the embedded page, so the language change must reach it too.
  EXPECT_EQ(dialog.Page()->findChild<QLabel*>("Label1")->text(), QStringLiteral("Sprache:"));
  // The program's name is not translated.
  EXPECT_EQ(dialog.findChild<QLabel*>("LabelModuleName")->text(), QStringLiteral("Tessaly"));
}
