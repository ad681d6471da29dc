// Every command that starts the layout editor's group again leaves the formatter as the editor
// is: a click on the plate places wells only while the editor is open; with the editor closed a
// click selects and a double click edits the well's value.
#include "MainWindowFixture.h"

#include "v.rawdata.grid.h"
#include "v.testproperty.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

struct TRestartRow {
  const char* Command;
  // Runs the command (with whatever dialog answers it needs) on a window with a pasted plate.
  std::function<void(MainWindowTest&)> Run;
  // The command leaves an empty plate; the test pastes one into the model, past every command.
  bool EmptiesThePlate;
};

void SaveCurrentPlate(MainWindowTest& T, const char* AName, bool AWithProperties)
{
  GetRawdataContainer().SaveToFile(T.Path(QString::fromLatin1(AName)), AWithProperties);
}

const TRestartRow kRestartRows[] = {
    {"Paste", [](MainWindowTest& T) { T.PasteValid(); }, false},
    {"Open",
     [](MainWindowTest& T) {
       SaveCurrentPlate(T, "plate.qdf", true);
       T.Seams.OpenPaths.push_back(T.Path(QStringLiteral("plate.qdf")));
       T.Run("ActionOpen");
     },
     false},
    {"Layout Load",
     [](MainWindowTest& T) {
       T.Default2();
       SaveCurrentPlate(T, "layout.qff", false);
       T.Seams.OpenPaths.push_back(T.Path(QStringLiteral("layout.qff")));
       T.Run("ActionFmtLoad");
     },
     false},
    {"Two tubes", [](MainWindowTest& T) { T.Run("ActionFmt2Item"); }, false},
    {"Three tubes", [](MainWindowTest& T) { T.Run("ActionFmt3Item"); }, false},
    {"New Test",
     [](MainWindowTest& T) {
       T.Seams.ModalSteps.push_back([](QDialog& AHost, TvForm& AView) {
         dynamic_cast<TvTestPropertyDlg&>(AView).ButtonCreate()->click();
         return AHost.result();
       });
       T.Run("ActionNewTest");
     },
     true},
    {"Clear All", [](MainWindowTest& T) { T.Run("ActionClearTest"); }, true},
};

// The layout of every position, to see that a click changed none.
QList<int> Layout()
{
  QList<int> blocks;
  const TRawdataContainer& plate = GetRawdataContainer();
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 12; ++c)
      blocks << static_cast<int>(plate.MatBlockTypes()(c, r));
  return blocks;
}

class MainLayoutGroup : public MainWindowTest {
protected:
  void RunCommandOnPastedPlate(const TRestartRow& ARow, bool AEditorOpen)
  {
    W->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(W.get()));
    PasteValid();
    if (AEditorOpen) {
      Run("ActionFmtManual");
      ASSERT_TRUE(W->FmtPanelShown());
    }
    Seams.Answers.assign(4, true);
    ARow.Run(*this);
    ASSERT_TRUE(Seams.Errors.isEmpty()) << Seams.Errors.join(QLatin1Char('\n')).toStdString();
    if (ARow.EmptiesThePlate)
      GetRawdataContainer().Paste(PlateText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts), 12);
    ASSERT_TRUE(GetRawdataContainer().HasData());
    ASSERT_EQ(W->FmtPanelShown(), AEditorOpen);
  }

  TRawdataGrid& Grid() const { return *W->Rawdata()->Grid(); }
  QPoint CellCentre(int ACol, int ARow) const { return Grid().CellRect(ACol, ARow).center(); }
};

TEST_F(MainLayoutGroup, WithTheEditorClosedAClickSelectsAndADoubleClickEdits)
{
  for (const TRestartRow& row : kRestartRows) {
    SCOPED_TRACE(row.Command);
    W = std::make_unique<TvMain>();
    RunCommandOnPastedPlate(row, false);
    const QList<int> before = Layout();
    const int standards = GetRawdataContainer().StdCount();

    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 1));
    EXPECT_EQ(Layout(), before) << "a click on A1 placed wells";
    EXPECT_EQ(GetRawdataContainer().StdCount(), standards);
    EXPECT_FALSE(GetRawdataFormater().Enabled());

    QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 1));
    ASSERT_NE(Grid().Editor(), nullptr) << "the double click opened no value editor";
    EXPECT_EQ(Grid().Editor()->text(), GetRawdataContainer().MatValues(0, 0));
    Grid().CancelEdit();
    EXPECT_EQ(Layout(), before);
  }
}

TEST_F(MainLayoutGroup, WithTheEditorOpenAClickPlaces)
{
  for (const TRestartRow& row : kRestartRows) {
    SCOPED_TRACE(row.Command);
    W = std::make_unique<TvMain>();
    RunCommandOnPastedPlate(row, true);
    GetRawdataContainer().ClearStds();
    ASSERT_FALSE(GetRawdataContainer().HasStd());
    EXPECT_TRUE(GetRawdataFormater().Enabled());

    // A1 is a well of the first subject after a default layout; the standards' columns are free.
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(6, 1));
    EXPECT_TRUE(GetRawdataContainer().HasStd()) << "a click with the editor open placed nothing";
    EXPECT_EQ(Grid().Editor(), nullptr);
  }
}

}  // namespace
