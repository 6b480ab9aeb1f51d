#include "demarrage.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cédé Tavelo"));
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    Programme programme;
    if (!Main(programme, arguments.join(' ')))
        return 1;
    return app.exec();
}
