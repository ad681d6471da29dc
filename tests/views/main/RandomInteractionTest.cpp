// A seeded walk through the main window the way a user takes it: commands, clicks and double
// clicks on wells, keys with every modifier into whatever has focus, pastes of good and broken
// plates, typed values, renames, the layout editor, the dialogs, Calculate, exports and PDFs.
// After every step the invariants hold; a failure names the seed and the shortest sequence of
// steps that still fails.
//   VANTOGA_INTERACTION_SEED=n   walks only seed n
//   VANTOGA_INTERACTION_STEPS=n  the length of each walk
//   VANTOGA_INTERACTION_TRACE=1  prints every step as it runs (for a walk that ends the program)
#include "MainWindowFixture.h"

#include "RawdataContainerAccess.h"
#include "v.mtrlresult.h"
#include "v.rawdata.grid.h"
#include "v.rawdatafmt.h"
#include "v.report.h"
#include "v.viewnames.h"

#include <QAbstractButton>
#include <QApplication>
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

#include <cstdio>
#include <optional>
#include <random>

namespace {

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
  skCount
};

// How often each kind of step is drawn, out of the sum.
constexpr int kWeights[skCount] = {18, 16, 10, 22, 8, 10, 10, 3, 2, 3, 3, 3, 2, 4};
const char* const kKindNames[skCount] = {"command", "click", "edit value", "key",  "paste", "layout editor",
                                         "calculate", "rename", "print", "save", "open", "export", "language", "page"};

struct TStep {
  TStepKind Kind;
  std::uint32_t A, B, C;
};

