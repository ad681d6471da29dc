/*
 * Converts between double and text with a decimal separator passed in or taken from
 * FormatSettings. Writing lets Qt round to 15 significant digits, then lays out those digits
 * itself. Reading copies the accepted characters into a plain C number, which std::from_chars
 * converts, so the grammar is decided here and the rounding there.
 */
#include "FloatText.h"

#include "FormatSettings.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

QString FloatToStr(double value, QChar decimalSeparator)
{
  if (std::isnan(value))
    return QStringLiteral("NAN");
  if (std::isinf(value))
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  // Catches negative zero too, which is written without its sign.
  if (value == 0)
    return QStringLiteral("0");

  // 15 significant digits in scientific form, e.g. "-1.23450000000000e-05" (Qt's C-locale form).
  const QString sci = QString::number(value, 'e', 14);
  const bool negative = sci.startsWith(u'-');
  const qsizetype ePos = sci.indexOf(u'e');
  QString digits = sci.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0));
  digits.remove(u'.');
  // Read from the rounded text, so 999999999999999.9 counts as 1 x 10^15 and is written "1E15".
  const int exponent = sci.mid(ePos + 1).toInt();  // value = d.ddd x 10^exponent
  while (digits.size() > 1 && digits.endsWith(u'0'))
    digits.chop(1);

  // Decided on the rounded value, as shown.
  const bool fixed = exponent < 15 && exponent >= -5;
  QString out;
  if (negative)
    out.append(u'-');
  if (fixed) {
    // 0.00012345 has exponent -4 and digits "12345": three zeros follow the separator, giving
    // "0.00012345".
    if (exponent < 0) {
      out.append(u'0');
      out.append(decimalSeparator);
      out.append(QString(-exponent - 1, u'0'));
      out.append(digits);
    } else {
      const qsizetype intDigits = exponent + 1;
      // 1200 has digits "12" and exponent 3, so two zeros stripped earlier are put back to fill
      // four integer places.
      if (digits.size() <= intDigits) {
        out.append(digits);
        out.append(QString(intDigits - digits.size(), u'0'));
      } else {
        out.append(digits.left(intDigits));
        out.append(decimalSeparator);
        out.append(digits.mid(intDigits));
      }
    }
  } else {
    out.append(digits.at(0));
    if (digits.size() > 1) {
      out.append(decimalSeparator);
      out.append(digits.mid(1));
    }
    out.append(u'E');
    out.append(QString::number(exponent));
  }
  return out;
}

QString FloatToStr(double value) { return FloatToStr(value, FormatSettings().DecimalSeparator); }

std::optional<double> TextToFloat(const QString& text, QChar decimalSeparator)
{
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && text.at(i) == u' ')
    ++i;

  std::string normal;  // rebuilt in the C form for from_chars; short numbers stay in place
  if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
    normal.push_back(char(text.at(i).unicode()));
    ++i;
  }
  bool mantissa = false;
  while (i < n && text.at(i) >= u'0' && text.at(i) <= u'9') {
    normal.push_back(char(text.at(i).unicode()));
    mantissa = true;
    ++i;
  }
  if (i < n && text.at(i) == decimalSeparator) {
    normal.push_back('.');
    mantissa = true;
    ++i;
    while (i < n && text.at(i) >= u'0' && text.at(i) <= u'9') {
      normal.push_back(char(text.at(i).unicode()));
      ++i;
    }
  }
  // Rejects empty text, a sign alone and an exponent without a number before it.
  if (!mantissa)
    return std::nullopt;
  // A lone separator reads as 0.
  if (normal == "." || normal == "+." || normal == "-.")
    normal.insert(normal.size() - 1, 1, '0');

  if (i < n && (text.at(i) == u'E' || text.at(i) == u'e')) {
    ++i;
    std::string exponent = "e";
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
      exponent.push_back(char(text.at(i).unicode()));
      ++i;
    }
    bool digits = false;
    while (i < n && text.at(i) >= u'0' && text.at(i) <= u'9') {
      exponent.push_back(char(text.at(i).unicode()));
      digits = true;
      ++i;
    }
    // An exponent without digits is left out, so "1e" and "1e+" read as 1; from_chars would stop
    // at the "e" and the text would be refused.
    if (digits)
      normal.append(exponent);
  }
  while (i < n && text.at(i) == u' ')
    ++i;
  // Anything left over, such as a second separator or a letter, makes the whole text invalid.
  if (i != n)
    return std::nullopt;

  // The text is now plain C syntax; from_chars is locale independent.
  double value = 0;
  const char* first = normal.data();
  const char* last = first + normal.size();
  const bool minus = *first == '-';
  if (*first == '+' || *first == '-')
    ++first;  // from_chars takes no plus sign; the minus is put back below
  const auto [end, ec] = std::from_chars(first, last, value);
  if (ec == std::errc::result_out_of_range) {
    // Overflow or underflow: the text's decimal magnitude (digits before the point, less the zeros
    // that lead the fraction, plus the exponent) tells them apart.
    const char* p = first;
    // Zeros leading the integer part do not count towards the magnitude, so they are skipped
    // before counting.
    long long intDigits = 0, fracZeros = 0;
    while (p < last && *p == '0')
      ++p;
    for (; p < last && *p >= '0' && *p <= '9'; ++p)
      ++intDigits;
    if (p < last && *p == '.') {
      ++p;
      if (intDigits == 0)
        for (; p < last && *p == '0'; ++p)
          ++fracZeros;
      while (p < last && *p >= '0' && *p <= '9')
        ++p;
    }
    long long exponent = 0;
    if (p < last && *p == 'e') {
      const char* q = p + 1;
      const bool negExp = q < last && *q == '-';
      if (q < last && (*q == '-' || *q == '+'))
        ++q;
      // The cap keeps a very long exponent from overflowing the long long; the sign of the
      // magnitude is all that matters here.
      for (; q < last; ++q)
        exponent = std::min<long long>(exponent * 10 + (*q - '0'), 1000000000LL);
      if (negExp)
        exponent = -exponent;
    }
    // "1e400" gives 1 + 400 = 401 and reads as infinity; "0.001e-400" gives -2 - 400 = -402 and
    // reads as 0.
    const long long magnitude = (intDigits > 0 ? intDigits : -fracZeros) + exponent;
    value = magnitude > 0 ? HUGE_VAL : 0.0;
  } else if (ec != std::errc() || end != last) {
    return std::nullopt;
  }
  return minus ? -value : value;
}

std::optional<double> TextToFloat(const QString& text) { return TextToFloat(text, FormatSettings().DecimalSeparator); }
