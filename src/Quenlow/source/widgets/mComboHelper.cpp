/*
 * Sizes a combo box's drop-down list to its items and answers what is selected.
 */
#include "mComboHelper.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

void SetDropDownCountMax(QComboBox* ACombo, int AMax)
{
  // Three items with AMax 10 give 3; a negative AMax gives 0.
  ACombo->setMaxVisibleItems(std::max(0, std::min(ACombo->count(), AMax)));
}

void FitDroppedWidth(QComboBox* ACombo)
{
  const QFontMetrics metrics(ACombo->font());
  int needed = 0;
  for (int i = 0; i < ACombo->count(); ++i)
    needed = std::max(needed, metrics.horizontalAdvance(ACombo->itemText(i)) + 8);
  if (ACombo->width() >= needed)
    return;
  // A list that scrolls loses width to its scroll bar: a needed 200 with a 16-pixel bar becomes
  // 216.
  if (ACombo->count() > ACombo->maxVisibleItems())
    needed += ACombo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ACombo);
  // The popup is never narrower than its view's minimum width.
  ACombo->view()->setMinimumWidth(needed);
}

QString GetSelectedText(const QComboBox* ACombo) { return ACombo->currentText(); }

bool HasSelection(const QComboBox* ACombo) { return ACombo->currentIndex() >= 0; }
