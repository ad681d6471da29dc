/*
 * Passes a web address to a replaceable opener function once its form, host and scheme have been
 * checked.
 */
#include "mUtils.Windows.Shell.h"

#include <QDesktopServices>

namespace {

bool OpenWithDesktop(const QUrl& url) { return QDesktopServices::openUrl(url); }

TUrlOpener& Opener()
{
  static TUrlOpener opener = OpenWithDesktop;
  return opener;
}

}  // namespace

bool ShellOpen(const QString& AFileName, const QString& AParameters, const QString& ADirectory)
{
  Q_UNUSED(AParameters);
  Q_UNUSED(ADirectory);
  // Strict parsing leaves the QUrl invalid on malformed text instead of repairing it; only
  // surrounding white space is removed beforehand.
  const QUrl url(AFileName.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.isRelative() || url.host().isEmpty())
    return false;
  const QString scheme = url.scheme();  // QUrl keeps schemes in lower case
  if (scheme != QStringLiteral("http") && scheme != QStringLiteral("https"))
    return false;
  return Opener()(url);
}

TUrlOpener SetUrlOpener(TUrlOpener AOpener)
{
  TUrlOpener former = std::move(Opener());
  // Calling an empty std::function throws, so the default takes its place.
  Opener() = AOpener ? std::move(AOpener) : TUrlOpener(OpenWithDesktop);
  return former;
}
