// Helper of the end-to-end test:
//   e2e_tool shot FILE.png      a picture of the whole X screen (DISPLAY)
//   e2e_tool text FILE          the file's text, decoded from its byte-order mark (UTF-16 or UTF-8)
//   e2e_tool qdf FILE           loads a data file into a fresh plate and prints what it holds
#include "m.rawdata.container.h"
#include "m.rawdata.h"

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStringConverter>
#include <QStringDecoder>

#include <cstdio>
#include <exception>

namespace {

int Shot(int argc, char** argv, const char* APath)
{
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen)
    return 2;
  return screen->grabWindow(0).save(QString::fromLocal8Bit(APath), "PNG") ? 0 : 2;
}

int Text(const char* APath)
{
  QFile file(QString::fromLocal8Bit(APath));
  if (!file.open(QIODevice::ReadOnly))
    return 2;
  const QByteArray bytes = file.readAll();
  const auto encoding = QStringConverter::encodingForData(bytes);
  QStringDecoder decode(encoding.value_or(QStringConverter::Utf8));
  const QString text = decode(bytes);
  if (decode.hasError())
    return 3;
  std::fputs(encoding ? QStringConverter::nameForEncoding(*encoding) : "UTF-8 (no BOM)", stderr);
  std::fputs("\n", stderr);
  std::fputs(text.toUtf8().constData(), stdout);
  return 0;
}

int Qdf(const char* APath)
{
  TRawdataContainer plate;
  plate.LoadFromFile(QString::fromLocal8Bit(APath));
  const TGeneralInfo& info = plate.Properties();
  std::printf("columns %d\nstandards %d\nsubjects %d\noperator %s\nkit %s\n", plate.ColCount(), plate.StdCount(),
              plate.CellCount(), info.Operator().toUtf8().constData(), info.KitBatchNumber().toUtf8().constData());
  for (const QString& id : plate.IDArray())
    std::printf("id %s\n", id.toUtf8().constData());
  return 0;
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 3) {
    std::fputs("usage: e2e_tool shot|text|qdf FILE\n", stderr);
    return 64;
  }
  const QByteArray command(argv[1]);
  try {
    if (command == "shot")
      return Shot(argc, argv, argv[2]);
    if (command == "text")
      return Text(argv[2]);
    if (command == "qdf")
      return Qdf(argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "e2e_tool: %s\n", e.what());
    return 1;
  }
  return 64;
}
