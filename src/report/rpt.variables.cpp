/*
 * Fills bracketed names in report texts in two passes: the first inserts data values and leaves
 * the page tokens alone, the second replaces those tokens with numbers from the paint context.
 */
#include "rpt.variables.h"

QString RptExpandVariables(const QString& AText, const TRptGetValue& AGetValue)
{
  if (!AText.contains(u'['))
    return AText;
  QString result;
  result.reserve(AText.size());
  qsizetype pos = 0;
  while (pos < AText.size()) {
    const qsizetype open = AText.indexOf(u'[', pos);
    if (open < 0)
      break;
    const qsizetype close = AText.indexOf(u']', open + 1);
    if (close < 0)
      break;
    // "[a [b]": the innermost opening bracket starts the name.
    const qsizetype inner = AText.lastIndexOf(u'[', close);
    // In "x[a [b]y" open is 1, close 6 and inner 4, so "x[a " is copied as plain text and the name
    // is "b".
    result += QStringView(AText).mid(pos, inner - pos);
    const QString name = AText.mid(inner + 1, close - inner - 1);
    const QString token = AText.mid(inner, close - inner + 1);
    // An empty "[]" is copied unchanged, like the page tokens.
    if (token == cRptPageToken || token == cRptTotalPagesToken || name.isEmpty())
      result += token;
    else
      result += AGetValue ? AGetValue(name) : name;
    pos = close + 1;
  }
  result += QStringView(AText).mid(pos);
  return result;
}

QString RptExpandPageTokens(const QString& AText, const TRptPaintContext& AContext)
{
  if (!AText.contains(u'['))
    return AText;
  QString result = AText;
  result.replace(cRptPageToken, QString::number(AContext.PageNo));
  result.replace(cRptTotalPagesToken, QString::number(AContext.TotalPages));
  return result;
}
