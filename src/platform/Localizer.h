#pragma once
// Languages of the user interface: a catalog of the cultures offered, the current culture, its
// compiled translation installed into the application, and the process-wide regional format
// settings (FormatSettings()) reloaded from the culture's locale on every change.
#include "FormatSettings.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

#include <memory>

class QTranslator;

// One culture of the catalog.
struct TCultureInfo {
  QString Name;          // BCP 47 name, "de-DE"
  QString NativeName;    // the language's own name, "Deutsch (Deutschland)"
  QString FlagResource;  // path of the culture's small PNG flag
  QString Translation;   // path of its compiled translation; empty for the source language

  bool IsEmpty() const { return Name.isEmpty(); }
  QLocale Locale() const { return QLocale(Name); }
  // The PNG bytes of the flag; empty when there is none.
  QByteArray FlagImage() const;

  friend bool operator==(const TCultureInfo& a, const TCultureInfo& b) { return a.Name == b.Name; }
};

class TLocalizer {
public:
  // Reads the catalog AURI and selects the culture nearest to AUserLocale, which also becomes the
  // regional settings in force. Raises EFileError when the catalog cannot be read or is empty.
  explicit TLocalizer(const QString& AURI, const QLocale& AUserLocale = QLocale::system());
  ~TLocalizer();
  TLocalizer(const TLocalizer&) = delete;
  TLocalizer& operator=(const TLocalizer&) = delete;

  const QString& URI() const { return FURI; }
  const QList<TCultureInfo>& Cultures() const { return FCultures; }

  // The current culture; empty when none is chosen.
  const TCultureInfo& Culture() const { return FCulture; }
  // Switches translation, default locale and format settings, even to a culture outside the
  // catalog (then without translation). An empty culture clears the choice: source texts and the
  // user's own regional settings.
  void SetCulture(const TCultureInfo& Value);

  // Position of the current culture in Cultures(), -1 when it is not there.
  int CultureIndex() const;
  // A negative value clears the culture; a value at or past the end is ignored.
  void SetCultureIndex(int Value);

  // The culture of the same language and territory, else the first of the same language, else
  // the first of the list (-1 for an empty list).
  static int NearestCulture(const QList<TCultureInfo>& ACultures, const QLocale& ALocale);
  // The cultures listed in a catalog file; paths in it are relative to the catalog's folder.
  static QList<TCultureInfo> ReadCatalog(const QString& AURI);

private:
  void Apply();

  QString FURI;
  QLocale FUserLocale;
  QList<TCultureInfo> FCultures;
  TCultureInfo FCulture;
  std::unique_ptr<QTranslator> FTranslator;
  // Qt's own texts (standard buttons, file and print dialogs) in the same language.
  std::unique_ptr<QTranslator> FQtTranslator;
};

// Texts that code translates at run time, under one translation context.
class TTranslator {
public:
  explicit TTranslator(QString AContext) : FContext(std::move(AContext)) {}
  const QString& Context() const { return FContext; }
  // AText in the current language; AText itself when there is no translation.
  QString GetText(const QString& AText) const;

private:
  QString FContext;
};

// A locale's regional settings: decimal separator, short date format (two-digit years widened to
// four) and the date separator found in it.
TFormatSettings FormatSettingsFromLocale(const QLocale& ALocale);
// "M/d/yy" -> "M/d/yyyy"; quoted literal text is left alone.
QString WidenTwoDigitYears(const QString& AFormat);
