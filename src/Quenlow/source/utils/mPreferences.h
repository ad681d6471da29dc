#pragma once
// The catalogue of settings sections: each section an ordered list of [name, default text]
// pairs, addressed by a 16-bit option index (high byte: section, low byte: entry).
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// One setting: its name and its default text.
using TNameDefault = std::array<QString, 2>;
using TNameDefaults = std::vector<TNameDefault>;

// Only the low 16 bits of an option index count.
constexpr int OptionSection(int AIdx) { return (AIdx >> 8) & 0xFF; }
constexpr int OptionEntry(int AIdx) { return AIdx & 0xFF; }
constexpr int OptionIndex(int ASection, int AEntry) { return ASection * 256 + AEntry; }

class TOptionIndexer {
public:
  TOptionIndexer() = default;

  // Registers ASection with its settings; the section takes the next section number. A section
  // already registered is an assertion, and nothing is added.
  void Add(const QString& ASection, const TNameDefaults& ANameDefault);

  // An index whose section or entry was never registered is an assertion.
  QString GetSection(int AIdx) const;
  QString GetName(int AIdx) const;
  QString GetDefault(int AIdx) const;

  const QStringList& Sections() const { return FSections; }

private:
  const TNameDefault& Entry(int AIdx) const;

  QStringList FSections;
  QHash<QString, TNameDefaults> FNameDefault;
};
