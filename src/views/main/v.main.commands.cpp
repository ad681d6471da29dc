// The command handlers of the main window: file dialogs, plate commands, calculation, printing
// and exports. Every handler runs inside the command guard, so an error ends the command in the
// standard error box and the program goes on.
#include "v.main.h"

#include "CodeSiteLogger.h"
#include "m.calc.h"
#include "m.rawdata.container.h"
#include "m.rawdata.formater.h"
#include "mAssert.h"
#include "mUtils.Windows.Shell.h"
#include "mvw.vCommandGuard.h"
#include "mvw.vSeams.h"
#include "svc.h"
#include "svc.option.h"
#include "v.about.h"
#include "v.choicestore.h"
#include "v.mtrlresult.h"
#include "v.option.h"
#include "v.rawdata.h"
#include "v.rawdatafmt.h"
#include "v.report.h"
#include "v.stdresult.h"
#include "v.testproperty.h"
#include "v.viewnames.h"

#include <QAction>
#include <QFileInfo>

namespace {

// A filter as "description|pattern" turns into the dialog's "description (pattern)"; a
// description that already ends with its pattern in brackets stays as written.
QString DialogFilter(const QString& ADescription, const QString& APattern)
{
  if (ADescription.endsWith(QLatin1Char('(') + APattern + QLatin1Char(')')))
    return ADescription;
  return ADescription + QStringLiteral(" (") + APattern + QLatin1Char(')');
}

const QString& DataFilter()
{
  static const QString filter = DialogFilter(QStringLiteral("VizivaVUVAR Data File(*.qdf)"), QStringLiteral("*.qdf"));
  return filter;
}

const QString& CsvFilter()
{
  static const QString filter = DialogFilter(QStringLiteral("CSV Format(*.csv)"), QStringLiteral("*.csv"));
  return filter;
}

// The folder of a file: its full name without the last path element.
QString FolderOf(const QString& AFileName) { return QFileInfo(AFileName).path(); }

TsvcOption& OptionService()
{
  TsvcOption* options = GetOptionService();
  VASSERT(options != nullptr, QStringLiteral("The option service is not assigned"));
  return *options;
}

// A fresh dialog in AFolder (the program's own folders are made first), proposing no name.
TvFileRequest Request(const QString& ACaption, const QString& AFolder, const QString& AFilter, const QString& ASuffix)
{
  OptionService().MakeOwnFolder(AFolder);
  TvFileRequest request;
  request.Caption = ACaption;
  request.Folder = AFolder;
  request.Filter = AFilter;
  request.DefaultSuffix = ASuffix;
  return request;
}

}  // namespace

// One maker's page for the whole program: the one the about box links to.
QString TvMain::MakerSite() { return TvAbout::WebAddress(); }

