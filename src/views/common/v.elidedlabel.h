#pragma once
// A one-line label that keeps its whole text but shows only what fits its width, ending in an
// ellipsis, with the whole text as its tooltip while it is cut. Its size hint asks for at most a
// given width, so a long text never takes the room of its neighbours.
#include <QLabel>

class TElidedLabel : public QLabel {
  Q_OBJECT

public:
  explicit TElidedLabel(QWidget* AParent = nullptr);

  // Sets the whole text (hides QLabel's, so that the tooltip follows; call it through this type).
  void setText(const QString& AText);
  // The widest the label asks to be (pixels); a longer text is elided.
  void SetMaxHintWidth(int AWidth);
  int MaxHintWidth() const { return FMaxHintWidth; }
  // The text as shown now.
  QString ShownText() const;
  bool IsElided() const { return ShownText() != text(); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  bool event(QEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  void UpdateToolTip();

  int FMaxHintWidth = 160;
};
