/*
 * Builds the manual layout panel and turns its radio choices into groups for the formatter to
 * place. A click on a radio ends in UpdateItrPanels, which finds the checked direction and the
 * indicator panel on show and passes both to the formatter's Initialize. Progress comes back
 * through the formatter's OnChange to FormaterChange, which enables the indicators of FItrPanel
 * and locks the choices that must wait. FItrPanel therefore has to name the panel on show before a
 * new group is started. The owner handles clearing the plate and closing through callbacks.
 */
#include "v.rawdatafmt.h"

#include "v.fonts.h"
#include "v.wrapradio.h"

#include "m.rawdata.formater.h"
#include "mvw.vCommandGuard.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// What a control stands for, kept on the control itself: an indicator panel's tube set
// (TCriteriaMaterial), a direction button's TMaterialDirection, an indicator's place in its group
// (the first indicator holds the group's size, the last 1; the random layout enables the one whose
// number is the step it waits for).
const char* const TagProperty = "Tag";

// An object without the property reads as 0, which cannot be told from a tag of 0.
int Tag(const QObject* AObject) { return AObject->property(TagProperty).toInt(); }

void SetTag(QObject* AObject, int ATag) { AObject->setProperty(TagProperty, ATag); }

// Every indicator inside AParent, descending into child widgets, in child order.
void ForEachSpeedButton(QWidget* AParent, const std::function<void(QToolButton*)>& AProc)
{
  // A null AParent counts as a panel without indicators. AProc may change a button's state but
  // must not add or remove children, because the loop walks the parent's live child list.
  if (!AParent)
    return;
  for (QObject* child : AParent->children()) {
    // Tested before QWidget, since a tool button is a widget too and would otherwise be searched
    // instead of reported.
    if (auto* button = qobject_cast<QToolButton*>(child))
      AProc(button);
    else if (auto* widget = qobject_cast<QWidget*>(child))
      ForEachSpeedButton(widget, AProc);
  }
}

void CollectRadioButtons(QWidget* AParent, QList<QRadioButton*>& AList)
{
  // AParent must not be null here. The recursion finds radios at any depth, in child order.
  for (QObject* child : AParent->children()) {
    if (auto* radio = qobject_cast<QRadioButton*>(child))
      AList.append(radio);
    else if (auto* widget = qobject_cast<QWidget*>(child))
      CollectRadioButtons(widget, AList);
  }
}

// The indicator panels directly inside AParent, in child order.
QList<QWidget*> CollectPanels(QWidget* AParent)
{
  QList<QWidget*> panels;
  for (QObject* child : AParent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // The mark is set in BuildUi. Layouts are children as well; they fail the cast and are
    // skipped.
    if (widget && widget->property("ItrPanel").toBool())
      panels.append(widget);
  }
  return panels;
}

QLabel* Heading(QWidget* AParent, const char* AName)
{
  auto* label = new QLabel(AParent);
  label->setObjectName(QString::fromLatin1(AName));
  // The text stays empty until RetranslateUi fills it in.
  label->setFont(PointFont(8, true));
  return label;
}

// A radio with its picture at its left.
QRadioButton* PictureRadio(QWidget* AParent, QVBoxLayout* ALayout, const char* AName, const char* AImageName,
                           const QString& AImage, int ATag)
{
  // The row has no parent until addLayout hands it to ALayout, so the picture and the radio are
  // given AParent directly.
  auto* row = new QHBoxLayout;
  row->setContentsMargins(8, 0, 0, 0);
  row->setSpacing(6);
  auto* image = new QLabel(AParent);
  image->setObjectName(QString::fromLatin1(AImageName));
  image->setPixmap(QPixmap(AImage));
  // One size for all pictures keeps the radios aligned under each other, whatever the image
  // measures.
  image->setFixedSize(48, 32);
  image->setAlignment(Qt::AlignCenter);
  // A caption longer than the panel is wide ("Tubes (Nil, Antigen, Mitogen)") wraps.
  auto* radio = new TWrapRadioButton(AParent);
  radio->setObjectName(QString::fromLatin1(AName));
  SetTag(radio, ATag);
  row->addWidget(image);
  row->addWidget(radio, 1);
  ALayout->addLayout(row);
  return radio;
}

