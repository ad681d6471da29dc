/*
 * Builds the main window around one plate of raw data and keeps its commands, pages, side panels
 * and status bar in step with that plate. Edits in the embedded views come back through callbacks
 * to PlateChanged, which drops outdated results and tells FTestState; its Changed signal then
 * leads to TestStateChanged, which refreshes the result commands. The raw data container, the two
 * calculators and FTestState are the shared state, and the widgets only mirror them. Actions must
 * exist before the components, and the components before the embedded views, because each step
 * uses what the one before it made. Closing the window first commits a typed value and then asks
 * about unsaved work.
 */
#include "v.main.h"

#include "v.elidedlabel.h"
#include "v.fonts.h"

#include "Exceptions.h"
#include "FormatSettings.h"
#include "Ribbon.h"
#include "m.calc.h"
#include "m.rawdata.container.h"
#include "m.rawdata.formater.h"
#include "mFileNames.h"
#include "mUtils.Windows.h"
#include "mvw.vCommandGuard.h"
#include "mvw.vSeams.h"
#include "ribbon.main.h"
#include "svc.h"
#include "v.mtrlresult.h"
#include "v.programname.h"
#include "v.rawdata.h"
#include "v.rawdata.grid.h"
#include "v.rawdatafmt.h"
#include "v.rundate.h"
#include "v.stdresult.h"
#include "v.testproperty.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>


#include <algorithm>
#include <cmath>

namespace {

constexpr int cRibbonHeight = 117;
constexpr int cNoPropHeight = 28;
// Starting width of the left result pane; the right one gets the rest of the initial window width,
// 993 - 300 = 693.
constexpr int cStdResultWidth = 300;
// The widest a status field's value asks to be; a longer one is elided.
constexpr int cStatusValueWidth = 150;

// The run date as the status bar shows it: the short date format in force, or the date and time
// text when that format is empty.
QString RunDateText(double ARunDate)
{
  // A number that gives no valid moment yields an empty string, so the field stays blank.
  const QDateTime moment = RunDateToDateTime(ARunDate);
  if (!moment.isValid())
    return {};
  const QLocale locale;
  const QString format = FormatSettings().ShortDateFormat;
  if (!format.isEmpty())
    return locale.toString(moment.date(), format);
  return locale.toString(moment, QLocale::ShortFormat);
}

QLabel* StatusLabel(const QString& AName, QWidget* AParent)
{
  auto* label = new QLabel(AParent);
  label->setObjectName(AName);
  // Plain text keeps Qt from guessing at markup, so a text with angle brackets is shown as it is.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// A property field's value: sized to its text up to a share of the bar, elided beyond it.
TElidedLabel* StatusValueLabel(const QString& AName, QWidget* AParent)
{
  auto* label = new TElidedLabel(AParent);
  // The object name is the key by which StatusValue looks a field up, so renaming one changes what
  // callers must pass.
  label->setObjectName(AName);
  label->SetMaxHintWidth(cStatusValueWidth);
  return label;
}

}  // namespace

// The order matters: CreateComponents binds the ribbon to this window once the actions exist,
// EmbedViews fills panels made by CreateComponents, and RetranslateUi writes to captions, tabs and
// actions that must all be there. The state signal is connected after EmbedViews because its
// handler can read FStdResult.
TvMain::TvMain(QWidget* AParent) : TvForm(AParent)
{
  setObjectName(QStringLiteral("vMain"));
  CreateActions();
  CreateComponents();
  ConnectHandlers();

  // 1. The program's version.
  StatusVersion->setText(GetFileVersionText());
  // 2. Property changes reach the status bar (and count as a change of the test).
  FPropertySubscription = GetRawdataContainer().OnPropertyChange.Subscribe([this] {
    // This notifies FTestState directly and not through TvMain::PlateChanged, so editing a
    // property marks the test as changed without throwing its results away.
    UpdateStatusBar();
    FTestState.PlateChanged();
  });
  // 3, 4. The panels.
  EmbedViews();
  connect(&FTestState, &TvMainTestState::Changed, this, &TvMain::TestStateChanged);
  SetCurrentPage(pgData);

  RetranslateUi();
  UpdateResultActions();
}

TvMain::~TvMain()
{
  // Both the timer and the subscription call back into this object, so they are silenced before
  // its members go.
  TimerInit->stop();
  FPropertySubscription.Reset();
}

void TvMain::CreateActions()
{
  // Takes the member pointer by reference and fills it in. The window is the parent and so owns
  // the action; an empty key sequence leaves it without a shortcut.
  auto make = [this](QAction*& AAction, const char* AName, const QKeySequence& AShortcut = QKeySequence()) {
    AAction = new QAction(this);
    AAction->setObjectName(QString::fromLatin1(AName));
    if (!AShortcut.isEmpty())
      AAction->setShortcut(AShortcut);
    // Actions reach their shortcuts only when they belong to a widget.
    addAction(AAction);
  };
  make(ActionRecentTest, "ActionRecentTest");
  make(ActionOpen, "ActionOpen", QKeySequence(Qt::CTRL | Qt::Key_O));
  make(ActionSave, "ActionSave", QKeySequence(Qt::CTRL | Qt::Key_S));
  make(ActionSaveAs, "ActionSaveAs");
  make(ActionMakerSite, "ActionMakerSite");
  make(ActionOption, "ActionOption");
  make(ActionAbout, "ActionAbout");
  make(ActionExit, "ActionExit");
  make(ActionTabHome, "ActionTabHome");
  make(ActionGroupData, "ActionGroupData");
  make(ActionPaste, "ActionPaste", QKeySequence(Qt::CTRL | Qt::Key_V));
  make(ActionTestProperty, "ActionTestProperty");
  make(ActionNewTest, "ActionNewTest", QKeySequence(Qt::CTRL | Qt::Key_N));
  make(ActionManualDataEntry, "ActionManualDataEntry");
  make(ActionClearTest, "ActionClearTest", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));
  make(ActionGroupDataFmt, "ActionGroupDataFmt");
  make(ActionFmtDefault, "ActionFmtDefault");
  make(ActionFmt2Item, "ActionFmt2Item");
  make(ActionFmt3Item, "ActionFmt3Item");
  make(ActionFmtManual, "ActionFmtManual");
  make(ActionFmtLoad, "ActionFmtLoad");
  make(ActionFmtSave, "ActionFmtSave");
  make(ActionFmtViewNames, "ActionFmtViewNames");
  make(ActionGroupAnalyze, "ActionGroupAnalyze");
  make(ActionCalc, "ActionCalc");
  make(ActionPrint, "ActionPrint");
  make(ActionExportResult, "ActionExportResult");
  make(ActionResultToClipboard, "ActionResultToClipboard");
  make(ActionResultToCsv, "ActionResultToCsv");
  make(ActionExportData, "ActionExportData");
  make(ActionDataToClipboard, "ActionDataToClipboard");
  make(ActionDataToCsv, "ActionDataToCsv");
  make(ActionTabResults, "ActionTabResults");
  make(ActionTabTest, "ActionTabTest");

