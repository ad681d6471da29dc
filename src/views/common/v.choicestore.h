#pragma once
// Storing a choice the user made (a folder, a count, the agreement, the language). A store that
// fails takes nothing back: the settings store keeps the value for this run, its own error goes
// to the log, and the user is told in one text, the same for every such store, that the choice
// will not be known at the next start.
#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

// Tells the user at most once for all the choices stored through one object: one per command, one
// per visit of a dialog, one for the first-start dialogs together (StartupChoices).
class TvChoiceStore {
  Q_DECLARE_TR_FUNCTIONS(TvChoiceStore)

public:
  // Runs AStore. A settings store that cannot be written (EFileError) is logged and, unless this
  // object has told it already, told in a warning box on AParent. Any other error passes on.
  void Store(QWidget* AParent, const std::function<void()>& AStore);

private:
  // The warning's text in the current language.
  static QString NotSavedText();

  bool FTold = false;
};

// The one the agreement and the language dialog of the first start share: a settings folder that
// cannot be written is told once for both.
TvChoiceStore& StartupChoices();
