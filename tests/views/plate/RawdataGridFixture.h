#pragma once
// A plate view on its own model and formatter, shown offscreen with scripted seams, and helpers
// that drive it as a user would.
#include "FormatSettings.h"
#include "ScriptedSeams.h"
#include "TestSupport.h"
#include "m.rawdata.container.h"
#include "m.rawdata.formater.h"
#include "v.rawdata.grid.h"
#include "v.rawdata.h"

#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QStringList>
#include <QTest>

#include <memory>

// The plate lines of PlateLines as one text, each line ended by ABreak.
inline QString PlateText(int ACols = 12, int ARows = 8, const QString& ABreak = QStringLiteral("\n"))
{
  return PlateLines(ACols, ARows).join(ABreak) + ABreak;
}

// Records the regions a widget is asked to repaint.
class TPaintRecorder : public QObject {
public:
  explicit TPaintRecorder(QWidget* AWidget) : FWidget(AWidget) { AWidget->installEventFilter(this); }
  ~TPaintRecorder() override
  {
    if (FWidget)
      FWidget->removeEventFilter(this);
  }
  // Lets pending repaints happen, then forgets them.
  void Reset()
  {
    QCoreApplication::processEvents();
    Painted = QRegion();
  }
  QRegion Painted;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override
  {
    if (AWatched == FWidget && AEvent->type() == QEvent::Paint)
      Painted += static_cast<QPaintEvent*>(AEvent)->region();
    return false;
  }

private:
  QPointer<QWidget> FWidget;
};

class RawdataGridTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    View = std::make_unique<TvRawdata>(Model, Formater);
    View->OnDataChanged = [this] { ++DataChanges; };
    View->resize(820, 420);
    View->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
  }

  TRawdataGrid& Grid() const { return *View->Grid(); }
  QWidget* Viewport() const { return Grid().viewport(); }
  QPoint CellCentre(int ACol, int ARow) const { return Grid().CellRect(ACol, ARow).center(); }

  // Pastes a plate through the view, as the Paste command does.
  void PastePlate(int ACols = 12)
  {
    Seams.Clipboard = PlateText(ACols);
    ASSERT_TRUE(View->Paste());
    Seams.Boxes.clear();
    Seams.Errors.clear();
    Seams.Questions.clear();
    DataChanges = 0;
  }

  void MoveTo(int ACol, int ARow) { QTest::mouseMove(Viewport(), CellCentre(ACol, ARow)); }
  void Click(int ACol, int ARow) { QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(ACol, ARow)); }
  Qt::CursorShape CursorShape() const { return Viewport()->cursor().shape(); }

  // Every position's label, value and colour, for "nothing changed".
  QString Snapshot() const
  {
    QString s = QString::number(Model.ColCount()) + QLatin1Char('|');
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 12; ++c)
        s += Model.MatMaterials(c, r) + QLatin1Char(',') + Model.MatValues(c, r) + QLatin1Char(',') +
             QString::number(Model.MatColors(c, r), 16) + QLatin1Char(';');
    return s;
  }

  TFormatSettingsScope Format{FormatSettings()};
  ScriptedSeams Seams;
  TRawdataContainer Model;
  TRawdataFormater Formater;
  std::unique_ptr<TvRawdata> View;
  int DataChanges = 0;
};
