#include "erreur.h"

Erreur::Erreur(int numero, QString detail) : numero_(numero), detail_(std::move(detail)) {
    what_ = message().toUtf8();
}

namespace {
// Longest detail shown whole: a long Windows path still fits.
constexpr qsizetype DETAIL_MAX = 120;
} // namespace

QString texte_erreur(int numero) {
    return QStringLiteral("Une erreur N° ") + QString::number(numero) + QStringLiteral(" s'est produite");
}

QString detail_lisible(const QString& detail) {
    QString d = detail.size() > DETAIL_MAX
                    ? detail.left(DETAIL_MAX / 2) + QChar(0x2026) + detail.right(DETAIL_MAX / 2 - 1)
                    : detail;
    for (QChar& c : d)
        if (c.unicode() < 32 || c.unicode() == 127) c = QLatin1Char(' ');
    return d;
}

QString Erreur::signification(int numero) {
    switch (numero) {
    case ERR_DEPASSEMENT:
        return QStringLiteral("Dépassement de capacité");
    case ERR_INDICE:
        return QStringLiteral("L'indice n'appartient pas à la sélection");
    case ERR_TYPE:
        return QStringLiteral("Type incompatible");
    case ERR_VALEUR:
        return QStringLiteral("Valeur de propriété non valide");
    case ERR_FICHIER_ABSENT:
        return QStringLiteral("Fichier introuvable");
    case ERR_FIN_FICHIER:
        return QStringLiteral("L'entrée dépasse la fin de fichier");
    case ERR_NUM_ENREG:
        return QStringLiteral("Numéro d'enregistrement incorrect");
    case ERR_PERIPHERIQUE:
        return QStringLiteral("Périphérique non disponible");
    case ERR_ACCES:
        return QStringLiteral("Erreur d'accès au chemin ou au fichier");
    case ERR_CHEMIN:
        return QStringLiteral("Chemin d'accès introuvable");
    case ERR_IMPRIMANTE:
        return QStringLiteral("Erreur d'imprimante");
    case ERR_REFUS_TRAVAIL:
        return QStringLiteral("L'imprimante a refusé le travail");
    default:
        return QStringLiteral("Erreur d'exécution");
    }
}

QString Erreur::message() const {
    QString m = QStringLiteral("Erreur d'exécution N° %1 :\n%2").arg(numero_).arg(signification(numero_));
    if (!detail_.isEmpty()) m += QStringLiteral("\n") + detail_lisible(detail_);
    return m;
}
