/*
 * Checks the language and date-order page, TvI18n, against FI18n, the settings object that the
 * tests hand to every page they build. A user's choice is played by emitting the box's activated
 * signal, because setCurrentIndex alone moves the row without emitting it. The outcome is read
 * back from FI18n, where string 0 holds the culture's index and string 1 the date order, and from
 * the item texts, whose sample dates show the format in force.
 */
#include "I18nDialogsFixture.h"

#include "m.i18n.h"
#include "v.i18n.h"

#include <QComboBox>
#include <QLabel>

namespace {

using I18nPage = DialogsTest;

QStringList Items(const QComboBox* ACombo)
{
  QStringList items;
  for (int i = 0; i < ACombo->count(); ++i)
    items << ACombo->itemText(i);
  return items;
}

}  // namespace

TEST_F(I18nPage, ListsTheCulturesAndTheDateOrdersWithTodaysDate)
{
  TvI18n page(&FI18n);
  const QComboBox* lang = page.ComboLang();
  ASSERT_EQ(lang->count(), FI18n.Localizer().Cultures().size());
  EXPECT_EQ(Items(lang), (QStringList{"English (United States)", "Deutsch (Deutschland)"}));
  for (int i = 0; i < lang->count(); ++i)
    EXPECT_FALSE(lang->itemIcon(i).isNull()) << "no flag for " << lang->itemText(i).toStdString();
  EXPECT_EQ(lang->currentIndex(), CultureIndexOf("en-US"));

  // M/d/yyyy; the seams' clock stands at 14 March 2026.
  EXPECT_EQ(Items(page.ComboDateFmt()), (QStringList{"Year/Month/Day (2026/3/14)", "Month/Day/Year (3/14/2026)",
                                                     "Day/Month/Year (14/3/2026)"}));
  // The df constants double as row numbers, in the order listed above: year first 0, month first
  // 1, day first 2.
  EXPECT_EQ(page.ComboDateFmt()->currentIndex(), dfMMDDYYYY);
  EXPECT_FALSE(page.ComboDateFmt()->isEditable());
}

TEST_F(I18nPage, ChoosingALanguageAppliesAndStoresItAndKeepsTheDateOrder)
{
  // Year first differs from the en-US default, month first, so an order reset by the language
  // change would show.
  FI18n.SetDateFmtIdx(dfYYYYMMDD);
  TvI18n page(&FI18n);
  const int german = CultureIndexOf("de-DE");
  page.ComboLang()->setCurrentIndex(german);
  emit page.ComboLang()->activated(german);

  EXPECT_EQ(FI18n.Culture().Name, QStringLiteral("de-DE"));
  EXPECT_EQ(FI18n.GetStr(0), QString::number(german));
  EXPECT_EQ(FI18n.DateFmtIdx(), dfYYYYMMDD);
  // The samples follow the German short date format at once.
  const QStringList items = Items(page.ComboDateFmt());
  ASSERT_EQ(items.size(), 3);
  // The culture supplies separator and zero padding, the chosen order only the sequence: M/d/yyyy
  // gave 2026/3/14, the German format gives 2026.03.14.
  EXPECT_TRUE(items[0].endsWith(QStringLiteral("(2026.03.14)"))) << items[0].toStdString();
  EXPECT_TRUE(items[1].endsWith(QStringLiteral("(03.14.2026)"))) << items[1].toStdString();
  EXPECT_TRUE(items[2].endsWith(QStringLiteral("(14.03.2026)"))) << items[2].toStdString();
  EXPECT_EQ(page.ComboDateFmt()->currentIndex(), dfYYYYMMDD);
}

TEST_F(I18nPage, ChoosingADateOrderStoresItAtOnce)
{
  TvI18n page(&FI18n);
  page.ComboDateFmt()->setCurrentIndex(dfDDMMYYYY);
  emit page.ComboDateFmt()->activated(dfDDMMYYYY);
  EXPECT_EQ(FI18n.GetStr(1), QStringLiteral("2"));
  EXPECT_EQ(FI18n.DateFmt(), QStringLiteral("DDMMYYYY"));
}

TEST_F(I18nPage, AStoredDateOrderOutsideTheOfferedOnesReadsAsTheDefault)
{
  struct Case {
    const char* stored;
    int selected;
  };
  // Rows 0 to 2 exist. 3 is the first value past them, -1 the first below, and abc is no number,
  // so each falls back to month first.
  const Case cases[] = {{"0", dfYYYYMMDD}, {"2", dfDDMMYYYY}, {"3", dfMMDDYYYY}, {"-1", dfMMDDYYYY},
                        {"255", dfMMDDYYYY}, {"abc", dfMMDDYYYY}, {"", dfMMDDYYYY}};
  for (const Case& c : cases) {
    FI18n.SetStr(1, QString::fromLatin1(c.stored));
    TvI18n page(&FI18n);
    EXPECT_EQ(page.ComboDateFmt()->currentIndex(), c.selected) << c.stored;
    // Reading changes nothing in the store.
    EXPECT_EQ(FI18n.GetStr(1), QString::fromLatin1(c.stored));
  }
}

TEST_F(I18nPage, EnterInEitherBoxCallsOnEnterInsteadOfItsUsualEffect)
{
  TvI18n page(&FI18n);
  int entered = 0;
  page.OnEnter = [&] { ++entered; };
  for (QComboBox* box : {page.ComboLang(), page.ComboDateFmt()}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &press);
    // An ignored key press would travel on to the parent widget.
    EXPECT_TRUE(press.isAccepted());
  }
  QKeyEvent keypad(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
  QCoreApplication::sendEvent(page.ComboDateFmt(), &keypad);
  EXPECT_EQ(entered, 3);

  // Other keys and an unassigned callback leave the boxes their own handling.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  // Down moves the box from row 1 to row 2, and the settings follow without the test emitting
  // activated.
  QCoreApplication::sendEvent(page.ComboDateFmt(), &down);
  EXPECT_EQ(entered, 3);
  EXPECT_EQ(page.ComboDateFmt()->currentIndex(), dfDDMMYYYY);
  EXPECT_EQ(FI18n.DateFmtIdx(), dfDDMMYYYY);
  page.OnEnter = nullptr;
  PressEnter(page.ComboLang());
  EXPECT_EQ(entered, 3);
}

TEST_F(I18nPage, EveryOpenPageFollowsALanguageChange)
{
  TvI18n first(&FI18n);
  TvI18n second(&FI18n);
  const int german = CultureIndexOf("de-DE");
  // Only the first page signals and neither box is moved by hand, so the rows checked below come
  // from the pages' own update.
  emit first.ComboLang()->activated(german);
  Translate({{"Language:", "Sprache:"}, {"Date format:", "Datumsformat:"}, {"Year", "Jahr"}});

  for (const TvI18n* page : {&first, &second}) {
    EXPECT_EQ(page->findChild<QLabel*>("Label1")->text(), QStringLiteral("Sprache:"));
    EXPECT_EQ(page->findChild<QLabel*>("Label2")->text(), QStringLiteral("Datumsformat:"));
    EXPECT_EQ(page->ComboLang()->currentIndex(), german);
    // The dot takes the place of the slash in the English item, so the field names follow the
    // culture's separator too.
    EXPECT_TRUE(page->ComboDateFmt()->itemText(0).startsWith(QStringLiteral("Jahr."))) << page->ComboDateFmt()->itemText(0).toStdString();
    EXPECT_TRUE(page->ComboDateFmt()->itemText(2).endsWith(QStringLiteral("(14.03.2026)")));
  }
}
