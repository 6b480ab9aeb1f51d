#include "demarrage.h"
#include "etat.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Etat etat;
    if (!Main(etat))
        return 1;
    return app.exec();
}
