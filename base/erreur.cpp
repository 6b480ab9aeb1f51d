#include "erreur.h"

Erreur::Erreur(int numero, QString detail) : numero_(numero), detail_(std::move(detail)) {
    what_ = message().toUtf8();
}

Erreur Erreur::de_fichier(int numero, QString chemin, QString detail) {
    Erreur e(numero, std::move(detail));
    e.situer(chemin);
    return e;
}

void Erreur::situer(const QString& chemin) {
    if (!chemin_.isEmpty() || chemin.isEmpty()) return;
    chemin_ = chemin;
    what_ = message().toUtf8();
}

namespace {
// Longest detail shown whole: a long item still fits on one line.
constexpr qsizetype DETAIL_MAX = 120;
// Characters of a path's line: a message box shows that many without
// wrapping them itself.
constexpr qsizetype LIGNE_CHEMIN = 64;
// A path longer than this is many times longer than a Windows path can be;
// its middle goes, so that the box stays well within the screen.
constexpr qsizetype CHEMIN_MAX = 16 * LIGNE_CHEMIN;

QString sans_controles(QString s) {
    for (QChar& c : s)
        if (c.unicode() < 32 || c.unicode() == 127) c = QLatin1Char(' ');
    return s;
}

QString sans_milieu(const QString& s, qsizetype maxi) {
    return s.size() > maxi ? s.left(maxi / 2) + QChar(0x2026) + s.right(maxi / 2 - 1) : s;
}
} // namespace

QString texte_erreur(int numero) {
    return QStringLiteral("Une erreur N° ") + QString::number(numero) + QStringLiteral(" s'est produite");
}

QString detail_lisible(const QString& detail) { return sans_controles(sans_milieu(detail, DETAIL_MAX)); }

QString chemin_lisible(const QString& chemin) {
    const QString c = sans_controles(sans_milieu(chemin, CHEMIN_MAX));
    QString r;
    qsizetype debut = 0;
    while (c.size() - debut > LIGNE_CHEMIN) {
        // The line ends after its last backslash, unless that leaves it
        // less than a quarter full: a long name is then cut where the line is.
        const qsizetype barre = c.lastIndexOf(QLatin1Char('\\'), debut + LIGNE_CHEMIN - 1);
        const qsizetype n = barre >= debut + LIGNE_CHEMIN / 4 ? barre - debut + 1 : LIGNE_CHEMIN;
        r += c.mid(debut, n) + QLatin1Char('\n');
        debut += n;
    }
    return r + c.mid(debut);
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
    if (!chemin_.isEmpty()) m += QStringLiteral("\n") + chemin_lisible(chemin_);
    if (!detail_.isEmpty()) m += QStringLiteral("\n") + detail_lisible(detail_);
    return m;
}
