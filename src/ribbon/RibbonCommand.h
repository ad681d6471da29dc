#pragma once
// One ribbon command: an entry of the command table joined to the window's action of the same
// name. A bound command follows its action (enabled, checked, caption) and executes it; an
// unbound one shows the texts of its string ids and executes nothing.
#include "RibbonMarkup.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;

class TRibbonCommand : public QObject {
  Q_OBJECT

public:
  // AElement may be nullptr (an id the table lacks); it must outlive the command.
  TRibbonCommand(int AID, const TRibbonMarkupElement* AElement, std::function<QString(int)> AStringResource,
                 QObject* AParent = nullptr);

  int ID() const { return FID; }
  const TRibbonMarkupElement* Element() const { return FElement; }
  // The table's name of the command; empty for an id the table lacks.
  QString Name() const;

  // Binds to AAction (nullptr unbinds); the command follows it from now on.
  void Bind(QAction* AAction);
  QAction* Action() const { return FAction; }
  bool IsBound() const { return FAction != nullptr; }

  // Label and tooltip title: the action's caption without its "&" when bound, else the strings.
  QString Label() const;
  QString TooltipTitle() const;
  // The caption with its access letter marked by "&", for a menu: the action's caption when
  // bound, else the label with every "&" doubled.
  QString Caption() const;
  // The action's status tip (its hint) when it has one, else the table's description.
  QString TooltipDescription() const;
  // The letter after the "&" of the bound action's caption, upper-cased; empty without one.
  QString KeyTip() const;
  // Bound: the action is enabled and visible. Unbound: always (it executes nothing).
  bool Enabled() const;
  bool Checkable() const;
  bool Checked() const;

  // Triggers the bound action when it is enabled (a checkable action toggles first).
  void Execute();

  // Re-reads the string texts (a language change) and tells the widgets.
  void Retranslate() { emit Changed(); }

  // A caption without its mnemonic marks ("&&" stays a single "&").
  static QString StripMnemonic(const QString& ACaption);

signals:
  void Changed();

private:
  QString StringText(int AStringID) const;

  int FID;
  const TRibbonMarkupElement* FElement;
  std::function<QString(int)> FStringResource;
  QPointer<QAction> FAction;
  QMetaObject::Connection FChangedConnection;
  QMetaObject::Connection FDestroyedConnection;
};
