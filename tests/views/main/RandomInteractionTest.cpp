// A seeded walk through the main window the way a user takes it: commands, clicks and double
// clicks on wells, keys with every modifier into whatever has focus, pastes of good and broken
// plates, typed values, renames, the layout editor, the dialogs, Calculate, exports, PDFs and the
// question before closing. After every command and every step the invariants hold; a failure
// names the seed and the shortest sequence of steps that still fails.
//   VANTOGA_INTERACTION_SEED=n     walks only seed n
//   VANTOGA_INTERACTION_STEPS=n    the length of each walk
//   VANTOGA_INTERACTION_PROFILE=p  the walk's profile for that seed ("results" or "first"); by
//                                  default the one the seed walks with below
//   VANTOGA_INTERACTION_TRACE=1    prints every step as it runs (for a walk that ends the program)
//   VANTOGA_INTERACTION_REPLAY=s   walks the steps s instead, as a failure lists them, separated by
//                                  ";" ("paste 1 2 3; save 4 5 6"), tracing each
#include "MainWindowFixture.h"

#include "RawdataContainerAccess.h"
#include "TrimBlanks.h"
#include "v.mtrlresult.h"
#include "v.rawdata.grid.h"
#include "v.rawdatafmt.h"
#include "v.report.h"
#include "v.testproperty.h"
#include "v.testproperty.inputs.h"
#include "v.viewnames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>

namespace {

// The kinds the first profile draws keep their order and meaning, so its seeds replay as before.
enum TStepKind : std::uint8_t {
  skCommand,
  skClick,
  skEditValue,
  skKey,
  skPaste,
  skLayoutEditor,
  skCalc,
  skRename,
  skPrint,
  skSave,
  skOpen,
  skExport,
  skLanguage,
  skPage,
  skCalculatedPlate,  // a plate (pasted when needed), a default layout, Calculate
  skClose,            // the window's close box, answered No when it asks
  skCount
};

const char* const kKindNames[skCount] = {"command", "click",  "edit value", "key",      "paste", "layout editor",
                                         "calculate", "rename", "print",      "save",     "open",  "export",
                                         "language", "page",   "calculated plate", "close"};

// How a walk draws and acts: the weight of each kind of step (out of the sum; a profile may leave
// the later kinds out) and how the layout editor and the property dialog are handled.
struct TWalkProfile {
  const char* Name;
  std::vector<int> Weights;
  // A step on the layout editor opens a closed one when its third number is a multiple of this,
  // and closes an open one when it is a multiple of CloseEditorEvery.
  std::uint32_t OpenEditorEvery;
  std::uint32_t CloseEditorEvery;
  // Commands find the test-property dialog filled in and confirmed (New Test goes through).
  bool ConfirmsProperties;
};

// The walk as first written: mostly on uncalculated plates with the layout editor open. Kept,
// step for step, for the seeds that found faults with it.
const TWalkProfile kFirstProfile = {"first", {18, 16, 10, 22, 8, 10, 10, 3, 2, 3, 3, 3, 2, 4}, 1, 4, false};
// A good share of the steps on calculated plates, with the layout editor closed most of the time.
const TWalkProfile kResultsProfile = {
    "results", {14, 12, 6, 18, 5, 6, 10, 3, 3, 4, 3, 4, 2, 4, 10, 3}, 3, 2, true};

const TWalkProfile* ProfileNamed(const QString& AName)
{
  for (const TWalkProfile* profile : {&kFirstProfile, &kResultsProfile})
    if (AName == QLatin1String(profile->Name))
      return profile;
  return nullptr;
}

struct TStep {
  TStepKind Kind;
  std::uint32_t A, B, C;
};

std::vector<TStep> MakeWalk(const TWalkProfile& AProfile, std::uint32_t ASeed, int ACount)
{
  std::mt19937 random(ASeed);
  std::discrete_distribution<int> kind(AProfile.Weights.begin(), AProfile.Weights.end());
  std::vector<TStep> steps;
  steps.reserve(ACount);
  for (int i = 0; i < ACount; ++i) {
    const auto k = static_cast<TStepKind>(kind(random));
    steps.push_back({k, std::uint32_t(random()), std::uint32_t(random()), std::uint32_t(random())});
  }
  return steps;
}

int EnvInt(const char* AName, int ADefault)
{
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(AName, &ok);
  return ok ? value : ADefault;
}

// The commands a user can reach; Exit, the maker's site and the entries without a command stay out.
const char* const kCommands[] = {
    "ActionOpen",        "ActionSave",          "ActionSaveAs",     "ActionOption",        "ActionAbout",
    "ActionPaste",       "ActionTestProperty",  "ActionNewTest",    "ActionClearTest",     "ActionFmt2Item",
    "ActionFmt3Item",    "ActionFmtManual",     "ActionFmtLoad",    "ActionFmtSave",       "ActionFmtViewNames",
    "ActionCalc",        "ActionPrint",         "ActionResultToClipboard", "ActionResultToCsv", "ActionDataToClipboard",
    "ActionDataToCsv",
};

// The commands whose outcome is checked as soon as they end, wherever they were started from.
const char* const kCheckedCommands[] = {"ActionCalc",    "ActionOpen",    "ActionFmtLoad", "ActionSave",
                                        "ActionSaveAs",  "ActionFmtSave", "ActionPaste",   "ActionNewTest",
                                        "ActionClearTest"};

const Qt::Key kKeys[] = {Qt::Key_A,      Qt::Key_C,    Qt::Key_V,         Qt::Key_X,      Qt::Key_Z,     Qt::Key_Y,
                         Qt::Key_S,      Qt::Key_O,    Qt::Key_N,         Qt::Key_D,      Qt::Key_M,     Qt::Key_P,
                         Qt::Key_R,      Qt::Key_E,    Qt::Key_F,         Qt::Key_L,      Qt::Key_W,     Qt::Key_0,
                         Qt::Key_1,      Qt::Key_2,    Qt::Key_3,         Qt::Key_5,      Qt::Key_9,     Qt::Key_Period,
                         Qt::Key_Comma,  Qt::Key_Minus, Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
                         Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                         Qt::Key_Down,   Qt::Key_Home, Qt::Key_End,       Qt::Key_F2,     Qt::Key_F10,   Qt::Key_Space};

const Qt::KeyboardModifiers kModifiers[] = {
    Qt::NoModifier,      Qt::NoModifier,     Qt::ShiftModifier,
    Qt::ControlModifier, Qt::ControlModifier, Qt::AltModifier,
    Qt::ControlModifier | Qt::ShiftModifier, Qt::ControlModifier | Qt::AltModifier,
    Qt::AltModifier | Qt::ShiftModifier,     Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier,
};

const char* const kTypedValues[] = {"0.5", "1.234", "0", "-0.1", "12", "abc", "", "<0.05", "0,5", "1e3", "  ", "99999"};

const char* const kNames[] = {"P-1", "Müller, Jürgen", "<b>bold</b> & co", "", "a/b\\c:d", "ID\twith tab", "same", "same"};

const char* const kPropertyTexts[] = {"R-7", "Jürgen Ødegård", "KB 2026/3", "  ", "Ω-42 «neu»", "op"};

// What a seam was asked during a step, in order.
struct TSeamEvent {
  enum TKind : std::uint8_t { Question, OpenDialog, SaveDialog, Error, ViewError } Kind;
  bool Answer = false;  // a question's
  QString Path;         // a file dialog's; empty when it was cancelled
};

// What happened since the last command that was checked (or since the step began).
struct TCommandEvents {
  bool Declined = false;  // a question answered No
  int OpenDialogs = 0;
  int SaveDialogs = 0;
  QString Path;           // the last file dialog's answer
  int Errors = 0;
  int ViewErrors = 0;  // told by a view inside the window rather than by the window's commands
  int PlateReplacements = 0;  // whole-plate change notices of the model
  bool PropertiesConfirmed = false;
};

class RandomInteraction : public MainWindowTest {
protected:
  void TearDown() override
  {
    FPropertyWatch.Reset();
    MainWindowTest::TearDown();
  }