  // Not translated: the maker's name and the two tube sets.
  ActionMakerSite->setText(QStringLiteral("Quillmark"));
  ActionFmt2Item->setText(QStringLiteral("Tubes (Nil, Antigen)"));
  ActionFmt3Item->setText(QStringLiteral("Tubes (Nil, Antigen, Mitogen)"));
  // The data holds the number of tubes named in the text: Nil and Antigen make 2, and Mitogen
  // makes it 3.
  ActionFmt2Item->setData(2);
  ActionFmt3Item->setData(3);

  // The checked state of these two is read elsewhere as the wish to have the panel open:
  // UpdateNoPropPanel reads the first, CloseFmtPanel the second.
  ActionTestProperty->setCheckable(true);
  ActionFmtManual->setCheckable(true);
  // These are the same seven actions that UpdateDataActions switches; ActionFmtLoad is in neither
  // list and stays enabled here. Keep both lists alike when adding a layout command.
  for (QAction* action : {ActionGroupDataFmt, ActionFmtDefault, ActionFmt2Item, ActionFmt3Item, ActionFmtManual,
                          ActionFmtSave, ActionFmtViewNames})
    action->setEnabled(false);
}

void TvMain::CreateComponents()
{
  setWindowTitle(ProgramDisplayName());
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0xDF, 0xDF, 0xDF));
  setPalette(palette);
  setFont(PixelFont(11));
  resize(993, 680);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  FRibbon = new TRibbon(RibbonMainDefinition(), this);
  FRibbon->setFixedHeight(cRibbonHeight);
  // Comes after CreateActions, since the window handed over here is the owner of the actions.
  FRibbon->Bind(this);
  outer->addWidget(FRibbon);

  // The no-properties bar.
  PanelNoProp = new QWidget(this);
  PanelNoProp->setObjectName(QStringLiteral("PanelNoProp"));
  PanelNoProp->setFixedHeight(cNoPropHeight);
  auto* noProp = new QVBoxLayout(PanelNoProp);
  noProp->setContentsMargins(8, 0, 0, 0);
  noProp->setSpacing(0);
  LabelProperty = new QLabel(PanelNoProp);
  LabelProperty->setObjectName(QStringLiteral("LabelProperty"));
  LabelProperty->setTextFormat(Qt::RichText);
  // The keyboard flag lets the link be reached and activated without a mouse; its activation
  // arrives in LabelPropertyAnchorClick.
  LabelProperty->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  LabelProperty->setFont(PixelFont(13));
  connect(LabelProperty, &QLabel::linkActivated, this, &TvMain::LabelPropertyAnchorClick);
  noProp->addWidget(LabelProperty, 1);
  auto* shapeProperty = new QFrame(PanelNoProp);
  shapeProperty->setObjectName(QStringLiteral("ShapeProperty"));
  shapeProperty->setFixedHeight(1);
  shapeProperty->setStyleSheet(QStringLiteral("background: #BFBFBF;"));
  noProp->addWidget(shapeProperty);
  // Starts hidden; UpdateNoPropPanel decides from the plate's properties and the property toggle
  // whether it appears.
  PanelNoProp->hide();
  outer->addWidget(PanelNoProp);

  // The pages. The tab bar and the pages are apart: the results' tab is hidden while the page
  // holds no calculation.
  PageControl = new QStackedWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));

  TabSheetRawData = new QWidget(PageControl);
  TabSheetRawData->setObjectName(QStringLiteral("TabSheetRawData"));
  TabSheetRawData->setAutoFillBackground(true);
  TabSheetRawData->setStyleSheet(QStringLiteral("QWidget#TabSheetRawData { background: white; }"));
  auto* dataLayout = new QHBoxLayout(TabSheetRawData);
  dataLayout->setContentsMargins(0, 0, 0, 0);
  FDataSplitter = new QSplitter(Qt::Horizontal, TabSheetRawData);
  FDataSplitter->setObjectName(QStringLiteral("SplitterProperty"));
  FDataSplitter->setHandleWidth(5);
  // Dragging a handle can't squeeze a pane down to nothing, so a side panel disappears only by
  // being hidden.
  FDataSplitter->setChildrenCollapsible(false);
  PanelProperty = new QWidget(FDataSplitter);
  PanelProperty->setObjectName(QStringLiteral("PanelProperty"));
  PanelGrid = new QWidget(FDataSplitter);
  PanelGrid->setObjectName(QStringLiteral("PanelGrid"));
  PanelFmtHost = new QWidget(FDataSplitter);
  PanelFmtHost->setObjectName(QStringLiteral("SplitterFmt"));
  // The host wraps a line one pixel wide and the editor's panel, so that both show and hide as one
  // splitter pane.
  auto* fmtHost = new QHBoxLayout(PanelFmtHost);
  fmtHost->setContentsMargins(0, 0, 0, 0);
  fmtHost->setSpacing(0);
  ShapeFmt = new QFrame(PanelFmtHost);
  ShapeFmt->setObjectName(QStringLiteral("ShapeFmt"));
  ShapeFmt->setFixedWidth(1);
  ShapeFmt->setStyleSheet(QStringLiteral("background: #BFBFBF;"));
  fmtHost->addWidget(ShapeFmt);
  PanelFmt = new QWidget(PanelFmtHost);
  PanelFmt->setObjectName(QStringLiteral("PanelFmt"));
  fmtHost->addWidget(PanelFmt, 1);
  // This order fixes the pane indexes: property 0, grid 1, layout editor 2. ShowSidePanel takes
  // the grid to be at index 1 and expects exactly three panes.
  FDataSplitter->addWidget(PanelProperty);
  FDataSplitter->addWidget(PanelGrid);
  FDataSplitter->addWidget(PanelFmtHost);
  // Only the grid has a stretch factor, so it takes up the change when the window is resized and
  // the side panels keep their width.
  FDataSplitter->setStretchFactor(0, 0);
  FDataSplitter->setStretchFactor(1, 1);
  FDataSplitter->setStretchFactor(2, 0);
  PanelProperty->hide();
  PanelFmtHost->hide();
  dataLayout->addWidget(FDataSplitter);
  // SetCurrentPage uses one TPage value as the index for both the stack and the tab bar, so pages
  // and tabs must be added in the same order, data first and results second.
  PageControl->addWidget(TabSheetRawData);

  TabSheetStdResult = new QWidget(PageControl);
  TabSheetStdResult->setObjectName(QStringLiteral("TabSheetStdResult"));
  TabSheetStdResult->setStyleSheet(QStringLiteral("QWidget#TabSheetStdResult { background: white; }"));
  auto* resultLayout = new QHBoxLayout(TabSheetStdResult);
  resultLayout->setContentsMargins(0, 0, 0, 0);
  FResultSplitter = new QSplitter(Qt::Horizontal, TabSheetStdResult);
  FResultSplitter->setChildrenCollapsible(false);
  PanelStdResult = new QWidget(FResultSplitter);
  PanelStdResult->setObjectName(QStringLiteral("PanelStdResult"));
  PanelMtrlResult = new QWidget(FResultSplitter);
  PanelMtrlResult->setObjectName(QStringLiteral("PanelMtrlResult"));
  FResultSplitter->addWidget(PanelStdResult);
  FResultSplitter->addWidget(PanelMtrlResult);
  FResultSplitter->setStretchFactor(0, 0);
  FResultSplitter->setStretchFactor(1, 1);
  FResultSplitter->setSizes({cStdResultWidth, 993 - cStdResultWidth});
  resultLayout->addWidget(FResultSplitter);
  PageControl->addWidget(TabSheetStdResult);
  outer->addWidget(PageControl, 1);

  FPageTabs = new QTabBar(this);
  FPageTabs->setObjectName(QStringLiteral("PageControlTabs"));
  FPageTabs->setShape(QTabBar::RoundedSouth);
  FPageTabs->setDrawBase(false);
  FPageTabs->setExpanding(false);
  FPageTabs->setStyleSheet(QStringLiteral("QTabBar::tab:selected { font-weight: bold; background: white; }"
                                          "QTabBar::tab { padding: 3px 12px; }"));
  // The tabs get their texts in RetranslateUi. They are added before the signals are connected, so
  // the selection of the first tab does not call showPage during construction.
  FPageTabs->addTab(RibbonMainIcon(QStringLiteral("ActionExportData"), false), QString());
  FPageTabs->addTab(RibbonMainIcon(QStringLiteral("ActionCalc"), false), QString());
  // Both signals can deliver -1, for a click beside the tabs or a bar without a current tab, so
  // the index is checked before the cast. One click may run this twice, which only sets the same
  // page again.
  const auto showPage = [this](int AIndex) {
    if (AIndex == pgData || AIndex == pgStdResult)
      SetCurrentPage(static_cast<TPage>(AIndex));
  };
  // A click (also on the tab already chosen) and a tab chosen with the keys or the wheel.
  connect(FPageTabs, &QTabBar::tabBarClicked, this, showPage);
  connect(FPageTabs, &QTabBar::currentChanged, this, showPage);
  outer->addWidget(FPageTabs);

  // The status bar: four property fields, the version at the right.
  RzStatusBar1 = new QStatusBar(this);
  RzStatusBar1->setObjectName(QStringLiteral("RzStatusBar1"));
  RzStatusBar1->setSizeGripEnabled(false);
  RzStatusBar1->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"
                                             "QLabel[statusCaption=\"true\"] { color: #5B5B5B; }"));
  StatusTestDate = StatusValueLabel(QStringLiteral("StatusTestDate"), RzStatusBar1);
  StatusTestNum = StatusValueLabel(QStringLiteral("StatusTestNum"), RzStatusBar1);
  StatusKitBatch = StatusValueLabel(QStringLiteral("StatusKitBatch"), RzStatusBar1);
  StatusOperator = StatusValueLabel(QStringLiteral("StatusOperator"), RzStatusBar1);
  // The position in this array ties each value to its caption: RetranslateUi sets
  // FStatusCaptions[0] to the test date, [1] to the test number, [2] to the kit batch and [3] to
  // the operator.
  TElidedLabel* values[4] = {StatusTestDate, StatusTestNum, StatusKitBatch, StatusOperator};
  for (int i = 0; i < 4; ++i) {
    auto* field = new QFrame(RzStatusBar1);
    field->setFrameShape(QFrame::StyledPanel);
    field->setFrameShadow(QFrame::Sunken);
    auto* row = new QHBoxLayout(field);
    row->setContentsMargins(6, 1, 8, 1);
    row->setSpacing(6);
    FStatusCaptions[i] = new QLabel(field);
    // The style sheet selects captions by this property. It is set before the label is first
    // shown, because Qt does not restyle a widget by itself when a property changes later.
    FStatusCaptions[i]->setProperty("statusCaption", true);
    row->addWidget(FStatusCaptions[i]);
    values[i]->setParent(field);
    row->addWidget(values[i], 1);
    // A long value is elided within its own field, which asks for no more than its share.
    RzStatusBar1->addWidget(field);
  }
  auto* versionField = new QWidget(RzStatusBar1);
  auto* versionRow = new QHBoxLayout(versionField);
  versionRow->setContentsMargins(6, 1, 6, 1);
  versionRow->setSpacing(4);
  StatusVersionCaption = new QLabel(versionField);
  StatusVersionCaption->setProperty("statusCaption", true);
  versionRow->addWidget(StatusVersionCaption);
  StatusVersion = StatusLabel(QStringLiteral("StatusVersion"), versionField);
  versionRow->addWidget(StatusVersion);
  // A permanent widget sits at the right and is not covered by temporary status messages.
  RzStatusBar1->addPermanentWidget(versionField);
  outer->addWidget(RzStatusBar1);

  TimerInit = new QTimer(this);
  TimerInit->setObjectName(QStringLiteral("TimerInit"));
  // One start gives one timeout, half a second after StartPropertyTimer; starting again during the
  // wait begins the count anew.
  TimerInit->setSingleShot(true);
  TimerInit->setInterval(500);
  connect(TimerInit, &QTimer::timeout, this, &TvMain::TimerInitTimer);
}

