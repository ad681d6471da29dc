#include "v.choicestore.h"

#include "CodeSiteLogger.h"
#include "Exceptions.h"
#include "mvw.vSeams.h"

void TvChoiceStore::Store(QWidget* AParent, const std::function<void()>& AStore)
{
  try {
    AStore();
  } catch (const EFileError& e) {
    // The store's own words name the file and the key: for the log, not for the user.
    CodeSite().SendError(e.Message());
    if (!FTold) {
      FTold = true;
      Seams().WarningBox(AParent, NotSavedText());
    }
  }
}

QString TvChoiceStore::NotSavedText()
{
  return tr("The settings could not be saved; this choice will not be known next time.");
}

TvChoiceStore& StartupChoices()
{
  static TvChoiceStore startup;
  return startup;
}
