// Prints where the game would look for the installed pack when run from this program's folder.
#include <QCoreApplication>
#include <QTextStream>

#include "journey/LevelFolder.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << vg::ui::InstalledPackFolder() << '\n';
    return 0;
}
