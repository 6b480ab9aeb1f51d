#include "boites.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace plateforme {

void boite_message(QWidget* parent, const QString& texte, int code, const QString& titre) {
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    switch (code & 0x70) {
    case 16:
        icone = QMessageBox::Critical;
        break;
    case 32:
        icone = QMessageBox::Question;
        break;
    case 48:
        icone = QMessageBox::Warning;
        break;
    case 64:
        icone = QMessageBox::Information;
        break;
    default:
        break;
    }
    // A box without a title of its own carries the program's name.
    QMessageBox boite(icone, titre.isEmpty() ? QApplication::applicationName() : titre, texte, QMessageBox::Ok,
                      parent);
    boite.setObjectName(QStringLiteral("boite_message"));
    boite.exec();
}

QString boite_saisie(QWidget* parent, const QString& invite, const QString& titre, const QString& defaut) {
    QInputDialog d(parent);
    d.setObjectName(QStringLiteral("boite_saisie"));
    d.setWindowTitle(titre);
    d.setLabelText(invite);
    d.setTextValue(defaut);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Annuler"));
    if (d.exec() != QDialog::Accepted)
        return QString();
    return d.textValue();
}

} // namespace plateforme