QRadioButton* PlainRadio(QWidget* AParent, QVBoxLayout* ALayout, const char* AName)
{
  auto* radio = new QRadioButton(AParent);
  radio->setObjectName(QString::fromLatin1(AName));
  auto* row = new QHBoxLayout;
  row->setContentsMargins(8, 0, 0, 0);
  row->addWidget(radio);
  ALayout->addLayout(row);
  return radio;
}

}  // namespace

// The panel's subscription to the formatter, recognisable so the panel removes only its own.
struct TvRawdataFmt::TFormaterListener {
  // A named type is what makes this work: std::function::target finds a callable by its exact
  // type, and the View pointer then tells one panel's listener from another's.
  TvRawdataFmt* View;
  void operator()(int AStep) const { View->FormaterChange(AStep); }
};

// The order matters: BuildUi creates PanelStd and the labels, which the lines after it use. No
// group is started here; the formatter is first initialized by a click. Setting OnChange replaces
// the listener of an earlier panel.
TvRawdataFmt::TvRawdataFmt(TRawdataFormater& AFormater, QWidget* AParent) : TvForm(AParent), FFormater(AFormater)
{
  setObjectName(QStringLiteral("vRawdataFmt"));
  BuildUi();
  FFormater.OnChange = TFormaterListener{this};
  FItrPanel = PanelStd;
  RetranslateUi();
}

TvRawdataFmt::~TvRawdataFmt()
{
  // The formatter outlives the panel; it must not call into a destroyed view. A newer panel may
  // have taken the subscription over already.
  if (const auto* listener = FFormater.OnChange.target<TFormaterListener>(); listener && listener->View == this)
    FFormater.OnChange = nullptr;
}

