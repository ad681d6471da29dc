// Which commands the main window offers after each sequence of commands, which page it shows,
// whether the result tab is there, and whether closing would ask before losing work.
#include "MainWindowFixture.h"

#include "Ribbon.h"
#include "ribbon.main.h"

#include "v.viewnames.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// One row is a command sequence and the state it must leave. GoogleTest builds a new fixture for
// each row, so a row can't lean on what an earlier one did to the window.
struct TStateRow {
  const char* Name;
  // Takes the base fixture because MainStates needs this struct as its parameter type and is
  // declared after it. Rows that call WriteDataFiles cast down to MainStates, which holds because
  // the test passes its own fixture.
  std::function<void(MainWindowTest&)> Steps;
  // The enabled ones among Calc, Save, SaveAs, Print, ExportResult, ExportData, the ribbon's
  // entries under the two export heads (ResultList, DataList) and Fmt (all seven layout commands).
  const char* Enabled;
  bool ResultTab;
  int Page;
  bool Asks;
};

// GoogleTest finds this by argument lookup and prints the row's name in failures instead of the
// bytes of the struct.
void PrintTo(const TStateRow& ARow, std::ostream* AOut) { *AOut << ARow.Name; }

// MainWindowTest is already a fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class MainStates : public MainWindowTest, public ::testing::WithParamInterface<TStateRow> {
public:
  // Joins the names of what is on with single spaces, in the fixed order of the code below. A
  // row's Enabled string must keep that order, as in "Save SaveAs Fmt", and is empty when nothing
  // is on.
  QString EnabledSet() const
  {
    QStringList on;
    for (const char* name : {"Calc", "Save", "SaveAs", "Print", "ExportResult", "ExportData"})
      if (A((QByteArray("Action") + name).constData())->isEnabled())
        on << QString::fromLatin1(name);
    // True only when the head button and all entries of its list are enabled. A partly enabled
    // list, or a head that is not in the group, counts as off.
    auto listOn = [this](int AHead) {
      for (TRibbonButton* b : W->Ribbon()->GroupButtons(RibbonMainID::GroupAnalyze))
        if (b->Command()->ID() == AHead) {
          bool all = b->isEnabled();
          for (QAction* entry : b->List()->actions())
            all = all && entry->isEnabled();
          return all;
        }
      return false;
    };
    if (listOn(RibbonMainID::ExportResult))
      on << QStringLiteral("ResultList");
    if (listOn(RibbonMainID::ExportData))
      on << QStringLiteral("DataList");
    // All seven layout commands must agree. One to six enabled give "Fmt(partly)", which no row
    // expects, so a command left out of step fails the test.
    int fmt = 0;
    for (const char* name : {"ActionGroupDataFmt", "ActionFmtDefault", "ActionFmt2Item", "ActionFmt3Item",
                             "ActionFmtManual", "ActionFmtSave", "ActionFmtViewNames"})
      fmt += A(name)->isEnabled() ? 1 : 0;
    if (fmt == 7)
      on << QStringLiteral("Fmt");
    else if (fmt != 0)
      on << QStringLiteral("Fmt(partly)");
    return on.join(QLatin1Char(' '));
  }

  // Plate files written by the window itself.
  void WriteDataFiles()
  {
    // Leaves two files behind, one from a calculated plate and one from a plate only pasted, and
    // clears the window after each so that the row starts its own steps on an empty plate.
    CalculatedPlate();
    SaveTo(QStringLiteral("with_stds.qdf"));
    // Answers are queued before the command runs, because Run returns only after the question has
    // been dealt with.
    Seams.Answers.push_back(true);
    Run("ActionClearTest");
    PasteValid();
    SaveTo(QStringLiteral("no_stds.qdf"));
    Seams.Answers.push_back(true);
    Run("ActionClearTest");
  }
};

// The name editor: a prefix for every subject, then OK.
int RenameAll(QDialog& AHost, TvForm& AView)
{
  // The cast to a reference throws std::bad_cast when another form is shown, so a wrong dialog
  // can't pass unnoticed.
  auto& names = dynamic_cast<TvViewNames&>(AView);
  QTest::keyClicks(names.EditPrefix(), QStringLiteral("S "));
  QTest::keyClick(names.EditPrefix(), Qt::Key_Return);
  names.ButtonOk()->click();
  // Read after the click on OK, which is what sets the result on the host.
  return AHost.result();
}

