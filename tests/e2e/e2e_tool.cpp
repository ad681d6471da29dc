// Helper of the end-to-end test:
//   e2e_tool shot FILE.png [X Y W H]  a picture of the X screen (DISPLAY), or of a part of it
//   e2e_tool text FILE          the file's text, decoded (byte-order mark, else UTF-16LE or UTF-8);
//                               the encoding found goes to standard error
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
#include <cstdlib>
#include <exception>

namespace {

int Shot(int argc, char** argv)
{
  int one = 1;
  QGuiApplication app(one, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen)
    return 2;
  QPixmap picture = screen->grabWindow(0);
  if (argc == 7)
    picture = picture.copy(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
  return picture.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 2;
}

int Text(const char* APath)
{
  QFile file(QString::fromLocal8Bit(APath));
  if (!file.open(QIODevice::ReadOnly))
    return 2;
  const QByteArray bytes = file.readAll();
  auto encoding = QStringConverter::encodingForData(bytes);
  // The exports are UTF-16LE without a byte-order mark: ASCII text then has a NUL in every
  // second byte.
  const bool utf16le = !encoding && bytes.size() >= 2 && bytes.size() % 2 == 0 && bytes.at(0) != 0 && bytes.at(1) == 0;
  if (utf16le)
    encoding = QStringConverter::Utf16LE;
  QStringDecoder decode(encoding.value_or(QStringConverter::Utf8));
  const QString text = decode(bytes);
  if (decode.hasError())
    return 3;
  std::fputs(encoding ? QStringConverter::nameForEncoding(*encoding) : "UTF-8", stderr);
  std::fputs(utf16le || !QStringConverter::encodingForData(bytes) ? " without byte-order mark" : " with byte-order mark", stderr);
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
  if (argc != 3 && !(argc == 7 && QByteArray(argv[1]) == "shot")) {
    std::fputs("usage: e2e_tool shot|text|qdf FILE\n", stderr);
    return 64;
  }
  const QByteArray command(argv[1]);
  try {
    if (command == "shot")
      return Shot(argc, argv);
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
