#pragma once
// Small helpers the test programs share.
#include "Exceptions.h"

#include <QRecursiveMutex>
#include <QString>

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
