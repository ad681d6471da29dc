/*
 * Supplies the Qt-backed message boxes, file dialogs, clipboard, clock and modal run behind one
 * process-wide table of functions. Callers go through Seams(), which fills that table from
 * RealSeams() on first use. TvScopedSeams overwrites the same table and puts the former one back
 * when it ends. Boxes read their title from MessageBoxTitle() as they open, and both file dialogs
 * share RunFileDialog, which PrepareFileDialog sets up.
 */
#include "mvw.vSeams.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>

namespace {

QString& BoxTitleHolder()
{
  static QString title;
  return title;
}

// A box with one OK button; the details, when there are any, in its scrolling details field.
void RunOkBox(QMessageBox::Icon AIcon, QWidget* AParent, const QString& AMessage, const QString& ADetails = QString())
{
  QMessageBox box(AIcon, MessageBoxTitle(), AMessage, QMessageBox::Ok, AParent);
  // Messages quote what the user typed ("<b>" in a well, an ID): shown as written, never as markup.
  box.setTextFormat(Qt::PlainText);
  if (!ADetails.isEmpty())
    box.setDetailedText(ADetails);
  box.exec();
}

// True only for a click on Yes; Esc and closing the box count as No, even when Yes is the default
// button.
bool RealYesNoBox(QWidget* AParent, const QString& AMessage, bool ADefaultYes)
{
  QMessageBox box(QMessageBox::Warning, MessageBoxTitle(), AMessage, QMessageBox::Yes | QMessageBox::No, AParent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(ADefaultYes ? QMessageBox::Yes : QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

QString RunFileDialog(QWidget* AParent, const TvFileRequest& ARequest, QFileDialog::AcceptMode AMode)
{
  QFileDialog dialog(AParent, ARequest.Caption);
  dialog.setAcceptMode(AMode);
  // Opening accepts only a file that exists; saving must also accept a new name.
  dialog.setFileMode(AMode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  PrepareFileDialog(dialog, ARequest);
  if (dialog.exec() != QDialog::Accepted)
    return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

// The folder itself, or the nearest parent folder that exists.
QString ExistingFolder(const QString& AFolder)
{
  // An empty folder means the current one. The path is made absolute and cleaned first, because
  // the loop below climbs by cutting off the last part, which would go wrong on a relative path or
  // one with "..".
  QDir dir(AFolder.isEmpty() ? QDir::currentPath() : QDir::cleanPath(QDir(AFolder).absolutePath()));
  // With only /data present, /data/a/b becomes /data/a, then /data. The root test ends the loop
  // when even the root is missing, such as an absent drive, since the root's parent is the root
  // itself.
  while (!dir.exists() && !dir.isRoot())
    dir.setPath(QFileInfo(dir.path()).path());
  return dir.path();
}

QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

}  // namespace

void PrepareFileDialog(QFileDialog& ADialog, const TvFileRequest& ARequest)
{
  // Given to the constructor, a folder that does not exist would turn into a proposed file name
  // ("Save") in its parent folder.
  ADialog.setDirectory(ExistingFolder(ARequest.Folder));
  if (!ARequest.Filter.isEmpty())
    ADialog.setNameFilter(ARequest.Filter);
  ADialog.setDefaultSuffix(ARequest.DefaultSuffix);
  // Comes after setDirectory, because a name without a folder is taken relative to the dialog's
  // directory.
  if (!ARequest.FileName.isEmpty())
    ADialog.selectFile(ARequest.FileName);
}

TvSeams RealSeams()
{
  TvSeams seams;
  seams.ErrorBox = [](QWidget* AParent, const QString& AMessage) { RunOkBox(QMessageBox::Critical, AParent, AMessage); };
  seams.DetailedErrorBox = [](QWidget* AParent, const QString& AMessage, const QString& ADetails) {
    RunOkBox(QMessageBox::Critical, AParent, AMessage, ADetails);
  };
  seams.WarningBox = [](QWidget* AParent, const QString& AMessage) { RunOkBox(QMessageBox::Warning, AParent, AMessage); };
  seams.YesNoBox = RealYesNoBox;
  seams.InfoBox = [](QWidget* AParent, const QString& AMessage) { RunOkBox(QMessageBox::Information, AParent, AMessage); };
  seams.OpenFileName = [](QWidget* AParent, const TvFileRequest& ARequest) {
    return RunFileDialog(AParent, ARequest, QFileDialog::AcceptOpen);
  };
  seams.SaveFileName = [](QWidget* AParent, const TvFileRequest& ARequest) {
    return RunFileDialog(AParent, ARequest, QFileDialog::AcceptSave);
  };
  seams.ClipboardText = [] {
    // The clipboard may hand back no data object at all, hence the null test before each use.
    const QMimeData* data = Clipboard()->mimeData();
    return data && data->hasText() ? data->text() : QString();
  };
  seams.ClipboardHasText = [] {
    const QMimeData* data = Clipboard()->mimeData();
    return data && data->hasText();
  };
  seams.SetClipboardText = [](const QString& AText) { Clipboard()->setText(AText); };
  seams.Now = [] { return QDateTime::currentDateTime(); };
  // The view is not needed here, since the host already holds it; the parameter serves
  // replacements that want to act on the view.
  seams.RunModal = [](QDialog& AHost, TvForm&) { return AHost.exec(); };
  return seams;
}

void SetMessageBoxTitle(const QString& ATitle) { BoxTitleHolder() = ATitle; }

// An empty title counts as not set, so SetMessageBoxTitle with an empty string brings the
// application's name back.
QString MessageBoxTitle()
{
  if (!BoxTitleHolder().isEmpty())
    return BoxTitleHolder();
  const QString name = QGuiApplication::applicationDisplayName();
  return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

TvSeams& Seams()
{
  static TvSeams seams = RealSeams();
  return seams;
}

// FFormer copies the table before anything is changed. A member left empty gets the real function,
// not the one in force: if an outer scope replaces Now and an inner one gives only ErrorBox, Now
// is the real clock until the inner scope ends.
TvScopedSeams::TvScopedSeams(const TvSeams& ASeams) : FFormer(Seams())
{
  TvSeams& now = Seams();
  const TvSeams real = RealSeams();
  auto pick = [](auto& target, const auto& given, const auto& fallback) { target = given ? given : fallback; };
  pick(now.ErrorBox, ASeams.ErrorBox, real.ErrorBox);
  pick(now.DetailedErrorBox, ASeams.DetailedErrorBox, real.DetailedErrorBox);
  pick(now.WarningBox, ASeams.WarningBox, real.WarningBox);
  pick(now.YesNoBox, ASeams.YesNoBox, real.YesNoBox);
  pick(now.InfoBox, ASeams.InfoBox, real.InfoBox);
  pick(now.OpenFileName, ASeams.OpenFileName, real.OpenFileName);
  pick(now.SaveFileName, ASeams.SaveFileName, real.SaveFileName);
  pick(now.ClipboardText, ASeams.ClipboardText, real.ClipboardText);
  pick(now.ClipboardHasText, ASeams.ClipboardHasText, real.ClipboardHasText);
  pick(now.SetClipboardText, ASeams.SetClipboardText, real.SetClipboardText);
  pick(now.Now, ASeams.Now, real.Now);
  pick(now.RunModal, ASeams.RunModal, real.RunModal);
}

// Restores the whole table, so scopes must end in the reverse order of their creation; otherwise a
// scope ending late would bring back replacements that were already dropped.
TvScopedSeams::~TvScopedSeams() { Seams() = FFormer; }
