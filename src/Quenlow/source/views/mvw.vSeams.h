#pragma once
// What views reach outside themselves through small replaceable functions: message boxes, file
// dialogs, the clipboard, the clock and modal runs. The defaults are the real Qt ones; tests
// replace them (TvScopedSeams) so that nothing ever blocks on a modal window.
#include <QDateTime>
#include <QString>

#include <functional>

class QDialog;
class QFileDialog;
class QWidget;
class TvForm;

// One file dialog: a fresh dialog every time, starting in Folder, with no name from an earlier use.
struct TvFileRequest {
  QString Caption;
  QString Folder;         // starting folder
  QString Filter;         // "Data files (*.qdf)"
  QString DefaultSuffix;  // "qdf", added when the user types a name without one
  QString FileName;       // a proposed name (no folder); empty for none
};

struct TvSeams {
  // The standard error box: an error icon, the message and OK.
  std::function<void(QWidget* AParent, const QString& AMessage)> ErrorBox;
  // The error box for a long list: the short AMessage in the box, ADetails (one line per item)
  // in a scrolling field of fixed height, so the box never outgrows the screen.
  std::function<void(QWidget* AParent, const QString& AMessage, const QString& ADetails)> DetailedErrorBox;
  // A warning box with OK: the work was done, but something beside it failed.
  std::function<void(QWidget* AParent, const QString& AMessage)> WarningBox;
  // A warning box with Yes and No; true for Yes. ADefaultYes chooses the default button.
  std::function<bool(QWidget* AParent, const QString& AMessage, bool ADefaultYes)> YesNoBox;
  // An information box with OK.
  std::function<void(QWidget* AParent, const QString& AMessage)> InfoBox;
  // File dialogs; the chosen path, or empty when cancelled. Saving confirms an overwrite.
  std::function<QString(QWidget* AParent, const TvFileRequest& ARequest)> OpenFileName;
  std::function<QString(QWidget* AParent, const TvFileRequest& ARequest)> SaveFileName;
  // The clipboard's text (empty when it holds none) and whether it holds text at all.
  std::function<QString()> ClipboardText;
  std::function<bool()> ClipboardHasText;
  std::function<void(const QString& AText)> SetClipboardText;
  // The current date and time.
  std::function<QDateTime()> Now;
  // Runs a modal host dialog holding AView; returns the dialog's result (QDialog::Accepted or
  // QDialog::Rejected). The default is the dialog's exec().
  std::function<int(QDialog& AHost, TvForm& AView)> RunModal;
};

// Sets up ADialog for ARequest: its folder, filter and suffix, and a name only when the request
// proposes one. A folder that does not exist gives its nearest existing parent folder, never its
// last part as a proposed name.
void PrepareFileDialog(QFileDialog& ADialog, const TvFileRequest& ARequest);

// The seams in force.
TvSeams& Seams();
// The title of the real message boxes: the program's name as its windows show it. Until it is set,
// the application's display name (or its name).
void SetMessageBoxTitle(const QString& ATitle);
QString MessageBoxTitle();
// The real implementations.
TvSeams RealSeams();

// Replaces the seams for its lifetime; members left empty keep the real implementation.
class TvScopedSeams {
public:
  explicit TvScopedSeams(const TvSeams& ASeams);
  ~TvScopedSeams();
  TvScopedSeams(const TvScopedSeams&) = delete;
  TvScopedSeams& operator=(const TvScopedSeams&) = delete;

private:
  TvSeams FFormer;
};