// Every command, however the user gives it (ribbon, application menu, quick access row, key tip,
// shortcut), arrives here as its action's trigger.
void TvMain::ConnectHandlers()
{
  // ACommits: a command works on what the user sees, so a value still in the cell editor goes in
  // first, as Enter puts it; a refused one stops the command, and a toggle goes back to where it
  // was. What only logs or heads a list touches nothing and leaves an edit alone.
  auto connectRun = [this](QAction* AAction, const std::function<void()>& AHandler, bool ACommits) {
    connect(AAction, &QAction::triggered, this, [this, AAction, AHandler, ACommits] {
      if (ACommits && !CommitTypedValue()) {
        if (AAction->isCheckable())
          AAction->setChecked(!AAction->isChecked());
        return;
      }
      GuardedRun(this, AHandler);
    });
  };
  auto bind = [this, connectRun](QAction* AAction, void (TvMain::*AHandler)()) {
    connectRun(AAction, [this, AHandler] { (this->*AHandler)(); }, true);
  };
  auto bindSender = [this, connectRun](QAction* AAction, void (TvMain::*AHandler)(QAction*)) {
    connectRun(AAction, [this, AAction, AHandler] { (this->*AHandler)(AAction); }, true);
  };
  auto bindInert = [this, connectRun](QAction* AAction, void (TvMain::*AHandler)(QAction*)) {
    connectRun(AAction, [this, AAction, AHandler] { (this->*AHandler)(AAction); }, false);
  };
  bind(ActionOpen, &TvMain::ActionOpenExecute);
  bind(ActionSave, &TvMain::ActionSaveExecute);
  bind(ActionSaveAs, &TvMain::ActionSaveAsExecute);
  bind(ActionMakerSite, &TvMain::ActionMakerSiteExecute);
  bind(ActionOption, &TvMain::ActionOptionExecute);
  bind(ActionAbout, &TvMain::ActionAboutExecute);
  bind(ActionExit, &TvMain::ActionExitExecute);
  bind(ActionPaste, &TvMain::ActionPasteExecute);
  bind(ActionTestProperty, &TvMain::ActionTestPropertyExecute);
  bind(ActionNewTest, &TvMain::ActionNewTestExecute);
  bind(ActionClearTest, &TvMain::ActionClearTestExecute);
  bindInert(ActionFmtDefault, &TvMain::ActionSplitButton);
  bindSender(ActionFmt2Item, &TvMain::ActionFmtExecute);
  bindSender(ActionFmt3Item, &TvMain::ActionFmtExecute);
  bind(ActionFmtManual, &TvMain::ActionFmtManualExecute);
  bind(ActionFmtLoad, &TvMain::ActionFmtLoadExecute);
  bind(ActionFmtSave, &TvMain::ActionFmtSaveExecute);
  bind(ActionFmtViewNames, &TvMain::ActionFmtViewNamesExecute);
  bindInert(ActionGroupAnalyze, &TvMain::ActionLogCaption);
  bind(ActionCalc, &TvMain::ActionCalcExecute);
  bind(ActionPrint, &TvMain::ActionPrintExecute);
  bindInert(ActionExportResult, &TvMain::ActionSplitButton);
  bind(ActionResultToClipboard, &TvMain::ActionResultToClipboardExecute);
  bind(ActionResultToCsv, &TvMain::ActionResultToCsvExecute);
  bindInert(ActionExportData, &TvMain::ActionSplitButton);
  bind(ActionDataToClipboard, &TvMain::ActionDataToClipboardExecute);
  bind(ActionDataToCsv, &TvMain::ActionDataToCsvExecute);
  bindInert(ActionTabTest, &TvMain::ActionLogCaption);
}

// ---------------------------------------------------------------------------------------------
// Files

void TvMain::ActionOpenExecute()
{
  if (!ConfirmDiscard())
    return;
  TsvcOption& options = OptionService();
  const QString path =
      Seams().OpenFileName(this, Request(tr("Open"), options.OpenDataPath(), DataFilter(), QStringLiteral("qdf")));
  if (path.isEmpty())
    return;
  // All or nothing: a file that cannot be read leaves the plate, its results and the remembered
  // name as they were.
  GetRawdataContainer().LoadFromFile(path);
  FTestState.Opened();
  RestartLayoutGroup();
  ShowModelProperties();
  UpdateDataActions(true);
  UpdateResultActions();
  // An opened data file is evaluated at once; after a layout Load the user calculates when the
  // plate is ready.
  ActionCalc->trigger();
  SetCurrentPage(pgData);
  StoreSetting([&] { options.SetOpenDataPath(FolderOf(path)); });
}

void TvMain::SaveDataFile(const QString& AFileName)
{
  try {
    GetRawdataContainer().SaveToFile(AFileName, true);
  } catch (...) {
    // The results count as unsaved again, so the question before losing them stays armed.
    FTestState.SaveFailed();
    throw;
  }
  FTestState.Saved(AFileName);
}

void TvMain::ActionSaveExecute()
{
  TsvcOption& options = OptionService();
  QString path = FTestState.DataFileName();
  if (path.isEmpty()) {
    path = Seams().SaveFileName(this, Request(tr("Save"), options.SaveDataPath(), DataFilter(), QStringLiteral("qdf")));
    if (path.isEmpty())
      return;
  }
  SaveDataFile(path);
  UpdateDataActions(true);
  if (options.SaveDataPath() != FolderOf(path))
    StoreSetting([&] { options.SetSaveDataPath(FolderOf(path)); });
}

