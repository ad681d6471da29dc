#pragma once
// Helpers for the combo boxes that list printers, subjects and date formats.
#include <QString>

class QComboBox;

// Lines shown by the opened list: the number of items, at most AMax.
void SetDropDownCountMax(QComboBox* ACombo, int AMax);
// Widens the opened list so that the widest item fits (text width plus 8 pixels, plus a scroll
// bar when the list scrolls); nothing changes when the combo box itself is wide enough.
void FitDroppedWidth(QComboBox* ACombo);
// The combo box's text: the selected item's text for a list without editing.
QString GetSelectedText(const QComboBox* ACombo);
// An item is selected.
bool HasSelection(const QComboBox* ACombo);
