#pragma once
// The fixed-width font of the program: the first installed one of a list of preferred fonts,
// chosen once at start-up.
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

class TFixedWidthFont {
public:
  TFixedWidthFont() = delete;

  // The preferred fonts, best first.
  static const QStringList& Candidates();
  // AFontName is one of the preferred fonts, spelled exactly.
  static bool IsFixedWidthFont(const QString& AFontName);
  // Gives ACtrl the chosen font unless it already uses one of the preferred fonts
  // (or none of them is installed).
  static void AssingToCtrl(QWidget* ACtrl);
  static void AssingToCtrls(const QList<QWidget*>& ACtrls);

  // The start-up choice from the installed font families (needs the GUI application).
  static void FindFixedWidthFont();
  // The same choice from a given list of installed families, compared without regard to case.
  static void FindFixedWidthFont(const QStringList& AInstalledFamilies);

  // The chosen font, empty when none of the preferred fonts is installed.
  static const QString& FontName();
  static bool Found() { return !FontName().isEmpty(); }
};