void TvMain::ActionSaveAsExecute()
{
  const QString path = Seams().SaveFileName(
      this, Request(tr("Save As"), OptionService().OpenDataPath(), DataFilter(), QStringLiteral("qdf")));
  if (path.isEmpty())
    return;
  SaveDataFile(path);
  UpdateDataActions(true);
}

void TvMain::ActionFmtLoadExecute()
{
  SetCurrentPage(pgData);
  if (!ConfirmDiscard())
    return;
  TsvcOption& options = OptionService();
  const QString path = Seams().OpenFileName(
      this, Request(tr("Load"), options.LoadFmtPath(),
                    DialogFilter(QStringLiteral("VizivaVUVAR Format(*.qff)"), QStringLiteral("*.qff")), QStringLiteral("qff")));
  if (path.isEmpty())
    return;
  GetRawdataContainer().LoadFromFile(path);
  // A layout replaces the plate: the remembered data file no longer holds what is shown.
  FTestState.Opened();
  RestartLayoutGroup();
  ShowModelProperties();
  UpdateDataActions(true);
  UpdateResultActions();
  StoreSetting([&] { options.SetLoadFmtPath(FolderOf(path)); });
}

void TvMain::ActionFmtSaveExecute()
{
  SetCurrentPage(pgData);
  TsvcOption& options = OptionService();
  const QString path = Seams().SaveFileName(
      this, Request(tr("Save"), options.SaveFmtPath(),
                    DialogFilter(QStringLiteral("VizivaVUVAR Format (UNICODE)"), QStringLiteral("*.qff")), QStringLiteral("qff")));
  if (path.isEmpty())
    return;
  GetRawdataContainer().SaveToFile(path, false);
  UpdateDataActions(true);
  StoreSetting([&] { options.SetSaveFmtPath(FolderOf(path)); });
}

// ---------------------------------------------------------------------------------------------
// Plate

void TvMain::ActionPasteExecute()
{
  if (!ConfirmDiscard())
    return;
  const bool pasted = FRawdata->Paste();
  UpdateDataActions(pasted);
  if (pasted) {
    // New values: the remembered data file no longer holds them.
    FTestState.PlateReplaced();
    RestartLayoutGroup();
    ShowModelProperties();
    SetCurrentPage(pgData);
  }
}

void TvMain::ActionFmtExecute(QAction* ASender)
{
  // The layout follows the command itself; the tube count is remembered afterwards.
  const int tubes = ASender->data().toInt();
  switch (tubes) {
    case 2: GetRawdataContainer().AssignDefault(cmNil_Antigen); break;
    case 3: GetRawdataContainer().AssignDefault(cmNil_Antigen_Mitogen); break;
    default: break;
  }
  RestartLayoutGroup();
  UpdateResultActions();
  SetCurrentPage(pgData);
  StoreSetting([&] { OptionService().SetMaterialCnt(tubes); });
}

// A plate replaced in the middle of a hand-placed group: the layout editor starts its group again,
// so its indicator names what the next click places on the new plate.
void TvMain::RestartLayoutGroup()
{
  if (!FRawdataFmt)
    return;
  FRawdataFmt->UpdateItrPanels();
  // Starting a group enables the formatter; clicks place wells only while the editor is open.
  GetRawdataFormater().SetEnabled(FmtPanelShown());
}

// An open property panel shows the properties of the test now open, so its save never writes back
// what an earlier test held.
void TvMain::ShowModelProperties()
{
  if (PropertyPanelShown())
    FTestProperty->Initialize();
}

void TvMain::ActionFmtManualExecute()
{
  const bool open = ActionFmtManual->isChecked();
  GetRawdataFormater().SetEnabled(open);
  ShowFmtPanel(open);
  UpdateResultActions();
  SetCurrentPage(pgData);
}

void TvMain::ActionFmtViewNamesExecute()
{
  if (TvViewNames::Open(this))
    PlateChanged();
}

void TvMain::ActionTestPropertyExecute()
{
  FTestProperty->Initialize();
  ShowSidePanel(PanelProperty, ActionTestProperty->isChecked(), PropertyPanelWidth);
  UpdateStatusBar();
}

