#pragma once
// Every services test runs on an empty settings store and documents folder of its own, and leaves
// the regional settings and the default locale as it found them.
#include "FormatSettings.h"
#include "RegIniFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

class ServicesTest : public ::testing::Test {
protected:
  QString Documents() const { return FDir.filePath(QStringLiteral("Documents")); }
  QString SettingsRoot() const { return FDir.filePath(QStringLiteral("config")); }

  QTemporaryDir FDir;
  TRegIniRootScope FRoot{FDir.filePath(QStringLiteral("config"))};
  TFormatSettingsScope FFormat{FormatSettings()};

  void TearDown() override { QLocale::setDefault(FLocale); }

private:
  QLocale FLocale;
};
