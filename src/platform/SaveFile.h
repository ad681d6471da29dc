#pragma once
// Writing a whole file so that it is either complete or not there at all: written aside and put
// in place only when every byte is down, so a failure leaves the former file as it was.
#include <QByteArray>
#include <QString>

// AText as UTF-16 little-endian bytes, with the byte-order mark FF FE in front when asked.
QByteArray Utf16LeBytes(const QString& AText, bool AByteOrderMark);

// Replaces AFileName with ABytes atomically. Raises EFileError "Cannot create "<file>": <why>"
// or "Cannot write "<file>": <why>"; the former file is then unchanged.
void SaveFileAtomically(const QString& AFileName, const QByteArray& ABytes);
