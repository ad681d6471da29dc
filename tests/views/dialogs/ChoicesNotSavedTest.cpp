// A choice made in a dialog whose settings file cannot be written: the dialog ends as it would,
// the choice is in force for the rest of the run, the user is told once in the one text every
// failed store uses, and the store's own error goes to the log only.
#include "I18nDialogsFixture.h"
#include "LogCapture.h"

#include "v.about.h"
#include "v.eula.h"
#include "v.i18n.dlg.h"
#include "v.i18n.h"
#include "v.option.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kNotSaved = QStringLiteral("The settings could not be saved; this choice will not be known next time.");
const QString kNotSavedDe =
    QStringLiteral("Die Einstellungen konnten nicht gespeichert werden; diese Auswahl wird beim n\u00e4chsten Mal nicht mehr "
                   "bekannt sein.");

class ChoicesNotSaved : public DialogsTest {
protected:
  // A folder where the service's settings file would be: no write of it succeeds, also for the
  // superuser the tests run as.
  static void MakeUnwritable(const TRegOption& AService)
  {
    const QString file = AService.Reg().FileName();
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
  }

  // The store errors logged, as the names of the values that could not be written, and only
  // when each names the file (in the language in force, as the store raised it).
  std::string LoggedStoreErrors() const
  {
    QStringList names;
    for (const TLogEntry& entry : FLog.Entries())
      if (entry.Kind == TLogKind::Error) {
        const bool namesFile = entry.Text.contains(FOption.Reg().FileName()) || entry.Text.contains(FI18n.Reg().FileName());
        names << (namesFile ? entry.Text.section(u'\'', 1, 1) : entry.Text);
      }
    return names.join(u' ').toStdString();
  }

  // Whether the agreement, opened from the about box, offers only OK.
  bool AboutBoxAgreementOffersOnlyOk()
  {
    bool onlyOk = false;
    FSeams.ModalSteps.push_back([](QDialog& host, TvForm& view) {
      emit dynamic_cast<TvAbout&>(view).HTMLabel1()->linkActivated(QStringLiteral("EULA"));
      host.accept();
      return host.result();
    });
    FSeams.ModalSteps.push_back([&](QDialog& host, TvForm& view) {
      auto& eula = dynamic_cast<TvEula&>(view);
      onlyOk = eula.ButtonOk()->isVisibleTo(&host) && !eula.ButtonAgree()->isVisibleTo(&host) &&
               !eula.ButtonCancel()->isVisibleTo(&host);
      eula.ButtonOk()->click();
      return host.result();
    });
    TvAbout::Open();
    return onlyOk;
  }

  // Runs the agreement and clicks "I Agree"; true when it ended accepted.
  bool Agree()
  {
    FSeams.ModalSteps.push_back([](QDialog& host, TvForm& view) {
      dynamic_cast<TvEula&>(view).ButtonAgree()->click();
      return host.result();
    });
    return TvEula::Open();
  }

  // Runs the start-up language dialog: chooses German and day-first, then OK; true when accepted.
  bool ChooseGermanInTheLanguageDialog()
  {
    bool accepted = false;
    FSeams.ModalSteps.push_back([&](QDialog& host, TvForm& view) {
      auto& dialog = dynamic_cast<TvI18nDlg&>(view);
      emit dialog.Page()->ComboLang()->activated(CultureIndexOf("de-DE"));
      emit dialog.Page()->ComboDateFmt()->activated(dfDDMMYYYY);
      dialog.ButtonOk()->click();
      accepted = host.result() == QDialog::Accepted;
      return host.result();
    });
    TvI18nDlg::Open();
    return accepted;
  }

  // German and day-first in force, and the date box showing the German captions.
  void ExpectGermanDayFirst()
  {
    EXPECT_EQ(FI18n.Culture().Name, QStringLiteral("de-DE"));
    EXPECT_EQ(FI18n.CultureIdx(), CultureIndexOf("de-DE"));
    EXPECT_EQ(FI18n.DateFmtIdx(), dfDDMMYYYY);
    EXPECT_EQ(FI18n.DateFmtString(), QStringLiteral("dd.MM.yyyy"));
    TvI18n page(&FI18n);
    EXPECT_EQ(page.ComboDateFmt()->currentIndex(), dfDDMMYYYY);
    EXPECT_TRUE(page.ComboDateFmt()->currentText().startsWith(QStringLiteral("Tag.Monat.Jahr"))) << page.ComboDateFmt()->currentText().toStdString();
  }

  TLogCapture FLog;
};

}  // namespace

