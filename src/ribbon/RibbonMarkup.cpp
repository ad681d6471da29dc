/*
 * Finds a command by linear scan, so the first of duplicate ids wins.
 */
#include "RibbonMarkup.h"

const TRibbonMarkupElement* TRibbonMarkupElementList::FindByID(int AID) const
{
  for (const TRibbonMarkupElement& element : FElements)
    if (element.ID == AID)
      return &element;
  return nullptr;
}

