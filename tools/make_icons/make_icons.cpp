// Draws icon 128 for the desktop's icon theme:
//
//   make_icons <outdir> <name> <size>...
//
// writes <outdir>/<size>x<size>/apps/<name>.png for each size, which must be
// a whole multiple of the icon's own 32. The icon is pixel art, so each of
// its pixels becomes a square block; any smoothing would blur its edges.
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "res/icons.h"
#include "res/resource_ids.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icons <outdir> <name> <size>...\n");
        return 2;
    }
    const char* const* xpm = FindIconXpm(IDR_MAINFRAME);
    const QImage icon =
        xpm != nullptr ? QImage(xpm).convertToFormat(QImage::Format_ARGB32) : QImage();
    if (icon.isNull() || icon.width() != icon.height()) {
        std::fprintf(stderr, "make_icons: icon %d is missing or not square\n", IDR_MAINFRAME);
        return 1;
    }
    const QString outdir = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int at = 3; at < argc; ++at) {
        const int size = std::atoi(argv[at]);
        if (size < icon.width() || size % icon.width() != 0) {
            std::fprintf(stderr, "make_icons: %s is not a multiple of %d\n", argv[at],
                         icon.width());
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outdir).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, name);
        const QImage image = icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "make_icons: could not write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