void TvRawdataFmt::BuildUi()
{
  resize(301, 560);
  setFont(PointFont(8));
  QPalette background = palette();
  background.setColor(QPalette::Window, QColor(0xDF, 0xDF, 0xDF));
  setPalette(background);
  // Without this a child widget does not paint its own Window colour, and the parent's background
  // would show through.
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // Title bar.
  auto* panel1 = new QWidget(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  panel1->setFixedHeight(25);
  auto* titleLayout = new QHBoxLayout(panel1);
  titleLayout->setContentsMargins(6, 0, 1, 0);
  FTitle = new QLabel(panel1);
  FTitle->setFont(PointFont(10, true));
  QPalette titlePalette = FTitle->palette();
  titlePalette.setColor(QPalette::WindowText, palette().color(QPalette::Dark));
  FTitle->setPalette(titlePalette);
  titleLayout->addWidget(FTitle, 1);
  ButtonClose = new QToolButton(panel1);
  ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
  ButtonClose->setAutoRaise(true);
  ButtonClose->setFixedSize(23, 22);
  ButtonClose->setFocusPolicy(Qt::NoFocus);
  ButtonClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  titleLayout->addWidget(ButtonClose, 0, Qt::AlignTop | Qt::AlignRight);
  layout->addWidget(panel1);

  // Adds one padded section below the previous ones, so the order of the calls is the order on
  // screen. It returns the section and the layout its controls go into.
  const auto group = [&](const char* AName) {
    auto* panel = new QWidget(this);
    panel->setObjectName(QString::fromLatin1(AName));
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(8, 8, 8, 8);
    box->setSpacing(4);
    layout->addWidget(panel);
    return std::make_pair(panel, box);
  };

  // Item type.
  auto [panel2, box2] = group("Panel2");
  FLabel1 = Heading(panel2, "Label1");
  box2->addWidget(FLabel1);
  RadioStd = PlainRadio(panel2, box2, "RadioStd");
  RadioSample = PlainRadio(panel2, box2, "RadioSample");
  ButtonClear = new QPushButton(panel2);
  ButtonClear->setObjectName(QStringLiteral("ButtonClear"));
  // In a dialog a push button is an auto-default button, and Enter could then clear the plate's
  // items by accident.
  ButtonClear->setAutoDefault(false);
  box2->addSpacing(4);
  box2->addWidget(ButtonClear);
  RadioStd->setChecked(true);

  // Tube set.
  auto [panelMaterial, boxMaterial] = group("PanelMaterial");
  PanelMaterial = panelMaterial;
  FLabel5 = Heading(PanelMaterial, "Label5");
  boxMaterial->addWidget(FLabel5);
  RadioM2 = PictureRadio(PanelMaterial, boxMaterial, "RadioM2", "Image7", QStringLiteral(":/images/layout/tubes2.png"), 0);
  RadioM3 = PictureRadio(PanelMaterial, boxMaterial, "RadioM3", "Image6", QStringLiteral(":/images/layout/tubes3.png"), 1);
  RadioM3->setChecked(true);

  // Orientation.
  auto [panelOrientation, boxOrientation] = group("PanelOrientation");
  PanelOrientation = panelOrientation;
  Label6 = Heading(PanelOrientation, "Label6");
  boxOrientation->addWidget(Label6);
  // The tag is the direction itself; UpdateItrPanels reads it back from the checked radio.
  RadioVertical = PictureRadio(PanelOrientation, boxOrientation, "RadioVertical", "Image1",
                               QStringLiteral(":/images/layout/vertical.png"), mdVeritical);
  RadioHorizontal = PictureRadio(PanelOrientation, boxOrientation, "RadioHorizontal", "Image2",
                                 QStringLiteral(":/images/layout/horizontal.png"), mdHorizontal);
  RadioRandom = PictureRadio(PanelOrientation, boxOrientation, "RadioRandom", "Image5",
                             QStringLiteral(":/images/layout/random.png"), mdRandom);
  RadioVertical->setChecked(true);

  // The radios of a group share a parent with pictures, so each group is made exclusive here.
  for (const QList<QRadioButton*>& radios :
       {QList<QRadioButton*>{RadioStd, RadioSample}, QList<QRadioButton*>{RadioM2, RadioM3},
        QList<QRadioButton*>{RadioVertical, RadioHorizontal, RadioRandom}}) {
    auto* exclusive = new QButtonGroup(this);
    for (QRadioButton* radio : radios)
      exclusive->addButton(radio);
  }

  // Indicators.
  PanelItr = new QWidget(this);
  PanelItr->setObjectName(QStringLiteral("PanelItr"));
  auto* itrLayout = new QVBoxLayout(PanelItr);
  itrLayout->setContentsMargins(0, 0, 0, 0);
  itrLayout->setSpacing(0);
  // Builds one indicator panel: a line, the "Current" label and a button for each tube or level.
  // The ItrPanel property lets CollectPanels find it, and ATag is the tube set later passed to
  // Initialize.
  const auto itrPanel = [&](const char* AName, const char* ALabelName, const char* AGridName, TCriteriaMaterial ATag,
                            std::initializer_list<std::pair<const char*, const char*>> AButtons) {
    auto* panel = new QWidget(PanelItr);
    panel->setObjectName(QString::fromLatin1(AName));
    panel->setProperty("ItrPanel", true);
    SetTag(panel, ATag);
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(8, 0, 8, 8);
    box->setSpacing(6);
    auto* line = new QFrame(panel);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    box->addWidget(line);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(panel);
    label->setObjectName(QString::fromLatin1(ALabelName));
    label->setFont(PointFont(8, true));
    // The label is the same on each panel, so RetranslateUi sets the texts from this list.
    FCurrentLabels.append(label);
    row->addWidget(label, 1);
    auto* gridPanel = new QWidget(panel);
    gridPanel->setObjectName(QString::fromLatin1(AGridName));
    auto* grid = new QHBoxLayout(gridPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    // Tags count down with the steps left: for the standards S0 gets 4, S1 gets 3, S2 gets 2 and
    // S3 gets 1. FormaterChange compares them with the formatter's step, so the buttons must be
    // listed in placing order.
    int tag = static_cast<int>(AButtons.size());
    for (const auto& [name, caption] : AButtons) {
      auto* button = new QToolButton(gridPanel);
      button->setObjectName(QString::fromLatin1(name));
      button->setText(QString::fromLatin1(caption));
      button->setFixedSize(25, 25);
      button->setFocusPolicy(Qt::NoFocus);
      button->setStyleSheet(QStringLiteral("QToolButton { color: #FF0000; font-weight: bold; }"
                                           "QToolButton:disabled { color: #A0A0A0; }"));
      SetTag(button, tag--);
      grid->addWidget(button);
    }
    row->addWidget(gridPanel);
    box->addLayout(row);
    itrLayout->addWidget(panel);
    return panel;
  };
  PanelM2 = itrPanel("PanelM2", "Label4", "PanelM2Itr", cmNil_Antigen, {{"SpeedButton4", "N"}, {"SpeedButton5", "A"}});
  PanelM3 = itrPanel("PanelM3", "Label3", "PanelM3Itr", cmNil_Antigen_Mitogen,
                     {{"SpeedButton1", "N"}, {"SpeedButton2", "A"}, {"SpeedButton3", "M"}});
  PanelStd = itrPanel("PanelStd", "Label2", "PanelStdItr", cmStandard,
                      // The levels as the plate grid labels them.
                      {{"ButtonS1", "S0"}, {"ButtonS2", "S1"}, {"ButtonS3", "S2"}, {"ButtonS4", "S3"}});
  ForEachSpeedButton(PanelM2, [](QToolButton* AButton) { AButton->setEnabled(false); });
  // PanelStd is left as the one panel not hidden, which matches RadioStd being checked and is how
  // UpdateItrPanels finds it.
  PanelM2->hide();
  PanelM3->hide();
  layout->addWidget(PanelItr);
  layout->addStretch(1);

  // The signal is clicked, not toggled. Going from one radio to another toggles both and would
  // start two groups, and setChecked in the code above would count as a choice. A click on the
  // radio already checked still arrives and starts a fresh group.
  for (QRadioButton* radio : {RadioStd, RadioSample, RadioM2, RadioM3})
    connect(radio, &QRadioButton::clicked, this, [this] { GuardedRun(this, [this] { RadioClick(); }); });
  for (QRadioButton* radio : {RadioVertical, RadioHorizontal, RadioRandom})
    connect(radio, &QRadioButton::clicked, this, [this] { GuardedRun(this, [this] { RadioItrClick(); }); });
  connect(ButtonClear, &QPushButton::clicked, this, [this] { GuardedRun(this, [this] { ButtonClearClick(); }); });
  connect(ButtonClose, &QToolButton::clicked, this, [this] { GuardedRun(this, [this] { ButtonCloseClick(); }); });
}

// Gathered anew on each call in child order, so the indicator with the highest tag comes first. A
// null panel gives an empty list.
QList<QToolButton*> TvRawdataFmt::Indicators(QWidget* APanel) const
{
  QList<QToolButton*> buttons;
  ForEachSpeedButton(APanel, [&](QToolButton* AButton) { buttons.append(AButton); });
  return buttons;
}

QString TvRawdataFmt::ItemText() const { return RadioStd->isChecked() ? tr("Standards") : tr("Samples"); }

// Visibility has to be settled before UpdateItrPanels, which picks the tube set from the panel
// that is not hidden. The radios are exclusive, so exactly one of the three stays: with Samples
// and RadioM2 checked that is PanelM2. There is no CanInit test here because FormaterChange
// disables these four radios while a group is incomplete.
void TvRawdataFmt::RadioClick()
{
  FItemChosen = true;
  PanelMaterial->setVisible(RadioSample->isChecked());
  PanelStd->setVisible(RadioStd->isChecked());
  PanelM3->setVisible(RadioSample->isChecked() && RadioM3->isChecked());
  PanelM2->setVisible(RadioSample->isChecked() && RadioM2->isChecked());
  const QString item = ItemText();
  ButtonClear->setText(tr("Clear All %s").replace(QStringLiteral("%s"), item));
  Label6->setText(item + tr(" Orientation"));
  UpdateItrPanels();
}

void TvRawdataFmt::RadioItrClick()
{
  // Only "Random" can be clicked while a random group misses wells. The plate goes on with its
  // incomplete set, so a fresh group here would make the indicator name the wrong level or tube.
  if (!FFormater.CanInit())
    return;
  UpdateItrPanels();
}

void TvRawdataFmt::UpdateItrPanels()
{
  // Vertical stands if no radio is checked.
  TMaterialDirection direction = mdVeritical;
  QList<QRadioButton*> radios;
  CollectRadioButtons(PanelOrientation, radios);
  for (QRadioButton* radio : radios)
    if (radio->isChecked()) {
      direction = ToMaterialDirection(Tag(radio));
      break;
    }
  QWidget* shown = nullptr;
  for (QWidget* panel : CollectPanels(PanelItr))
    if (!panel->isHidden()) {
      shown = panel;
      break;
    }
  if (!shown)
    return;
  // Set before Initialize, so that a report arriving during that call would reach the indicators
  // of the new group and not those of the old one.
  FItrPanel = shown;
  // For a random group all indicators go grey here, and FormaterChange enables the one to place
  // next. In the other directions they all stay enabled, as the order is fixed.
  ForEachSpeedButton(FItrPanel, [&](QToolButton* AButton) { AButton->setEnabled(direction != mdRandom); });
  FFormater.Initialize(ToCriteriaMaterial(Tag(FItrPanel)), direction);
}

// The argument is ignored: the formatter keeps the count of steps, and the panel follows it
// through FormaterChange.
void TvRawdataFmt::AssignMaterial(int) { FFormater.StepIt(); }

void TvRawdataFmt::FormaterChange(int AStep)
{
  const bool random = FFormater.Direction() == mdRandom;
  // With random standards a step of 3 enables S1 alone; a step that matches no tag disables them
  // all. In a fixed direction AStep plays no part.
  ForEachSpeedButton(FItrPanel, [&](QToolButton* AButton) { AButton->setEnabled(!random || Tag(AButton) == AStep); });
  // While a random group is incomplete the choices that would start another group are locked.
  // The panel itself can always be closed; the incomplete group stays as it is on the plate.
  const bool canInit = FFormater.CanInit();
  // RadioRandom and the clear button are left out, so they stay usable during an incomplete group;
  // RadioItrClick turns the radio's click away by itself.
  for (QWidget* control : {static_cast<QWidget*>(RadioStd), static_cast<QWidget*>(RadioSample),
                           static_cast<QWidget*>(RadioM2), static_cast<QWidget*>(RadioM3),
                           static_cast<QWidget*>(RadioVertical), static_cast<QWidget*>(RadioHorizontal)})
    control->setEnabled(canInit);
}

void TvRawdataFmt::ButtonClearClick()
{
  // The item type alone decides which callback runs. With Standards checked and no OnClearStds
  // set, nothing is cleared; the samples are not touched instead.
  if (RadioStd->isChecked()) {
    if (OnClearStds)
      OnClearStds();
  } else if (OnClearSamples) {
    OnClearSamples();
  }
  // The group being placed is gone from the plate: the next click starts a fresh one.
  UpdateItrPanels();
}

void TvRawdataFmt::ButtonCloseClick()
{
  // The formatter is switched off before the owner hears of the close, so the callback already
  // finds it disabled. The panel does not hide itself; that is left to OnCloseClick.
  FFormater.SetEnabled(false);
  if (OnCloseClick)
    OnCloseClick();
}

// Changes texts only, so it can run again at any time after BuildUi without disturbing the
// selection or the group being placed. The indicator captions such as S0 and N are set in BuildUi
// and are not translated.
void TvRawdataFmt::RetranslateUi()
{
  FTitle->setText(tr("Manual Data Format"));
  FLabel1->setText(tr("Item Type"));
  RadioStd->setText(tr("Standards"));
  RadioSample->setText(tr("Subject Samples"));
  FLabel5->setText(tr("Samples Type"));
  RadioM2->setText(tr("Tubes (Nil, Antigen)"));
  RadioM3->setText(tr("Tubes (Nil, Antigen, Mitogen)"));
  RadioVertical->setText(tr("Vertical"));
  RadioHorizontal->setText(tr("Horizontal"));
  RadioRandom->setText(tr("Random"));
  for (QLabel* label : FCurrentLabels)
    label->setText(tr("Current"));
  // The clear button and the heading follow the item type once it was chosen.
  const QString item = ItemText();
  ButtonClear->setText(tr("Clear All %s").replace(QStringLiteral("%s"), item));
  // Until the first RadioClick the heading reads "Samples Orientation" although Standards is
  // checked; after a click on Standards it reads "Standards Orientation".
  Label6->setText(FItemChosen ? item + tr(" Orientation") : tr("Samples Orientation"));
}
