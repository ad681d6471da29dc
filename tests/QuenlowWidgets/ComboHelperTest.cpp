/*
 * Checks the combo box helpers on real QComboBox widgets: the cap on visible rows, the width of
 * the opened list, and the reading of the selection. The cap and the width work together, since a
 * list longer than the cap scrolls and needs room for the scroll bar. The tests therefore fill the
 * box first, then set the cap, then fit the width.
 */
#include "mComboHelper.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

namespace {

// A non-empty longest text is added after the numbered items, so the box then holds count + 1
// items.
void Fill(QComboBox& combo, int count, const QString& longest = QString())
{
  for (int i = 0; i < count; ++i)
    combo.addItem(QStringLiteral("Item %1").arg(i));
  if (!longest.isEmpty())
    combo.addItem(longest);
}

int TextWidth(const QComboBox& combo, const QString& text) { return QFontMetrics(combo.font()).horizontalAdvance(text); }

}  // namespace

TEST(ComboHelper, DropDownCountIsItemsCappedByMax)
{
  struct Case {
    int items;
    int max;
    int expected;
  };
  for (const Case& c : {Case{3, 8, 3}, Case{20, 8, 8}, Case{8, 8, 8}, Case{0, 10, 0}, Case{12, 10, 10}}) {
    QComboBox combo;
    Fill(combo, c.items);
    SetDropDownCountMax(&combo, c.max);
    EXPECT_EQ(combo.maxVisibleItems(), c.expected) << c.items << " items, max " << c.max;
  }
}

TEST(ComboHelper, WideComboLeavesTheListAsItWas)
{
  QComboBox combo;
  Fill(combo, 20);
  combo.setFixedWidth(600);
  // The view's own minimum is taken as the reference, so the test does not depend on the style's
  // default.
  const int before = combo.view()->minimumWidth();
  FitDroppedWidth(&combo);
  EXPECT_EQ(combo.view()->minimumWidth(), before);
}

TEST(ComboHelper, NarrowComboWidensTheListToTheWidestItem)
{
  const QString longest = QStringLiteral("A rather long printer name on a far away server");
  struct Case {
    int items;
    bool scrolls;
  };
  for (const Case& c : {Case{3, false}, Case{20, true}}) {
    QComboBox combo;
    // One item fewer plus the long one gives c.items in all: 3 rows fit under the cap of 8, while
    // 20 rows scroll.
    Fill(combo, c.items - 1, longest);
    combo.setFixedWidth(40);
    SetDropDownCountMax(&combo, 8);
    FitDroppedWidth(&combo);
    const int scrollBar = c.scrolls ? combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &combo) : 0;
    const int expected = TextWidth(combo, longest) + 8 + scrollBar;
    EXPECT_EQ(combo.view()->minimumWidth(), expected) << c.items << " items";

    // The list that opens really is that wide.
    combo.show();
    combo.showPopup();
    // The popup window may be wider than the view's minimum, for instance by its frame, so this is
    // a lower bound.
    EXPECT_GE(combo.view()->window()->width(), expected);
    combo.hidePopup();
  }
}

TEST(ComboHelper, SelectedTextAndSelection)
{
  QComboBox combo;
  EXPECT_FALSE(HasSelection(&combo));
  EXPECT_EQ(GetSelectedText(&combo), QString());

  Fill(combo, 3);
  // Adding the first item to an empty combo box makes it current, so the selection has to be
  // cleared explicitly.
  combo.setCurrentIndex(-1);
  EXPECT_FALSE(HasSelection(&combo));
  combo.setCurrentIndex(2);
  EXPECT_TRUE(HasSelection(&combo));
  EXPECT_EQ(GetSelectedText(&combo), QStringLiteral("Item 2"));

  // An editable combo box answers with what is typed.
  combo.setEditable(true);
  combo.lineEdit()->setText(QStringLiteral("typed"));
  EXPECT_EQ(GetSelectedText(&combo), QStringLiteral("typed"));
}
