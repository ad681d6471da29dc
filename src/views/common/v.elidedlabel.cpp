#include "v.elidedlabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>

TElidedLabel::TElidedLabel(QWidget* AParent) : QLabel(AParent)
{
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TElidedLabel::setText(const QString& AText)
{
  QLabel::setText(AText);
  UpdateToolTip();
}

void TElidedLabel::SetMaxHintWidth(int AWidth)
{
  FMaxHintWidth = std::max(1, AWidth);
  updateGeometry();
}

QString TElidedLabel::ShownText() const
{
  const int width = contentsRect().width() - 2 * margin();
  // Line breaks would leave the one line; they show as blanks.
  const QString line = QString(text()).replace(u'\n', u' ');
  return fontMetrics().elidedText(line, Qt::ElideRight, std::max(0, width));
}

QSize TElidedLabel::sizeHint() const
{
  const QSize full = QLabel::sizeHint();
  return QSize(std::min(full.width(), FMaxHintWidth), full.height());
}

QSize TElidedLabel::minimumSizeHint() const
{
  // Room for an ellipsis at least.
  const QSize full = QLabel::minimumSizeHint();
  const QMargins m = contentsMargins();
  const int least = fontMetrics().horizontalAdvance(QStringLiteral("W\u2026")) + m.left() + m.right() + 2 * margin();
  return QSize(std::min(full.width(), least), full.height());
}

bool TElidedLabel::event(QEvent* AEvent)
{
  const bool result = QLabel::event(AEvent);
  if (AEvent->type() == QEvent::FontChange || AEvent->type() == QEvent::Polish)
    UpdateToolTip();
  return result;
}

void TElidedLabel::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), ShownText(), foregroundRole());
}

void TElidedLabel::resizeEvent(QResizeEvent* AEvent)
{
  QLabel::resizeEvent(AEvent);
  UpdateToolTip();
}

void TElidedLabel::UpdateToolTip()
{
  // As plain text: a tooltip that looks like rich text would be shown as such.
  setToolTip(IsElided() ? Qt::convertFromPlainText(text()) : QString());
}
