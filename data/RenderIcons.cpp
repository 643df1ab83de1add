// Build-time tool: writes the application icon into a hicolor theme tree in the sizes desktops ask for.
#include <QDir>
#include <QImage>
#include <QString>
#include <QTextStream>

#include "board/Pictures.h"

namespace {

constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Whole multiples keep the pixel art's hard edges; other sizes are filtered.
QImage Resized(const QImage& icon, int size) {
    const bool wholeMultiple = size % icon.width() == 0;
    return icon.scaled(size, size, Qt::IgnoreAspectRatio,
                       wholeMultiple ? Qt::FastTransformation : Qt::SmoothTransformation);
}

}  // namespace

int main(int argc, char** argv) {
    QTextStream errors(stderr);
    if (argc != 3) {
        errors << "usage: " << argv[0] << " THEME-DIR ICON-NAME\n";
        return 2;
    }
    const QString themeDir = QString::fromLocal8Bit(argv[1]);
    const QString iconName = QString::fromLocal8Bit(argv[2]);
    const QImage icon = vg::ui::ApplicationIcon();
    for (const int size : IconSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(themeDir).arg(size);
        const QString file = folder + '/' + iconName + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !Resized(icon, size).save(file, "PNG")) {
            errors << "Cannot create file " << file << '\n';
            return 1;
        }
    }
    return 0;
}
