#pragma once
// Seams for widget tests: every message box is recorded and answered from a script, file
// dialogs return scripted paths, the clipboard is a plain string, the clock stands still, and a
// modal view runs a scripted step instead of an event loop. Nothing ever blocks.
#include "mvw.vForm.h"
#include "mvw.vSeams.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class ScriptedSeams {
public:
  // One modal run: acts on the view and answers the dialog's result (QDialog::Accepted/Rejected).
  // A step may also call AView.Accept()/Reject() and return AHost.result().
  using ModalStep = std::function<int(QDialog& AHost, TvForm& AView)>;

  ScriptedSeams() : FScope(Make()) {}

  // What the boxes were asked, in order ("error: ...", "question: ...", "info: ...", "warning: ...").
  QStringList Boxes;
  QStringList Errors;
  // The details under each detailed error box (its message is in Errors).
  QStringList ErrorDetails;
  QStringList Warnings;
  QStringList Questions;
  QStringList Infos;
  // Answers for Yes/No questions, taken in order; when empty the default button is taken.
  std::deque<bool> Answers;
  // Paths returned by the file dialogs, taken in order; an empty path is a cancel. When the
  // queue is empty the dialog is cancelled.
  std::deque<QString> OpenPaths;
  std::deque<QString> SavePaths;
  // The requests the file dialogs got.
  std::vector<TvFileRequest> OpenRequests;
  std::vector<TvFileRequest> SaveRequests;
  // The clipboard; nullopt means it holds no text at all.
  std::optional<QString> Clipboard;
  QDateTime NowValue = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));
  // Steps for modal runs, taken in order; when empty a modal run is cancelled.
  std::deque<ModalStep> ModalSteps;
  int ModalRuns = 0;

private:
  TvSeams Make()
  {
    TvSeams s;
    s.ErrorBox = [this](QWidget*, const QString& m) {
      Errors << m;
      Boxes << QStringLiteral("error: ") + m;
    };
    s.DetailedErrorBox = [this](QWidget*, const QString& m, const QString& details) {
      Errors << m;
      ErrorDetails << details;
      Boxes << QStringLiteral("error: ") + m;
    };
    s.WarningBox = [this](QWidget*, const QString& m) {
      Warnings << m;
      Boxes << QStringLiteral("warning: ") + m;
    };
    s.YesNoBox = [this](QWidget*, const QString& m, bool defaultYes) {
      Questions << m;
      Boxes << QStringLiteral("question: ") + m;
      if (Answers.empty())
        return defaultYes;
      const bool answer = Answers.front();
      Answers.pop_front();
      return answer;
    };
    s.InfoBox = [this](QWidget*, const QString& m) {
      Infos << m;
      Boxes << QStringLiteral("info: ") + m;
    };
    s.OpenFileName = [this](QWidget*, const TvFileRequest& r) { return Take(OpenRequests, OpenPaths, r); };
    s.SaveFileName = [this](QWidget*, const TvFileRequest& r) { return Take(SaveRequests, SavePaths, r); };
    s.ClipboardText = [this] { return Clipboard.value_or(QString()); };
    s.ClipboardHasText = [this] { return Clipboard.has_value(); };
    s.SetClipboardText = [this](const QString& t) { Clipboard = t; };
    s.Now = [this] { return NowValue; };
    s.RunModal = [this](QDialog& host, TvForm& view) {
      ++ModalRuns;
      if (ModalSteps.empty())
        return static_cast<int>(QDialog::Rejected);
      ModalStep step = std::move(ModalSteps.front());
      ModalSteps.pop_front();
      return step(host, view);
    };
    return s;
  }

  static QString Take(std::vector<TvFileRequest>& requests, std::deque<QString>& paths, const TvFileRequest& r)
  {
    requests.push_back(r);
    if (paths.empty())
      return {};
    QString path = paths.front();
    paths.pop_front();
    return path;
  }

  TvScopedSeams FScope;
};
