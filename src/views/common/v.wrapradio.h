#pragma once
// A radio button whose caption wraps at word boundaries when its box is narrower than the
// caption, so a long caption (or a longer translation) grows the button in height instead of
// being cut at the box's edge.
#include <QRadioButton>

class TWrapRadioButton : public QRadioButton {
  Q_OBJECT

public:
  explicit TWrapRadioButton(QWidget* AParent = nullptr);

  // The caption on one line.
  QSize sizeHint() const override;
  // Room for the indicator and the caption's longest word.
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int AWidth) const override;

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  bool hitButton(const QPoint& APos) const override;

private:
  // Width the indicator and its spacing take beside the caption.
  int IndicatorWidth() const;
  QSize SizeForText(const QSize& ATextSize) const;
};
