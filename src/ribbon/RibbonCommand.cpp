/*
 * Computes a command's texts and state on each call, from the bound action first and otherwise
 * from the string ids of its table element. Since no text is cached, Changed carries no data and
 * just tells listeners to read again. Bind switches the source, and a destroyed action drops the
 * command back to its strings.
 */
#include "RibbonCommand.h"

#include <QAction>

TRibbonCommand::TRibbonCommand(int AID, const TRibbonMarkupElement* AElement, std::function<QString(int)> AStringResource,
                               QObject* AParent)
    : QObject(AParent), FID(AID), FElement(AElement), FStringResource(std::move(AStringResource))
{
}

QString TRibbonCommand::Name() const { return FElement ? FElement->Name : QString(); }

void TRibbonCommand::Bind(QAction* AAction)
{
  // Without this, a rebound command would still emit Changed for its former action.
  disconnect(FChangedConnection);
  disconnect(FDestroyedConnection);
  FAction = AAction;
  if (AAction) {
    FChangedConnection = connect(AAction, &QAction::changed, this, &TRibbonCommand::Changed);
    // Queued, so listeners read the command after the action's destructor has finished and FAction
    // is null.
    FDestroyedConnection = connect(AAction, &QObject::destroyed, this, &TRibbonCommand::Changed, Qt::QueuedConnection);
  }
  emit Changed();
}

QString TRibbonCommand::StringText(int AStringID) const
{
  if (AStringID < 0 || !FStringResource)
    return {};
  return FStringResource(AStringID);
}

QString TRibbonCommand::StripMnemonic(const QString& ACaption)
{
  QString result;
  result.reserve(ACaption.size());
  for (qsizetype i = 0; i < ACaption.size(); ++i) {
    if (ACaption.at(i) == QLatin1Char('&')) {
      // A doubled mark yields one "&" and skips its twin; a single one is dropped, even at the
      // end: "R&&D &List" becomes "R&D List".
      if (i + 1 < ACaption.size() && ACaption.at(i + 1) == QLatin1Char('&'))
        result += QLatin1Char('&');
      else
        continue;
      ++i;
      continue;
    }
    result += ACaption.at(i);
  }
  return result;
}

QString TRibbonCommand::Label() const
{
  if (FAction)
    return StripMnemonic(FAction->text());
  return FElement ? StringText(FElement->LabelTitleResourceID) : QString();
}

QString TRibbonCommand::Caption() const
{
  if (FAction)
    return FAction->text();
  // Resource labels carry no mnemonic, so "Cut & Paste" becomes "Cut && Paste" and a menu shows
  // the "&" literally.
  return Label().replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString TRibbonCommand::TooltipTitle() const
{
  if (FAction)
    return StripMnemonic(FAction->text());
  if (!FElement)
    return {};
  const QString title = StringText(FElement->TooltipTitleResourceID);
  return title.isEmpty() ? Label() : title;
}

QString TRibbonCommand::TooltipDescription() const
{
  if (FAction && !FAction->statusTip().isEmpty())
    return FAction->statusTip();
  return FElement ? StringText(FElement->TooltipDescriptionResourceID) : QString();
}

QString TRibbonCommand::KeyTip() const
{
  if (!FAction)
    return {};
  const QString caption = FAction->text();
  // Stopping one short keeps at(i + 1) in range, so a trailing "&" gives no key tip.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption.at(i) != QLatin1Char('&'))
      continue;
    if (caption.at(i + 1) == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption.at(i + 1).toUpper();
  }
  return {};
}

bool TRibbonCommand::Enabled() const
{
  if (!FAction)
    return true;
  return FAction->isEnabled() && FAction->isVisible();
}

bool TRibbonCommand::Checkable() const { return FAction && FAction->isCheckable(); }

bool TRibbonCommand::Checked() const { return FAction && FAction->isChecked(); }

void TRibbonCommand::Execute()
{
  // Enabled() is also true when unbound, hence the separate null test.
  if (FAction && Enabled())
    FAction->trigger();
}
