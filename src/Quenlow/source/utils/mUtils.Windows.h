#pragma once
// Process and version utilities of the program. None of them raises or shows anything:
// a failure gives an empty or unchanged result.
#include <QString>

// The program's version for the status bar, the about box, the exports and the report.
// Only the program's own executable carries it: an empty name or the program's own path gives
// it, any other file (or one that does not exist) gives empty text.
QString GetFileVersionText(const QString& AFileName = QString());

// Full path of the program's executable.
QString GetModulePath();

// Sends every other running process of this user whose executable file name (without folder)
// equals AExeName a request to end, and returns without waiting for them. AExeName is compared
// without blanks around it and without regard to case; a name that merely contains it does not
// match. Processes of other users are never touched, nor this one while AExcludeSelf is set.
void KillOtherInstances(const QString& AExeName, bool AExcludeSelf = true);
