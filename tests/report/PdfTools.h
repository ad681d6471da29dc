#pragma once
// Reading PDFs back with poppler's command-line tools, as a person reading the file would.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace PdfTools {

// Output of a tool; empty when it cannot run or fails.
inline QString Run(const QString& AProgram, const QStringList& AArgs)
{
  QProcess process;
  process.start(AProgram, AArgs);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of pages AFirst to ALast (from 1; 0 for all) laid out as on the page.
inline QString Text(const QString& AFile, int AFirst = 0, int ALast = 0)
{
  QStringList args{QStringLiteral("-layout")};
  if (AFirst > 0)
    args << QStringLiteral("-f") << QString::number(AFirst) << QStringLiteral("-l") << QString::number(ALast > 0 ? ALast : AFirst);
  args << AFile << QStringLiteral("-");
  return Run(QStringLiteral("pdftotext"), args);
}

// One field of pdfinfo ("Pages", "Title", ...), trimmed; empty when missing.
inline QString Info(const QString& AFile, const QString& AField)
{
  const QString info = Run(QStringLiteral("pdfinfo"), {AFile});
  const QRegularExpression re(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(AField)),
                              QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = re.match(info);
  return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

inline int Pages(const QString& AFile) { return Info(AFile, QStringLiteral("Pages")).toInt(); }

// The document's XMP packet.
inline QString Metadata(const QString& AFile) { return Run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), AFile}); }

// "1 / 4" in the text; pdftotext may drop the narrow blanks around the slash.
inline bool HasPageCounter(const QString& AText, int APage, int ATotal)
{
  return AText.contains(QRegularExpression(QStringLiteral("(^|\\s)%1\\s*/\\s*%2(\\s|$)").arg(APage).arg(ATotal)));
}

// Every run of blanks as one blank, so checks do not depend on column widths.
inline QString Simplified(const QString& AText) { return AText.simplified(); }

}  // namespace PdfTools