void TvMain::EmbedViews()
{
  FRawdata = TvForm::PlaceOn<TvRawdata>(PanelGrid);
  // Triggering a checkable action flips its check, and the bar depends on that check, so it is
  // refreshed right afterwards.
  FRawdata->OnProperyClick = [this] {
    ActionTestProperty->trigger();
    UpdateNoPropPanel();
  };
  FRawdata->OnDataChanged = [this] { PlateChanged(); };

  FRawdataFmt = TvForm::PlaceOn<TvRawdataFmt>(PanelFmt);
  FRawdataFmt->OnCloseClick = [this] {
    CloseFmtPanel();
    UpdateNoPropPanel();
  };
  // The layout editor does not know the grid's view; this window passes its clear requests on to
  // FRawdata.
  FRawdataFmt->OnClearSamples = [this] { FRawdata->ClearSamples(); };
  FRawdataFmt->OnClearStds = [this] { FRawdata->ClearStds(); };

  FTestProperty = TvForm::PlaceOn<TvTestProperty>(PanelProperty);
  // The close button goes through the toggle, so the action's check and the panel change together.
  FTestProperty->OnCloseClick = [this] { ActionTestProperty->trigger(); };
  PanelProperty->setMinimumWidth(150);
  // No minimum of its own for the layout editor's side: its layout's minimum keeps every text of
  // it whole.

  FStdResult = TvForm::PlaceOn<TvStdResult>(PanelStdResult);
  FMtrlResult = TvForm::PlaceOn<TvMtrlResult>(PanelMtrlResult);
}

