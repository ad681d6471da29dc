#include "RibbonMarkup.h"

const TRibbonMarkupElement* TRibbonMarkupElementList::FindByID(int AID) const
{
  for (const TRibbonMarkupElement& element : FElements)
    if (element.ID == AID)
      return &element;
  return nullptr;
}

const TRibbonMarkupElement* TRibbonMarkupElementList::FindByName(const QString& AName) const
{
  for (const TRibbonMarkupElement& element : FElements)
    if (element.Name.compare(AName, Qt::CaseInsensitive) == 0)
      return &element;
  return nullptr;
}