std::vector<TStep> MakeWalk(std::uint32_t ASeed, int ACount)
{
  std::mt19937 random(ASeed);
  std::discrete_distribution<int> kind(std::begin(kWeights), std::end(kWeights));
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

class RandomInteraction : public MainWindowTest {
protected:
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

  // Values, layout and names of every well.
  QString PlateSnapshot() const
  {
    const TRawdataContainer& plate = GetRawdataContainer();
    QStringList wells;
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 12; ++c)
        wells << QStringLiteral("%1|%2|%3|%4")
                     .arg(int(plate.MatBlockTypes()(c, r)))
                     .arg(plate.MatMaterials(c, r), plate.MatIDs(c, r), plate.MatValues(c, r));
    return QString::number(plate.ColCount()) + QLatin1Char(';') + wells.join(QLatin1Char(';'));
  }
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
    FCalcSnapshot.reset();
    FSavedSnapshot = PlateSnapshot();
    FCalcRan = FSaved = false;
    for (const char* name : {"ActionCalc", "ActionOpen"})
      QObject::connect(A(name), &QAction::triggered, W.get(), [this] { FCalcRan = true; });
    for (const char* name : {"ActionOpen", "ActionFmtLoad", "ActionSave", "ActionSaveAs", "ActionNewTest", "ActionClearTest"})
      QObject::connect(A(name), &QAction::triggered, W.get(), [this] { FSaved = true; });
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
    QTest::keyClicks(editor, QString::fromUtf8(kTypedValues[AStep.B % std::size(kTypedValues)]));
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
    // Opened, or closed one time in four, through its toggle.
    if (!W->FmtPanelShown() || AStep.C % 4 == 0) {
      if (A("ActionFmtManual")->isEnabled())
        Run("ActionFmtManual");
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
            QTest::keyClicks(editor, name);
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
  // calculate as before.
  void SwitchDecimalSeparator()
  {
    const QString before = PlateSnapshot();
    const bool calculated = FCalcSnapshot && *FCalcSnapshot == before;
    const bool saved = FSavedSnapshot == before;
    const bool valid = GetStdCalc().HasResult() && GetStdCalc().Valid();
    const std::vector<double> means = GetStdCalc().Means();
    TFormatSettings settings = FormatSettings();
    settings.DecimalSeparator = settings.DecimalSeparator == u'.' ? u',' : u'.';
    SetFormatSettings(settings);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(W.get(), &change);
    const QString after = PlateSnapshot();
    if (calculated && GetStdCalc().HasResult())
      FCalcSnapshot = after;
    if (saved)
      FSavedSnapshot = after;
    if (valid && A("ActionCalc")->isEnabled()) {
      Run("ActionCalc");
      if (!GetStdCalc().Valid() || GetStdCalc().Means() != means)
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

    const QString snapshot = PlateSnapshot();
    const bool results = GetStdCalc().HasResult() || W->MtrlResult()->HasResult();
    if (FCalcRan && results)
      FCalcSnapshot = snapshot;
    if (!results)
      FCalcSnapshot.reset();
    if (results && FCalcSnapshot && *FCalcSnapshot != snapshot)
      return QStringLiteral("results outlived a change of the plate");
    if (results && !FCalcSnapshot)
      return QStringLiteral("results appeared without a Calculate");
    for (const char* name : {"ActionPrint", "ActionResultToCsv", "ActionResultToClipboard"})
      if (Reachable(name) && !GetStdCalc().HasResult())
        return QStringLiteral("%1 is enabled without a calculation").arg(QLatin1String(name));
    if (SubjectGridShowsResults() && !GetStdCalc().Formula().HasValue())
      return QStringLiteral("subjects show values or verdicts without a fitted line");

    if (FSaved && !W->HasUnsavedWork())
      FSavedSnapshot = snapshot;
    if (snapshot != FSavedSnapshot && !W->HasUnsavedWork())
      return QStringLiteral("the plate changed since it was saved, yet closing would not ask");
    return CheckWrittenFiles();
  }

  struct TFailure {
    int Index;
    QString Message;
  };

  // Runs the steps on a fresh window; the first step after which an invariant fails, if any.
  std::optional<TFailure> Walk(const std::vector<TStep>& ASteps, bool ATrace, QElapsedTimer* ABudget = nullptr,
                               qint64 ABudgetMs = 0)
  {
    Restart();
    for (int i = 0; i < int(ASteps.size()); ++i) {
      if (ABudget && ABudget->elapsed() > ABudgetMs) {
        std::printf("  time is up after %d steps\n", i);
        break;
      }
      const TStep& step = ASteps[i];
      if (ATrace) {
        std::printf("  step %d: %s %u %u %u\n", i, kKindNames[step.Kind], step.A, step.B, step.C);
        std::fflush(stdout);
      }
      FStepError.clear();
      FCalcRan = FSaved = false;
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
      if (!broken.isEmpty())
        return TFailure{i, broken};
      if (GetStdCalc().HasResult())
        ++FStepsWithResults;
      if (W->FmtPanelShown())
        ++FStepsInLayoutEditor;
    }
    if (ABudget)  // what the walk reached, so a walk that never gets anywhere shows
      std::printf("  %d steps with results, %d in the layout editor, %d files written, %d messages\n", FStepsWithResults,
                  FStepsInLayoutEditor, int(FWritten.size()), int(Seams.Boxes.size()));
    return std::nullopt;
  }

  // The same invariant, whatever file or count it names.
  static bool SameFailure(QString A, QString B)
  {
    static const QRegularExpression names(QStringLiteral("f\\d+\\.\\w+|\\d+"));
    return A.replace(names, QString()) == B.replace(names, QString());
  }

  // Drops the steps the failure does not need, as long as the same invariant fails: halves of
  // the walk first, then ever smaller pieces (bounded in time).
  std::vector<TStep> Shorten(std::vector<TStep> ASteps, const QString& AMessage)
  {
    QElapsedTimer budget;
    budget.start();
    for (std::size_t chunk = ASteps.size() / 2; chunk >= 1 && budget.elapsed() < 40000; chunk /= 2) {
      for (std::size_t start = 0; start + 1 < ASteps.size() && budget.elapsed() < 40000;) {
        std::vector<TStep> shorter = ASteps;
        const std::size_t end = std::min(start + chunk, ASteps.size() - 1);  // the failing step stays
        shorter.erase(shorter.begin() + std::ptrdiff_t(start), shorter.begin() + std::ptrdiff_t(end));
        const std::optional<TFailure> failure = Walk(shorter, false);
        if (failure && SameFailure(failure->Message, AMessage)) {
          shorter.resize(std::size_t(failure->Index) + 1);
          ASteps = std::move(shorter);
        } else {
          start += chunk;
        }
      }
    }
    return ASteps;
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
  QStringList FWritten;
  int FFileCount = 0;
  int FStepsWithResults = 0;
  int FStepsInLayoutEditor = 0;
  std::optional<QString> FCalcSnapshot;
  QString FSavedSnapshot;
  bool FCalcRan = false;
  bool FSaved = false;
  QString FStepError;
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
  std::vector<std::uint32_t> seeds = {20261230u, 7u, 4242u};
  if (qEnvironmentVariableIsSet("VANTOGA_INTERACTION_SEED"))
    seeds = {std::uint32_t(EnvInt("VANTOGA_INTERACTION_SEED", 0))};

  WatchForModalWindows();
  for (const std::uint32_t seed : seeds) {
    // Bounded in time so a slow machine walks fewer steps instead of timing out; each seed gets
    // its share, so every seed walks.
    QElapsedTimer budget;
    budget.start();
    std::printf("random interaction: seed %u, %d steps\n", seed, steps);
    std::fflush(stdout);
    const std::vector<TStep> walk = MakeWalk(seed, steps);
    const std::optional<TFailure> failure = Walk(walk, trace, &budget, 100000 / qint64(seeds.size()));
    if (!failure)
      continue;
    std::vector<TStep> prefix(walk.begin(), walk.begin() + failure->Index + 1);
    const std::vector<TStep> shortest = Shorten(prefix, failure->Message);
    QStringList lines;
    for (const TStep& s : shortest)
      lines << QStringLiteral("  %1 %2 %3 %4").arg(QLatin1String(kKindNames[s.Kind])).arg(s.A).arg(s.B).arg(s.C);
    ADD_FAILURE() << "seed " << seed << ", step " << failure->Index << ": " << failure->Message.toStdString()
                  << "\nshortest failing sequence (" << shortest.size() << " steps):\n"
                  << lines.join(QLatin1Char('\n')).toStdString()
                  << "\nreplay: VANTOGA_INTERACTION_SEED=" << seed << " VANTOGA_INTERACTION_STEPS=" << failure->Index + 1;
  }
}

}  // namespace
