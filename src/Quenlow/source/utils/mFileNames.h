#pragma once
// Free file names for output that must never overwrite an earlier file.
#include <QString>

// Longest file name in bytes that the usual Linux file systems take.
inline constexpr qsizetype MaxFileNameBytes = 255;

// AFileName with the stem of its file name shortened, whole characters from the end, until the
// file name takes at most AMaxNameBytes bytes (UTF-8, as the file system gets it); the folder and
// the extension stay. Returns empty text when the extension alone leaves no room.
QString FitFileName(const QString& AFileName, qsizetype AMaxNameBytes = MaxFileNameBytes);

// A name in the folder of AFileName that nothing occupies. A free name is returned as given
// (the separator between folder and file name normalised; shortened as FitFileName does when it
// exceeds AMaxNameBytes). For a taken one the file name gets
// " (2)", " (3)", ... before its extension ("run.pdf" -> "run (2).pdf"); the stem is shortened
// when the name would exceed AMaxNameBytes. A name counts as taken when any entry is there: a
// file, a folder, or a symbolic link (dangling ones too). Returns empty text when no free name
// can be made.
QString MakeUniqueFileName(const QString& AFileName, qsizetype AMaxNameBytes = MaxFileNameBytes);
