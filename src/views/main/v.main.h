#pragma once
// The main window: the ribbon, the command set, the "Data" and "Analyze Result" pages with the
// five embedded panels, the no-properties bar and the status bar. Every user command starts in
// one of its handlers (v.main.commands.cpp).
#include "m.notice.h"
#include "mvw.vForm.h"
#include "v.main.teststate.h"

#include <QString>

#include <functional>

class QAction;
class QCloseEvent;
class QFrame;
class QLabel;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QTimer;
class TElidedLabel;
class TRibbon;
class TvMtrlResult;
class TvRawdata;
class TvRawdataFmt;
class TvStdResult;
class TvTestProperty;

class TvMain : public TvForm {
  Q_OBJECT

public:
  // Builds the window; the agreement and the language dialog are the start-up's business.
  explicit TvMain(QWidget* AParent = nullptr);
  ~TvMain() override;

  // The single 500 ms shot that opens the test-property dialog once.
  void StartPropertyTimer();
  QTimer* PropertyTimer() const { return TimerInit; }

  // Whether the test holds work the user would lose now: results not yet saved, or a plate whose
  // values, layout, names or properties changed since it was last opened or saved.
  bool HasUnsavedWork() const;
  // Saves that work atomically as "Unsaved yyyyMMdd-hhmmss.qdf" (a free name) in AFolder and
  // returns the path; empty when there is nothing to save. Raises when the file cannot be written.
  // After it the window closes without a question, as after any save; with ARemember false the
  // file is a copy only and the window's test stays unsaved.
  QString SaveUnsavedWork(const QString& AFolder, bool ARemember = true);
  // When the program is ended: a value still in the cell editor goes into the plate if it is one,
  // without a word (nobody may be there to answer); a refused text stays in the editor.
  void KeepTypedValue();

  // Widths of the side panels of the "Data" page when they open.
  static constexpr int PropertyPanelWidth = 217;
  static constexpr int FmtPanelWidth = 223;

  // The pages of the page control.
  enum TPage { pgData = 0, pgStdResult = 1 };
  int CurrentPage() const;
  bool ResultTabVisible() const;

  // The data file the results on screen were last saved to; empty when unsaved.
  const QString& DataFileName() const { return FTestState.DataFileName(); }

  // The value shown in a status field ("StatusTestDate", "StatusTestNum", "StatusKitBatch",
  // "StatusOperator", "StatusVersion").
  QString StatusValue(const QString& AFieldName) const;
  bool NoPropBarShown() const;
  bool PropertyPanelShown() const;
  bool FmtPanelShown() const;

  // The link of the no-properties bar; only "OnPropertiesClick" does anything.
  void LabelPropertyAnchorClick(const QString& AAnchor);

  TRibbon* Ribbon() const { return FRibbon; }
  TvRawdata* Rawdata() const { return FRawdata; }
  TvRawdataFmt* RawdataFmt() const { return FRawdataFmt; }
  TvTestProperty* TestProperty() const { return FTestProperty; }
  TvStdResult* StdResult() const { return FStdResult; }
  TvMtrlResult* MtrlResult() const { return FMtrlResult; }

  // The command set; every action is a child named as below, so the ribbon binds by name.
  QAction* ActionRecentTest = nullptr;
  QAction* ActionOpen = nullptr;
  QAction* ActionSave = nullptr;
  QAction* ActionSaveAs = nullptr;
  QAction* ActionMakerSite = nullptr;
  QAction* ActionOption = nullptr;
  QAction* ActionAbout = nullptr;
  QAction* ActionExit = nullptr;
  QAction* ActionTabHome = nullptr;
  QAction* ActionGroupData = nullptr;
  QAction* ActionPaste = nullptr;
  QAction* ActionTestProperty = nullptr;
  QAction* ActionNewTest = nullptr;
  QAction* ActionManualDataEntry = nullptr;
  QAction* ActionClearTest = nullptr;
  QAction* ActionGroupDataFmt = nullptr;
  QAction* ActionFmtDefault = nullptr;
  QAction* ActionFmt2Item = nullptr;
  QAction* ActionFmt3Item = nullptr;
  QAction* ActionFmtManual = nullptr;
  QAction* ActionFmtLoad = nullptr;
  QAction* ActionFmtSave = nullptr;
  QAction* ActionFmtViewNames = nullptr;
  QAction* ActionGroupAnalyze = nullptr;
  QAction* ActionCalc = nullptr;
  QAction* ActionPrint = nullptr;
  QAction* ActionExportResult = nullptr;
  QAction* ActionResultToClipboard = nullptr;
  QAction* ActionResultToCsv = nullptr;
  QAction* ActionExportData = nullptr;
  QAction* ActionDataToClipboard = nullptr;
  QAction* ActionDataToCsv = nullptr;
  QAction* ActionTabResults = nullptr;
  QAction* ActionTabTest = nullptr;