  // A plate text by variant: good and failing standards, a single standard set, too few rows,
  // ragged rows, quoted values with text after the quote, a well that is no number, no text.
  std::optional<QString> PasteVariant(std::uint32_t AVariant) const
  {
    switch (AVariant % 9) {
    case 0:
    case 1:
      return PlateText(true);
    case 2:
      return PlateText(false);
    case 3:
      return PlateText(true, 6);
    case 4:
      return PlateText(true, 8);
    case 5: {
      QString text = PlateText(true);
      return text.replace(QStringLiteral("0.210\t"), QStringLiteral("0.210\t\t"));
    }
    case 6: {
      QString text = PlateText(true);
      return text.replace(QStringLiteral("2.100"), QStringLiteral("\"2.1\"x"));
    }
    case 7: {
      QString text = PlateText(true);
      return text.replace(QStringLiteral("0.260"), QStringLiteral("<0.05"));
    }
    default:
      return std::nullopt;
    }
  }

  QString Out(const QString& AName) const { return Path(QStringLiteral("out/")) + AName; }

  // Values, layout and names of every well; with AWithProperties also the test properties a data
  // file holds.
  static QString ContentOf(const TRawdataContainer& APlate, bool AWithProperties)
  {
    QStringList wells;
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 12; ++c)
        wells << QStringLiteral("%1|%2|%3|%4")
                     .arg(int(APlate.MatBlockTypes()(c, r)))
                     .arg(APlate.MatMaterials(c, r), APlate.MatIDs(c, r), APlate.MatValues(c, r));
    QString text = QString::number(APlate.ColCount()) + QLatin1Char(';') + wells.join(QLatin1Char(';'));
    if (AWithProperties) {
      const TGeneralInfo& p = APlate.Properties();
      // As a data file holds them: the day of the run date (none before the first day), the
      // texts without blanks at their ends. The flag of an entered property plays no part: a paste
      // sets it with nothing entered.
      text += QStringLiteral(";properties %1|%2|%3|%4")
                  .arg(p.FRunDate > 0 ? QString::number(std::trunc(p.FRunDate), 'f', 0) : QStringLiteral("none"))
                  .arg(TrimBlanks(p.FRunNumber), TrimBlanks(p.FKitBatchNumber), TrimBlanks(p.FOperator));
    }
    return text;
  }
  QString PlateSnapshot() const { return ContentOf(GetRawdataContainer(), false); }
  QString Content() const { return ContentOf(GetRawdataContainer(), true); }
  // The layout alone: block types, tubes and names.
  QString LayoutSnapshot() const
  {
    const TRawdataContainer& plate = GetRawdataContainer();
    QStringList wells;
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 12; ++c)
        wells << QStringLiteral("%1|%2|%3").arg(int(plate.MatBlockTypes()(c, r))).arg(plate.MatMaterials(c, r), plate.MatIDs(c, r));
    return wells.join(QLatin1Char(';'));
  }

  // A fresh window over fresh model objects, settings and folders: every walk starts the same.
  void Restart()
  {
    TearDown();
    for (const QString& entry : QDir(FDir.path()).entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot))
      QFileInfo(FDir.filePath(entry)).isDir() ? (void)QDir(FDir.filePath(entry)).removeRecursively()
                                              : (void)QFile::remove(FDir.filePath(entry));
    ResetSeams();
    SetFormatSettings(FOriginalFormat);
    SetUp();
    QDir().mkpath(Path(QStringLiteral("out")));
    FWritten.clear();
    FFileCount = 0;
    FStepsWithResults = FStepsInLayoutEditor = 0;
    W->resize(1100, 760);
    W->show();
    (void)QTest::qWaitForWindowExposed(W.get());
    QApplication::setActiveWindow(W.get());

    // The model's change notices, counted on their way to the window: a change the window was told
    // of may make it ask before closing, also when it left the plate as it was.
    TRawdataContainer& plate = GetRawdataContainer();
    plate.OnChange = [this, view = plate.OnChange] {
      ++FModelChanges;
      ++FPlateReplacements;
      if (view)
        view();
    };
    plate.OnCellChange = [this, view = plate.OnCellChange](int c, int r) {
      ++FModelChanges;
      if (view)
        view(c, r);
    };
    FPropertyWatch = plate.OnPropertyChange.Subscribe([this] { ++FModelChanges; });
    FModelChanges = FPlateReplacements = 0;
    for (const char* name : kCheckedCommands)
      QObject::connect(A(name), &QAction::triggered, W.get(), [this, name] { AfterCommand(name); });

    FEvents.clear();
    FEventMark = FReplacementMark = 0;
    FPropertiesConfirmed = false;
    FCalcSnapshot.reset();
    FResultsSaved = false;
    FRememberedFile.clear();
    MarkClean();
  }

  void ResetSeams()
  {
    Seams.Boxes.clear();
    Seams.Errors.clear();
    Seams.Questions.clear();
    Seams.Infos.clear();
    Seams.Answers.clear();
    Seams.OpenPaths.clear();
    Seams.SavePaths.clear();
    Seams.OpenRequests.clear();
    Seams.SaveRequests.clear();
    Seams.Clipboard.reset();
    Seams.ModalSteps.clear();
    Seams.ModalRuns = 0;
    Seams.ErrorDetails.clear();
    Seams.Warnings.clear();
  }

  // The scripted seams, with what they were asked and answered logged for the checks.
  TvSeams LoggedSeams()
  {
    TvSeams s = ::Seams();
    s.YesNoBox = [this, next = s.YesNoBox](QWidget* AParent, const QString& AMessage, bool ADefaultYes) {
      const bool answer = next(AParent, AMessage, ADefaultYes);
      FEvents.push_back({TSeamEvent::Question, answer, {}});
      return answer;
    };
    s.OpenFileName = [this, next = s.OpenFileName](QWidget* AParent, const TvFileRequest& ARequest) {
      const QString path = next(AParent, ARequest);
      FEvents.push_back({TSeamEvent::OpenDialog, false, path});
      return path;
    };
    s.SaveFileName = [this, next = s.SaveFileName](QWidget* AParent, const TvFileRequest& ARequest) {
      const QString path = next(AParent, ARequest);
      FEvents.push_back({TSeamEvent::SaveDialog, false, path});
      return path;
    };
    s.ErrorBox = [this, next = s.ErrorBox](QWidget* AParent, const QString& AMessage) {
      FEvents.push_back({AParent == W.get() ? TSeamEvent::Error : TSeamEvent::ViewError, false, {}});
      next(AParent, AMessage);
    };
    s.DetailedErrorBox = [this, next = s.DetailedErrorBox](QWidget* AParent, const QString& AMessage, const QString& ADetails) {
      FEvents.push_back({AParent == W.get() ? TSeamEvent::Error : TSeamEvent::ViewError, false, {}});
      next(AParent, AMessage, ADetails);
    };
    return s;
  }

  // The events since the last checked command; AConsume starts the next command's events here.
  TCommandEvents Events(bool AConsume)
  {
    TCommandEvents events;
    for (std::size_t i = FEventMark; i < FEvents.size(); ++i) {
      const TSeamEvent& e = FEvents[i];
      switch (e.Kind) {
      case TSeamEvent::Question:
        events.Declined = events.Declined || !e.Answer;
        break;
      case TSeamEvent::OpenDialog:
        ++events.OpenDialogs;
        events.Path = e.Path;
        break;
      case TSeamEvent::SaveDialog:
        ++events.SaveDialogs;
        events.Path = e.Path;
        break;
      case TSeamEvent::Error:
        ++events.Errors;
        break;
      case TSeamEvent::ViewError:
        ++events.Errors;
        ++events.ViewErrors;
        break;
      }
    }
    events.PlateReplacements = FPlateReplacements - FReplacementMark;
    events.PropertiesConfirmed = FPropertiesConfirmed;
    if (AConsume) {
      FEventMark = FEvents.size();
      FReplacementMark = FPlateReplacements;
      FPropertiesConfirmed = false;
    }
    return events;
  }

  // ---- what the walk expects of the test: results, unsaved work, the remembered file ----

  bool ResultsShown() const { return GetStdCalc().HasResult() || W->MtrlResult()->HasResult(); }

  // Opened, saved or cleared: nothing to lose from here on.
  void MarkClean()
  {
    FClean = Content();
    FDirty = false;
    FChangesAtClean = FModelChanges;
  }
  // The plate differs, or differed, from what was last opened or saved.
  void Observe()
  {
    if (!FDirty && Content() != FClean)
      FDirty = true;
  }
  // Work a user would lose by closing now.
  bool UnsavedWork() const
  {
    return (ResultsShown() && !FResultsSaved) || (FDirty && GetRawdataContainer().HasData());
  }
  // Also a change the window was told of that left the plate as it was.
  bool MayHoldUnsavedWork() const
  {
    return UnsavedWork() || (FModelChanges != FChangesAtClean && GetRawdataContainer().HasData());
  }

  QString UnsavedWorkError()
  {
    Observe();
    const bool asks = W->HasUnsavedWork();
    if (!asks && UnsavedWork())
      return ResultsShown() && !FResultsSaved ? QStringLiteral("results were never saved, yet closing would not ask")
                                              : QStringLiteral("the plate changed since it was saved, yet closing would not ask");
    if (asks && !MayHoldUnsavedWork())
      return QStringLiteral("closing would ask though nothing is unsaved");
    return {};
  }

  QString RememberedFileError() const
  {
    if (W->DataFileName() == FRememberedFile)
      return {};
    const auto name = [](const QString& APath) {
      return APath.isEmpty() ? QStringLiteral("none") : QFileInfo(APath).fileName();
    };
    return QStringLiteral("Save would write to %1, expected %2").arg(name(W->DataFileName()), name(FRememberedFile));
  }

  // The standards and subjects shown are those of the plate as it is now.
  QString ResultsOfThePlateError() const
  {
    const TRawdataContainer& plate = GetRawdataContainer();
    TStdCalc expected;
    bool valid = false;
    try {
      expected.Add(plate.StdArray(), plate.StdPositions());
      valid = expected.Execute();
    } catch (const std::exception&) {
      return QStringLiteral("Calculate showed results for standards that do not calculate");
    }
    const TStdCalc& shown = GetStdCalc();
    if (shown.HasResult() != expected.HasResult() || shown.Means() != expected.Means() || shown.Valid() != valid ||
        shown.LineFitted() != expected.LineFitted() ||
        (expected.LineFitted() &&
         (shown.Formula().bX1() != expected.Formula().bX1() || shown.Formula().cX0() != expected.Formula().cX0())))
      return QStringLiteral("the standards shown are not those of the plate");
    if (W->MtrlResult()->HasResult() && W->MtrlResult()->MtrlCnt() != plate.CellCount())
      return QStringLiteral("the subject grid lists %1 subjects, the plate holds %2")
          .arg(W->MtrlResult()->MtrlCnt())
          .arg(plate.CellCount());
    return {};
  }

  // The file at APath holds the plate: values, layout, names and, for a data file, properties.
  QString FileHoldsPlateError(const QString& APath, bool AWithProperties) const
  {
    TRawdataContainer file;
    try {
      file.LoadFromFile(APath);
    } catch (const std::exception& e) {
      return QStringLiteral("the written file %1 does not open again: %2").arg(QFileInfo(APath).fileName(), QString::fromUtf8(e.what()));
    }
    if (ContentOf(file, AWithProperties) != ContentOf(GetRawdataContainer(), AWithProperties))
      return QStringLiteral("the file %1 does not hold the plate").arg(QFileInfo(APath).fileName());
    return {};
  }

  // Runs after every checked command, wherever it came from (ribbon, key, another command).
  void AfterCommand(const char* AName)
  {
    const QString error = CommandError(QLatin1String(AName));
    if (!error.isEmpty() && FStepError.isEmpty())
      FStepError = QStringLiteral("%1: %2").arg(QLatin1String(AName), error);
  }

  // A command refused because the value in a well's editor is no valid one: the editor stays
  // open, the plate view told the user why, and the command did not run.
  bool RefusedForTypedValue(const TCommandEvents& AEvents) const
  {
    return AEvents.ViewErrors > 0 && W->Rawdata()->Grid()->Editor();
  }

  QString CommandError(const QString& AName)
  {
    const TRawdataContainer& plate = GetRawdataContainer();
    if (AName == QLatin1String("ActionCalc")) {
      // Open calculates inside its own command, so the calculation leaves the events to it.
      if (!plate.HasStd() || RefusedForTypedValue(Events(false)))
        return {};
      // Fresh results, or none after a failure: either way no file holds them.
      FRememberedFile.clear();
      FResultsSaved = false;
      if (!ResultsShown()) {
        FCalcSnapshot.reset();
        return Events(false).Errors > 0 ? QString() : QStringLiteral("no results, and no error told why");
      }
      FCalcSnapshot = PlateSnapshot();
      return ResultsOfThePlateError();
    }

    const TCommandEvents events = Events(true);
    if (RefusedForTypedValue(events))
      return {};
    if (AName == QLatin1String("ActionSave") || AName == QLatin1String("ActionSaveAs")) {
      const bool save = AName == QLatin1String("ActionSave");
      if (save && !FRememberedFile.isEmpty() && events.SaveDialogs > 0)
        return QStringLiteral("asked for a name though the test was saved as %1").arg(QFileInfo(FRememberedFile).fileName());
      if (save && FRememberedFile.isEmpty() && events.SaveDialogs == 0)
        return QStringLiteral("wrote without asking for a name though the test has none");
      const QString path = save && !FRememberedFile.isEmpty() ? FRememberedFile : events.Path;
      if (path.isEmpty())  // the dialog was cancelled
        return {};
      if (events.Errors > 0) {
        // A failed save forgets the name, and the results count as unsaved.
        FRememberedFile.clear();
        FResultsSaved = false;
        return {};
      }
      if (const QString error = FileHoldsPlateError(path, true); !error.isEmpty())
        return error;
      FRememberedFile = path;
      FResultsSaved = ResultsShown();
      MarkClean();
      if (W->HasUnsavedWork())
        return QStringLiteral("closing would still ask after the test was saved");
      return {};
    }
    if (AName == QLatin1String("ActionFmtSave")) {
      if (events.Path.isEmpty() || events.Errors > 0)
        return {};
      return FileHoldsPlateError(events.Path, false);
    }
    if (AName == QLatin1String("ActionOpen") || AName == QLatin1String("ActionFmtLoad")) {
      const bool open = AName == QLatin1String("ActionOpen");
      if (events.OpenDialogs == 0 || events.Path.isEmpty())
        return {};
      TRawdataContainer file;
      try {
        file.LoadFromFile(events.Path);
      } catch (const std::exception&) {
        // All or nothing: the open plate stays, told by the error box.
        return events.Errors > 0 ? QString() : QStringLiteral("a file that does not open was opened without an error");
      }
      if (ContentOf(file, true) != Content())
        return QStringLiteral("the plate is not the one in %1").arg(QFileInfo(events.Path).fileName());
      // A plate as a file holds it: nothing unsaved, and no remembered name, as for any plate
      // that replaces the open one.
      FRememberedFile.clear();
      FResultsSaved = false;
      MarkClean();
      if (!ResultsShown())
        FCalcSnapshot.reset();
      else if (!open)
        return QStringLiteral("results of a loaded layout without a Calculate");
      else if (!FCalcSnapshot || *FCalcSnapshot != PlateSnapshot())
        return QStringLiteral("the results are not those of the opened plate");
      // Only fresh results, which no file holds yet, are unsaved.
      if (W->HasUnsavedWork() != ResultsShown())
        return ResultsShown() ? QStringLiteral("closing would not ask though the results were never saved")
                              : QStringLiteral("closing would ask right after the file was opened");
      return {};
    }
    if (AName == QLatin1String("ActionPaste")) {
      if (events.PlateReplacements == 0)
        return {};
      FRememberedFile.clear();
      if (ResultsShown())
        return QStringLiteral("results outlived the paste");
      FCalcSnapshot.reset();
      return {};
    }
    if (AName == QLatin1String("ActionNewTest") || AName == QLatin1String("ActionClearTest")) {
      const bool newTest = AName == QLatin1String("ActionNewTest");
      if (events.Declined || (newTest && !events.PropertiesConfirmed))
        return {};
      if (plate.HasData() || ResultsShown())
        return QStringLiteral("the plate or its results are still there");
      if (newTest && plate.Properties().FRunNumber != FConfirmedRunNumber)
        return QStringLiteral("the new test does not have the properties just entered");
      FRememberedFile.clear();
      FResultsSaved = false;
      FCalcSnapshot.reset();
      MarkClean();
      if (W->HasUnsavedWork())
        return QStringLiteral("closing would ask about an empty test");
      return {};
    }
    return {};
  }

  // An entry of a split button's list is reachable only while its button is enabled.
  bool Reachable(const char* AName) const
  {
    static const std::pair<const char*, const char*> lists[] = {
        {"ActionResultToClipboard", "ActionExportResult"}, {"ActionResultToCsv", "ActionExportResult"},
        {"ActionDataToClipboard", "ActionExportData"},     {"ActionDataToCsv", "ActionExportData"},
        {"ActionFmt2Item", "ActionFmtDefault"},            {"ActionFmt3Item", "ActionFmtDefault"}};
    for (const auto& [entry, button] : lists)
      if (qstrcmp(entry, AName) == 0 && !A(button)->isEnabled())
        return false;
    return A(AName)->isEnabled();
  }

  QString NextPath(const char* ASuffix)
  {
    return Out(QStringLiteral("f%1.%2").arg(++FFileCount).arg(QLatin1String(ASuffix)));
  }

  // Answers for the file dialogs and questions a command may ask; what a step leaves unused is
  // dropped afterwards, so no answer reaches a later step.
  void ArmDialogs(const TStep& AStep, const char* ASuffix = "qdf")
  {
    Seams.Answers.push_back(AStep.B % 3 != 0);
    Seams.Answers.push_back(AStep.B % 5 != 0);
    QStringList files;
    for (const QString& f : FWritten)
      if (f.endsWith(QLatin1String(".qdf")) || f.endsWith(QLatin1String(".qff")))
        files << f;
    if (!files.isEmpty())
      Seams.OpenPaths.push_back(files[int(AStep.C % files.size())]);
    Seams.SavePaths.push_back(NextPath(ASuffix));
    if (FProfile->ConfirmsProperties)
      ArmPropertyDialog(AStep);
  }

  // The test-property dialog, should the command open it: three texts typed and OK, or Cancel.
  void ArmPropertyDialog(const TStep& AStep)
  {
    Seams.ModalSteps.push_back([this, AStep](QDialog& AHost, TvForm& AView) {
      auto* dialog = dynamic_cast<TvTestPropertyDlg*>(&AView);
      if (!dialog || AStep.C % 4 == 0)
        return int(QDialog::Rejected);
      const TTestPropertyInputs& inputs = dialog->Inputs();
      QLineEdit* const edits[] = {inputs.EditTestNum, inputs.EditBatchNum, inputs.EditOperator};
      for (std::size_t i = 0; i < std::size(edits); ++i) {
        edits[i]->selectAll();
        TypeText(edits[i], QString::fromUtf8(kPropertyTexts[(AStep.A + i) % std::size(kPropertyTexts)]));
      }
      const QString runNumber = edits[0]->text();
      dialog->ButtonCreate()->click();
      if (AHost.result() == QDialog::Accepted) {
        FPropertiesConfirmed = true;
        FConfirmedRunNumber = runNumber;
      }
      return AHost.result();
    });
  }

  void ClickWell(std::uint32_t ACell, std::uint32_t AModifier, bool ADouble)
  {
    TRawdataGrid* grid = W->Rawdata()->Grid();
    if (!grid->isVisible())  // the results page is in front: a user cannot click a well
      return;
    const QRect cell = grid->CellRect(int(ACell % 12), int((ACell / 12) % 8));
    if (cell.isEmpty() || !grid->viewport()->rect().contains(cell.center()))
      return;
    const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};
    if (ADouble)
      QTest::mouseDClick(grid->viewport(), Qt::LeftButton, modifiers[AModifier % 4], cell.center());
    else
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers[AModifier % 4], cell.center());
  }

  void EditValue(const TStep& AStep)
  {
    ClickWell(AStep.A, 0, true);
    TRawdataGrid* grid = W->Rawdata()->Grid();
    QLineEdit* editor = grid->Editor();
    if (!editor)
      return;
    editor->selectAll();
    TypeText(editor, QString::fromUtf8(kTypedValues[AStep.B % std::size(kTypedValues)]));
    const Qt::Key ends[] = {Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Down};
    if (QWidget* focus = QApplication::focusWidget())
      QTest::keyClick(focus, ends[AStep.C % std::size(ends)]);
  }

  // A key as the application delivers it: the shortcut override first, then the press.
  void PressKey(const TStep& AStep)
  {
    QWidget* target = QApplication::focusWidget();
    if (!target)
      target = W.get();
    const Qt::Key key = kKeys[AStep.A % std::size(kKeys)];
    const Qt::KeyboardModifiers modifiers = kModifiers[AStep.B % std::size(kModifiers)];
    QTest::keyClick(target, key, modifiers);
  }

  void UseLayoutEditor(const TStep& AStep)
  {
    // Opened or closed through its toggle, as the profile has it.
    const bool shown = W->FmtPanelShown();
    if (AStep.C % (shown ? FProfile->CloseEditorEvery : FProfile->OpenEditorEvery) == 0) {
      if (A("ActionFmtManual")->isEnabled())
        Run("ActionFmtManual");
      return;
    }
    if (!shown) {  // closed: a click only selects
      ClickWell(AStep.B, 0, false);
      return;
    }
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : W->RawdataFmt()->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->isEnabled())
        buttons << b;
    if (AStep.A % 4 == 0 || buttons.isEmpty()) {
      ClickWell(AStep.B, 0, false);
      return;
    }
    Seams.Answers.push_back(AStep.C % 2 == 0);
    buttons[int(AStep.B % buttons.size())]->click();
  }

  void Rename(const TStep& AStep)
  {
    const QString name = AStep.C % 5 == 0 ? QString(300, QLatin1Char('L')) : QString::fromUtf8(kNames[AStep.C % std::size(kNames)]);
    Seams.ModalSteps.push_back([AStep, name](QDialog& AHost, TvForm& AView) {
      auto* names = dynamic_cast<TvViewNames*>(&AView);
      if (!names)
        return int(QDialog::Rejected);
      QTableWidget* grid = names->Grid();
      if (AStep.A % 4 == 0) {
        names->EditPrefix()->setText(name.left(20));
        QTest::keyClick(names->EditPrefix(), Qt::Key_Return);
      } else if (grid->rowCount() > 0 && grid->columnCount() > 0) {
        const int r = int(AStep.A % grid->rowCount());
        const int c = int(AStep.B % grid->columnCount());
        if (grid->item(r, c) && (grid->item(r, c)->flags() & Qt::ItemIsEditable)) {
          grid->setFocus();
          grid->setCurrentCell(r, c);
          QTest::keyClick(grid, Qt::Key_Return);
          if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            editor->selectAll();
            TypeText(editor, name);
            QTest::keyClick(editor, Qt::Key_Return);
          }
        }
      }
      if (AStep.B % 4 == 0)
        names->ButtonCancel()->click();
      else
        names->ButtonOk()->click();
      return AHost.result();
    });
    Run("ActionFmtViewNames");
  }

  void Print(const TStep& AStep)
  {
    const int modalRuns = Seams.ModalRuns;
    Seams.ModalSteps.push_back([AStep](QDialog&, TvForm& AView) {
      auto* report = dynamic_cast<TvReport*>(&AView);
      if (!report)
        return int(QDialog::Rejected);
      report->ComboReportType->setCurrentIndex(int(AStep.A % std::max(1, report->ComboReportType->count())));
      report->ComboReportTypeClick();  // as the combo box's activation does
      if (AStep.B % 2 == 0) {
        // The PDFs are checked with every other file the step wrote.
        try {
          report->SavePdf();
        } catch (const std::exception&) {
          // A PDF that cannot be written is reported to the user; the walk goes on.
        }
      }
      return int(QDialog::Rejected);
    });
    Run("ActionPrint");
    if (Seams.ModalRuns > modalRuns && !(GetStdCalc().HasResult() && GetStdCalc().Valid()))
      FStepError = QStringLiteral("Print opened the report without valid standards");
  }

  // A plate to calculate: a good one (or one failing quality control) pasted when there is none
  // or now and then, a default layout, Calculate.
  void CalculatedPlate(const TStep& AStep)
  {
    if (!GetRawdataContainer().HasData() || AStep.A % 4 == 0) {
      Seams.Clipboard = PasteVariant(AStep.A % 3);
      Seams.Answers.push_back(AStep.B % 4 != 0);
      Run("ActionPaste");
    }
    if (!GetRawdataContainer().HasStd() || AStep.B % 3 == 0) {
      const char* layout = AStep.C % 3 == 0 ? "ActionFmt3Item" : "ActionFmt2Item";
      if (Reachable(layout))
        Run(layout);
    }
    if (A("ActionCalc")->isEnabled())
      Run("ActionCalc");
  }

  // The window's close box, answered No: it asks exactly while work is unsaved, and stays open.
  // Not while a well's editor is open: what closing does with a typed value is another matter.
  void TryClose()
  {
    if (W->Rawdata()->Grid()->Editor())
      return;
    Observe();
    const bool unsaved = UnsavedWork();
    const bool mayAsk = MayHoldUnsavedWork();
    const std::size_t asked = FEvents.size();
    Seams.Answers.clear();
    Seams.Answers.push_back(false);
    QCloseEvent close;
    QApplication::sendEvent(W.get(), &close);
    bool question = false;
    for (std::size_t i = asked; i < FEvents.size(); ++i)
      question = question || FEvents[i].Kind == TSeamEvent::Question;
    if (unsaved && !question)
      FStepError = QStringLiteral("closing did not ask though work is unsaved");
    else if (question && !mayAsk)
      FStepError = QStringLiteral("closing asked though nothing is unsaved");
    else if (close.isAccepted() == question)
      FStepError = question ? QStringLiteral("the window closed though the question was answered No")
                            : QStringLiteral("the window refused to close without asking");
  }

  void Step(const TStep& AStep)
  {
    switch (AStep.Kind) {
    case skCommand: {
      QList<QAction*> enabled;
      for (const char* name : kCommands)
        if (Reachable(name))
          enabled << A(name);
      if (enabled.isEmpty())
        return;
      QAction* command = enabled[int(AStep.A % enabled.size())];
      const QString name = command->objectName();
      ArmDialogs(AStep, name.endsWith(QLatin1String("Csv")) ? "csv" : name == QLatin1String("ActionFmtSave") ? "qff" : "qdf");
      command->trigger();
      break;
    }
    case skClick:
      ClickWell(AStep.A, AStep.B, false);
      break;
    case skEditValue:
      EditValue(AStep);
      break;
    case skKey:
      ArmDialogs(AStep);
      PressKey(AStep);
      break;
    case skPaste:
      Seams.Clipboard = PasteVariant(AStep.A);
      Seams.Answers.push_back(AStep.B % 3 != 0);
      Run("ActionPaste");
      break;
    case skLayoutEditor:
      UseLayoutEditor(AStep);
      break;
    case skCalc:
      if (A("ActionCalc")->isEnabled())
        Run("ActionCalc");
      break;
    case skRename:
      if (A("ActionFmtViewNames")->isEnabled())
        Rename(AStep);
      break;
    case skPrint:
      if (A("ActionPrint")->isEnabled())
        Print(AStep);
      break;
    case skSave: {
      const char* action = AStep.A % 2 ? "ActionSave" : "ActionSaveAs";
      if (!A(action)->isEnabled())
        return;
      const QString path = NextPath("qdf");
      Seams.SavePaths.push_back(path);
      Run(action);
      break;
    }
    case skOpen:
      ArmDialogs(AStep);
      if (A("ActionOpen")->isEnabled())
        Run(AStep.A % 3 == 0 ? "ActionFmtLoad" : "ActionOpen");
      break;
    case skExport: {
      const char* exports[] = {"ActionResultToCsv", "ActionDataToCsv", "ActionResultToClipboard", "ActionDataToClipboard",
                               "ActionFmtSave"};
      const char* action = exports[AStep.A % std::size(exports)];
      if (!Reachable(action))
        return;
      const bool resultExport = qstrcmp(action, "ActionResultToCsv") == 0 || qstrcmp(action, "ActionResultToClipboard") == 0;
      if (resultExport && !W->MtrlResult()->HasResult())
        FStepError = QStringLiteral("a result export is enabled without results");
      Seams.SavePaths.push_back(NextPath(qstrcmp(action, "ActionFmtSave") == 0 ? "qff" : "csv"));
      Run(action);
      break;
    }
    case skLanguage:
      SwitchDecimalSeparator();
      break;
    case skPage:
      ClickPageTab(AStep.A);
      break;
    case skCalculatedPlate:
      CalculatedPlate(AStep);
      break;
    case skClose:
      TryClose();
      break;
    case skCount:
      break;
    }
  }

  // A click on a page's tab, "Data" or "Analyze Result", when it shows.
  void ClickPageTab(std::uint32_t AIndex)
  {
    for (QTabBar* tabs : W->findChildren<QTabBar*>()) {
      const int index = int(AIndex % std::max(1, tabs->count()));
      if (!tabs->isVisible() || index >= tabs->count() || !tabs->isTabVisible(index) || !tabs->isTabEnabled(index))
        continue;
      QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
      return;
    }
  }

  // A change of language that changes the decimal separator: the plate's numbers follow it and
  // calculate as before, and a saved test stays saved.
  void SwitchDecimalSeparator()
  {
    Observe();
    const QString before = PlateSnapshot();
    const bool calculated = FCalcSnapshot && *FCalcSnapshot == before;
    const bool clean = !FDirty && FModelChanges == FChangesAtClean;
    const bool valid = GetStdCalc().HasResult() && GetStdCalc().Valid();
    const std::vector<double> means = GetStdCalc().Means();
    TFormatSettings settings = FormatSettings();
    settings.DecimalSeparator = settings.DecimalSeparator == u'.' ? u',' : u'.';
    SetFormatSettings(settings);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(W.get(), &change);
    if (calculated && GetStdCalc().HasResult())
      FCalcSnapshot = PlateSnapshot();
    // The same numbers in other letters: what the file holds is still what is shown.
    if (clean)
      MarkClean();
    else if (!FDirty)
      FClean = Content();
    if (valid && A("ActionCalc")->isEnabled()) {
      // Calculate first puts a value still in a well's editor into the plate, which may be a
      // number under the new separator: then another plate is calculated, and the calculation's
      // own check covers its results.
      const QString switched = PlateSnapshot();
      const std::size_t events = FEvents.size();
      Run("ActionCalc");
      const bool told = std::any_of(FEvents.begin() + std::ptrdiff_t(events), FEvents.end(),
                                    [](const TSeamEvent& AEvent) { return AEvent.Kind != TSeamEvent::Question; });
      if (PlateSnapshot() == switched ? !GetStdCalc().Valid() || GetStdCalc().Means() != means : !ResultsShown() && !told)
        FStepError = QStringLiteral("the plate calculates otherwise after the decimal separator changed");
    }
  }

  // Files the last step wrote: every one must open again.
  QString CheckWrittenFiles()
  {
    const QDir out(Path(QStringLiteral("out")));
    for (const QString& name : out.entryList(QDir::Files)) {
      const QString path = out.filePath(name);
      if (FWritten.contains(path))
        continue;
      FWritten << path;
      if (name.endsWith(QLatin1String(".qdf")) || name.endsWith(QLatin1String(".qff"))) {
        TRawdataContainer plate;
        try {
          plate.LoadFromFile(path);
        } catch (const std::exception& e) {
          return QStringLiteral("the written file %1 does not open again: %2").arg(name, QString::fromUtf8(e.what()));
        }
      } else if (QFileInfo(path).size() == 0) {
        return QStringLiteral("the written file %1 is empty").arg(name);
      }
    }
    for (const QString& pdf : QDir(Options().PDFPath()).entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
      QFile file(QDir(Options().PDFPath()).filePath(pdf));
      if (FWritten.contains(file.fileName()))
        continue;
      FWritten << file.fileName();
      if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF-"))
        return QStringLiteral("the PDF %1 is not a PDF").arg(pdf);
    }
    return {};
  }

  // A subject row showing a number or a verdict.
  bool SubjectGridShowsResults() const
  {
    const TvMtrlResult& grid = *W->MtrlResult();
    static const QRegularExpression shown(QStringLiteral("^\\s*[<>]?\\s*-?\\d|POSITIVE|NEGATIVE|INDETERMINATE"));
    for (int r = 1; r <= grid.MtrlCnt(); ++r)
      for (int c = 1; c < grid.ColCount(); ++c)
        if (shown.match(grid.Cells(c, r)).hasMatch())
          return true;
    return false;
  }

  QString CheckInvariants(const TStep& AStep, bool AEditorWasOpen, const QString& ALayoutBefore)
  {
    if (!FStepError.isEmpty())
      return FStepError;
    const TRawdataContainer& plate = GetRawdataContainer();
    const QString broken = TRawdataContainerAccess::InvariantError(plate);
    if (!broken.isEmpty())
      return QStringLiteral("the plate is broken: ") + broken;
    if ((AStep.Kind == skClick || AStep.Kind == skEditValue) && !AEditorWasOpen && LayoutSnapshot() != ALayoutBefore)
      return QStringLiteral("a click changed the layout while the layout editor was closed");

    const bool results = ResultsShown();
    if (!results) {
      FCalcSnapshot.reset();
      FResultsSaved = false;
    }
    if (results && !FCalcSnapshot)
      return QStringLiteral("results appeared without a Calculate");
    if (results && *FCalcSnapshot != PlateSnapshot())
      return QStringLiteral("results outlived a change of the plate");
    for (const char* name : {"ActionPrint", "ActionResultToCsv", "ActionResultToClipboard"})
      if (Reachable(name) && !GetStdCalc().HasResult())
        return QStringLiteral("%1 is enabled without a calculation").arg(QLatin1String(name));
    // The calculation on screen, not any earlier one, must have fitted its line.
    if (SubjectGridShowsResults() && !GetStdCalc().LineFitted())
      return QStringLiteral("subjects show values or verdicts without a fitted line");

    if (const QString error = UnsavedWorkError(); !error.isEmpty())
      return error;
    if (const QString error = RememberedFileError(); !error.isEmpty())
      return error;
    return CheckWrittenFiles();
  }

  struct TFailure {
    int Index;
    QString Message;
  };

  // Runs the steps on a fresh window until ABudget has run ABudgetMs; the first step after which
  // an invariant fails, if any. AReport prints how far the walk got and what it went through, so a
  // walk that never gets anywhere shows.
  std::optional<TFailure> Walk(const std::vector<TStep>& ASteps, bool ATrace, const QElapsedTimer& ABudget,
                               qint64 ABudgetMs, bool AReport)
  {
    Restart();
    const auto report = [&](int AWalked) {
      if (!AReport || AWalked == 0)
        return;
      std::printf("  %d steps in %.1f s: results in %d%% of them, the layout editor open in %d%%; %d files written, %d messages\n",
                  AWalked, double(ABudget.elapsed()) / 1000, 100 * FStepsWithResults / AWalked, 100 * FStepsInLayoutEditor / AWalked,
                  int(FWritten.size()), int(Seams.Boxes.size()));
      std::fflush(stdout);
    };
    for (int i = 0; i < int(ASteps.size()); ++i) {
      FWalked = i;
      if (ABudget.elapsed() > ABudgetMs) {
        if (AReport)
          std::printf("  time is up after %d steps\n", i);
        report(i);
        break;
      }
      const TStep& step = ASteps[i];
      if (ATrace) {
        std::printf("  step %d: %s %u %u %u\n", i, kKindNames[step.Kind], step.A, step.B, step.C);
        std::fflush(stdout);
      }
      FStepError.clear();
      Events(true);
      // Open, also while the results page hides it.
      const bool editorOpen = W->FmtPanelShown() || A("ActionFmtManual")->isChecked();
      const QString layout = LayoutSnapshot();
      try {
        Step(step);
      } catch (const std::exception& e) {
        return TFailure{i, QStringLiteral("an exception left a command: ") + QString::fromUtf8(e.what())};
      }
      QCoreApplication::processEvents();
      Seams.Answers.clear();
      Seams.OpenPaths.clear();
      Seams.SavePaths.clear();
      Seams.ModalSteps.clear();
      const QString broken = CheckInvariants(step, editorOpen, layout);
      if (!broken.isEmpty()) {
        report(i + 1);
        return TFailure{i, broken};
      }
      if (GetStdCalc().HasResult())
        ++FStepsWithResults;
      if (W->FmtPanelShown())
        ++FStepsInLayoutEditor;
      if (i + 1 == int(ASteps.size())) {
        FWalked = i + 1;
        report(i + 1);
      }
    }
    return std::nullopt;
  }

  // The same invariant, whatever file or count it names.
  static bool SameFailure(QString A, QString B)
  {
    static const QRegularExpression names(QStringLiteral("f\\d+\\.\\w+|\\d+"));
    return A.replace(names, QString()) == B.replace(names, QString());
  }

  struct TShortened {
    std::vector<TStep> Steps;
    bool CutShort = false;  // the time ran out: shorter ones may still fail
  };

  // Drops the steps the failure does not need, as long as the same invariant fails: halves of
  // the walk first, then ever smaller pieces. Bounded in time: what it found by then is kept.
  TShortened Shorten(std::vector<TStep> ASteps, const QString& AMessage, qint64 ABudgetMs)
  {
    QElapsedTimer budget;
    budget.start();
    const auto timeLeft = [&] { return budget.elapsed() < ABudgetMs; };
    for (std::size_t chunk = ASteps.size() / 2; chunk >= 1 && timeLeft(); chunk /= 2) {
      for (std::size_t start = 0; start + 1 < ASteps.size() && timeLeft();) {
        std::vector<TStep> shorter = ASteps;
        const std::size_t end = std::min(start + chunk, ASteps.size() - 1);  // the failing step stays
        shorter.erase(shorter.begin() + std::ptrdiff_t(start), shorter.begin() + std::ptrdiff_t(end));
        const std::optional<TFailure> failure = Walk(shorter, false, budget, ABudgetMs, false);
        if (failure && SameFailure(failure->Message, AMessage)) {
          shorter.resize(std::size_t(failure->Index) + 1);
          ASteps = std::move(shorter);
        } else {
          start += chunk;
        }
      }
    }
    return {std::move(ASteps), !timeLeft()};
  }

  // Closes what a step left open outside the seams: a popup menu, or a modal dialog (a fault).
  void WatchForModalWindows()
  {
    FWatch = std::make_unique<QTimer>();
    FWatch->setInterval(20);
    QObject::connect(FWatch.get(), &QTimer::timeout, [this] {
      if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
      if (QWidget* modal = QApplication::activeModalWidget()) {
        FStepError = QStringLiteral("a modal window opened outside the seams: ") + modal->metaObject()->className();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
          dialog->reject();
        else
          modal->close();
      }
    });
    FWatch->start();
  }

  std::unique_ptr<QTimer> FWatch;
  const TFormatSettings FOriginalFormat = FormatSettings();
  const TWalkProfile* FProfile = &kResultsProfile;
  QStringList FWritten;
  int FFileCount = 0;
  int FStepsWithResults = 0;
  int FStepsInLayoutEditor = 0;
  int FWalked = 0;  // steps the last walk went through
  QString FStepError;

  // What the seams were asked; the checked commands read theirs from FEventMark on.
  std::vector<TSeamEvent> FEvents;
  std::size_t FEventMark = 0;
  TvScopedSeams FLoggedSeams{LoggedSeams()};
  int FModelChanges = 0;
  int FPlateReplacements = 0;
  int FReplacementMark = 0;
  TNotice<>::TSubscription FPropertyWatch;
  bool FPropertiesConfirmed = false;
  QString FConfirmedRunNumber;

  // The walk's own account of the test.
  std::optional<QString> FCalcSnapshot;  // the plate the results on screen were calculated from
  bool FResultsSaved = false;            // written to a data file since they were calculated
  QString FRememberedFile;               // the data file Save writes to without asking
  QString FClean;                        // the test as it was last opened, saved or cleared
  bool FDirty = false;                   // it differed from FClean since
  int FChangesAtClean = 0;
};

