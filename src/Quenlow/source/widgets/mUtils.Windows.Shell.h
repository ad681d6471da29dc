#pragma once
// Opening web addresses in the user's browser.
#include <QString>
#include <QUrl>

#include <functional>

// Opens AFileName in the user's web browser when it is an absolute http or https address with a
// host; anything else (local files, programs, other schemes) is refused, so no text from a
// setting can start a program. AParameters and ADirectory have no meaning for a web address and
// are not used. True when the address was handed to the browser.
bool ShellOpen(const QString& AFileName, const QString& AParameters = QString(), const QString& ADirectory = QString());

// What hands an accepted address over; QDesktopServices::openUrl unless replaced (tests).
using TUrlOpener = std::function<bool(const QUrl&)>;
// Replaces the opener and returns the former one; an empty function restores the default.
TUrlOpener SetUrlOpener(TUrlOpener AOpener);