// Sets the texts that depend on the language, and needs the actions, tabs and captions to exist. A
// new translatable action needs a line here, while fixed texts are set once in CreateActions.
void TvMain::RetranslateUi()
{
  ActionRecentTest->setText(tr("Recent Tests"));
  ActionOpen->setText(tr("&Open"));
  ActionSave->setText(tr("&Save"));
  ActionSaveAs->setText(tr("Save &As"));
  ActionOption->setText(tr("O&ption"));
  ActionAbout->setText(tr("Abou&t"));
  ActionExit->setText(tr("E&xit"));
  ActionTabHome->setText(tr("Home"));
  ActionGroupData->setText(tr("Data"));
  ActionPaste->setText(tr("Paste"));
  ActionTestProperty->setText(tr("Property"));
  ActionNewTest->setText(tr("&New Test"));
  ActionManualDataEntry->setText(tr("Manual Data Entry"));
  ActionClearTest->setText(tr("Clear All"));
  ActionGroupDataFmt->setText(tr("Format"));
  ActionFmtDefault->setText(tr("Default"));
  ActionFmtManual->setText(tr("Manual"));
  ActionFmtLoad->setText(tr("Load"));
  ActionFmtSave->setText(tr("Save"));
  ActionFmtViewNames->setText(tr("View Names"));
  ActionGroupAnalyze->setText(tr("Analyze"));
  ActionCalc->setText(tr("Calculate"));
  ActionPrint->setText(tr("Print"));
  ActionExportResult->setText(tr("Result Export"));
  ActionResultToClipboard->setText(tr("To Clipboard"));
  ActionResultToCsv->setText(tr("To CSV File"));
  ActionExportData->setText(tr("Export Data"));
  ActionDataToClipboard->setText(tr("To Clipboard"));
  ActionDataToCsv->setText(tr("To CSV File"));
  ActionTabResults->setText(tr("Results"));
  ActionTabTest->setText(tr("Test"));

  FPageTabs->setTabText(pgData, tr("Data"));
  FPageTabs->setTabText(pgStdResult, tr("Analyze Result"));
  FStatusCaptions[0]->setText(tr("Test Date"));
  FStatusCaptions[1]->setText(tr("Test number"));
  FStatusCaptions[2]->setText(tr("Kit-Batch number"));
  FStatusCaptions[3]->setText(tr("Operator"));
  StatusVersionCaption->setText(QStringLiteral("ver"));
  // The link target must equal the text LabelPropertyAnchorClick compares with, or the click is
  // ignored. Escaping keeps an ampersand or bracket in a translation from being read as markup,
  // and passing both texts in one arg call keeps a %2 inside the first from being replaced.
  LabelProperty->setText(QStringLiteral("<b><font color=\"#E90309\">%1</font></b>&nbsp;"
                                        "<a href=\"OnPropertiesClick\" style=\"color:#0080C0;\">%2</a>")
                             .arg(tr("No properties have been defined.").toHtmlEscaped(),
                                  tr("Click here to edit.").toHtmlEscaped()));
  // The run date follows the short date format of the new language.
  UpdateStatusFields();
  TranslatorAfterTranslate();
}