  // The maker's web page that ActionMakerSite opens.
  static QString MakerSite();

protected:
  void closeEvent(QCloseEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;
  void RetranslateUi() override;

private:
  // v.main.cpp: building and the window's own state.
  void CreateActions();
  void CreateComponents();
  void EmbedViews();
  void UpdateResultActions();
  // The commands and the tab that follow the results alone.
  void UpdateResultCommands();
  // Everything the window shows because of the test's state, after each of its transitions.
  void TestStateChanged(TvMainTestState::TTransition ATransition);
  void UpdateDataActions(bool AEnable);
  void UpdateStatusBar();
  void UpdateStatusFields();
  void UpdateNoPropPanel();
  void SetCurrentPage(TPage APage);
  void SetResultTabVisible(bool AVisible);
  // Puts an open cell editor's text into the plate as Enter does, with the "Data" page in front;
  // false when the text was refused (the editor stays open and the user was told why).
  bool CommitTypedValue();
  // The confirmation before unsaved work is lost; true to go on.
  bool ConfirmDiscard();
  // Results never outlive their plate: clears the calculation and both result panels.
  void ForgetResults();
  void ClearResultViews();
  void RestartLayoutGroup();
  void ShowModelProperties();
  // Exports the results on screen to a CSV file asked for under ACaption in the data folder, which
  // is then remembered; nothing without results or when the dialog is cancelled.
  void ExportToCsvFile(const QString& ACaption, const std::function<void(const QString&)>& AExport);
  // The plate changed (values, layout, names, properties).
  void PlateChanged();
  // Closes the layout editor whatever the state of its toggle.
  void CloseFmtPanel();
  void ShowFmtPanel(bool AShow);
  // Shows or hides a side panel of the "Data" page, giving it its width when it opens.
  void ShowSidePanel(QWidget* APanel, bool AShow, int AWidth);
  void TimerInitTimer();
  void TranslatorAfterTranslate();

  // v.main.commands.cpp: the command handlers.
  void ConnectHandlers();
  void ActionOpenExecute();
  void ActionSaveExecute();
  void ActionSaveAsExecute();
  void ActionFmtLoadExecute();
  void ActionFmtSaveExecute();
  void ActionPasteExecute();
  void ActionFmtExecute(QAction* ASender);
  void ActionFmtManualExecute();
  void ActionFmtViewNamesExecute();
  void ActionTestPropertyExecute();
  void ActionNewTestExecute();
  void ActionClearTestExecute();
  void ActionCalcExecute();
  void ActionPrintExecute();
  void ActionDataToClipboardExecute();
  void ActionDataToCsvExecute();
  void ActionResultToClipboardExecute();
  void ActionResultToCsvExecute();
  void ActionSplitButton(QAction* ASender);
  void ActionLogCaption(QAction* ASender);
  void ActionMakerSiteExecute();
  void ActionOptionExecute();
  void ActionAboutExecute();
  void ActionExitExecute();
  // Writes the plate as a data file to AFileName; on success it becomes the remembered name,
  // on failure the name is forgotten and the error passes on.
  void SaveDataFile(const QString& AFileName);
  // Stores a setting (a folder, the tube count) once the command's work is done; a store that
  // fails undoes nothing, keeps the setting for this run and is told once for the command.
  void StoreSetting(const std::function<void()>& AStore);

  // Holds the remembered data-file name (FDataFileName), whether the plate changed and whether
  // results are shown.
  TvMainTestState FTestState;
  TNotice<>::TSubscription FPropertySubscription;

  TRibbon* FRibbon = nullptr;
  QWidget* PanelNoProp = nullptr;
  QLabel* LabelProperty = nullptr;
  QTabBar* FPageTabs = nullptr;
  QStackedWidget* PageControl = nullptr;
  QWidget* TabSheetRawData = nullptr;
  QWidget* TabSheetStdResult = nullptr;
  QSplitter* FDataSplitter = nullptr;
  QWidget* PanelProperty = nullptr;
  QWidget* PanelGrid = nullptr;
  QWidget* PanelFmtHost = nullptr;
  QFrame* ShapeFmt = nullptr;
  QWidget* PanelFmt = nullptr;
  QSplitter* FResultSplitter = nullptr;
  QWidget* PanelStdResult = nullptr;
  QWidget* PanelMtrlResult = nullptr;
  QStatusBar* RzStatusBar1 = nullptr;
  QLabel* FStatusCaptions[4] = {};
  TElidedLabel* StatusTestDate = nullptr;
  TElidedLabel* StatusTestNum = nullptr;
  TElidedLabel* StatusKitBatch = nullptr;
  TElidedLabel* StatusOperator = nullptr;
  QLabel* StatusVersionCaption = nullptr;
  QLabel* StatusVersion = nullptr;
  QTimer* TimerInit = nullptr;

  TvRawdata* FRawdata = nullptr;
  TvRawdataFmt* FRawdataFmt = nullptr;
  bool FPlaced = false;
  TvTestProperty* FTestProperty = nullptr;
  TvStdResult* FStdResult = nullptr;
  TvMtrlResult* FMtrlResult = nullptr;
};
