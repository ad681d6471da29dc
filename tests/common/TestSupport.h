#pragma once
// Small helpers the test programs share.
#include "Exceptions.h"

#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <ostream>
#include <thread>

// The message of the exception of kind E that AAction raises, or a marker when it raises none.
template <typename E = Exception, typename F>
QString RaisedMessage(F AAction)
{
  try {
    AAction();
  } catch (const E& e) {
    return e.Message();
  } catch (...) {
    return QStringLiteral("<another exception>");
  }
  return QStringLiteral("<nothing raised>");
}

// Whether another thread could take the lock right now.
inline bool LockIsFree(QRecursiveMutex& ALock)
{
  bool free = false;
  std::thread other([&] {
    free = ALock.tryLock();
    if (free)
      ALock.unlock();
  });
  other.join();
  return free;
}

// Lets GoogleTest print a QString as text in its failure messages.
inline void PrintTo(const QString& AText, std::ostream* AOut) { *AOut << '"' << AText.toStdString() << '"'; }

// ARows lines of ACols tab-separated integers; the value at (c, r) is r * 100 + c, which reads the
// same in every culture.
inline QStringList PlateLines(int ACols, int ARows = 8)
{
  QStringList lines;
  for (int r = 0; r < ARows; ++r) {
    QStringList values;
    for (int c = 0; c < ACols; ++c)
      values.append(QString::number(r * 100 + c));
    lines.append(values.join(QLatin1Char('\t')));
  }
  return lines;
}