void TvMain::ActionNewTestExecute()
{
  if (!ConfirmDiscard())
    return;
  if (!TvTestPropertyDlg::Open(this))
    return;
  TRawdataContainer& plate = GetRawdataContainer();
  // The properties just entered are those of the new test.
  const TGeneralInfo properties = plate.Properties();
  plate.Clear();
  ClearResultViews();
  plate.AssignProperties(properties);
  FTestState.Cleared();
  RestartLayoutGroup();
  ShowModelProperties();
  SetCurrentPage(pgData);
  UpdateDataActions(false);
  UpdateResultActions();
}

void TvMain::ActionClearTestExecute()
{
  if (!ConfirmDiscard())
    return;
  GetRawdataContainer().Clear();
  ClearResultViews();
  FTestState.Cleared();
  RestartLayoutGroup();
  ShowModelProperties();
  SetCurrentPage(pgData);
  UpdateDataActions(false);
  UpdateResultActions();
}

// ---------------------------------------------------------------------------------------------
// Calculation, printing, exports

void TvMain::ActionCalcExecute()
{
  if (!GetRawdataContainer().HasStd())
    return;
  try {
    FStdResult->Initialize();
    // The subjects go through the line just calculated; a failure is logged by the calculation.
    if (!FMtrlResult->Initailize())
      throw Exception(FMtrlResult->FailureText());
  } catch (...) {
    // A failed calculation leaves nothing to print or export, and the file the former results
    // were saved to no longer stands for what is shown.
    ClearResultViews();
    FTestState.CalculationFailed();
    UpdateResultActions();
    throw;
  }
  // Fresh results count as unsaved.
  FTestState.ResultsMade();
  // Failing standards are shown too, with their verdicts.
  SetCurrentPage(pgStdResult);
  UpdateResultActions();
}

void TvMain::ActionPrintExecute()
{
  const TStdCalc& calc = GetStdCalc();
  if (!calc.HasResult())
    return;
  if (!calc.Valid()) {
    Seams().ErrorBox(this, tr("The standards failed quality control; there is no report to print."));
    return;
  }
  TvReport::Open(*FRawdata, *FStdResult, *FMtrlResult, this);
}

void TvMain::StoreSetting(const std::function<void()>& AStore) { TvChoiceStore().Store(this, AStore); }

void TvMain::ExportToCsvFile(const QString& ACaption, const std::function<void(const QString&)>& AExport)
{
  if (!FTestState.HasResults())
    return;
  TsvcOption& options = OptionService();
  const QString path =
      Seams().SaveFileName(this, Request(ACaption, options.SaveDataPath(), CsvFilter(), QStringLiteral("csv")));
  if (path.isEmpty())
    return;
  AExport(path);
  StoreSetting([&] { options.SetSaveDataPath(FolderOf(path)); });
}

// The clipboard exports ask nothing and remember nothing.
void TvMain::ActionDataToClipboardExecute()
{
  if (FTestState.HasResults())
    FStdResult->ExportToClipboard();
}

void TvMain::ActionDataToCsvExecute()
{
  ExportToCsvFile(tr("Export Data"), [this](const QString& APath) { FStdResult->ExportToFile(APath); });
}

void TvMain::ActionResultToClipboardExecute()
{
  if (FTestState.HasResults())
    FMtrlResult->ExportToClilpboard();
}

void TvMain::ActionResultToCsvExecute()
{
  ExportToCsvFile(tr("Result Export"), [this](const QString& APath) { FMtrlResult->ExportToCsvFile(APath); });
}

// The heads of the split buttons: their work is in their lists.
void TvMain::ActionSplitButton(QAction*) {}

void TvMain::ActionLogCaption(QAction* ASender) { CodeSite().Send(ASender->text()); }

// ---------------------------------------------------------------------------------------------
// Program

void TvMain::ActionMakerSiteExecute() { ShellOpen(MakerSite(), QString(), QString()); }

void TvMain::ActionOptionExecute() { TvOption::Open(this); }

void TvMain::ActionAboutExecute() { TvAbout::Open(this); }

void TvMain::ActionExitExecute() { close(); }
