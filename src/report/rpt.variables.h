#pragma once
// "[Name]" variables in report texts.
#include "rpt.objects.h"

#include <QString>

// The system texts resolved while a page is painted.
inline const QString cRptPageToken = QStringLiteral("[PAGE#]");
inline const QString cRptTotalPagesToken = QStringLiteral("[TOTALPAGES#]");

// AText with every "[Name]" replaced by AGetValue(Name) (the name itself without a callback).
// Values are inserted as they are, never expanded again; the page tokens stay for painting.
QString RptExpandVariables(const QString& AText, const TRptGetValue& AGetValue);
// AText with the page tokens replaced by the page number and page count.
QString RptExpandPageTokens(const QString& AText, const TRptPaintContext& AContext);