void TvMain::TranslatorAfterTranslate()
{
  // The plate's numbers follow the new decimal separator; they stay the same numbers, so the
  // results stay too.
  if (GetRawdataContainer().AssignFmtSet(FormatSettings()) && FRawdata)
    FRawdata->Grid()->UpdateAll();
}

void TvMain::showEvent(QShowEvent* AEvent)
{
  // Centred once its layout has settled on a size (a longer language can widen the ribbon), and
  // never with its top left corner off the screen.
  if (!FPlaced && !AEvent->spontaneous()) {
    // Set at the first show that the program itself causes, so a later show does not move a window
    // the user has placed. Spontaneous events, such as restoring from the taskbar, come from the
    // window system and are left out.
    FPlaced = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect available = screen->availableGeometry();
      QRect frame = frameGeometry();
      frame.moveCenter(available.center());
      // If the frame is wider than the screen, centring gives a negative offset: 1200 pixels on a
      // screen of 1000 starting at 0 puts the left edge at -100, and the maximum brings it back to
      // 0.
      move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
    }
  }
  TvForm::showEvent(AEvent);
  if (FRawdata) {
    // Focus returns to the child of the raw data view that last had it, or to the view itself if
    // none did.
    QWidget* focus = FRawdata->focusWidget();
    (focus ? focus : FRawdata)->setFocus();
  }
}

