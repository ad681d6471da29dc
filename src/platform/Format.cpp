/*
 * Walks the format once, copying literal text and replacing each specifier with the next argument.
 * "%f" goes through QString::number and always shows a point, while "%g" uses FloatToStr and so
 * follows the decimal separator in force.
 */
#include "Format.h"

#include "FloatText.h"

QString Format(const QString& format, const QVariantList& args)
{
  QString out;
  out.reserve(format.size() + 16);
  qsizetype next = 0;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar ch = format.at(i);
    if (ch != u'%' || i + 1 >= format.size()) {
      out.append(ch);
      continue;
    }
    // Optional precision: %.Nf
    qsizetype j = i + 1;
    int precision = -1;
    if (format.at(j) == u'.') {
      precision = 0;
      ++j;
      while (j < format.size() && format.at(j).isDigit()) {
        precision = precision * 10 + format.at(j).digitValue();
        ++j;
      }
    }
    if (j >= format.size()) {
      out.append(format.mid(i));
      break;
    }
    const QChar spec = format.at(j);
    if (spec == u'%') {
      out.append(u'%');
      i = j;
      continue;
    }
    // A missing argument becomes an invalid QVariant, which prints as empty text for "%s" and as 0
    // for the numeric kinds.
    const QVariant arg = next < args.size() ? args.at(next) : QVariant();
    ++next;
    switch (spec.toLatin1()) {
      case 's': out.append(arg.toString()); break;
      case 'd': out.append(QString::number(arg.toLongLong())); break;
      case 'u': out.append(QString::number(arg.toULongLong())); break;
      case 'f': out.append(QString::number(arg.toDouble(), 'f', precision < 0 ? 2 : precision)); break;
      case 'g': out.append(FloatToStr(arg.toDouble())); break;
      case 'x': out.append(QString::number(arg.toULongLong(), 16).toUpper()); break;
      case 'p':
        out.append(QStringLiteral("%1").arg(arg.toULongLong(), 16, 16, QChar(u'0')).toUpper());
        break;
      default:
        out.append(format.mid(i, j - i + 1));
        // An unknown specifier is copied as it stands and gives its argument back: "%q %d" with 5
        // yields "%q 5".
        --next;
        break;
    }
    i = j;
  }
  return out;
}