// Everything EnabledSet can report, in its order; the rows that end with results share it.
const char* const kAllResults = "Calc Save SaveAs Print ExportResult ExportData ResultList DataList Fmt";

// A row that provokes an error must check it and clear it itself, since the test ends by expecting
// an empty error list.
const TStateRow kRows[] = {
    {"Start", [](MainWindowTest&) {}, "", false, TvMain::pgData, false},
    {"PasteAccepted", [](MainWindowTest& t) { t.PasteValid(); }, "Save SaveAs Fmt", false, TvMain::pgData, true},
    {"PasteRefusedWithoutText",
     [](MainWindowTest& t) {
       // Takes the clipboard's text away altogether, so the paste has nothing to read.
       t.Seams.Clipboard.reset();
       t.Run("ActionPaste");
       EXPECT_EQ(t.Seams.Errors.size(), 1) << "the grid reports the refusal";
       t.Seams.Errors.clear();
     },
     "", false, TvMain::pgData, false},
    {"PasteRefusedAfterAcceptedOne",
     [](MainWindowTest& t) {
       // The refused paste is expected to turn the layout commands off, while Save and SaveAs stay
       // on and closing still asks.
       t.PasteValid();
       t.Seams.Answers.push_back(true);  // the question before replacing the pasted plate
       t.Paste(QStringLiteral("a\tb\n"));
       EXPECT_EQ(t.Seams.Errors.size(), 1) << "the grid reports the refusal";
       t.Seams.Errors.clear();
     },
     "Save SaveAs", false, TvMain::pgData, true},
    {"PasteDeclined",
     [](MainWindowTest& t) {
       t.Seams.Answers.push_back(false);  // more than 12 values per line: No
       // Thirteen values per line are one more than the plate's 12 columns, which raises the
       // question. Declining it must leave the window as at the start.
       t.Paste(MainWindowTest::PlateText(true, 13));
     },
     "", false, TvMain::pgData, false},
    {"DefaultTwoTubes",
     [](MainWindowTest& t) {
       t.PasteValid();
       // With a default layout Calc comes on, and Save and SaveAs go off until there are results
       // or the layout is saved, as the LayoutSave row shows.
       t.Default2();
     },
     "Calc Fmt", false, TvMain::pgData, true},
    {"DefaultThreeTubes",
     [](MainWindowTest& t) {
       t.PasteValid();
       t.Run("ActionFmt3Item");
     },
     "Calc Fmt", false, TvMain::pgData, true},
    {"ManualLayoutOpened",
     [](MainWindowTest& t) {
       t.PasteValid();
       // Opening the manual editor on a plate without a layout leaves only the layout commands;
       // Calc stays off.
       t.Run("ActionFmtManual");
     },
     "Fmt", false, TvMain::pgData, true},
    {"CalculateValid", [](MainWindowTest& t) { t.CalculatedPlate(true); }, kAllResults, true, TvMain::pgStdResult, true},
    {"CalculateFailingQc", [](MainWindowTest& t) { t.CalculatedPlate(false); }, kAllResults, true, TvMain::pgStdResult,
     true},
    {"OpenWithStandards",
     [](MainWindowTest& t) {
       static_cast<MainStates&>(t).WriteDataFiles();
       // Opening a file with standards brings the results back without Calc. The data page stays
       // in front, unlike after Calc, and closing asks although nothing was edited.
       t.OpenFile(QStringLiteral("with_stds.qdf"));
     },
     kAllResults, true, TvMain::pgData, true},
    {"OpenWithoutStandards",
     [](MainWindowTest& t) {
       static_cast<MainStates&>(t).WriteDataFiles();
       // Without standards there is nothing to calculate from, so there is no result tab, and
       // closing does not ask.
       t.OpenFile(QStringLiteral("no_stds.qdf"));
     },
     "Fmt", false, TvMain::pgData, false},
    // A pasted plate is a new test: Save asks for its own name and leaves the earlier test's file.
    {"SaveAfterPasteOverASavedOpenedFile",
     [](MainWindowTest& t) {
       static_cast<MainStates&>(t).WriteDataFiles();
       t.OpenFile(QStringLiteral("with_stds.qdf"));
       t.SaveTo(QStringLiteral("opened.qdf"));
       QFile opened(t.Path(QStringLiteral("opened.qdf")));
       // A failed ASSERT here leaves only this lambda; the checks in the test body still run.
       ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
       const QByteArray before = opened.readAll();
       opened.close();
       // Earlier steps may have asked for names already, so the request after the paste is counted
       // from here.
       const std::size_t asked = t.Seams.SaveRequests.size();
       // No answer is queued for this paste, because the plate has just been saved.
       t.PasteFailingQc();
       t.SaveTo(QStringLiteral("pasted.qdf"));
       EXPECT_EQ(t.Seams.SaveRequests.size(), asked + 1) << "Save after a paste asks for a name";
       EXPECT_TRUE(QFile::exists(t.Path(QStringLiteral("pasted.qdf"))));
       ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
       // Compared inside EXPECT_TRUE so that a mismatch does not print both files' bytes.
       EXPECT_TRUE(opened.readAll() == before) << "the earlier test's file is unchanged";
       EXPECT_EQ(t.W->DataFileName().toStdString(), t.Path(QStringLiteral("pasted.qdf")).toStdString());
     },
     "Save SaveAs Fmt", false, TvMain::pgData, false},
    {"SaveAfterCalculate",
     [](MainWindowTest& t) {
       t.CalculatedPlate();
       // Differs from the CalculateValid row only in that closing no longer asks.
       t.SaveTo(QStringLiteral("saved.qdf"));
     },
     kAllResults, true, TvMain::pgStdResult, false},
    {"SaveAsAfterCalculate",
     [](MainWindowTest& t) {
       t.CalculatedPlate();
       t.Seams.SavePaths.push_back(t.Path(QStringLiteral("saved_as.qdf")));
       t.Run("ActionSaveAs");
     },
     kAllResults, true, TvMain::pgStdResult, false},
    {"LayoutLoad",
     [](MainWindowTest& t) {
       t.PasteValid();
       t.Default2();
       t.Seams.SavePaths.push_back(t.Path(QStringLiteral("layout.qff")));
       t.Run("ActionFmtSave");
       t.Seams.Answers.push_back(true);
       // The clear makes the layout load onto an empty plate: Calc and the layout commands come
       // on, but there are no values to lose and closing does not ask.
       t.Run("ActionClearTest");
       t.Seams.OpenPaths.push_back(t.Path(QStringLiteral("layout.qff")));
       t.Run("ActionFmtLoad");
     },
     "Calc Fmt", false, TvMain::pgData, false},
    {"LayoutSave",
     [](MainWindowTest& t) {
       t.PasteValid();
       t.Default2();
       t.Seams.SavePaths.push_back(t.Path(QStringLiteral("layout.qff")));
       // Writing the layout file turns Save and SaveAs back on but does not save the plate, so
       // closing still asks.
       t.Run("ActionFmtSave");
     },
     "Calc Save SaveAs Fmt", false, TvMain::pgData, true},
    {"NewTestOk",
     [](MainWindowTest& t) {
       t.CalculatedPlate();
       // Two steps guard the results: first the question, answered here, then the dialog, answered
       // by the modal step below.
       t.Seams.Answers.push_back(true);
       t.Seams.ModalSteps.push_back([](QDialog&, TvForm&) { return int(QDialog::Accepted); });
       t.Run("ActionNewTest");
     },
     "", false, TvMain::pgData, false},
    {"NewTestCancel",
     [](MainWindowTest& t) {
       t.CalculatedPlate();
       t.Seams.Answers.push_back(true);
       // Yes to the question alone must not clear anything; after Cancel in the dialog the results
       // and the page are as before.
       t.Seams.ModalSteps.push_back([](QDialog&, TvForm&) { return int(QDialog::Rejected); });
       t.Run("ActionNewTest");
     },
     kAllResults, true, TvMain::pgStdResult, true},
    {"NewTestQuestionDeclined",
     [](MainWindowTest& t) {
       t.CalculatedPlate();
       // No modal step is queued, since a No must end the command before the dialog opens.
       t.Seams.Answers.push_back(false);
       t.Run("ActionNewTest");
     },
     kAllResults, true, TvMain::pgStdResult, true},
    {"ClearAll",
     [](MainWindowTest& t) {
       t.CalculatedPlate();
       t.Seams.Answers.push_back(true);
       t.Run("ActionClearTest");
     },
     "", false, TvMain::pgData, false},
    {"TypedValueAfterCalculate",
     [](MainWindowTest& t) {
       t.CalculatedPlate();
       // Saved first, so that only the change that follows can make closing ask.
       t.SaveTo(QStringLiteral("saved.qdf"));
       GetRawdataContainer().SetMatValues(0, 0, QStringLiteral("0.5"));
       // The value went straight into the container, so the grid's change handler is called by
       // hand. The results are then dropped and only Calc brings them back.
       t.W->Rawdata()->OnDataChanged();
     },
     "Calc Save SaveAs Fmt", false, TvMain::pgData, true},
    {"RenameAfterCalculate",
     [](MainWindowTest& t) {
       t.CalculatedPlate();
       t.SaveTo(QStringLiteral("saved.qdf"));
       t.Seams.ModalSteps.push_back(RenameAll);
       // New subject names count as a change of the plate: the results go, as after a typed value.
       t.Run("ActionFmtViewNames");
     },
     "Calc Save SaveAs Fmt", false, TvMain::pgData, true},
    {"PropertySaveAfterCalculate",
     [](MainWindowTest& t) {
       t.CalculatedPlate();
       t.SaveTo(QStringLiteral("saved.qdf"));
       TGeneralInfo info = GetRawdataContainer().Properties();
       info.SetOperator(QStringLiteral("B. Other"));
       // Properties are not part of the calculation, so the results and their page stay, yet the
       // test becomes unsaved.
       GetRawdataContainer().AssignProperties(info);
     },
     kAllResults, true, TvMain::pgStdResult, true},
};

