// The main window's own behaviour: its commands' dialogs and options, saving and opening with
// their failures, the question before losing work, exports, the panels and the status bar.
#include "MainWindowFixture.h"

#include "CodeSiteLogger.h"
#include "LogCapture.h"
#include "mUtils.Windows.Shell.h"
#include "v.rawdata.grid.h"
#include "v.mtrlresult.h"
#include "v.stdresult.h"
#include "v.rawdatafmt.h"
#include "v.testproperty.h"
#include "v.testproperty.inputs.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <unistd.h>

namespace {

// Tests compare this with the whole list of recorded questions, so an equality check covers both
// the wording and the fact that it was asked exactly once since the list was last cleared.
const QString kQuestion = QStringLiteral("All contents will be deleted. Are you sure?");

// The test-property dialog: the three texts entered, then OK.
ScriptedSeams::ModalStep EnterProperties(const QString& ARunNumber, const QString& ABatch, const QString& AOperator)
{
  // The step is queued now and runs later, when the command opens its dialog, so the three texts
  // are captured by copy. The cast is to a reference: if some other form opens, it throws instead
  // of going on with a null pointer.
  return [=](QDialog& AHost, TvForm& AView) {
    auto& dialog = dynamic_cast<TvTestPropertyDlg&>(AView);
    dialog.Inputs().EditTestNum->setText(ARunNumber);
    dialog.Inputs().EditBatchNum->setText(ABatch);
    dialog.Inputs().EditOperator->setText(AOperator);
    dialog.ButtonCreate()->click();
    // The result is read after the click, so the step hands back what the dialog itself decided
    // rather than an assumed acceptance.
    return AHost.result();
  };
}

// ---------------------------------------------------------------------------------------------
// File dialogs: starting folder from its option, filter, suffix, a fresh name, the option after.

struct TDialogRow {
  const char* Name;
  const char* Action;
  // Brings the plate into the state the command needs. For the opening rows it also writes the
  // file that the test then copies.
  std::function<void(MainWindowTest&)> Prepare;
  // Chooses between the two scripted path queues, and between the two request lists the test
  // inspects.
  bool OpenDialog;
  const char* FolderOption;  // read before
  const char* Filter;
  const char* Suffix;
  const char* StoredOption;  // written after, empty for none
  // For an opening row this must be a name Prepare has written into the test's folder. For a
  // saving row it is a new name that must exist afterwards.
  const char* File;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing row would be printed as
// the raw bytes of the structure.
void PrintTo(const TDialogRow& ARow, std::ostream* AOut) { *AOut << ARow.Name; }

// Joins the window fixture with a table row as parameter, so every row runs on a fresh window,
// options store and folder.
class MainFileDialogs : public MainWindowTest, public ::testing::WithParamInterface<TDialogRow> {
protected:
  // Maps the option names in the table to their getters. A misspelt name is reported as a failure
  // and yields an empty text, but the calling test runs on.
  QString OptionValue(const QString& AName)
  {
    if (AName == QLatin1String("OpenDataPath"))
      return Options().OpenDataPath();
    if (AName == QLatin1String("SaveDataPath"))
      return Options().SaveDataPath();
    if (AName == QLatin1String("LoadFmtPath"))
      return Options().LoadFmtPath();
    if (AName == QLatin1String("SaveFmtPath"))
      return Options().SaveFmtPath();
    ADD_FAILURE() << "unknown option " << AName.toStdString();
    return {};
  }
};

TEST_P(MainFileDialogs, StartInTheirFolderWithTheirFilterAndStoreTheChosenFolder)
{
  // The test gives the four folder options different values, runs the row's command once with a
  // scripted path in another folder, and then checks what the dialog was asked for and which
  // option moved to that folder.
  const TDialogRow& row = GetParam();
  // This has to come before the options are set below: the saves inside some Prepare functions
  // store folders themselves and would overwrite the test values.
  row.Prepare(*this);
  // kFiles already goes through two save dialogs. Dropping the recorded requests lets the size
  // check below count the row's own dialog alone.
  Seams.OpenRequests.clear();
  Seams.SaveRequests.clear();
  // Four different folders, so a dialog that starts from the wrong option shows up as a wrong
  // folder.
  Options().SetOpenDataPath(Path(QStringLiteral("open")));
  Options().SetSaveDataPath(Path(QStringLiteral("save")));
  Options().SetLoadFmtPath(Path(QStringLiteral("load")));
  Options().SetSaveFmtPath(Path(QStringLiteral("savefmt")));
  // Read before the command runs, because for most rows the command changes this same option.
  const QString before = OptionValue(QString::fromLatin1(row.FolderOption));
  QDir().mkpath(Path(QStringLiteral("chosen")));
  const QString chosen = Path(QStringLiteral("chosen/")) + QString::fromLatin1(row.File);
  if (row.OpenDialog) {
    // The copy puts the file in a folder that none of the options names, so a stored folder can
    // only come from this opening.
    ASSERT_TRUE(QFile::copy(Path(QString::fromLatin1(row.File)), chosen));
    Seams.OpenPaths.push_back(chosen);
  } else {
    Seams.SavePaths.push_back(chosen);
  }
  Run(row.Action);

  // Only the list that belongs to the row's kind of dialog is looked at.
  const std::vector<TvFileRequest>& requests = row.OpenDialog ? Seams.OpenRequests : Seams.SaveRequests;
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Folder, before);
  EXPECT_EQ(requests[0].Filter, QString::fromLatin1(row.Filter));
  EXPECT_EQ(requests[0].DefaultSuffix, QString::fromLatin1(row.Suffix));
  EXPECT_TRUE(requests[0].FileName.isEmpty()) << "every dialog starts without an earlier name";
  EXPECT_TRUE(Seams.Errors.isEmpty()) << Seams.Errors.join(QLatin1Char('\n')).toStdString();
  // Tests the first character: an empty text means the command stores nothing.
  if (*row.StoredOption) {
    EXPECT_EQ(OptionValue(QString::fromLatin1(row.StoredOption)), Path(QStringLiteral("chosen")));
  }
  // Save As stores no folder.
  for (const char* name : {"OpenDataPath", "SaveDataPath", "LoadFmtPath", "SaveFmtPath"}) {
    // The option that was meant to change is skipped. For Save As the stored name is empty and
    // equals none of the four, so all four are checked to have kept their folder.
    if (qstrcmp(name, row.StoredOption) != 0) {
      EXPECT_NE(OptionValue(QString::fromLatin1(name)), Path(QStringLiteral("chosen"))) << name;
    }
  }
  // A saving command must have written the file, not merely asked for its name.
  if (!row.OpenDialog) {
    EXPECT_TRUE(QFile::exists(chosen));
  }
}

// Used for the commands that need results: the plate is pasted, laid out and calculated.
const auto kCalculated = [](MainWindowTest& t) { t.CalculatedPlate(); };
// Standards placed but nothing calculated, which is enough for saving a layout.
const auto kLaidOut = [](MainWindowTest& t) {
  t.PasteValid();
  t.Default2();
};
// Writes plate.qdf and plate.qff for the opening rows. Saving the data after the calculation also
// leaves no unsaved work, so the Open and layout Load commands reach their file dialog without a
// question that would need an answer.
const auto kFiles = [](MainWindowTest& t) {
  t.CalculatedPlate();
  t.SaveTo(QStringLiteral("plate.qdf"));
  t.Seams.SavePaths.push_back(t.Path(QStringLiteral("plate.qff")));
  t.Run("ActionFmtSave");
};

// Two rows stand out. Save As starts in the folder of the last opened file yet stores none, and
// the layout filter reads differently for loading and for saving.
const TDialogRow kDialogRows[] = {
    {"Open", "ActionOpen", kFiles, true, "OpenDataPath", "VizivaVUVAR Data File(*.qdf)", "qdf", "OpenDataPath", "plate.qdf"},
    {"Save", "ActionSave", kCalculated, false, "SaveDataPath", "VizivaVUVAR Data File(*.qdf)", "qdf", "SaveDataPath", "a.qdf"},
    {"SaveAs", "ActionSaveAs", kCalculated, false, "OpenDataPath", "VizivaVUVAR Data File(*.qdf)", "qdf", "", "b.qdf"},
    {"LayoutLoad", "ActionFmtLoad", kFiles, true, "LoadFmtPath", "VizivaVUVAR Format(*.qff)", "qff", "LoadFmtPath", "plate.qff"},
    {"LayoutSave", "ActionFmtSave", kLaidOut, false, "SaveFmtPath", "VizivaVUVAR Format (UNICODE) (*.qff)", "qff", "SaveFmtPath",
     "c.qff"},
    {"DataToCsv", "ActionDataToCsv", kCalculated, false, "SaveDataPath", "CSV Format(*.csv)", "csv", "SaveDataPath", "d.csv"},
    {"ResultToCsv", "ActionResultToCsv", kCalculated, false, "SaveDataPath", "CSV Format(*.csv)", "csv", "SaveDataPath", "e.csv"},
};

// The row's name becomes the end of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Commands, MainFileDialogs, ::testing::ValuesIn(kDialogRows),
                         [](const ::testing::TestParamInfo<TDialogRow>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------------------------
// Saving and opening

TEST_F(MainWindowTest, SaveAsksOnceAndOpenForgetsTheName)
{
  // The count of save requests is the thread through this test: it stays at 1 when the name is
  // known, goes to 2 with Save As and to 3 after Open has dropped the name.
  CalculatedPlate();
  SaveTo(QStringLiteral("first.qdf"));
  EXPECT_EQ(W->DataFileName(), Path(QStringLiteral("first.qdf")));
  Run("ActionSave");  // the same name, no dialog
  EXPECT_EQ(Seams.SaveRequests.size(), 1u);

  // Save As asks although a name is known, and the new name replaces the old one.
  Seams.SavePaths.push_back(Path(QStringLiteral("second.qdf")));
  Run("ActionSaveAs");
  EXPECT_EQ(Seams.SaveRequests.size(), 2u);
  EXPECT_EQ(W->DataFileName(), Path(QStringLiteral("second.qdf")));

  OpenFile(QStringLiteral("first.qdf"));
  EXPECT_TRUE(W->DataFileName().isEmpty());
  EXPECT_TRUE(W->HasUnsavedWork()) << "the results of an opened file are calculated afresh";
  // The queued path is used only if a dialog opens. Had the name survived the opening, Save would
  // have written without one and the count below would still be 2.
  SaveTo(QStringLiteral("third.qdf"));
  EXPECT_EQ(Seams.SaveRequests.size(), 3u) << "Save after Open asks for a name";
  EXPECT_FALSE(W->HasUnsavedWork());
  EXPECT_TRUE(Seams.Errors.isEmpty());
}

// Starts from a saved test, so both the name and the clean state are there to be lost when Save As
// fails.
TEST_F(MainWindowTest, AFailedSaveForgetsTheNameReportsAndLeavesTheQuestionArmed)
{
  CalculatedPlate();
  SaveTo(QStringLiteral("good.qdf"));
  ASSERT_FALSE(W->HasUnsavedWork());
  // The bytes of the good file are kept to compare them at the end. An unreadable file would give
  // an empty array here.
  const QByteArray former = [&] {
    QFile f(Path(QStringLiteral("good.qdf")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();

  // The folder in this path does not exist, so the file cannot be created.
  Seams.SavePaths.push_back(Path(QStringLiteral("missing/folder/bad.qdf")));
  Run("ActionSaveAs");
  ASSERT_EQ(Seams.Errors.size(), 1);
  EXPECT_TRUE(W->DataFileName().isEmpty());
  // Work that was saved a moment ago counts as unsaved again, because the latest attempt to store
  // it failed.
  EXPECT_TRUE(W->HasUnsavedWork());
  // No answer is queued, so the question gets its default.
  EXPECT_FALSE(W->close()) << "closing asks, and the default No keeps the window";
  EXPECT_EQ(Seams.Questions, QStringList{kQuestion});
  // The file saved before is untouched.
  QFile f(Path(QStringLiteral("good.qdf")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), former);
}

// Two ways of failing are tried on one calculated plate: a file with foreign content and a file
// that does not exist. After each, plate, results, name and remembered folder must be as before.
TEST_F(MainWindowTest, AFailedOpenChangesNothingAndIsReported)
{
  CalculatedPlate();
  SaveTo(QStringLiteral("good.qdf"));
  QFile bad(Path(QStringLiteral("bad.qdf")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a plate");
  bad.close();
  // The bad file lies in the test's own folder, not in this one, so storing its folder by mistake
  // would change the option.
  const QString folder = Path(QStringLiteral("earlier"));
  Options().SetOpenDataPath(folder);

  for (const char* name : {"bad.qdf", "absent.qdf"}) {
    Seams.Errors.clear();
    OpenFile(QString::fromLatin1(name));
    EXPECT_EQ(Seams.Errors.size(), 1) << name;
    EXPECT_TRUE(GetRawdataContainer().HasStd()) << name;
    EXPECT_TRUE(GetStdCalc().HasResult()) << name;
    // Printing depends on results, so an enabled action shows that the window too still regards
    // them as present.
    EXPECT_TRUE(A("ActionPrint")->isEnabled()) << name;
    EXPECT_EQ(W->DataFileName(), Path(QStringLiteral("good.qdf"))) << name;
    EXPECT_EQ(Options().OpenDataPath().toStdString(), folder.toStdString())
        << name << ": the folder of a file that did not open is not remembered";
  }
  // The folder of a file that opened is.
  Seams.Errors.clear();
  // The counterpart: the same command with a readable file does move the option, which shows that
  // the checks above could have failed.
  OpenFile(QStringLiteral("good.qdf"));
  EXPECT_TRUE(Seams.Errors.isEmpty()) << Seams.Errors.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(Options().OpenDataPath().toStdString(), FDir.path().toStdString());
}

TEST_F(MainWindowTest, ALayoutSaveAfterADataSaveProposesNeitherItsNameNorItsFilter)
{
  CalculatedPlate();
  SaveTo(QStringLiteral("data.qdf"));
  Seams.SavePaths.push_back(Path(QStringLiteral("layout.qff")));
  Run("ActionFmtSave");
  // The first request is the data file's, the second the layout's. The checks below look at the
  // second.
  ASSERT_EQ(Seams.SaveRequests.size(), 2u);
  EXPECT_TRUE(Seams.SaveRequests[1].FileName.isEmpty());
  EXPECT_EQ(Seams.SaveRequests[1].DefaultSuffix, QStringLiteral("qff"));
  EXPECT_TRUE(Seams.SaveRequests[1].Filter.contains(QStringLiteral("*.qff")));
  EXPECT_EQ(W->DataFileName(), Path(QStringLiteral("data.qdf"))) << "a layout file is not the data file";
}

TEST_F(MainWindowTest, OpenedLayoutOrPlateOfAnotherRunIsAskedForFirst)
{
  // Saves data and layout first, then arms the question by calculating again. Each command that
  // would replace the plate is first declined, and the layout load is then allowed.
  CalculatedPlate();
  SaveTo(QStringLiteral("data.qdf"));
  Seams.SavePaths.push_back(Path(QStringLiteral("layout.qff")));
  Run("ActionFmtSave");
  Calc();  // fresh results, not saved
  ASSERT_TRUE(W->HasUnsavedWork());

  // Declined: nothing happens, not even the file dialog.
  for (const char* action : {"ActionOpen", "ActionFmtLoad", "ActionPaste", "ActionClearTest", "ActionNewTest"}) {
    // Emptied for each command, so the comparison below means exactly one question per command.
    Seams.Questions.clear();
    Seams.Answers.push_back(false);
    // The count of open dialogs before the command. If it is unchanged afterwards, the question
    // came before the dialog and the No ended the command.
    const std::size_t opens = Seams.OpenRequests.size();
    Run(action);
    EXPECT_EQ(Seams.Questions, QStringList{kQuestion}) << action;
    EXPECT_EQ(Seams.OpenRequests.size(), opens) << action;
    EXPECT_TRUE(GetStdCalc().HasResult()) << action;
  }
  // New Test was among the declined commands, so its property dialog must not have opened either.
  EXPECT_EQ(Seams.ModalRuns, 0);
  // Yes: the layout replaces the plate and the results.
  Seams.Answers.push_back(true);
  Seams.OpenPaths.push_back(Path(QStringLiteral("layout.qff")));
  Run("ActionFmtLoad");
  EXPECT_FALSE(GetStdCalc().HasResult());
  EXPECT_FALSE(A("ActionPrint")->isEnabled());
  // A layout that has just been loaded is not work that could be lost.
  EXPECT_FALSE(W->HasUnsavedWork());
}

// Covers keeping the work without a dialog: an empty result when there is nothing to keep, a name
// that avoids an existing file, and a file that reads back.
TEST_F(MainWindowTest, UnsavedWorkIsSavedUnderAFreeNameAndTheWindowThenClosesWithoutAQuestion)
{
  EXPECT_TRUE(W->SaveUnsavedWork(Path(QString())).isEmpty()) << "nothing to save at start";
  PasteValid();
  Default2();
  const QString folder = Path(QStringLiteral("data"));
  QDir().mkpath(folder);
  // Occupies the name the window would choose first. The free name then carries a counter that
  // starts at 2: "Unsaved 20260314-092653 (2).qdf".
  const QString taken = QDir(folder).filePath(QStringLiteral("Unsaved 20260314-092653.qdf"));
  QFile f(taken);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();

  const QString path = W->SaveUnsavedWork(folder);
  EXPECT_EQ(path, QDir(folder).filePath(QStringLiteral("Unsaved 20260314-092653 (2).qdf")));
  EXPECT_GT(QFileInfo(path).size(), 0);
  // Keeping the work counts as saving it, which is why the window closes below without a question.
  EXPECT_FALSE(W->HasUnsavedWork());
  EXPECT_TRUE(W->close());
  EXPECT_TRUE(Seams.Questions.isEmpty());

  // What was kept reads back as the plate.
  TRawdataContainer reread;
  // Read into a container of its own, so the comparison is between the file and the open plate and
  // not between the plate and itself.
  reread.LoadFromFile(path);
  EXPECT_EQ(reread.StdCount(), GetRawdataContainer().StdCount());
  // Column comes first, then row: column 5, row 0 is the first value of set A, 2.10, which
  // PlateText writes with three decimals as 2.100.
  EXPECT_EQ(reread.MatValues(5, 0), QStringLiteral("2.100"));
}

// The file kept by SaveUnsavedWork covers the results of that moment. Calculating again arms the
// question even though the plate itself is the same.
TEST_F(MainWindowTest, FreshResultsAfterKeepingTheUnsavedTestAreAskedForAgain)
{
  CalculatedPlate();
  const QString folder = Path(QStringLiteral("data"));
  QDir().mkpath(folder);
  ASSERT_FALSE(W->SaveUnsavedWork(folder).isEmpty());
  ASSERT_FALSE(W->HasUnsavedWork());
  Calc();
  EXPECT_TRUE(W->HasUnsavedWork()) << "the kept file does not hold the new results";
}

// The failure reaches the caller as an exception, and the work stays marked as unsaved, so nothing
// takes it for stored.
TEST_F(MainWindowTest, SavingUnsavedWorkIntoAFolderThatCannotBeWrittenRaises)
{
  PasteValid();
  EXPECT_THROW(W->SaveUnsavedWork(Path(QStringLiteral("no/such/folder"))), Exception);
  EXPECT_TRUE(W->HasUnsavedWork());
}

// ---------------------------------------------------------------------------------------------
// Results

TEST_F(MainWindowTest, PasteAfterCalculateLeavesNothingPrintableOrExportable)
{
  CalculatedPlate();
  // Pasting over calculated, unsaved results asks first. Without this yes the paste would be
  // declined and the old results would stay.
  Seams.Answers.push_back(true);
  PasteValid();
  EXPECT_FALSE(GetStdCalc().HasResult());
  EXPECT_FALSE(W->ResultTabVisible());
  for (const char* action : {"ActionPrint", "ActionExportResult", "ActionExportData"})
    EXPECT_FALSE(A(action)->isEnabled()) << action;
  // Set after the paste, because the paste takes its text from this same scripted clipboard. Any
  // export that still ran would replace the marker.
  Seams.Clipboard = QStringLiteral("untouched");
  // The commands are run in spite of having nothing to work on. None may open a window or a file
  // dialog, write to the clipboard or report an error.
  Run("ActionPrint");
  Run("ActionResultToClipboard");
  Run("ActionDataToClipboard");
  Run("ActionResultToCsv");
  Run("ActionDataToCsv");
  EXPECT_EQ(Seams.ModalRuns, 0);
  EXPECT_EQ(Seams.Clipboard, QStringLiteral("untouched"));
  EXPECT_TRUE(Seams.SaveRequests.empty());
  EXPECT_TRUE(Seams.Errors.isEmpty());
}

// With AValidStds false the fourth standard reads 0.9 in both sets instead of 0.050 and 0.052. The
// calculation succeeds and has results, but they are not valid, and that difference is what the
// test is about.
TEST_F(MainWindowTest, FailingStandardsShowTheirVerdictsAndPrintSaysWhy)
{
  CalculatedPlate(false);
  ASSERT_TRUE(GetStdCalc().HasResult());
  ASSERT_FALSE(GetStdCalc().Valid());
  EXPECT_EQ(W->CurrentPage(), TvMain::pgStdResult);
  EXPECT_TRUE(W->ResultTabVisible());
  // A look at the plate, and back to the verdicts through their tab.
  W->show();
  // The tabs are clicked by position, which needs a window that has really been laid out and
  // shown.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(W.get()));
  auto* tabs = W->findChild<QTabBar*>(QStringLiteral("PageControlTabs"));
  ASSERT_NE(tabs, nullptr);
  // The page constants serve as tab indexes as well, so the tab order has to match them.
  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(TvMain::pgData).center());
  ASSERT_EQ(W->CurrentPage(), TvMain::pgData);
  EXPECT_TRUE(W->ResultTabVisible());
  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(TvMain::pgStdResult).center());
  EXPECT_EQ(W->CurrentPage(), TvMain::pgStdResult);
  EXPECT_FALSE(W->StdResult()->StdValid());
  Run("ActionPrint");
  // Print stays enabled for failed standards but stops before the report window and gives the
  // reason as an error.
  EXPECT_EQ(Seams.ModalRuns, 0);
  ASSERT_EQ(Seams.Errors.size(), 1);
  EXPECT_TRUE(Seams.Errors[0].contains(QStringLiteral("quality control")));
}

// One standard set fits no line: the subjects are listed by ID only, on screen and in the
// export, and never shown with their raw ODs as IU/mL.
TEST_F(MainWindowTest, WithoutAFittedLineNoSubjectIsConvertedOrInterpreted)
{
  // Six columns end at column 5, so column 6 with the second standard set is missing and the
  // layout finds one set.
  Paste(PlateText(true, 6));
  Default2();
  ASSERT_EQ(GetRawdataContainer().StdCount(), 1);
  Calc();
  ASSERT_TRUE(Seams.Errors.isEmpty()) << Seams.Errors.join(QLatin1Char(10)).toStdString();
  ASSERT_FALSE(GetStdCalc().LineFitted());
  const TvMtrlResult& grid = *W->MtrlResult();
  const int subjects = GetRawdataContainer().CellCount();
  ASSERT_GT(subjects, 0);
  // The loops below use one grid row per subject below the header, so this must hold before they
  // index it.
  ASSERT_EQ(grid.MtrlCnt(), subjects);
  // Row 0 holds the column captions. Here the column is named as raw OD, not as a converted value.
  EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("Nil"));
  EXPECT_TRUE(grid.LabelText().contains(QStringLiteral("No standard curve"))) << grid.LabelText().toStdString();
  for (int r = 1; r <= subjects; ++r) {
    EXPECT_EQ(grid.Cells(0, r), GetRawdataContainer().IDs(r - 1));
    for (int c = 1; c < grid.ColCount(); ++c)
      EXPECT_EQ(grid.Cells(c, r), QString()) << c << "," << r;
    EXPECT_FALSE(grid.CellColor(1, r).has_value());
  }
  // The subjects are still in the model's collection, so the empty cells are a matter of display
  // and not of lost data.
  EXPECT_EQ(GetMaterialCalc().GetCollection(mNil)->size(), static_cast<std::size_t>(subjects));

  Run("ActionResultToClipboard");
  const QStringList lines = Seams.Clipboard.value_or(QString()).split(QStringLiteral("\r\n"));
  // Four lines come before the subjects, and splitting after the last line end adds one empty
  // piece. Subject r, counted from 1, is therefore at index 3 + r: the first at index 4.
  ASSERT_EQ(lines.size(), 4 + subjects + 1);
  for (int r = 1; r <= subjects; ++r) {
    // Nine fields in all: the ID is field 0, field 3 says No, and the five fields from 4 on must
    // be empty.
    const QStringList fields = lines[3 + r].split(u'\t');
    ASSERT_EQ(fields.size(), 9) << r;
    EXPECT_EQ(fields[0], GetRawdataContainer().IDs(r - 1));
    EXPECT_EQ(fields[3], QStringLiteral("No"));
    EXPECT_EQ(fields.mid(4), (QStringList{QString(), QString(), QString(), QString(), QString()})) << r;
  }

  Run("ActionPrint");
  EXPECT_EQ(Seams.ModalRuns, 0) << "nothing to print without a curve";
  ASSERT_EQ(Seams.Errors.size(), 1);
}

// A message about a standard or a subject names the well by its position and its label on the
// plate grid.
TEST_F(MainWindowTest, CalculationMessagesNameTheWellAsThePlateShowsIt)
{
  TRawdataContainer& plate = GetRawdataContainer();
  PasteValid();
  Default2();
  // Makes sure the well changed next really is a standard, since the expected message depends on
  // it.
  ASSERT_EQ(plate.MatMaterials(5, 0), QStringLiteral("S0"));
  // Column 5, row 0 is named A6 in the message: rows become letters from A, and columns count from
  // 1.
  plate.SetMatValues(5, 0, QStringLiteral("<0.05"));
  Calc();
  ASSERT_EQ(Seams.Errors.size(), 1);
  EXPECT_EQ(Seams.Errors[0], QStringLiteral("Standard S0 in A6 (set 1): the value is not a number."));

  Seams.Errors.clear();
  // A pasted and laid-out plate is unsaved work even without results, so the next paste asks.
  Seams.Answers.push_back(true);
  PasteValid();
  Default2();
  // The ID is given at the subject's first well in row 2, while the bad value goes into its second
  // well in row 3. The message must bring both together: the subject's ID and the well D2.
  plate.SetMatIDs(1, 2, QStringLiteral("Pat 7"));
  ASSERT_EQ(plate.MatMaterials(1, 2), QStringLiteral("6N")) << plate.MatMaterials(1, 2).toStdString();
  ASSERT_EQ(plate.MatMaterials(1, 3), QStringLiteral("6A"));
  plate.SetMatValues(1, 3, QStringLiteral("0"));
  Calc();
  ASSERT_EQ(Seams.Errors.size(), 1);
  EXPECT_EQ(Seams.Errors[0], QStringLiteral("Subject Pat 7, well D2 (6A): the OD is 0 or below and has no IU/mL."));
  EXPECT_FALSE(GetStdCalc().HasResult());
}

// A test saved under a decimal point opens and calculates under a decimal comma, and the open
// plate follows a language change of the separator; texts that are no number stay.
TEST_F(MainWindowTest, NumbersFollowTheDecimalSeparatorInForce)
{
  TRawdataContainer& plate = GetRawdataContainer();
  // Changes the program-wide format settings. Nothing on screen follows until the window gets a
  // language change.
  const auto useSeparator = [](QChar ASeparator) {
    TFormatSettings settings = FormatSettings();
    settings.DecimalSeparator = ASeparator;
    SetFormatSettings(settings);
  };
  // Sent directly, not posted, so the window has handled the change by the time the call returns.
  const auto changeLanguage = [this] {
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(W.get(), &change);
  };
  useSeparator(u'.');
  changeLanguage();
  PasteValid();
  Default2();
  // A text that is no number, placed outside the standards. It must come through saving, opening
  // and both separator changes unaltered.
  plate.SetMatValues(0, 7, QStringLiteral("<0.05"));
  // Written by the container itself and not through the Save command, so no dialog takes part.
  plate.SaveToFile(Path(QStringLiteral("english.qdf")), true);

  useSeparator(u',');
  changeLanguage();
  Seams.Answers.push_back(true);
  OpenFile(QStringLiteral("english.qdf"));
  EXPECT_TRUE(Seams.Errors.isEmpty()) << Seams.Errors.join(QLatin1Char(10)).toStdString();
  EXPECT_EQ(plate.MatValues(5, 0), QStringLiteral("2,100"));
  EXPECT_EQ(plate.MatValues(0, 7), QStringLiteral("<0.05"));
  // Opening has calculated the plate on its own; no Calculate command was run.
  ASSERT_TRUE(GetStdCalc().HasResult());
  EXPECT_TRUE(GetStdCalc().Valid());
  // A copy, so the means survive the recalculation they are compared with at the end.
  const std::vector<double> means = GetStdCalc().Means();

  // Back to the decimal point with the plate open: the same numbers, the same calculation.
  useSeparator(u'.');
  changeLanguage();
  EXPECT_EQ(plate.MatValues(5, 0), QStringLiteral("2.100"));
  EXPECT_EQ(plate.MatValues(0, 7), QStringLiteral("<0.05"));
  EXPECT_TRUE(GetStdCalc().HasResult()) << "the same numbers keep their results";
  Calc();
  EXPECT_TRUE(Seams.Errors.isEmpty()) << Seams.Errors.join(QLatin1Char(10)).toStdString();
  EXPECT_TRUE(GetStdCalc().Valid());
  // Compared exactly: changing the separator there and back may alter the texts but not the
  // numbers behind them.
  EXPECT_EQ(GetStdCalc().Means(), means);
}

// Results on screen follow a change of the decimal separator as the plate does.
TEST_F(MainWindowTest, ShownResultsFollowTheDecimalSeparatorInForce)
{
  CalculatedPlate(true);
  ASSERT_TRUE(W->MtrlResult()->HasResult());
  const QString intercept = W->StdResult()->Intercept();
  const QString mean = W->StdResult()->Cells(2, 1);
  const QString subject = W->MtrlResult()->Cells(1, 1);
  // Each text must contain a point to begin with. Otherwise replacing points by commas would leave
  // it unchanged, and the checks below would pass without any change on screen.
  ASSERT_TRUE(intercept.contains(u'.') && mean.contains(u'.') && subject.contains(u'.'))
      << intercept.toStdString() << " " << mean.toStdString() << " " << subject.toStdString();
  TFormatSettings settings = FormatSettings();
  settings.DecimalSeparator = u',';
  SetFormatSettings(settings);
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(W.get(), &change);
  // The expected text is the old one with its separator exchanged, so digits and rounding must
  // stay the same. The replacement works in place, hence on a copy.
  EXPECT_EQ(W->StdResult()->Intercept(), QString(intercept).replace(u'.', u','));
  EXPECT_EQ(W->StdResult()->Cells(2, 1), QString(mean).replace(u'.', u','));
  EXPECT_EQ(W->MtrlResult()->Cells(1, 1), QString(subject).replace(u'.', u','));
  EXPECT_TRUE(Seams.Errors.isEmpty());
}

// The counterpart to the failing standards: with valid ones the same command opens exactly one
// modal window.
TEST_F(MainWindowTest, ValidStandardsPrintThroughTheReportWindow)
{
  CalculatedPlate(true);
  Run("ActionPrint");
  EXPECT_EQ(Seams.ModalRuns, 1) << Seams.Errors.join(QLatin1Char(10)).toStdString();
}

TEST_F(MainWindowTest, AFailedCalculationLeavesNoResults)
{
  // Standards of mean OD 0 cannot be calculated.
  QString text = PlateText(true);
  // The text ends with a line end, so the split leaves an empty ninth piece, and the later join
  // restores that ending.
  QStringList lines = text.split(QStringLiteral("\r\n"));
  for (int r = 0; r < 4; ++r) {
    QStringList values = lines[r].split(QLatin1Char('\t'));
    // Columns 5 and 6 in the first four rows are the two standard sets; the subjects keep their
    // positive values.
    values[5] = values[6] = QStringLiteral("0");
    lines[r] = values.join(QLatin1Char('\t'));
  }
  Paste(lines.join(QStringLiteral("\r\n")));
  Default2();
  Calc();
  ASSERT_EQ(Seams.Errors.size(), 1);
  EXPECT_FALSE(GetStdCalc().HasResult());
  EXPECT_FALSE(A("ActionPrint")->isEnabled());
  EXPECT_FALSE(W->ResultTabVisible());
  // The failed calculation does not move the user to a result page; the plate stays in front.
  EXPECT_EQ(W->CurrentPage(), TvMain::pgData);
}

TEST_F(MainWindowTest, ResultExportsDoWhatTheirCaptionsSay)
{
  CalculatedPlate();
  // The paste left the plate's text here. Without the reset, the check for a value would pass even
  // if the export wrote nothing.
  Seams.Clipboard.reset();
  Run("ActionResultToClipboard");
  EXPECT_TRUE(Seams.SaveRequests.empty());
  ASSERT_TRUE(Seams.Clipboard.has_value());
  EXPECT_FALSE(Seams.Clipboard->isEmpty());
  const QString subjects = *Seams.Clipboard;

  Seams.Clipboard.reset();
  Run("ActionDataToClipboard");
  ASSERT_TRUE(Seams.Clipboard.has_value());
  // The two exports must differ; the same text twice would mean both commands deliver the same
  // content.
  EXPECT_NE(*Seams.Clipboard, subjects);
  EXPECT_TRUE(Seams.SaveRequests.empty());

  Seams.Clipboard.reset();
  // The paths are used in the order of the two commands below.
  Seams.SavePaths = {Path(QStringLiteral("subjects.csv")), Path(QStringLiteral("data.csv"))};
  Run("ActionResultToCsv");
  Run("ActionDataToCsv");
  EXPECT_EQ(Seams.SaveRequests.size(), 2u);
  // The file exports must leave the clipboard alone, just as the clipboard exports above opened no
  // dialog.
  EXPECT_FALSE(Seams.Clipboard.has_value());
  EXPECT_GT(QFileInfo(Path(QStringLiteral("subjects.csv"))).size(), 0);
  EXPECT_GT(QFileInfo(Path(QStringLiteral("data.csv"))).size(), 0);
  EXPECT_TRUE(Seams.Errors.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The program's folders and a settings file that cannot be written

// On a fresh home the program's folders do not all exist yet: each dialog's folder is made before
// the dialog opens, so the dialog opens in it and proposes no name of its own.
TEST_F(MainWindowTest, EveryDialogOpensInAnExistingFolderOfItsOwn)
{
  struct TRow {
    const char* Action;
    std::function<void(MainWindowTest&)> Prepare;
    bool OpenDialog;
    QString Folder;
  };
  // The root of the program's own folders. It is deleted before each command, so a folder found
  // afterwards was made by that command.
  const QString own = Options().Path();
  const TRow rows[] = {
      {"ActionOpen", [](MainWindowTest&) {}, true, Options().DataPath()},
      {"ActionSave", kCalculated, false, Options().DataPath()},
      {"ActionSaveAs", kCalculated, false, Options().DataPath()},
      {"ActionFmtLoad", [](MainWindowTest&) {}, true, Options().FmtPath()},
      {"ActionFmtSave", kLaidOut, false, Options().FmtPath()},
      {"ActionDataToCsv", kCalculated, false, Options().DataPath()},
      {"ActionResultToCsv", kCalculated, false, Options().DataPath()},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Action);
    row.Prepare(*this);
    // Comes after Prepare, which may itself have made folders.
    ASSERT_TRUE(QDir(own).removeRecursively());
    Seams.OpenRequests.clear();
    Seams.SaveRequests.clear();
    // Assigned and not appended, so an answer left over from an earlier row cannot pile up.
    Seams.Answers = {true};  // the question before losing the results, where it is asked
    Run(row.Action);         // the dialog is cancelled
    // A command that asked nothing leaves its yes behind. It must not be used up by the next row's
    // Prepare.
    Seams.Answers.clear();
    const std::vector<TvFileRequest>& requests = row.OpenDialog ? Seams.OpenRequests : Seams.SaveRequests;
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Folder, row.Folder);
    // The folder exists although the whole tree was removed just before and the dialog was then
    // cancelled, so it was made before the dialog.
    EXPECT_TRUE(QFileInfo(row.Folder).isDir());
    EXPECT_TRUE(requests[0].FileName.isEmpty());
  }
  // The PDFs go into their folder without a dialog: the report window finds it made.
  CalculatedPlate();
  ASSERT_TRUE(QDir(own).removeRecursively());
  Run("ActionPrint");
  EXPECT_EQ(Seams.ModalRuns, 1) << Seams.Boxes.join(u'\n').toStdString();
  EXPECT_TRUE(QFileInfo(Options().PdfPath()).isDir());
  EXPECT_TRUE(Seams.Errors.isEmpty()) << Seams.Errors.join(u'\n').toStdString();
}

// A settings file that cannot be written (read-only; for the superuser, who writes read-only
// files, a folder in its place) stops no command: the work is done, and each command that would
// have remembered a folder or the tube count says once that it could not.
TEST_F(MainWindowTest, CommandsWorkWhenTheSettingsCannotBeWritten)
{
  // The first part runs with writable settings. It creates the settings file and the two files the
  // later steps open, and shows that these commands give no warning of their own.
  CalculatedPlate();
  SaveTo(QStringLiteral("plate.qdf"));
  Seams.SavePaths.push_back(Path(QStringLiteral("plate.qff")));
  Run("ActionFmtSave");
  Run("ActionClearTest");
  ASSERT_TRUE(Seams.Errors.isEmpty());
  ASSERT_TRUE(Seams.Warnings.isEmpty());

  const QString file = Options().Reg().FileName();
  const QString folder = QFileInfo(file).path();
  // Permission bits do not hold back the superuser, so a folder takes the file's place there.
  if (geteuid() == 0) {
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
  } else {
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
    // The folder loses its write permission as well; otherwise a new file could still be put in
    // place of the read-only one.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  }

  struct TStep {
    const char* Name;
    std::function<void()> Run;
    std::function<bool()> Done;
    // True for a step that tries to remember a folder or the tube count, and so must warn.
    bool Stores;
  };
  // Counts a file as there only when it has content; a missing file has size 0.
  const auto exists = [this](const char* AName) { return QFileInfo(Path(QString::fromLatin1(AName))).size() > 0; };
  // The order matters, as every step works on what the one before left. The layout leads to
  // results, the saves and exports use them, Clear All finds them saved and needs no answer, and
  // the two loading steps then fill the empty plate again.
  const TStep steps[] = {
      {"default layout", [&] { PasteValid(); Default2(); },
       [&] { return GetRawdataContainer().HasStd() && A("ActionCalc")->isEnabled(); }, true},
      {"Calculate", [&] { Calc(); }, [&] { return GetStdCalc().HasResult(); }, false},
      {"Save", [&] { SaveTo(QStringLiteral("saved.qdf")); }, [&] { return exists("saved.qdf"); }, true},
      {"Save As", [&] { Seams.SavePaths.push_back(Path(QStringLiteral("as.qdf"))); Run("ActionSaveAs"); },
       [&] { return exists("as.qdf"); }, false},
      {"result export", [&] { Seams.SavePaths.push_back(Path(QStringLiteral("r.csv"))); Run("ActionResultToCsv"); },
       [&] { return exists("r.csv"); }, true},
      {"data export", [&] { Seams.SavePaths.push_back(Path(QStringLiteral("d.csv"))); Run("ActionDataToCsv"); },
       [&] { return exists("d.csv"); }, true},
      {"layout Save", [&] { Seams.SavePaths.push_back(Path(QStringLiteral("l.qff"))); Run("ActionFmtSave"); },
       [&] { return exists("l.qff"); }, true},
      {"Clear All", [&] { Run("ActionClearTest"); }, [&] { return !GetRawdataContainer().HasStd(); }, false},
      {"layout Load", [&] { Seams.OpenPaths.push_back(Path(QStringLiteral("plate.qff"))); Run("ActionFmtLoad"); },
       [&] { return GetRawdataContainer().HasStd(); }, true},
      {"Open", [&] { Seams.Answers.push_back(true); OpenFile(QStringLiteral("plate.qdf")); },
       [&] { return GetStdCalc().HasResult() && W->CurrentPage() == TvMain::pgData; }, true},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Name);
    // Each step is judged by its own warnings. One left from an earlier step would look like a
    // second report.
    Seams.Warnings.clear();
    step.Run();
    EXPECT_TRUE(step.Done());
    EXPECT_TRUE(Seams.Errors.isEmpty()) << Seams.Errors.join(u'\n').toStdString();
    // In the words of every failed store; the store's own error, which names the file, only in the log.
    const QStringList told{QStringLiteral("The settings could not be saved; this choice will not be known next time.")};
    // Exactly one warning for a step that stores and none for the others, so both a missing and a
    // repeated message fail.
    EXPECT_EQ(Seams.Warnings, step.Stores ? told : QStringList()) << Seams.Warnings.join(u'\n').toStdString();
    Seams.Errors.clear();
  }
  // Gives the write permission back so that the temporary folder can be deleted with its content.
  if (geteuid() != 0)
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// ---------------------------------------------------------------------------------------------
// The question before losing work

TEST_F(MainWindowTest, ClosingAfterCalculatingAnOpenedFileAsksWithNoAsDefault)
{
  CalculatedPlate();
  SaveTo(QStringLiteral("plate.qdf"));
  // Opening calculates the plate, and these fresh results count as unsaved even though the file
  // itself is unchanged.
  OpenFile(QStringLiteral("plate.qdf"));
  EXPECT_FALSE(W->close());
  EXPECT_EQ(Seams.Questions, QStringList{kQuestion});
  // Saving under a new name disarms the question, and the second attempt to close succeeds.
  SaveTo(QStringLiteral("saved.qdf"));
  Seams.Questions.clear();
  EXPECT_TRUE(W->close());
  EXPECT_TRUE(Seams.Questions.isEmpty());
}

// Clearing, a cancelled New Test and closing all run on an empty plate, with no answer queued.
TEST_F(MainWindowTest, WithoutWorkNothingIsAsked)
{
  Run("ActionClearTest");
  Seams.ModalSteps.push_back([](QDialog&, TvForm&) { return int(QDialog::Rejected); });
  Run("ActionNewTest");
  EXPECT_TRUE(W->close());
  EXPECT_TRUE(Seams.Questions.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Panels, status bar, links

TEST_F(MainWindowTest, StatusBarShowsThePropertiesAndClearAllEmptiesIt)
{
  EXPECT_FALSE(W->StatusValue(QStringLiteral("StatusVersion")).isEmpty());
  EXPECT_FALSE(W->NoPropBarShown()) << "hidden at start";
  TGeneralInfo info;
  info.SetRunNumber(QStringLiteral("R-1"));
  info.SetKitBatchNumber(QStringLiteral("KB 2"));
  info.SetOperator(QStringLiteral("Me"));
  info.SetRunDate(46095.5);  // 14 March 2026, noon
  const TFormatSettingsScope format(TFormatSettings{u'.', u'.', QStringLiteral("dd.MM.yyyy")});
  // The bar follows the model's notice; the test does not touch the window between this call and
  // the checks.
  GetRawdataContainer().AssignProperties(info);
  EXPECT_EQ(W->StatusValue(QStringLiteral("StatusTestDate")), QStringLiteral("14.03.2026"));
  EXPECT_EQ(W->StatusValue(QStringLiteral("StatusTestNum")), QStringLiteral("R-1"));
  EXPECT_EQ(W->StatusValue(QStringLiteral("StatusKitBatch")), QStringLiteral("KB 2"));
  EXPECT_EQ(W->StatusValue(QStringLiteral("StatusOperator")), QStringLiteral("Me"));
  {
    // Another language brings another short date format.
    const TFormatSettingsScope us(TFormatSettings{u'.', u'/', QStringLiteral("M/d/yyyy")});
    // The date is formatted anew from the stored number when the language changes. The same 14
    // March 2026 turns from 14.03.2026 into 3/14/2026.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(W.get(), &change);
    EXPECT_EQ(W->StatusValue(QStringLiteral("StatusTestDate")), QStringLiteral("3/14/2026"));
  }

  Run("ActionClearTest");
  for (const char* field : {"StatusTestDate", "StatusTestNum", "StatusKitBatch", "StatusOperator"})
    EXPECT_TRUE(W->StatusValue(QString::fromLatin1(field)).isEmpty()) << field;
  // The bar that points out missing properties appears after clearing, not at the start of the
  // program.
  EXPECT_TRUE(W->NoPropBarShown());
  // With the property panel open the bar stays hidden.
  Run("ActionTestProperty");
  EXPECT_TRUE(W->PropertyPanelShown());
  Run("ActionClearTest");
  EXPECT_FALSE(W->NoPropBarShown());
}

// New Test must empty the plate and still end with the properties just entered, so clearing may
// not wipe them out.
TEST_F(MainWindowTest, NewTestKeepsTheEnteredPropertiesForTheEmptyPlate)
{
  CalculatedPlate();
  Seams.Answers.push_back(true);
  Seams.ModalSteps.push_back(EnterProperties(QStringLiteral("R-9"), QStringLiteral("KB 9"), QStringLiteral("New One")));
  Run("ActionNewTest");
  EXPECT_FALSE(GetRawdataContainer().HasData());
  EXPECT_FALSE(GetStdCalc().HasResult());
  EXPECT_TRUE(W->DataFileName().isEmpty());
  EXPECT_EQ(GetRawdataContainer().Properties().FOperator, QStringLiteral("New One"));
  EXPECT_EQ(W->StatusValue(QStringLiteral("StatusTestNum")), QStringLiteral("R-9"));
  // With properties entered there is nothing to point out, although the plate is empty.
  EXPECT_FALSE(W->NoPropBarShown());

  // The next plate is saved with them.
  PasteValid();
  SaveTo(QStringLiteral("new.qdf"));
  TRawdataContainer reread;
  // A separate container reads the file, which shows that the properties reached the disk and not
  // just the open model.
  reread.LoadFromFile(Path(QStringLiteral("new.qdf")));
  EXPECT_EQ(reread.Properties().FKitBatchNumber, QStringLiteral("KB 9"));
}

// The open property panel follows every command that replaces the test or its properties; text
// typed but not saved before the command is gone, and a save writes what the panel shows.
TEST_F(MainWindowTest, TheOpenPropertyPanelShowsThePropertiesOfTheTestNowOpen)
{
  struct Case {
    const char* Command;
    std::function<void(MainWindowTest&)> Run;
  };
  const Case cases[] = {
      {"Open", [](MainWindowTest& T) { T.OpenFile(QStringLiteral("props.qdf")); }},
      {"New Test",
       [](MainWindowTest& T) {
         // The step must be queued before the command, which opens its dialog while it runs.
         T.Seams.ModalSteps.push_back(EnterProperties(QStringLiteral("R-2"), QStringLiteral("KB 2"), QStringLiteral("New One")));
         T.Run("ActionNewTest");
       }},
      {"Clear All", [](MainWindowTest& T) { T.Run("ActionClearTest"); }},
      {"Paste", [](MainWindowTest& T) { T.PasteValid(); }},
      {"Layout Load",
       [](MainWindowTest& T) {
         // The layout command is given the data file here, so the panel is tested against a file
         // that carries properties of its own.
         T.Seams.OpenPaths.push_back(T.Path(QStringLiteral("props.qdf")));
         T.Run("ActionFmtLoad");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Command);
    // Every case starts from an empty model and a new window, so nothing typed or opened in one
    // case reaches the next.
    GetRawdataContainer().Clear();
    W = std::make_unique<TvMain>();
    // A file of another test, with its own properties.
    PasteValid();
    TGeneralInfo info = GetRawdataContainer().Properties();
    info.SetRunNumber(QStringLiteral("R-File"));
    info.SetKitBatchNumber(QStringLiteral("KB File"));
    info.SetOperator(QStringLiteral("From File"));
    GetRawdataContainer().AssignProperties(info);
    // Three operators tell the sources apart: "From File" is on disk, "Before" in the model and
    // "Typed" only in the panel. The text found afterwards shows where it came from.
    GetRawdataContainer().SaveToFile(Path(QStringLiteral("props.qdf")), true);
    // The panel open on a test of other properties, a text typed and not saved.
    info.SetOperator(QStringLiteral("Before"));
    GetRawdataContainer().AssignProperties(info);
    Run("ActionTestProperty");
    ASSERT_TRUE(W->PropertyPanelShown());
    TvTestProperty& panel = *W->TestProperty();
    ASSERT_EQ(panel.Inputs().EditOperator->text(), QStringLiteral("Before"));
    panel.Inputs().EditOperator->setText(QStringLiteral("Typed"));

    // Replaces what is left of the last case's answers. Four are more than one command needs, so
    // no question is declined.
    Seams.Answers.assign(4, true);
    c.Run(*this);
    ASSERT_TRUE(Seams.Errors.isEmpty()) << Seams.Errors.join(QLatin1Char(10)).toStdString();
    const TGeneralInfo model = GetRawdataContainer().Properties();
    // When no properties have been entered, the panel has to show empty fields, whatever the model
    // holds.
    const bool set = PropertiesEntered(model);
    EXPECT_EQ(panel.Inputs().EditOperator->text(), set ? model.FOperator : QString());
    EXPECT_EQ(panel.Inputs().EditTestNum->text(), set ? model.FRunNumber : QString());
    EXPECT_EQ(panel.Inputs().EditBatchNum->text(), set ? model.FKitBatchNumber : QString());
    // Saving is not possible after every command. Where it is, a save without typing must leave
    // the model as it was.
    if (panel.ButtonSave()->isEnabled()) {
      panel.ButtonSave()->click();
      EXPECT_EQ(GetRawdataContainer().Properties().FOperator, model.FOperator);
      EXPECT_EQ(GetRawdataContainer().Properties().FRunNumber, model.FRunNumber);
    }
    EXPECT_NE(GetRawdataContainer().Properties().FOperator, QStringLiteral("Typed"));
  }
}

// Each time the panel opens it shows the model's properties, so its save writes back what the user
// saw, never what an earlier opening held.
TEST_F(MainWindowTest, ThePropertyPanelOpensOnTheModelsProperties)
{
  PasteValid();
  const auto assign = [](const char* ARun, const char* AKit, const char* AOperator) {
    TGeneralInfo info = GetRawdataContainer().Properties();
    info.SetRunNumber(QString::fromLatin1(ARun));
    info.SetKitBatchNumber(QString::fromLatin1(AKit));
    info.SetOperator(QString::fromLatin1(AOperator));
    GetRawdataContainer().AssignProperties(info);
  };
  // The inputs belong to a panel that lives as long as the window, so one reference serves for
  // both openings.
  const TTestPropertyInputs& inputs = W->TestProperty()->Inputs();
  assign("R-1", "KB 1", "A. First");
  Run("ActionTestProperty");
  ASSERT_TRUE(W->PropertyPanelShown());
  EXPECT_EQ(inputs.EditTestNum->text(), QStringLiteral("R-1"));
  EXPECT_EQ(inputs.EditOperator->text(), QStringLiteral("A. First"));
  Run("ActionTestProperty");
  ASSERT_FALSE(W->PropertyPanelShown());

  // The model changes while the panel is closed. A panel filled only once would now show R-1, and
  // the save below would write that old test back.
  assign("R-2", "KB 2", "B. Second");
  Run("ActionTestProperty");
  EXPECT_EQ(inputs.EditBatchNum->text(), QStringLiteral("KB 2"));
  W->TestProperty()->ButtonSave()->click();
  const TGeneralInfo saved = GetRawdataContainer().Properties();
  EXPECT_EQ(saved.FRunNumber, QStringLiteral("R-2"));
  EXPECT_EQ(saved.FKitBatchNumber, QStringLiteral("KB 2"));
  EXPECT_EQ(saved.FOperator, QStringLiteral("B. Second"));
}

TEST_F(MainWindowTest, TheBarsLinkOpensThePropertyPanelOnlyForItsOwnTarget)
{
  Run("ActionClearTest");
  ASSERT_TRUE(W->NoPropBarShown());
  // The target is compared with regard to case, so this spelling must do nothing.
  W->LabelPropertyAnchorClick(QStringLiteral("onpropertiesclick"));
  EXPECT_TRUE(W->NoPropBarShown());
  EXPECT_FALSE(W->PropertyPanelShown());
  W->LabelPropertyAnchorClick(QStringLiteral("OnPropertiesClick"));
  EXPECT_FALSE(W->NoPropBarShown());
  EXPECT_TRUE(W->PropertyPanelShown());
  // The ribbon's toggle has to agree with the panel even when the panel was opened by the link.
  EXPECT_TRUE(A("ActionTestProperty")->isChecked());
  // The panel's own close button closes it again.
  W->TestProperty()->OnCloseClick();
  EXPECT_FALSE(W->PropertyPanelShown());
  EXPECT_FALSE(A("ActionTestProperty")->isChecked());
}

// Clear All disables the toggle while the editor is open, so the editor's own button is the way
// left to close it.
TEST_F(MainWindowTest, TheLayoutEditorCanBeClosedAfterClearAllDisabledItsToggle)
{
  PasteValid();
  Run("ActionFmtManual");
  ASSERT_TRUE(W->FmtPanelShown());
  EXPECT_TRUE(GetRawdataFormater().Enabled());
  Seams.Answers.push_back(true);
  Run("ActionClearTest");
  ASSERT_FALSE(A("ActionFmtManual")->isEnabled());
  W->RawdataFmt()->OnCloseClick();
  EXPECT_FALSE(W->FmtPanelShown());
  // The check mark has to be cleared although the action is disabled, and triggering a disabled
  // action has no effect.
  EXPECT_FALSE(A("ActionFmtManual")->isChecked());
  EXPECT_FALSE(GetRawdataFormater().Enabled()) << "no clicks place wells once the editor is closed";
}

TEST_F(MainWindowTest, ThePropertyTimerOpensTheDialogOnce)
{
  EXPECT_FALSE(W->PropertyTimer()->isActive()) << "nothing fires unless started";
  // Connected before the timer starts, so the timeout cannot be missed.
  QSignalSpy fired(W->PropertyTimer(), &QTimer::timeout);
  W->StartPropertyTimer();
  EXPECT_EQ(W->PropertyTimer()->interval(), 500);
  EXPECT_EQ(Seams.ModalRuns, 0) << "the dialog waits for the timer";
  // Runs the event loop until the timeout. The limit lies far above the 500 ms interval and
  // matters only on failure.
  ASSERT_TRUE(fired.wait(10000));
  EXPECT_EQ(Seams.ModalRuns, 1);
  // Fired and not started again, it never fires a second time.
  EXPECT_FALSE(W->PropertyTimer()->isActive());
  // Gives a wrongly repeated timeout or a pending event the chance to open a second dialog.
  QCoreApplication::processEvents();
  EXPECT_EQ(Seams.ModalRuns, 1);
}

TEST_F(MainWindowTest, CtrlVPastesIntoATextFieldAndElsewhereRunsPaste)
{
  // An ASSERT inside a helper ends the helper alone. This wrapper ends the test as well when the
  // window did not become active.
  ASSERT_NO_FATAL_FAILURE(ShowActive());
  Run("ActionTestProperty");
  QLineEdit* edit = W->TestProperty()->Inputs().EditOperator;
  ASSERT_TRUE(edit->isVisible());
  // Two clipboards with different content: the text field uses the real one, the Paste command the
  // scripted one. The result shows which of them handled the key.
  QApplication::clipboard()->setText(QStringLiteral("typed"));
  Seams.Clipboard = PlateText();
  edit->setFocus();
  edit->clear();
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), QStringLiteral("typed"));
  // The field used up the key, so the plate is still empty.
  EXPECT_FALSE(GetRawdataContainer().HasData());

  // The key goes to the child that would hold the focus inside the view, or to the view itself if
  // there is none.
  QWidget* grid = W->Rawdata()->focusWidget() ? W->Rawdata()->focusWidget() : W->Rawdata();
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(GetRawdataContainer().HasData());
  EXPECT_TRUE(Seams.Errors.isEmpty());
}

TEST_F(MainWindowTest, TheRemainingCommandsLogOpenOrClose)
{
  {
    TLogCapture log;
    Run("ActionGroupAnalyze");
    Run("ActionTabTest");
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].Text, QStringLiteral("Analyze"));
    EXPECT_EQ(log.Entries()[1].Text, QStringLiteral("Test"));
  }
  QList<QUrl> opened;
  const TUrlOpener former = SetUrlOpener([&](const QUrl& AUrl) {
    opened << AUrl;
    return true;
  });
  Run("ActionMakerSite");
  // Put back before the first check. A failing ASSERT leaves the function, and the replaced opener
  // refers to a local list.
  SetUrlOpener(former);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].scheme(), QStringLiteral("https"));
  EXPECT_EQ(opened[0], QUrl(TvMain::MakerSite()));

  QStringList dialogs;
  for (int i = 0; i < 2; ++i)
    Seams.ModalSteps.push_back([&dialogs](QDialog&, TvForm& AView) {
      // The class name tells which dialog opened, so the order of the two commands is checked as
      // well as their number.
      dialogs << QString::fromLatin1(AView.metaObject()->className());
      return int(QDialog::Rejected);
    });
  Run("ActionOption");
  Run("ActionAbout");
  EXPECT_EQ(Seams.ModalRuns, 2) << Seams.Errors.join(QLatin1Char(10)).toStdString();
  EXPECT_EQ(dialogs, (QStringList{QStringLiteral("TvOption"), QStringLiteral("TvAbout")}));
  // Shown first, as a window that was never visible would pass the check after Exit without having
  // closed.
  W->show();
  Run("ActionExit");
  EXPECT_FALSE(W->isVisible());
}

}  // namespace

namespace {

// Prefixes every text of the main window's own context, so a test sees what was translated.
class TMarkingTranslator : public QTranslator {
public:
  // Qt announces no language change for a translator that reports itself empty, and this one has
  // no file loaded.
  bool isEmpty() const override { return false; }
  QString translate(const char* AContext, const char* ASource, const char* = nullptr, int = -1) const override
  {
    if (qstrcmp(AContext, "TvMain") == 0 || qstrcmp(AContext, "ribbon.main") == 0)
      return QStringLiteral("T:") + QString::fromUtf8(ASource);
    // A null text tells Qt that this translator has nothing for the context, so the source text is
    // used.
    return {};
  }
};

TEST_F(MainWindowTest, TranslatedCaptionsReachTheRibbonExceptTheFixedOnes)
{
  TMarkingTranslator translator;
  QCoreApplication::installTranslator(&translator);
  // The windows receive the language change as a posted event, so the captions are new only after
  // the events have run.
  QCoreApplication::processEvents();
  EXPECT_EQ(A("ActionOpen")->text(), QStringLiteral("T:&Open"));
  // The quick access button shows the translated caption without the mnemonic mark that the
  // action's own text keeps.
  EXPECT_EQ(W->Ribbon()->QuickAccessButtons().at(1)->text(), QStringLiteral("T:Open"));
  EXPECT_EQ(W->Ribbon()->AppMenuButton()->text(), QStringLiteral("T:File"));
  // These two captions stay without the prefix, which shows that they do not go through the
  // translated contexts.
  EXPECT_EQ(A("ActionFmt2Item")->text(), QStringLiteral("Tubes (Nil, Antigen)"));
  EXPECT_EQ(A("ActionMakerSite")->text(), QStringLiteral("Quillmark"));
  QCoreApplication::removeTranslator(&translator);
  QCoreApplication::processEvents();
  // Without the translator the source text is back, so captions are translated anew at each change
  // and not just once.
  EXPECT_EQ(W->Ribbon()->QuickAccessButtons().at(1)->text(), QStringLiteral("Open"));
}

TEST_F(MainWindowTest, TheFiveShortcutsReachTheirCommandsAndNoTwoShareOne)
{
  const std::pair<const char*, QKeyCombination> keys[] = {
      {"ActionOpen", Qt::CTRL | Qt::Key_O},    {"ActionSave", Qt::CTRL | Qt::Key_S},
      {"ActionPaste", Qt::CTRL | Qt::Key_V},   {"ActionNewTest", Qt::CTRL | Qt::Key_N},
      {"ActionClearTest", Qt::CTRL | Qt::SHIFT | Qt::Key_Delete}};
  QStringList withShortcut;
  // Looks at the actions that belong directly to the window. Their number must equal the table's
  // five, so a new shortcut has to be added there.
  for (const QAction* action : W->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
    if (!action->shortcut().isEmpty())
      withShortcut << action->objectName();
  EXPECT_EQ(withShortcut.size(), 5) << withShortcut.join(u' ').toStdString();

  // Each key reaches its command from the plate grid (a plate pasted, so Save is enabled; every
  // question before losing it is declined).
  PasteValid();
  ASSERT_NO_FATAL_FAILURE(ShowActive());
  QWidget* grid = W->Rawdata()->Grid();
  for (const auto& [name, key] : keys) {
    SCOPED_TRACE(name);
    EXPECT_EQ(A(name)->shortcut(), QKeySequence(key));
    // The focus is set again each time, because the command before may have moved it.
    grid->setFocus();
    QSignalSpy triggered(A(name), &QAction::triggered);
    // Assigned, so a No that the last command did not need is dropped. Declining keeps the plate
    // for the keys that follow.
    Seams.Answers = {false};
    QTest::keyClick(grid, key.key(), key.keyboardModifiers());
    // A shortcut shared by two actions is ambiguous in Qt and triggers neither of them in the
    // normal way, so the count would not be 1.
    EXPECT_EQ(triggered.count(), 1);
  }
  Seams.Answers.clear();

  // Layout, property panel and layout editor are brought up first, so the search for conflicts
  // runs with both panels open.
  Default2();
  Run("ActionTestProperty");
  Run("ActionFmtManual");
  EXPECT_TRUE(ShortcutConflicts(*W).isEmpty());
}

}  // namespace

namespace {

TEST_F(MainWindowTest, TheOpenedLayoutEditorPlacesStandardsByClicksInTheGrid)
{
  W->show();
  PasteValid();
  Run("ActionFmtManual");
  ASSERT_TRUE(W->FmtPanelShown());
  TRawdataGrid* grid = W->Rawdata()->Grid();
  // The opened editor narrows the grid: its cells are where they are drawn once the layouts ran.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QRect cell = grid->CellRect(1, 1);
  // A cell that is not visible would give an empty rectangle, and the click would land nowhere
  // useful.
  ASSERT_FALSE(cell.isEmpty());
  // The click goes to the viewport, the child widget that draws the cells and receives their mouse
  // events.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  EXPECT_TRUE(GetRawdataContainer().HasStd());
  EXPECT_TRUE(A("ActionCalc")->isEnabled()) << "a placed standard can be calculated at once";
  EXPECT_TRUE(W->HasUnsavedWork());
  // Closed through the ribbon's toggle, clicks place nothing any more.
  Run("ActionFmtManual");
  EXPECT_FALSE(W->FmtPanelShown());
  const int standards = GetRawdataContainer().StdCount();
  // A different cell from the first one, so an editor still at work would change the count.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->CellRect(3, 5).center());
  EXPECT_EQ(GetRawdataContainer().StdCount(), standards);
}

}  // namespace

namespace {

// A command that replaces the plate in the middle of a random group starts the group again, so
// the next click places the level the indicator names.
TEST_F(MainWindowTest, ReplacingThePlateMidGroupRestartsTheLayoutGroup)
{
  for (const char* command : {"ActionFmt2Item", "ActionPaste", "ActionClearTest"}) {
    SCOPED_TRACE(command);
    // A new window for each command, so its panels and toggles start from their initial state.
    W = std::make_unique<TvMain>();
    W->show();
    PasteValid();
    Run("ActionFmtManual");
    TvRawdataFmt& panel = *W->RawdataFmt();
    panel.RadioStd->click();
    panel.RadioRandom->click();
    TRawdataGrid* grid = W->Rawdata()->Grid();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->CellRect(1, 1).center());
    // The one click has begun a group, and it cannot be started afresh until it is finished or
    // reset. Without this state the final check would prove nothing.
    ASSERT_FALSE(GetRawdataFormater().CanInit()) << "the group is under way";

    Seams.Answers.push_back(true);
    // Needed by the Paste case alone; the other two commands do not read it.
    Seams.Clipboard = PlateText();
    Run(command);
    EXPECT_TRUE(GetRawdataFormater().CanInit());
  }
}

}  // namespace