void TvMain::StartPropertyTimer() { TimerInit->start(); }

void TvMain::TimerInitTimer()
{
  TimerInit->stop();
  GuardedRun(this, [this] { TvTestPropertyDlg::Open(this); });
}

// ---------------------------------------------------------------------------------------------
// State of the commands and panels

// Save and Save As follow whichever of this and UpdateDataActions a command ran last: results
// enable them after a calculation or a layout command, data after a paste or a save.
void TvMain::UpdateResultActions()
{
  // This shared part is also run by TestStateChanged, which leaves Save and Save As alone so that
  // a state change does not override what the last command chose.
  UpdateResultCommands();
  for (QAction* action : {ActionSave, ActionSaveAs})
    action->setEnabled(FTestState.HasResults());
}

void TvMain::UpdateResultCommands()
{
  const bool hasResult = FTestState.HasResults();
  // Calculating depends on the plate having standards and not on existing results, so it can be
  // enabled when the others are not.
  ActionCalc->setEnabled(GetRawdataContainer().HasStd());
  // Also after failing standards: the user can look at "Data" and come back to their verdicts.
  SetResultTabVisible(hasResult && FStdResult->HasResult());
  for (QAction* action : {ActionPrint, ActionExportResult, ActionExportData})
    action->setEnabled(hasResult);
  // When the results are gone, their page must not stay in front without a tab; the window falls
  // back to the data page.
  if (!hasResult && CurrentPage() == pgStdResult)
    SetCurrentPage(pgData);
}

void TvMain::TestStateChanged(TvMainTestState::TTransition ATransition)
{
  // A plate read or cleared brings its properties without a property notice.
  if (ATransition == TvMainTestState::trOpened || ATransition == TvMainTestState::trCleared)
    UpdateStatusBar();
  UpdateResultCommands();
}

