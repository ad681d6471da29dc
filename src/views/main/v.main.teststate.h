#pragma once
// What the main window knows of the open test beyond the plate itself: the data file its results
// were last saved to, whether the plate changed since it was last opened or saved, and whether
// results are on screen. It changes only through the transitions below, each announced once by
// Changed, so the commands, the status bar and the question before closing all follow from it.
#include <QObject>
#include <QString>

class TvMainTestState : public QObject {
  Q_OBJECT

public:
  enum TTransition {
    // A plate read from a data or layout file: unchanged, no results yet, and no remembered
    // name (its results are calculated afresh, so they count as unsaved).
    trOpened,
    // The plate was written to a data file, which becomes the remembered one.
    trSaved,
    // Writing a data file failed: the results count as unsaved again.
    trSaveFailed,
    // Values, layout, names or properties changed; the remembered file keeps its name, so Save
    // writes the change into it.
    trPlateChanged,
    // New values that no file holds (a paste).
    trPlateReplaced,
    // A calculation put results on screen; no file holds them yet.
    trResultsMade,
    // A calculation failed: no results, and none saved.
    trCalculationFailed,
    // The results are gone with the plate they came from.
    trResultsForgotten,
    // An empty plate: a cleared or a new test.
    trCleared,
  };
  Q_ENUM(TTransition)

  using QObject::QObject;

  // The data file the results on screen were last saved to; empty when unsaved.
  const QString& DataFileName() const { return FDataFileName; }
  bool Modified() const { return FModified; }
  bool HasResults() const { return FHasResults; }
  // Work the user would lose now: results never saved, or a plate holding data that changed since
  // it was last opened or saved. Closing asks exactly then.
  bool HasUnsavedWork(bool APlateHasData) const;

  void Opened();
  void Saved(const QString& AFileName);
  void SaveFailed();
  void PlateChanged();
  void PlateReplaced();
  void ResultsMade();
  void CalculationFailed();
  void ResultsForgotten();
  void Cleared();

signals:
  void Changed(TvMainTestState::TTransition ATransition);

private:
  void Set(TTransition ATransition, const QString& AFileName, bool AModified, bool AHasResults);

  QString FDataFileName;
  bool FModified = false;
  bool FHasResults = false;
};
