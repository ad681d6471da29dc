/*
 * Finds the home folder through the environment and fixture files under a folder fixed at compile
 * time or, without that, through the environment.
 */
#include "TestEnvironment.h"

#include <QDir>

namespace TestEnvironment {

QString Home() { return QString::fromLocal8Bit(qgetenv("HOME")); }

QString DataFile(const QString& name)
{
#ifdef VANTOGA_TEST_DATA_DIR
  return QDir(QStringLiteral(VANTOGA_TEST_DATA_DIR)).filePath(name);
#else
  return QDir(QString::fromLocal8Bit(qgetenv("VANTOGA_TEST_DATA_DIR"))).filePath(name);
#endif
}

}  // namespace TestEnvironment
