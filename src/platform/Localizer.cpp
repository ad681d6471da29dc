/*
 * Reads the cultures offered from a JSON catalog, picks one and switches the process to it:
 * installed translators, default QLocale and shared format settings. The constructor and
 * SetCulture first settle FCulture and then call Apply, which derives everything else from it, or
 * from the user's locale when no culture is chosen. The localizer owns the translators while the
 * application merely uses them, so each replacement and the destructor take them out of the
 * application.
 */
#include "Localizer.h"

#include "CodeSiteLogger.h"
#include "Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

bool IsDatePartLetter(QChar c) { return c == u'y' || c == u'M' || c == u'd'; }

// The first character of a date format that is neither a date part nor quoting.
QChar FirstDateSeparator(const QString& format)
{
  bool quoted = false;
  for (const QChar c : format) {
    if (c == u'\'') {
      quoted = !quoted;
      continue;
    }
    if (!IsDatePartLetter(c))
      return c;
  }
  return u'/';
}

// An empty path stays empty instead of turning into the folder itself, so callers can still test
// for "none". An absolute path comes back without the folder.
QString ResolvePath(const QString& folder, const QString& path)
{
  if (path.isEmpty())
    return QString();
  return QDir(folder).filePath(path);
}

}  // namespace

QByteArray TCultureInfo::FlagImage() const
{
  if (FlagResource.isEmpty())
    return QByteArray();
  QFile file(FlagResource);
  // A flag that cannot be opened gives the same empty bytes as a culture without one; it is not
  // treated as an error.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString WidenTwoDigitYears(const QString& AFormat)
{
  QString result;
  bool quoted = false;
  for (qsizetype i = 0; i < AFormat.size();) {
    const QChar c = AFormat[i];
    if (c == u'\'') {
      // The quotes are copied along with the text between them, so the result is still a valid
      // format. A doubled quote flips the state twice and changes nothing.
      quoted = !quoted;
      result += c;
      ++i;
      continue;
    }
    if (quoted || c != u'y') {
      result += c;
      ++i;
      continue;
    }
    // The whole run of y is measured before anything is written, because only a run of exactly two
    // is widened: "dd.MM.yy" becomes "dd.MM.yyyy", while "y" and "yyyy" stay as they are.
    qsizetype run = 0;
    while (i + run < AFormat.size() && AFormat[i + run] == u'y')
      ++run;
    result += run == 2 ? QStringLiteral("yyyy") : QString(run, u'y');
    i += run;
  }
  return result;
}

TFormatSettings FormatSettingsFromLocale(const QLocale& ALocale)
{
  TFormatSettings settings;
  const QString decimal = ALocale.decimalPoint();
  // The locale gives its decimal point as a string, but the setting holds one character: the first
  // is taken, and an empty string leaves the default point.
  if (!decimal.isEmpty())
    settings.DecimalSeparator = decimal.at(0);
  settings.ShortDateFormat = WidenTwoDigitYears(ALocale.dateFormat(QLocale::ShortFormat));
  settings.DateSeparator = FirstDateSeparator(settings.ShortDateFormat);
  return settings;
}

QString TTranslator::GetText(const QString& AText) const
{
  // Both byte arrays are named locals because translate() receives bare pointers into them, which
  // must stay valid during the call.
  const QByteArray context = FContext.toUtf8();
  const QByteArray text = AText.toUtf8();
  return QCoreApplication::translate(context.constData(), text.constData());
}

QList<TCultureInfo> TLocalizer::ReadCatalog(const QString& AURI)
{
  QFile file(AURI);
  if (!file.open(QIODevice::ReadOnly))
    throw EFileError(QCoreApplication::translate("Platform", "The language catalog %1 cannot be opened").arg(AURI));
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject())
    throw EFileError(QCoreApplication::translate("Platform", "The language catalog %1 is not valid: %2")
                         .arg(AURI, error.errorString()));

  const QString folder = QFileInfo(AURI).path();
  QList<TCultureInfo> cultures;
  // A missing "cultures" member, or one that is not an array, reads as an empty array and so ends
  // in the "lists no culture" error below.
  for (const QJsonValue& entry : document.object().value(QStringLiteral("cultures")).toArray()) {
    const QJsonObject object = entry.toObject();
    TCultureInfo culture;
    culture.Name = object.value(QStringLiteral("name")).toString();
    culture.NativeName = object.value(QStringLiteral("nativeName")).toString();
    culture.FlagResource = ResolvePath(folder, object.value(QStringLiteral("flag")).toString());
    culture.Translation = ResolvePath(folder, object.value(QStringLiteral("translation")).toString());
    // The name identifies a culture in comparisons and yields its locale, so a single entry
    // without one rejects the whole catalog.
    if (culture.Name.isEmpty())
      throw EFileError(QCoreApplication::translate("Platform", "The language catalog %1 lists a culture without a name")
                           .arg(AURI));
    // Comes after the name check because the fallback is derived from the name's locale.
    if (culture.NativeName.isEmpty())
      culture.NativeName = culture.Locale().nativeLanguageName();
    cultures.append(culture);
  }
  if (cultures.isEmpty())
    throw EFileError(QCoreApplication::translate("Platform", "The language catalog %1 lists no culture").arg(AURI));
  return cultures;
}