TEST_F(ChoicesNotSaved, IAgreeLetsTheUserInAndTheAgreementCountsForThisRun)
{
  MakeUnwritable(FOption);
  EXPECT_TRUE(Agree());
  EXPECT_EQ(FSeams.Boxes, QStringList{QStringLiteral("warning: ") + kNotSaved});
  EXPECT_TRUE(FOption.EulaAgreed());
  EXPECT_EQ(LoggedStoreErrors(), "EulaAgree");

  // Later in the run the agreement is the one of an agreed user.
  FSeams.Boxes.clear();
  EXPECT_TRUE(AboutBoxAgreementOffersOnlyOk());
  EXPECT_TRUE(FSeams.Boxes.isEmpty()) << FSeams.Boxes.join(u'\n').toStdString();
  // The next start asks again.
  EXPECT_FALSE(TsvcOption(Documents()).EulaAgreed());
}

// A settings folder that cannot be written at all: the agreement says so, the language dialog
// that follows does not say it again.
TEST_F(ChoicesNotSaved, TheFirstStartTellsOnceForTheAgreementAndTheLanguageDialog)
{
  MakeUnwritable(FOption);
  MakeUnwritable(FI18n);
  EXPECT_TRUE(Agree());
  EXPECT_TRUE(ChooseGermanInTheLanguageDialog());
  EXPECT_EQ(FSeams.Boxes, QStringList{QStringLiteral("warning: ") + kNotSaved});
  EXPECT_EQ(FSeams.ModalRuns, 2);
  EXPECT_TRUE(FOption.EulaAgreed());
  ExpectGermanDayFirst();
  EXPECT_EQ(LoggedStoreErrors(), "EulaAgree CultureIdx DateFmtIdx");
}

// The agreement was stored; the language file cannot be written. German was chosen first, so
// the box speaks German.
TEST_F(ChoicesNotSaved, TheLanguageDialogTellsOnceInTheLanguageChosen)
{
  EXPECT_TRUE(Agree());
  MakeUnwritable(FI18n);
  EXPECT_TRUE(ChooseGermanInTheLanguageDialog());
  EXPECT_EQ(FSeams.Boxes, QStringList{QStringLiteral("warning: ") + kNotSavedDe});
  ExpectGermanDayFirst();
  EXPECT_EQ(LoggedStoreErrors(), "CultureIdx DateFmtIdx");
}

TEST_F(ChoicesNotSaved, TheOptionsDialogTellsOncePerVisit)
{
  MakeUnwritable(FI18n);
  // Opened and cancelled without a choice: nothing to store, nothing to tell.
  FSeams.ModalSteps.push_back([](QDialog& host, TvForm& view) {
    dynamic_cast<TvOption&>(view).ButtonCancel()->click();
    return host.result();
  });
  TvOption::Open();
  EXPECT_TRUE(FSeams.Boxes.isEmpty()) << FSeams.Boxes.join(u'\n').toStdString();

  // Two choices, then OK or Cancel: one box per visit; Cancel brings the former choices back.
  struct TEnd {
    const char* Name;
    bool Ok;
  };
  for (const TEnd end : {TEnd{"Cancel", false}, TEnd{"OK", true}}) {
    SCOPED_TRACE(end.Name);
    FSeams.Boxes.clear();
    FLog.Clear();
    int result = -1;
    FSeams.ModalSteps.push_back([&](QDialog& host, TvForm& view) {
      auto& dialog = dynamic_cast<TvOption&>(view);
      emit dialog.Page()->ComboLang()->activated(CultureIndexOf("de-DE"));
      emit dialog.Page()->ComboDateFmt()->activated(dfDDMMYYYY);
      (end.Ok ? dialog.ButtonOk() : dialog.ButtonCancel())->click();
      result = host.result();
      return result;
    });
    TvOption::Open();
    EXPECT_EQ(result, end.Ok ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(FSeams.Boxes, QStringList{QStringLiteral("warning: ") + kNotSavedDe});
    // Cancel stores the former choices again, and fails again without a second box.
    EXPECT_EQ(LoggedStoreErrors(), end.Ok ? "CultureIdx DateFmtIdx" : "CultureIdx DateFmtIdx CultureIdx DateFmtIdx");
    if (end.Ok) {
      ExpectGermanDayFirst();
    } else {
      EXPECT_EQ(FI18n.Culture().Name, QStringLiteral("en-US"));
      EXPECT_EQ(FI18n.DateFmtIdx(), dfMMDDYYYY);
      EXPECT_EQ(FI18n.DateFmtString(), QStringLiteral("M/d/yyyy"));
    }
  }
  // The next start knows neither choice.
  ASSERT_TRUE(QDir().rmdir(FI18n.Reg().FileName()));
  const TsvcI18n next(QLocale(QStringLiteral("en_US")));
  EXPECT_EQ(next.CultureIdx(), -1);
  EXPECT_EQ(next.DateFmtIdx(), dfMMDDYYYY);
}
