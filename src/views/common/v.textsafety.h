#pragma once
// Turning user text (well values, subject IDs and names) into something safe for the places it
// goes: rich text, where "<0.05" must print as written, and file names, where "../x" must not
// leave its folder.
#include <QString>

// The text with &, <, > and " written as entities, so rich text shows it as it stands.
QString EscapeRichText(const QString& AText);

// The text reduced to letters (of any script), digits, space, "-" and "_"; every other character
// becomes one "_".
QString SafeFileNamePart(const QString& AText);
