/*
 * Picks one font family from a ranked list of names and gives it to widgets. FindFixedWidthFont
 * stores its choice in the string behind Chosen; FontName and Found read that string. AssingToCtrl
 * leaves widgets alone while the string is empty, so the search has to run before an assignment
 * can take effect.
 */
#include "mFontHelper.h"

#include <QFont>
#include <QFontDatabase>
#include <QWidget>

namespace {

QString& Chosen()
{
  static QString name;
  return name;
}

}  // namespace

const QStringList& TFixedWidthFont::Candidates()
{
  static const QStringList names = {QStringLiteral("Source Code Pro"), QStringLiteral("Consolas"),
                                    QStringLiteral("Courier"),         QStringLiteral("Lucida Console"),
                                    QStringLiteral("Terminal"),        QStringLiteral("FixedSys"),
                                    QStringLiteral("Hyperfont")};
  return names;
}

bool TFixedWidthFont::IsFixedWidthFont(const QString& AFontName)
{
  return Candidates().contains(AFontName, Qt::CaseSensitive);
}

void TFixedWidthFont::AssingToCtrl(QWidget* ACtrl)
{
  if (!ACtrl || !Found() || IsFixedWidthFont(ACtrl->font().family()))
    return;
  QFont font = ACtrl->font();
  font.setFamily(FontName());
  ACtrl->setFont(font);
}

void TFixedWidthFont::AssingToCtrls(const QList<QWidget*>& ACtrls)
{
  for (QWidget* ctrl : ACtrls)
    AssingToCtrl(ctrl);
}

void TFixedWidthFont::FindFixedWidthFont() { FindFixedWidthFont(QFontDatabase::families()); }

void TFixedWidthFont::FindFixedWidthFont(const QStringList& AInstalledFamilies)
{
  // Cleared first, so that a repeated search without a match does not keep the earlier choice.
  Chosen().clear();
  for (const QString& candidate : Candidates()) {
    if (AInstalledFamilies.contains(candidate, Qt::CaseInsensitive)) {
      // Stores the spelling of Candidates, not the system's: an installed "consolas" becomes
      // "Consolas", which the case-sensitive IsFixedWidthFont accepts.
      Chosen() = candidate;
      return;
    }
  }
}

const QString& TFixedWidthFont::FontName() { return Chosen(); }
