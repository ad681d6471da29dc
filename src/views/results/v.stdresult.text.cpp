#include "v.stdresult.text.h"

#include "v.rundate.h"

#include "SaveFile.h"

#include "Exceptions.h"
#include "Format.h"
#include "FormatSettings.h"
#include "m.rawdata.h"
#include "svc.i18n.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QTime>

#include <cmath>

namespace {

// A value that rounds to zero shows no sign.
void DropSignOfZero(QString& AText)
{
  if (!AText.startsWith(u'-'))
    return;
  for (const QChar ch : AText)
    if (ch >= u'1' && ch <= u'9')
      return;
  AText.remove(0, 1);
}

}  // namespace

namespace ResultText {

QString Fixed(double x, int ADecimals)
{
  if (!std::isfinite(x))
    return QString();
  QString text = QString::number(x, 'f', ADecimals);
  DropSignOfZero(text);
  text.replace(u'.', FormatSettings().DecimalSeparator);
  return text;
}

QString Number1(double x)
{
  if (!std::isfinite(x))
    return QString();
  // Rounded once, at one decimal or at the fifth significant digit, whichever is coarser:
  // rounding to five digits first and then to one decimal would round twice (1.04999 to 1.1).
  const double magnitude = std::fabs(x);
  QString text = QString::number(magnitude, 'f', 1);
  if (text.indexOf(u'.') > 4)
    text = QString::number(QString::number(magnitude, 'g', 5).toDouble(), 'f', 1);
  const qsizetype point = text.indexOf(u'.');
  QString whole = text.left(point);
  const QString fraction = text.mid(point + 1);
  const QChar decimal = FormatSettings().DecimalSeparator;
  QChar group = QLocale().groupSeparator().isEmpty() ? QChar(u',') : QLocale().groupSeparator().at(0);
  if (group == decimal)
    group = decimal == u'.' ? u',' : u'.';
  for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
    whole.insert(i, group);
  QString out = whole + decimal + fraction;
  if (x < 0)
    out.prepend(u'-');
  DropSignOfZero(out);
  return out;
}

QString Field(const QString& AText)
{
  QString text = AText;
  for (QChar& ch : text)
    if (ch == u'\t' || ch == u'\r' || ch == u'\n')
      ch = u' ';
  return text;
}

QString RunDate(double ARunDate, const TsvcI18n* AI18n)
{
  if (!RunDateEntered(ARunDate))
    return QString();
  const QDateTime moment = RunDateToDateTime(ARunDate);
  if (!moment.isValid())
    return QString();
  const QDate date = moment.date();
  const QTime time = moment.time();
  // The date order's format holds date letters and the separator only: written with the
  // C locale, so nothing but the digits and the separator appear.
  QString format;
  if (AI18n)
    format = AI18n->DateFmtString();
  if (!format.isEmpty())
    return QLocale::c().toString(moment, format);
  QString text = QLocale::c().toString(date, FormatSettings().ShortDateFormat);
  if (time != QTime(0, 0))
    text += u' ' + QLocale::c().toString(time, QStringLiteral("hh:mm:ss"));
  return text;
}

void WriteUtf16File(const QString& AFileName, const QString& AText)
{
  SaveFileAtomically(AFileName, Utf16LeBytes(AText, false));
}

}  // namespace ResultText
