// The yardstick of the start-up benchmark: a bare Qt main window with a menu
// bar of a few menus, of the main window's inner size, shown at once.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Fenêtre nue"));
    for (const char* titre : {"&Fichier", "&Recherche", "&Imprime", "?"}) {
        QMenu* m = w.menuBar()->addMenu(QString::fromUtf8(titre));
        m->addAction(QStringLiteral("&Ouvrir"));
        m->addSeparator();
        m->addAction(QStringLiteral("&Quitter"));
    }
    auto* centre = new QWidget(&w);
    // 9480 x 6510 twips at 15 twips a pixel.
    centre->setFixedSize(632, 434);
    w.setCentralWidget(centre);
    w.move(0, 0);
    w.show();
    return app.exec();
}
