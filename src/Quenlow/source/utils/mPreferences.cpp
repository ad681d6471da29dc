/*
 * Resolves an option index in two steps: FSections gives the section's name by number, and
 * FNameDefault gives the entries of that name. Add fills both together, so a name found in the
 * first is present in the second.
 */
#include "mPreferences.h"

#include "Format.h"
#include "mAssert.h"

void TOptionIndexer::Add(const QString& ASection, const TNameDefaults& ANameDefault)
{
  VASSERT(!FNameDefault.contains(ASection), Format(QStringLiteral("The %s is alreay exists"), {ASection}));
  // The position in the list is the section number, so the order of Add calls fixes the indexes:
  // entry 5 of the third section is 2 * 256 + 5 = 517.
  FSections.append(ASection);
  FNameDefault.insert(ASection, ANameDefault);
}

const TNameDefault& TOptionIndexer::Entry(int AIdx) const
{
  const int section = OptionSection(AIdx);
  VASSERT(section < FSections.size(),
          Format(QStringLiteral("The option index %d names no registered section"), {AIdx}));
  const TNameDefaults& entries = *FNameDefault.constFind(FSections.at(section));
  const int entry = OptionEntry(AIdx);
  VASSERT(static_cast<std::size_t>(entry) < entries.size(),
          Format(QStringLiteral("The option index %d names no registered setting of %s"), {AIdx, FSections.at(section)}));
  return entries[static_cast<std::size_t>(entry)];
}

QString TOptionIndexer::GetSection(int AIdx) const
{
  VASSERT(OptionSection(AIdx) < FSections.size(),
          Format(QStringLiteral("The option index %d names no registered section"), {AIdx}));
  return FSections.at(OptionSection(AIdx));
}

QString TOptionIndexer::GetName(int AIdx) const { return Entry(AIdx)[0]; }

QString TOptionIndexer::GetDefault(int AIdx) const { return Entry(AIdx)[1]; }
