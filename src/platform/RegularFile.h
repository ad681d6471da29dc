#pragma once
// Reading a whole file that the program opened by name, safely whatever the name points at.
#include <QByteArray>
#include <QString>

// The bytes of the regular file AFileName (a symbolic link to one counts). Nothing blocks or
// reads without end: a FIFO, a device, a socket or a folder is refused before any read, and a
// file of more than AMaxSize bytes (growing past it while read, too) is refused without reading
// more than AMaxSize + 1 bytes. Raises EFileError with a message that does not name the file:
// "the file does not exist", "the file cannot be read (...)", "the file is larger than ...".
QByteArray ReadRegularFile(const QString& AFileName, qint64 AMaxSize);