// Two passes, so that an exact match late in the list wins over an earlier one of the same
// language. With de-DE, en-US, en-GB: a user of en-GB gets 2, en-AU gets 1, fr-FR gets 0.
int TLocalizer::NearestCulture(const QList<TCultureInfo>& ACultures, const QLocale& ALocale)
{
  for (qsizetype i = 0; i < ACultures.size(); ++i) {
    const QLocale candidate = ACultures[i].Locale();
    if (candidate.language() == ALocale.language() && candidate.territory() == ALocale.territory())
      return static_cast<int>(i);
  }
  for (qsizetype i = 0; i < ACultures.size(); ++i)
    if (ACultures[i].Locale().language() == ALocale.language())
      return static_cast<int>(i);
  return ACultures.isEmpty() ? -1 : 0;
}

TLocalizer::TLocalizer(const QString& AURI, const QLocale& AUserLocale)
  : FURI(AURI), FUserLocale(AUserLocale), FCultures(ReadCatalog(AURI))
{
  // ReadCatalog raises on an empty list, so the index is never -1 here.
  FCulture = FCultures.at(NearestCulture(FCultures, FUserLocale));
  Apply();
}

// Only the translators are withdrawn; the default locale and the format settings stay as the last
// Apply left them.
TLocalizer::~TLocalizer()
{
  if (FTranslator)
    QCoreApplication::removeTranslator(FTranslator.get());
  if (FQtTranslator)
    QCoreApplication::removeTranslator(FQtTranslator.get());
}

int TLocalizer::CultureIndex() const
{
  if (FCulture.IsEmpty())
    return -1;
  // Cultures compare by name alone, so a current culture from outside the catalog gives -1 through
  // indexOf.
  return static_cast<int>(FCultures.indexOf(FCulture));
}

void TLocalizer::SetCultureIndex(int Value)
{
  if (Value < 0)
    SetCulture(TCultureInfo());
  else if (Value < FCultures.size())
    SetCulture(FCultures.at(Value));
}

void TLocalizer::SetCulture(const TCultureInfo& Value)
{
  // A culture of the catalog always comes with the catalog's own translation.
  const qsizetype index = Value.IsEmpty() ? -1 : FCultures.indexOf(Value);
  // Since only the name is compared, a caller may pass a culture with nothing but its name filled
  // in and still get the flag and translation of the catalog entry.
  FCulture = index >= 0 ? FCultures.at(index) : Value;
  Apply();
}

void TLocalizer::Apply()
{
  // The new translation goes in before the old one leaves, so no view retranslates to the source
  // texts in between.
  std::unique_ptr<QTranslator> translator;
  if (!FCulture.Translation.isEmpty()) {
    translator = std::make_unique<QTranslator>();
    if (translator->load(FCulture.Translation))
      QCoreApplication::installTranslator(translator.get());
    else {
      // A translation that does not load is logged, not raised: the texts fall back to the source
      // language, while the locale and format settings below still follow the culture.
      CodeSite().SendError(QStringLiteral("The translation %1 cannot be loaded").arg(FCulture.Translation));
      translator.reset();
    }
  }
  // Qt's own texts follow when the system has them; without them they stay in English.
  std::unique_ptr<QTranslator> qtTranslator;
  // Qt's texts are loaded only beside a translation of the program's own, so that standard dialogs
  // do not speak another language than the rest.
  if (translator) {
    qtTranslator = std::make_unique<QTranslator>();
    if (qtTranslator->load(FCulture.Locale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(qtTranslator.get());
    else
      qtTranslator.reset();
  }
  // For a moment both generations are installed; Qt searches the latest installed first, so the
  // new texts already win. The former translators are deleted by the assignments below, after
  // their removal.
  if (FTranslator)
    QCoreApplication::removeTranslator(FTranslator.get());
  if (FQtTranslator)
    QCoreApplication::removeTranslator(FQtTranslator.get());
  FTranslator = std::move(translator);
  FQtTranslator = std::move(qtTranslator);

  const QLocale locale = FCulture.IsEmpty() ? FUserLocale : FCulture.Locale();
  // Affects QLocale objects default-constructed from now on; those that exist already keep their
  // locale.
  QLocale::setDefault(locale);
  SetFormatSettings(FormatSettingsFromLocale(locale));
}