TEST_P(MainStates, CommandsPageAndQuestionFollowTheSequence)
{
  const TStateRow& row = GetParam();
  row.Steps(*this);
  EXPECT_EQ(EnabledSet(), QString::fromLatin1(row.Enabled));
  EXPECT_EQ(W->ResultTabVisible(), row.ResultTab);
  EXPECT_EQ(W->CurrentPage(), row.Page);
  EXPECT_EQ(ClosingWouldAsk(), row.Asks);
  // Nothing in any sequence reported an error.
  EXPECT_TRUE(Seams.Errors.isEmpty()) << Seams.Errors.join(QLatin1Char('\n')).toStdString();
}

// The generator turns the row's name into the test's name, so names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Sequences, MainStates, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<TStateRow>& info) { return std::string(info.param.Name); });

// The table above sees only which commands are on; each default layout must also lay out the kit
// it names, also over the other one.
TEST_F(MainWindowTest, EachDefaultLayoutLaysOutItsOwnKit)
{
  struct Case {
    const char* Command;
    TCriteriaMaterial Kit;
    std::size_t Tubes;
    int Subjects;
  };
  PasteValid();
  // Three, two, then three tubes again, so each kit is also laid over the other one. Of the 96
  // wells, 28 subjects with 3 tubes take 84, and 44 with 2 tubes take 88.
  for (const Case& c : {Case{"ActionFmt3Item", cmNil_Antigen_Mitogen, 3, 28}, Case{"ActionFmt2Item", cmNil_Antigen, 2, 44},
                        Case{"ActionFmt3Item", cmNil_Antigen_Mitogen, 3, 28}}) {
    SCOPED_TRACE(c.Command);
    Run(c.Command);
    const TRawdataContainer& plate = GetRawdataContainer();
    EXPECT_EQ(plate.CellCount(), c.Subjects);
    for (int i = 0; i < plate.CellCount(); ++i) {
      EXPECT_EQ(plate.CriteriaMaterials(i), c.Kit) << i;
      EXPECT_EQ(plate.PointsByIds(i).size(), c.Tubes) << i;
    }
    // The option must follow the plate, not only the wells.
    EXPECT_EQ(Options().MaterialCnt(), static_cast<int>(c.Tubes));
  }
}

}  // namespace
