/*
 * Checks the about box: its text, its two links and its retranslation. The fixture replaces the
 * program's URL opener with one that only records, so a followed web link becomes a list entry and
 * no browser starts. Modal dialogs are driven by steps queued before they open, and the tests tell
 * the links apart by the count of modal runs and the recorded addresses.
 */
#include "I18nDialogsFixture.h"

#include "mUtils.Windows.Shell.h"
#include "mUtils.Windows.h"
#include "v.about.h"
#include "v.eula.h"

#include <QLabel>
#include <QPushButton>

namespace {

class About : public DialogsTest {
protected:
  // SetUrlOpener hands back the opener it replaces, which the destructor reinstalls. The lambda
  // captures this, so it must not stay installed after the fixture is gone.
  About()
  {
    FFormerOpener = SetUrlOpener([this](const QUrl& url) {
      Opened << url.toString();
      return true;
    });
  }
  ~About() override { SetUrlOpener(FFormerOpener); }

  QStringList Opened;

private:
  TUrlOpener FFormerOpener;
};

}  // namespace

TEST_F(About, ShowsNameVersionAndTheMakersNotice)
{
  TvAbout about(&FOption);
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tessaly"));
  const QStringList lines = about.LabelVer()->text().split(u'\n');
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], QStringLiteral("Tessaly"));
  EXPECT_EQ(lines[1], QString());
  EXPECT_EQ(lines[2], QStringLiteral("Version ") + GetFileVersionText());
  EXPECT_TRUE(lines[3].contains(QStringLiteral("Vornhalt")));
  EXPECT_FALSE(about.findChild<QLabel*>("Image1")->pixmap().isNull());
  const QString links = about.HTMLabel1()->text();
  EXPECT_TRUE(links.contains(QStringLiteral("href=\"EULA\""))) << links.toStdString();
  EXPECT_TRUE(links.contains(QStringLiteral("href=\"%1\"").arg(TvAbout::WebAddress())));
  EXPECT_TRUE(TvAbout::WebAddress().startsWith(QStringLiteral("https://")));
}

TEST_F(About, TheAgreementLinkOpensTheAgreementOverTheBox)
{
  FOption.SetEulaAgreed(true);
  QList<bool> agreementOnlyOk;
  TvAbout* aboutBox = nullptr;
  // The agreement runs nested inside this step: the emit returns only after the second step has
  // ended it. Hence both steps are queued before Open, and aboutBox is set before the emit.
  FSeams.ModalSteps.push_back([&](QDialog& host, TvForm& view) {
    auto& about = dynamic_cast<TvAbout&>(view);
    aboutBox = &about;
    emit about.HTMLabel1()->linkActivated(QStringLiteral("EULA"));
    about.HTMLabel1AnchorClick(QStringLiteral("eula"));  // the anchor is compared exactly
    about.Button1()->click();
    return host.result();
  });
  FSeams.ModalSteps.push_back([&](QDialog& host, TvForm& view) {
    auto& eula = dynamic_cast<TvEula&>(view);
    EXPECT_EQ(host.parentWidget(), aboutBox) << "shown over the about box";
    agreementOnlyOk << (eula.ButtonOk()->isVisibleTo(&host) && !eula.ButtonAgree()->isVisibleTo(&host));
    eula.ButtonOk()->click();
    return host.result();
  });
  TvAbout::Open();
  // A third run would mean the lower-case anchor had opened the agreement as well.
  EXPECT_EQ(FSeams.ModalRuns, 2);
  EXPECT_EQ(agreementOnlyOk, QList<bool>{true});
  EXPECT_TRUE(Opened.isEmpty());
}

TEST_F(About, OnlyTheMakersWebAddressIsOpened)
{
  TvAbout about(&FOption);
  // The last anchor differs from the agreement's by one trailing blank, so it matches neither
  // link.
  for (const char* anchor : {"file:///etc/passwd", "javascript:alert(1)", "https://elsewhere.example/", "", "EULA "})
    about.HTMLabel1AnchorClick(QString::fromLatin1(anchor));
  EXPECT_TRUE(Opened.isEmpty());
  EXPECT_EQ(FSeams.ModalRuns, 0);

  // This entry shows the recorder works, so the empty list above means refusal.
  about.HTMLabel1AnchorClick(TvAbout::WebAddress());
  EXPECT_EQ(Opened, QStringList{TvAbout::WebAddress()});
}

TEST_F(About, RetranslatesOnALanguageChange)
{
  TvAbout about(&FOption);
  Translate({{"About Tessaly", "\u00dcber Tessaly"}, {"End User License Agreement", "Lizenzvertrag"}, {"&OK", "&Gut"}});
  EXPECT_EQ(about.windowTitle(), QStringLiteral("\u00dcber Tessaly"));
  EXPECT_EQ(about.Button1()->text(), QStringLiteral("&Gut"));
  EXPECT_TRUE(about.HTMLabel1()->text().contains(QStringLiteral(">Lizenzvertrag</a>")));
}