// One seed of the walks run here, with its profile and the least number of steps it takes.
struct TSeedRun {
  std::uint32_t Seed;
  const TWalkProfile* Profile;
  int MinSteps;
};

TEST_F(RandomInteraction, InvariantsHoldAlongSeededWalks)
{
#ifdef VANTOGA_SANITIZED
  const int defaultSteps = 800;
#else
  const int defaultSteps = 3000;
#endif
  const int steps = EnvInt("VANTOGA_INTERACTION_STEPS", defaultSteps);
  const bool trace = EnvInt("VANTOGA_INTERACTION_TRACE", 0) != 0;
  // The first profile's seeds each found a value typed into a well that a command then lost; they
  // find it only as that profile walks, and only that far. Seed 287 found names confirmed unchanged
  // that counted as a change.
  std::vector<TSeedRun> runs = {
      {20261230u, &kResultsProfile, 0}, {7u, &kResultsProfile, 0},    {4242u, &kResultsProfile, 0},
      {287u, &kResultsProfile, 835},    {4023u, &kFirstProfile, 2210}, {4238u, &kFirstProfile, 2358},
  };
  if (qEnvironmentVariableIsSet("VANTOGA_INTERACTION_REPLAY")) {
    std::vector<TStep> replay;
    for (const QString& line : qEnvironmentVariable("VANTOGA_INTERACTION_REPLAY").split(u';', Qt::SkipEmptyParts)) {
      const QStringList parts = line.trimmed().split(u' ');
      const QString kind = parts.mid(0, parts.size() - 3).join(u' ');
      const int at = int(std::find_if(std::begin(kKindNames), std::end(kKindNames), [&](const char* AName) { return kind == QLatin1String(AName); }) -
                         std::begin(kKindNames));
      ASSERT_LT(at, int(skCount)) << line.toStdString();
      replay.push_back({TStepKind(at), parts[parts.size() - 3].toUInt(), parts[parts.size() - 2].toUInt(), parts.back().toUInt()});
    }
    if (qEnvironmentVariableIsSet("VANTOGA_INTERACTION_PROFILE"))
      FProfile = ProfileNamed(qEnvironmentVariable("VANTOGA_INTERACTION_PROFILE"));
    WatchForModalWindows();
    QElapsedTimer clock;
    clock.start();
    const std::optional<TFailure> failure = Walk(replay, true, clock, std::numeric_limits<qint64>::max(), true);
    if (failure)
      ADD_FAILURE() << "step " << failure->Index << ": " << failure->Message.toStdString();
    return;
  }
  if (qEnvironmentVariableIsSet("VANTOGA_INTERACTION_SEED")) {
    const auto seed = std::uint32_t(EnvInt("VANTOGA_INTERACTION_SEED", 0));
    const TWalkProfile* profile = &kResultsProfile;
    for (const TSeedRun& run : runs)
      if (run.Seed == seed)
        profile = run.Profile;
    if (qEnvironmentVariableIsSet("VANTOGA_INTERACTION_PROFILE")) {
      profile = ProfileNamed(qEnvironmentVariable("VANTOGA_INTERACTION_PROFILE"));
      ASSERT_NE(profile, nullptr) << "profiles: first, results";
    }
    runs = {{seed, profile, 0}};
  }
  // Under the environment's count every seed walks exactly that far.
  const bool counted = qEnvironmentVariableIsSet("VANTOGA_INTERACTION_STEPS");
  const auto stepsOf = [&](const TSeedRun& ARun) { return counted ? steps : std::max(steps, ARun.MinSteps); };
  qint64 totalSteps = 0;
  for (const TSeedRun& run : runs)
    totalSteps += stepsOf(run);

  // Bounded in time so a slow machine walks fewer steps instead of timing out: each seed gets its
  // share of the walking time by its length, and the shortening of all failures has its own.
  const qint64 walkingMs = 100000;
  qint64 shorteningMs = 90000;
  WatchForModalWindows();
  for (const TSeedRun& run : runs) {
    FProfile = run.Profile;
    const int count = stepsOf(run);
    QElapsedTimer budget;
    budget.start();
    std::printf("random interaction: seed %u, %d steps, profile %s\n", run.Seed, count, run.Profile->Name);
    std::fflush(stdout);
    const std::vector<TStep> walk = MakeWalk(*run.Profile, run.Seed, count);
    const qint64 share = walkingMs * count / std::max<qint64>(1, totalSteps);
    const std::optional<TFailure> failure = Walk(walk, trace, budget, share, true);
    if (!failure) {
      if (FWalked < run.MinSteps)
        std::printf("  seed %u did not reach the %d steps it needs to find its fault\n", run.Seed, run.MinSteps);
      continue;
    }
    std::vector<TStep> prefix(walk.begin(), walk.begin() + failure->Index + 1);
    QElapsedTimer shortening;
    shortening.start();
    const TShortened shortest = Shorten(prefix, failure->Message, std::min<qint64>(40000, shorteningMs));
    shorteningMs = std::max<qint64>(0, shorteningMs - shortening.elapsed());
    QStringList lines;
    for (const TStep& s : shortest.Steps)
      lines << QStringLiteral("  %1 %2 %3 %4").arg(QLatin1String(kKindNames[s.Kind])).arg(s.A).arg(s.B).arg(s.C);
    ADD_FAILURE() << "seed " << run.Seed << ", step " << failure->Index << ": " << failure->Message.toStdString()
                  << "\n" << (shortest.CutShort ? "shortest failing sequence found before the time ran out (" : "shortest failing sequence (")
                  << shortest.Steps.size() << " steps):\n"
                  << lines.join(QLatin1Char('\n')).toStdString()
                  << "\nreplay: VANTOGA_INTERACTION_SEED=" << run.Seed << " VANTOGA_INTERACTION_PROFILE=" << run.Profile->Name
                  << " VANTOGA_INTERACTION_STEPS=" << failure->Index + 1;
  }
}

}  // namespace
