#pragma once
// The objects a report band holds. Positions and sizes are in report units of 1/96 inch, relative
// to the band; a prepared copy of an object carries its resolved text and paints itself.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QTextDocument;

// Report units per millimetre.
inline constexpr double cRptUnitsPerMm = 96.0 / 25.4;

// What a prepared object needs to know while it is painted.
struct TRptPaintContext {
  int PageNo = 1;      // from 1
  int TotalPages = 1;
};

// Resolves a variable name of a "[Name]" to its text.
using TRptGetValue = std::function<QString(const QString& AName)>;

class TRptObject {
public:
  virtual ~TRptObject() = default;
  virtual std::unique_ptr<TRptObject> Clone() const = 0;

  // Resolves the object's content for one occurrence (variables, rich text layout); called on
  // the occurrence's own copy.
  virtual void Prepare(const TRptGetValue& AGetValue) { (void)AGetValue; }
  // The height the prepared content needs at the object's width (a growing memo); else Height.
  virtual double NeededHeight() const { return Height; }
  // Whether the object may grow with its content when its band stretches.
  virtual bool CanGrow() const { return false; }
  virtual void Paint(QPainter& APainter, const QRectF& ARect, const TRptPaintContext& AContext) const = 0;
  // Drops what was laid out only to paint faster; the next paint lays it out again the same.
  virtual void ReleaseLayout() const {}

  QRectF Bounds() const { return QRectF(Left, Top, Width, Height); }

  QString Name;
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  bool Visible = true;

protected:
  TRptObject() = default;
  TRptObject(const TRptObject&) = default;
  TRptObject& operator=(const TRptObject&) = default;
};

// Which sides of an object get a frame line.
enum TRptFrameSide : unsigned { fsNone = 0, fsLeft = 1, fsTop = 2, fsRight = 4, fsBottom = 8, fsAll = 15 };

// Text with "[Variable]" substitution: plain (word-wrapped) or simple rich text (b, i, u, font
// colour, br) whose height grows with its text when Stretch is set. Labels are memos too.
class TRptMemo : public TRptObject {
public:
  TRptMemo();
  ~TRptMemo() override;
  TRptMemo(const TRptMemo& AOther);
  TRptMemo& operator=(const TRptMemo&) = delete;
  std::unique_ptr<TRptObject> Clone() const override;

  void Prepare(const TRptGetValue& AGetValue) override;
  double NeededHeight() const override;
  bool CanGrow() const override { return Stretch; }
  void Paint(QPainter& APainter, const QRectF& ARect, const TRptPaintContext& AContext) const override;
  void ReleaseLayout() const override { FDocument.reset(); }

  // The text after substitution (page tokens stay until painting).
  const QString& ResolvedText() const { return FResolved; }
  // The plain text of the object as printed on page AContext ("[PAGE#]" resolved, tags removed).
  QString PrintedText(const TRptPaintContext& AContext) const;

  QString Text;
  QFont Font;
  QColor Color = Qt::black;
  QColor FillColor;             // invalid: no fill
  Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
  bool WordWrap = true;
  bool AllowHtml = false;
  bool ExpandVariables = true;
  bool Stretch = false;         // grows with its text
  int MaxLines = 0;             // plain text: lines at most, the last one elided; 0 for no limit
  unsigned Frame = fsNone;
  double FrameWidth = 1;
  double Padding = 2;

private:
  void LayoutHtml() const;

  QString FResolved;
  bool FPrepared = false;
  mutable std::shared_ptr<QTextDocument> FDocument;  // rich text laid out at the object's width
};

// A straight line from (Left, Top) to (Left + Width, Top + Height).
class TRptLine : public TRptObject {
public:
  std::unique_ptr<TRptObject> Clone() const override { return std::make_unique<TRptLine>(*this); }
  void Paint(QPainter& APainter, const QRectF& ARect, const TRptPaintContext& AContext) const override;

  QColor Color = Qt::black;
  double LineWidth = 1;
};

// A picture: an image scaled into the object, or a drawing made at paint time (vectors) when
// Draw is set.
class TRptPicture : public TRptObject {
public:
  std::unique_ptr<TRptObject> Clone() const override { return std::make_unique<TRptPicture>(*this); }
  void Paint(QPainter& APainter, const QRectF& ARect, const TRptPaintContext& AContext) const override;

  QImage Image;
  std::function<void(QPainter&, const QRectF&)> Draw;
  bool KeepAspectRatio = true;
  bool Frame = false;
};

// Lays the bands of another page of the report inline, from its top within the band.
class TRptSubreport : public TRptObject {
public:
  std::unique_ptr<TRptObject> Clone() const override { return std::make_unique<TRptSubreport>(*this); }
  void Paint(QPainter&, const QRectF&, const TRptPaintContext&) const override {}

  QString PageName;
};

// The font the report uses: DejaVu Sans at APointSize (1/72 inch) as a pixel size in report
// units, unhinted so that measuring and printing agree on every device.
QFont RptFont(double APointSize, bool ABold = false, bool AItalic = false);
