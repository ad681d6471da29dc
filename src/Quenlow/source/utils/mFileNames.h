#pragma once
// Free file names for output that must never overwrite an earlier file.
#include <QString>

// A name in the folder of AFileName that nothing occupies. A free name is returned as given
// (the separator between folder and file name normalised). For a taken one the file name gets
// " (2)", " (3)", ... before its extension ("run.pdf" -> "run (2).pdf"); the stem is shortened
// when the name would exceed the file system's name length. A name counts as taken when any
// entry is there: a file, a folder, or a symbolic link (dangling ones too). Returns empty text
// when no free name can be made.
QString MakeUniqueFileName(const QString& AFileName);
