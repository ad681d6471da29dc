#pragma once
// The program's font in the sizes the views ask for: DejaVu Sans, which every install has.
#include <QFont>

// A size in pixels, as the panels are laid out.
QFont PixelFont(int APixels, bool ABold = false);
// A size in points, as the dialogs are laid out.
QFont PointFont(int APoints, bool ABold = false);
