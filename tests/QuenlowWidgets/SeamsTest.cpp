// The real seams where they decide something of their own: what a file dialog proposes, how
// large the error box for a long list grows, and that a box shows its message as plain text.
#include "mvw.vSeams.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

// A save dialog opens in the requested folder if it exists and otherwise in the nearest folder
// above it that does. For "a/Save" neither "a" nor "Save" exists, so it opens in the temporary
// folder itself, and the missing part must not turn up as a proposed file name.
TEST(FileDialogSeam, AFolderThatDoesNotExistProposesNoName)
{
  QTemporaryDir dir;
  struct TCase {
    const char* Name;
    QString Folder;
    QString FileName;
    QString Directory;  // where the dialog opens
  } cases[] = {
      {"an existing folder", dir.path(), QString(), dir.path()},
      {"a missing folder", QDir(dir.path()).filePath(QStringLiteral("Save")), QString(), dir.path()},
      {"a missing folder two levels down", QDir(dir.path()).filePath(QStringLiteral("a/Save")), QString(), dir.path()},
      {"a name the request proposes", dir.path(), QStringLiteral("plate.qdf"), dir.path()},
  };
  for (const TCase& c : cases) {
    QFileDialog dialog;
    // The name field is looked up below as a child QLineEdit, which Qt's own dialog has and a
    // native one does not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    PrepareFileDialog(dialog, TvFileRequest{QStringLiteral("Save"), c.Folder, QStringLiteral("Data (*.qdf)"),
                                            QStringLiteral("qdf"), c.FileName});
    // Both sides are made canonical so that a temporary folder reached through a symbolic link
    // still compares equal.
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(c.Directory).canonicalPath()) << c.Name;
    auto* name = dialog.findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), c.FileName) << c.Name;
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("qdf"));
  }
}

TEST(ErrorBoxSeam, ALongListStaysWithinTheScreen)
{
  QStringList details;
  // Each of the 44 lines holds 300 equal letters, so the list is both long and wide. The letters
  // run from a to z and start again at i = 26.
  for (int i = 0; i < 44; ++i)
    details << QStringLiteral("The PDF of %1 could not be written.").arg(QString(300, QChar(u'a' + i % 26)));
  QSize size;
  QString shownDetails;
  // The call that opens the box blocks until it is closed, so the timer is set first and fires
  // inside the box's own event loop.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    size = box->sizeHint();
    shownDetails = box->detailedText();
    box->accept();
  });
  RealSeams().DetailedErrorBox(nullptr, QStringLiteral("The PDF of 44 subjects could not be written."), details.join(u'\n'));
  const QSize screen = QGuiApplication::primaryScreen()->availableSize();
  // A default QSize has height -1, so this also fails when the callback never measured a box.
  EXPECT_GT(size.height(), 0);
  EXPECT_LE(size.height(), screen.height());
  EXPECT_LE(size.width(), screen.width());
  EXPECT_EQ(shownDetails, details.join(u'\n'));
}

// A message quotes what the user typed; markup in it is shown as written, in every kind of box.
TEST(MessageBoxSeams, ShowUserTextAsWrittenNotAsMarkup)
{
  const QString message = QStringLiteral("The value \"<b>0,5</b> & <i>\" in H12 is not a number.");
  const TvSeams seams = RealSeams();
  const std::vector<std::pair<const char*, std::function<void()>>> boxes = {
      {"error", [&] { seams.ErrorBox(nullptr, message); }},
      {"detailed error", [&] { seams.DetailedErrorBox(nullptr, message, QStringLiteral("details")); }},
      {"warning", [&] { seams.WarningBox(nullptr, message); }},
      {"info", [&] { seams.InfoBox(nullptr, message); }},
      {"yes/no", [&] { seams.YesNoBox(nullptr, message, false); }}};
  for (const auto& [name, open] : boxes) {
    // Starts as the opposite of the expected format, so a callback that never ran cannot pass for
    // a plain-text box.
    Qt::TextFormat format = Qt::RichText;
    QString text;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr) << name;
      format = box->textFormat();
      text = box->text();
      // Ends the box whichever buttons it has; the answer it gives is of no interest here.
      box->done(0);
    });
    open();
    EXPECT_EQ(format, Qt::PlainText) << name;
    EXPECT_EQ(text, message) << name;
  }
}
