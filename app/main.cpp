#include "bus_session.h"
#include "demarrage.h"
#include "f_MDI.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Before the application and its threads: the session bus is used
    // only if it answers within a second.
    plateforme::BusSession bus;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cédé Tavelo"));
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    Programme programme;
    if (!Main(programme, arguments.join(' ')))
        return 1;
    // Ended before the event loop ran: nothing would end that loop.
    if (programme.mdi->termine())
        return programme.mdi->code_sortie();
    const int code = app.exec();
    // A failure that ended the program from inside a modal window's loop
    // still ends it with its code.
    return programme.mdi->code_sortie() != 0 ? programme.mdi->code_sortie() : code;
}
