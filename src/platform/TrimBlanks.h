#pragma once
// Trimming as the run-time's Trim does it: every character up to and including U+0020 (controls
// and the space) at both ends, nothing else.
#include <QString>
#include <QStringView>

QStringView TrimBlanks(QStringView text);
QString TrimBlanks(const QString& text);
