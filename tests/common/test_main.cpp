#include <gtest/gtest.h>

#include <QCoreApplication>
#ifdef VANTOGA_TEST_WIDGETS
#include "mvw.vApplication.h"
#endif
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

// Every test program gets a fresh home folder: settings, documents, state and log all land there.
int main(int argc, char** argv)
{
  QTemporaryDir home(QDir::tempPath() + QStringLiteral("/vantoga-test-XXXXXX"));
  if (!home.isValid())
    return 2;
  const QByteArray root = home.path().toLocal8Bit();
  setenv("HOME", root.constData(), 1);
  setenv("XDG_CONFIG_HOME", (root + "/.config").constData(), 1);
  setenv("XDG_DATA_HOME", (root + "/.local/share").constData(), 1);
  setenv("XDG_STATE_HOME", (root + "/.local/state").constData(), 1);
  setenv("XDG_CACHE_HOME", (root + "/.cache").constData(), 1);
  setenv("XDG_RUNTIME_DIR", (root + "/run").constData(), 1);
  QDir().mkpath(home.path() + QStringLiteral("/run"));
  QFile::setPermissions(home.path() + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QDir().mkpath(home.path() + QStringLiteral("/Documents"));
  setenv("QT_QPA_PLATFORM", "offscreen", 0);

#ifdef VANTOGA_TEST_WIDGETS
  // The program's own application object, with its net under every event handler.
  TvApplication app(argc, argv);
#else
  QCoreApplication app(argc, argv);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
