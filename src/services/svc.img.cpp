/*
 * Loads embedded pictures into an image list and the cursor table. One that cannot be loaded is
 * logged, and a null image or the arrow takes its place.
 */
#include "svc.img.h"

#include "CodeSiteLogger.h"
#include "CursorTable.h"

#include <QCursor>
#include <QFile>
#include <QPixmap>

namespace {

// Where the arrow of every cursor picture points.
constexpr int kCursorHotX = 1;
constexpr int kCursorHotY = 1;

QImage LoadImage(const QString& APath)
{
  QImage image(APath);
  if (image.isNull())
    CodeSite().SendError(QStringLiteral("The picture %1 is missing").arg(APath));
  return image;
}

}  // namespace

TsvcImg::TsvcImg()
{
  x16.Size = QSize(16, 16);
  x16.Images.append(LoadImage(QStringLiteral(":/imagelists/x16/calendar-settings.png")));
}

QCursor LoadCursorResource(const QString& AName)
{
  const QString path = QStringLiteral(":/cursors/%1.png").arg(AName);
  const QPixmap picture(path);
  if (picture.isNull()) {
    CodeSite().SendError(QStringLiteral("The cursor %1 is missing").arg(AName));
    return QCursor(Qt::ArrowCursor);
  }
  return QCursor(picture, kCursorHotX, kCursorHotY);
}

// Builds a pixmap, so the GUI application must exist by now; it has to run before FinalizeSvcImg,
// which destroys the entry stored here.
void InitializeSvcImg() { Cursors().Set(crDragCopy, LoadCursorResource(QStringLiteral("CAT_DRAG_COPY"))); }

void FinalizeSvcImg() { Cursors().Destroy(crDragCopy); }
