// Placeholder start-up until the windows land; replaced whole by them.
#include "ui/application.h"

#include <QApplication>
#include <QWidget>

namespace kv {

int RunApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Korvane");
    QWidget window;
    window.setWindowTitle("Korvane v.3.8 beta");
    window.setFixedSize(640, 480);
    window.show();
    return QApplication::exec();
}

}  // namespace kv
