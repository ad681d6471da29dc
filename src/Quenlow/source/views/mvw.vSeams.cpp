#include "mvw.vSeams.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>

namespace {

QString& BoxTitleHolder()
{
  static QString title;
  return title;
}

void RealErrorBox(QWidget* AParent, const QString& AMessage)
{
  QMessageBox box(QMessageBox::Critical, MessageBoxTitle(), AMessage, QMessageBox::Ok, AParent);
  box.exec();
}

bool RealYesNoBox(QWidget* AParent, const QString& AMessage, bool ADefaultYes)
{
  QMessageBox box(QMessageBox::Warning, MessageBoxTitle(), AMessage, QMessageBox::Yes | QMessageBox::No, AParent);
  box.setDefaultButton(ADefaultYes ? QMessageBox::Yes : QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void RealInfoBox(QWidget* AParent, const QString& AMessage)
{
  QMessageBox box(QMessageBox::Information, MessageBoxTitle(), AMessage, QMessageBox::Ok, AParent);
  box.exec();
}

QString RunFileDialog(QWidget* AParent, const TvFileRequest& ARequest, QFileDialog::AcceptMode AMode)
{
  QFileDialog dialog(AParent, ARequest.Caption, ARequest.Folder, ARequest.Filter);
  dialog.setAcceptMode(AMode);
  dialog.setFileMode(AMode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setDefaultSuffix(ARequest.DefaultSuffix);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  if (!ARequest.FileName.isEmpty())
    dialog.selectFile(ARequest.FileName);
  if (dialog.exec() != QDialog::Accepted)
    return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

}  // namespace

TvSeams RealSeams()
{
  TvSeams seams;
  seams.ErrorBox = RealErrorBox;
  seams.YesNoBox = RealYesNoBox;
  seams.InfoBox = RealInfoBox;
  seams.OpenFileName = [](QWidget* AParent, const TvFileRequest& ARequest) {
    return RunFileDialog(AParent, ARequest, QFileDialog::AcceptOpen);
  };
  seams.SaveFileName = [](QWidget* AParent, const TvFileRequest& ARequest) {
    return RunFileDialog(AParent, ARequest, QFileDialog::AcceptSave);
  };
  seams.ClipboardText = [] {
    const QMimeData* data = Clipboard()->mimeData();
    return data && data->hasText() ? data->text() : QString();
  };
  seams.ClipboardHasText = [] {
    const QMimeData* data = Clipboard()->mimeData();
    return data && data->hasText();
  };
  seams.SetClipboardText = [](const QString& AText) { Clipboard()->setText(AText); };
  seams.Now = [] { return QDateTime::currentDateTime(); };
  seams.RunModal = [](QDialog& AHost, TvForm&) { return AHost.exec(); };
  return seams;
}

void SetMessageBoxTitle(const QString& ATitle) { BoxTitleHolder() = ATitle; }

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

TvScopedSeams::TvScopedSeams(const TvSeams& ASeams) : FFormer(Seams())
{
  TvSeams& now = Seams();
  const TvSeams real = RealSeams();
  auto pick = [](auto& target, const auto& given, const auto& fallback) { target = given ? given : fallback; };
  pick(now.ErrorBox, ASeams.ErrorBox, real.ErrorBox);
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

TvScopedSeams::~TvScopedSeams() { Seams() = FFormer; }