// The argument governs the layout commands only. With data on the plate and false passed in, Save
// and Save As are enabled while the seven layout commands are disabled.
void TvMain::UpdateDataActions(bool AEnable)
{
  const bool hasData = GetRawdataContainer().HasData();
  ActionSave->setEnabled(hasData);
  ActionSaveAs->setEnabled(hasData);
  for (QAction* action : {ActionGroupDataFmt, ActionFmtDefault, ActionFmtManual, ActionFmt3Item, ActionFmt2Item,
                          ActionFmtSave, ActionFmtViewNames})
    action->setEnabled(AEnable);
}

void TvMain::UpdateStatusBar()
{
  UpdateStatusFields();
  UpdateNoPropPanel();
}

void TvMain::UpdateStatusFields()
{
  const TGeneralInfo& info = GetRawdataContainer().Properties();
  // Without this flag the four fields are blanked, so values of an earlier plate don't linger. A
  // run date of 0 or less blanks the date alone: the other three still show.
  const bool set = info.FHasValue;
  StatusTestDate->setText(set && info.FRunDate > 0 ? RunDateText(info.FRunDate) : QString());
  StatusTestNum->setText(set ? info.FRunNumber : QString());
  StatusKitBatch->setText(set ? info.FKitBatchNumber : QString());
  StatusOperator->setText(set ? info.FOperator : QString());
}

void TvMain::UpdateNoPropPanel()
{
  // The hint is for a plate without properties, and is superfluous while the property toggle is
  // on.
  PanelNoProp->setVisible(!GetRawdataContainer().HasProperties() && !ActionTestProperty->isChecked());
}

void TvMain::SetCurrentPage(TPage APage)
{
  // The stack changes first and decides which page is seen. The bar follows with its signals
  // blocked, as currentChanged would otherwise call back into this method; a hidden tab is not
  // selected at all.
  PageControl->setCurrentIndex(APage);
  if (FPageTabs->isTabVisible(APage)) {
    const QSignalBlocker block(FPageTabs);
    FPageTabs->setCurrentIndex(APage);
  }
}

void TvMain::SetResultTabVisible(bool AVisible)
{
  // Hiding the current tab makes the bar pick another and emit currentChanged, which through
  // showPage would switch the page too.
  const QSignalBlocker block(FPageTabs);
  FPageTabs->setTabVisible(pgStdResult, AVisible);
  // The bar's arrow keys and wheel skip disabled tabs only, not hidden ones.
  FPageTabs->setTabEnabled(pgStdResult, AVisible);
  // Hiding the current tab moves the bar's selection, never the page shown.
  if (AVisible && PageControl->currentIndex() == pgStdResult)
    FPageTabs->setCurrentIndex(pgStdResult);
}

int TvMain::CurrentPage() const { return PageControl->currentIndex(); }

bool TvMain::ResultTabVisible() const { return FPageTabs->isTabVisible(pgStdResult); }

// The search goes down through nested children, so it finds labels inside the field frames. An
// unknown name gives an empty string, the same as an empty field.
QString TvMain::StatusValue(const QString& AFieldName) const
{
  const QLabel* label = RzStatusBar1->findChild<QLabel*>(AFieldName);
  return label ? label->text() : QString();
}

// Visibility is asked relative to this window, so the answer does not depend on the window itself
// being on screen yet.
bool TvMain::NoPropBarShown() const { return PanelNoProp->isVisibleTo(this); }
bool TvMain::PropertyPanelShown() const { return PanelProperty->isVisibleTo(this); }
bool TvMain::FmtPanelShown() const { return PanelFmtHost->isVisibleTo(this); }

void TvMain::LabelPropertyAnchorClick(const QString& AAnchor)
{
  if (AAnchor != QLatin1String("OnPropertiesClick"))
    return;
  PanelNoProp->hide();
  ActionTestProperty->trigger();
}

void TvMain::ShowSidePanel(QWidget* APanel, bool AShow, int AWidth)
{
  if (APanel->isVisibleTo(this) == AShow)
    return;
  const int index = FDataSplitter->indexOf(APanel);
  // The sizes are read before the panel is shown, because showing it makes the splitter share out
  // the space again and the grid's former width would be lost.
  QList<int> sizes = FDataSplitter->sizes();
  APanel->setVisible(AShow);
  if (!AShow || index < 0 || sizes.size() != 3)
    return;
  // The grid gives the panel its width.
  const int grid = sizes.at(1);
  // The panel gets the wanted width or its minimum, whichever is larger, and the grid pays for it
  // but is asked to keep 200. With 250 wanted, a grid of 900 becomes 650, while one of 400 is set
  // to 200 and not 150; the splitter then fits the sum to its real width.
  const int width = qMax(AWidth, APanel->minimumSizeHint().width());
  sizes[index] = width;
  sizes[1] = qMax(200, grid - width);
  FDataSplitter->setSizes(sizes);
}

