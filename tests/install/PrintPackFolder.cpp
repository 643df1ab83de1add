// Prints where the game would look for the installed pack when run from this program's folder.
#include <QCoreApplication>
#include <QTextStream>

#include "QtDialogs.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << vg::ui::QtDialogs::InstalledPackFolder() << '\n';
    return 0;
}
