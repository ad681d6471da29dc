// Messages raised beneath the windows (plate files, the calculation, the report engine) reach the
// user in the language of the program's own German catalog.
#include "TestSupport.h"

#include "Exceptions.h"
#include "m.calc.h"
#include "m.rawdata.container.h"
#include "mExceptions.h"
#include "rpt.error.h"
#include "rpt.prepared.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// The catalog the program installs for German, for the test's lifetime.
class TGermanCatalog {
public:
  TGermanCatalog()
  {
    FLoaded = FTranslator.load(QStringLiteral(":/i18n/vantoga_de.qm"));
    if (FLoaded)
      QCoreApplication::installTranslator(&FTranslator);
  }
  // Runs before FTranslator is destroyed, so the application never holds a dead translator;
  // removing one that was not installed does nothing.
  ~TGermanCatalog() { QCoreApplication::removeTranslator(&FTranslator); }
  TGermanCatalog(const TGermanCatalog&) = delete;
  TGermanCatalog& operator=(const TGermanCatalog&) = delete;
  bool Loaded() const { return FLoaded; }

private:
  QTranslator FTranslator;
  bool FLoaded = false;
};

}  // namespace

TEST(GermanMessages, FileCalculationAndReportErrorsComeOutInGerman)
{
  TGermanCatalog german;
  // Without the catalog the messages would stay untranslated and each comparison below would fail
  // for the wrong reason.
  ASSERT_TRUE(german.Loaded());

  QTemporaryDir folder;
  const QString empty = folder.filePath(QStringLiteral("empty.qdf"));
  QFile file(empty);
  // Opening for writing creates the file with no bytes, so the load fails on missing content and
  // not on a missing file.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  TRawdataContainer plate;
  EXPECT_EQ(RaisedMessage([&] { plate.LoadFromFile(empty); }),
            QStringLiteral("„%1“ kann nicht geöffnet werden: die Datei enthält keine Platte "
                           "(kein Abschnitt [GeneralInfo] und kein Abschnitt [Cell])")
                .arg(QDir::toNativeSeparators(empty)));

  TStdCalc calc;
  // The first row has four values, the second three. Counted from 0, the gap is at index 3 of row
  // 2, which the message names as S3 of series 2.
  calc.Add(TSectionValues{{2.10, 0.70, 0.26, 0.050}, {2.12, 0.71, 0.25}});
  EXPECT_EQ(RaisedMessage<ELogical>([&] { calc.Execute(); }), QStringLiteral("Standardreihe 2, S3: der Wert fehlt."));

  const TRptPreparedReport noPages;
  QBuffer pdf;
  // The buffer is open and writable, which leaves the empty report as the cause of the error.
  ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
  EXPECT_EQ(RaisedMessage<ERptError>([&] { noPages.WritePdf(pdf, {}); }),
            QStringLiteral("Der Bericht hat keine Seite zum Schreiben."));
}
