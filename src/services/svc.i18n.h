#pragma once
// The user-interface language and the user's order of the date parts, the date format strings
// and captions built from the regional short date format, and the run-validity texts.
#include "Localizer.h"
#include "RegIniFile.h"
#include "m.i18n.h"
#include "mRegOption.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// A short date format taken apart: its year, month and day letters and its separators.
struct TDateFormatParts {
  QString FmtY;               // every 'y' of the format, "yyyy"
  QString FmtM;               // every 'M', "MM"
  QString FmtD;               // every 'd', "dd"
  QString DateSeparator;      // the separator between the parts, "/" or ". "
  QString TailDateSeparator;  // DateSeparator when the format ends with it, else empty

  friend bool operator==(const TDateFormatParts&, const TDateFormatParts&) = default;
};

class TsvcI18n : public TRegOption {
public:
  // The catalog of the cultures offered, embedded in the program.
  static QString CatalogURI() { return QStringLiteral(":/i18n/vantoga.i18n"); }

  // Selects the culture nearest to AUserLocale, then applies the stored language if there is one.
  explicit TsvcI18n(const QLocale& AUserLocale = QLocale::system());
  ~TsvcI18n() override;

  // The creation handler: registers the settings, applies a stored language, analyses the date format.
  void DataModuleCreate();

  TLocalizer& Localizer() { return FLocalizer; }
  const TLocalizer& Localizer() const { return FLocalizer; }
  const TTranslator& Translator() const { return FTranslator; }

  const TCultureInfo& Culture() const { return FLocalizer.Culture(); }
  // Switches the language, analyses the new short date format and stores the language's index;
  // the current culture again changes and stores nothing. The date order stays as the user chose
  // it. A store that fails (EFileError) leaves the new language in force for this run.
  void SetCulture(const TCultureInfo& Value);

  int CultureIdx() const { return GetInt(0); }
  void SetCultureIdx(int Value) { SetInt(0, Value); }
  // The stored date order; a stored value outside the three offered (or no number at all)
  // reads as the default order, so no reader ever fails on it.
  int DateFmtIdx() const;
  void SetDateFmtIdx(int Value) { SetInt(1, Value); }

  // "MMDDYYYY" and the like for the stored order; outside 0..2 an assertion.
  QString DateFmt() const;
  // The date format string of the stored order; outside 0..2 an assertion.
  QString DateFmtString() const;
  // The captions of the three orders.
  QStringList DateFmts() const;
  // Each order's caption followed by " (" a sample date ")": of now, or of ANow.
  QStringList FmtedDates() const;
  QStringList FmtedDates(const QDateTime& ANow) const;

  QString FmtToFmtString(TDateFmt AFmt) const;
  QString FmtToString(TDateFmt AFmt) const;
  QString StdResult(bool AValid) const;

  // Analyses the short date format in force; a format without a separator changes nothing.
  void AnalyseDateFormat();
  const TDateFormatParts& DateFormatParts() const { return FParts; }

  // The analysis itself; nothing for an empty format or one of date letters only.
  static std::optional<TDateFormatParts> AnalyseDateFormat(const QString& AShortDateFormat);
  // The parts in the order of AFmt, joined by the separator, with the tail at the end.
  static QString FmtToFmtString(const TDateFormatParts& AParts, TDateFmt AFmt);

protected:
  TRegIniFile& GetRegIni(QString& APath) override;

private:
  TLocalizer FLocalizer;
  TRegIniFile FRegIni;
  TTranslator FTranslator;
  TDateFormatParts FParts;
};