// The extra pixel is for ShapeFmt, the line inside the host.
void TvMain::ShowFmtPanel(bool AShow) { ShowSidePanel(PanelFmtHost, AShow, FmtPanelWidth + 1); }

void TvMain::CloseFmtPanel()
{
  // The editor's close button works also while its toggle is disabled.
  if (!ActionFmtManual->isChecked() && !FmtPanelShown())
    return;
  // Setting the check works on a disabled action too, but emits no triggered signal, so the
  // handler is called explicitly on the next line, after the check already has its new value.
  ActionFmtManual->setChecked(false);
  GuardedRun(this, [this] { ActionFmtManualExecute(); });
}

// ---------------------------------------------------------------------------------------------
// Results and unsaved work

void TvMain::ClearResultViews()
{
  // Calculators and views are emptied together, so no view shows figures whose calculation is
  // gone. FTestState is not told here; ForgetResults does that.
  GetStdCalc().Clear();
  GetMaterialCalc().Clear();
  FStdResult->Clear();
  FMtrlResult->Clear();
}

void TvMain::ForgetResults()
{
  ClearResultViews();
  FTestState.ResultsForgotten();
}

void TvMain::PlateChanged()
{
  // Either holder is enough: the view can still have verdicts to drop when the calculator has no
  // result. The state learns that the results are gone before it learns of the change, and it gets
  // the second notice for every edit.
  if (GetStdCalc().HasResult() || FStdResult->HasResult())
    ForgetResults();
  FTestState.PlateChanged();
}

// Returns true when no editor is open or its text was accepted. On false the text was refused and
// the caller has to stop, as closeEvent does.
bool TvMain::CommitTypedValue()
{
  TRawdataGrid* grid = FRawdata->Grid();
  if (!grid->Editor())
    return true;
  // An editor still open on a hidden page holds a text refused when the user left it; it is told
  // where the user can correct it.
  if (CurrentPage() != pgData)
    SetCurrentPage(pgData);
  return grid->CommitEdit();
}

// Unlike CommitTypedValue, this neither changes the page nor reports whether the value was taken.
void TvMain::KeepTypedValue() { FRawdata->Grid()->CommitQuietly(); }

bool TvMain::HasUnsavedWork() const { return FTestState.HasUnsavedWork(GetRawdataContainer().HasData()); }

// True means the caller may go on: either there was nothing to lose, in which case no question is
// asked, or the user agreed.
bool TvMain::ConfirmDiscard()
{
  if (!HasUnsavedWork())
    return true;
  return Seams().YesNoBox(this, tr("All contents will be deleted. Are you sure?"), false);
}

QString TvMain::SaveUnsavedWork(const QString& AFolder, bool ARemember)
{
  if (!HasUnsavedWork())
    return {};
  // The time goes into the name, so a clock at 14:07:09 gives one ending in -140709.qdf;
  // MakeUniqueFileName deals with a name already in use.
  const QString stamp = Seams().Now().toString(QStringLiteral("yyyyMMdd-hhmmss"));
  const QString wanted = QDir(AFolder).filePath(QStringLiteral("Unsaved %1.qdf").arg(stamp));
  const QString path = MakeUniqueFileName(wanted);
  if (path.isEmpty())
    throw EFileError(tr("No free file name for %1").arg(wanted));
  // The state is marked as saved only after the write, so an exception leaves the work unsaved.
  // With ARemember false the file is written but the work still counts as unsaved. The returned
  // path is empty only when there was nothing to save.
  GetRawdataContainer().SaveToFile(path, true);
  if (ARemember)
    FTestState.Saved(path);
  return path;
}

void TvMain::closeEvent(QCloseEvent* AEvent)
{
  // The question below weighs the typed value too; a refused one keeps the window open.
  if (CommitTypedValue() && ConfirmDiscard()) {
    // Stopped so that a pending timeout does not open the property dialog over a window that is
    // closing.
    TimerInit->stop();
    AEvent->accept();
    return;
  }
  AEvent->ignore();
}
