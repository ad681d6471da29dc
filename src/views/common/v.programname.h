#pragma once
// The name the program shows the user: the main window's title and the title of every message box.
#include <QString>

inline QString ProgramDisplayName() { return QStringLiteral("Tessaly"); }
