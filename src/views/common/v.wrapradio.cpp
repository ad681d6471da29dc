#include "v.wrapradio.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <climits>

namespace {

constexpr int cTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

}  // namespace

TWrapRadioButton::TWrapRadioButton(QWidget* AParent) : QRadioButton(AParent)
{
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

QSize TWrapRadioButton::SizeForText(const QSize& ATextSize) const
{
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()->sizeFromContents(QStyle::CT_RadioButton, &option, ATextSize, this);
}

int TWrapRadioButton::IndicatorWidth() const { return SizeForText(QSize(0, 0)).width(); }

QSize TWrapRadioButton::sizeHint() const
{
  return SizeForText(fontMetrics().size(Qt::TextShowMnemonic, text()));
}

QSize TWrapRadioButton::minimumSizeHint() const
{
  int word = 0;
  for (const QString& part : text().split(u' ', Qt::SkipEmptyParts))
    word = std::max(word, fontMetrics().size(Qt::TextShowMnemonic, part).width());
  const QSize least = SizeForText(QSize(word, fontMetrics().height()));
  return QSize(least.width(), heightForWidth(least.width()));
}

int TWrapRadioButton::heightForWidth(int AWidth) const
{
  const int textWidth = std::max(1, AWidth - IndicatorWidth());
  const QRect needed = fontMetrics().boundingRect(QRect(0, 0, textWidth, INT_MAX / 4), cTextFlags, text());
  return SizeForText(QSize(textWidth, std::max(needed.height(), fontMetrics().height()))).height();
}

void TWrapRadioButton::paintEvent(QPaintEvent*)
{
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The style draws the indicator (and the focus frame); the caption is drawn here, wrapped.
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_RadioButton, option);
  option.text = caption;
  QRect area = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
  area.setRight(rect().right());
  painter.drawItemText(area, cTextFlags, option.palette, isEnabled(), caption, QPalette::WindowText);
}

bool TWrapRadioButton::hitButton(const QPoint& APos) const { return rect().contains(APos); }
