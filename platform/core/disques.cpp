#include "disques.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <atomic>
#include <climits>
#include <filesystem>
#include <unistd.h>

namespace plateforme {

namespace {

std::atomic<quint64> appels{0};

// One call to the host's file system, as appels_fichiers counts them.
void appel() { appels.fetch_add(1, std::memory_order_relaxed); }

QString sans_barre_finale(QString d) {
    while (d.size() > 1 && d.endsWith('/'))
        d.chop(1);
    return d;
}

// Looks each component up without regard to case when it does not exist as
// written. Components that match nothing are kept as written, so creating
// a missing folder or file still gets the name asked for.
QString resoudre_casse(const QString& base, const QStringList& parties) {
    QString chemin = base;
    for (const QString& partie : parties) {
        const QString direct = chemin.endsWith('/') ? chemin + partie : chemin + '/' + partie;
        appel();
        if (QFileInfo::exists(direct)) {
            chemin = direct;
            continue;
        }
        QString trouve;
        const QDir dossier(chemin);
        appel();
        const QStringList noms = dossier.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                   QDir::NoDotAndDotDot);
        for (const QString& nom : noms) {
            if (nom.compare(partie, Qt::CaseInsensitive) == 0) {
                trouve = nom;
                break;
            }
        }
        chemin = (chemin.endsWith('/') ? chemin : chemin + '/') + (trouve.isEmpty() ? partie : trouve);
    }
    return chemin;
}

// The drive letter and the rest of a Windows-form path, with backslashes
// for slashes; a path without a drive is on the current drive.
void lecteur_et_reste(const Disques& d, QString chemin, QChar& lettre, QString& reste) {
    chemin.replace('/', '\\');
    if (chemin.size() >= 2 && chemin.at(1) == ':') {
        lettre = chemin.at(0).toUpper();
        reste = chemin.mid(2);
    } else {
        lettre = d.lecteur_courant().at(0);
        reste = chemin;
    }
}

// A limit of the file system that holds a host folder, or the system's.
long limite(const QByteArray& dossier, int nom, long defaut) {
    appel();
    const long n = pathconf(dossier.constData(), nom);
    return n > 0 ? n : defaut;
}

// Makes one folder of a host path, by the numbers of creer_dossier.
int creer_dossier_hote(const QString& h, bool* deja_la) {
    namespace fs = std::filesystem;
    if (deja_la) *deja_la = false;
    std::error_code ec;
    appel();
    if (fs::create_directory(fs::path(QFile::encodeName(h).toStdString()), ec)) return 0;
    // No error: the folder was there; "exists": something else of that name.
    if (!ec || ec == std::errc::file_exists) {
        if (deja_la) *deja_la = true;
        return 75;
    }
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory ||
        ec == std::errc::filename_too_long)
        return 76;
    // A parent that may not be written or searched, a read-only disk.
    return 75;
}

} // namespace

Disques::Disques() { montages_.insert('C', {"/", false}); }

Disques Disques::depuis_environnement() {
    Disques d;
    const QString lecteurs = qEnvironmentVariable("TAVELO_LECTEURS");
    for (const QString& entree : lecteurs.split(';', Qt::SkipEmptyParts)) {
        const int egal = entree.indexOf('=');
        if (egal != 1)
            continue;
        const QChar lettre = entree.at(0).toUpper();
        if (lettre < 'A' || lettre > 'Z')
            continue;
        d.monter(lettre, entree.mid(2).trimmed());
    }
    const QString cd = qEnvironmentVariable("TAVELO_CDROM");
    for (QChar c : cd) {
        c = c.toUpper();
        if (d.montages_.contains(c))
            d.montages_[c].cdrom = true;
    }
    return d;
}

Disques& Disques::courant() {
    static Disques d = depuis_environnement();
    return d;
}

void Disques::monter(QChar lettre, const QString& dossier_hote, bool cdrom) {
    montages_.insert(lettre.toUpper(), {sans_barre_finale(QDir::cleanPath(dossier_hote)), cdrom});
}

void Disques::demonter(QChar lettre) { montages_.remove(lettre.toUpper()); }

QString Disques::windows(const QString& chemin_hote) const {
    const QString absolu = QDir::cleanPath(QFileInfo(chemin_hote).absoluteFilePath());
    // The drive whose folder is the longest prefix of the path wins.
    QChar meilleur;
    int longueur = -1;
    for (auto it = montages_.cbegin(); it != montages_.cend(); ++it) {
        const QString& d = it->dossier;
        const bool dedans = d == "/" || absolu == d || absolu.startsWith(d + '/');
        if (dedans && d.size() > longueur) {
            meilleur = it.key();
            longueur = d.size();
        }
    }
    if (longueur < 0)
        return QString();
    const QString& d = montages_[meilleur].dossier;
    QString reste = d == "/" ? absolu.mid(1) : absolu.mid(d.size() + 1);
    reste.replace('/', '\\');
    return QString(meilleur) + ":\\" + reste;
}

QString Disques::dossier_courant() const {
    QString w = windows(QDir::currentPath());
    return w.isEmpty() ? QStringLiteral("C:\\") : w;
}

QString Disques::hote(const QString& chemin) const {
    QChar lettre;
    QString reste;
    lecteur_et_reste(*this, chemin, lettre, reste);
    const auto it = montages_.constFind(lettre);
    if (it == montages_.cend())
        return QString();
    // "C:x" is relative to the drive's current folder, which is its root here.
    const bool dossier = reste.endsWith('\\');
    // "." and ".." are resolved here, as Windows does, so that a path never
    // climbs above the root of its drive: "D:\..\x" is "D:\x".
    QStringList parties;
    for (const QString& partie : reste.split('\\', Qt::SkipEmptyParts)) {
        if (partie == QStringLiteral("."))
            continue;
        if (partie == QStringLiteral("..")) {
            if (!parties.isEmpty())
                parties.removeLast();
            continue;
        }
        parties << partie;
    }
    QString h = resoudre_casse(it->dossier, parties);
    if (dossier && !h.endsWith('/'))
        h += '/';
    return h;
}

bool Disques::lecteur_existe(QChar lettre) const {
    const auto it = montages_.constFind(lettre.toUpper());
    return it != montages_.cend() && QFileInfo(it->dossier).isDir();
}

bool Disques::est_cdrom(QChar lettre) const {
    const auto it = montages_.constFind(lettre.toUpper());
    if (it == montages_.cend())
        return false;
    if (it->cdrom)
        return true;
    const QStorageInfo info(it->dossier);
    const QByteArray type = info.fileSystemType().toLower();
    return info.isValid() && info.rootPath() == it->dossier && (type == "iso9660" || type == "udf");
}

QString Disques::racine(QChar lettre) const {
    const auto it = montages_.constFind(lettre.toUpper());
    return it == montages_.cend() ? QString() : it->dossier;
}

int creer_dossier(const QString& chemin, bool* deja_la) {
    if (deja_la) *deja_la = false;
    const QString h = sans_barre_finale(Disques::courant().hote(chemin));
    return h.isEmpty() ? 76 : creer_dossier_hote(h, deja_la);
}

quint64 appels_fichiers() { return appels.load(std::memory_order_relaxed); }

bool dossier_existe(const QString& chemin) {
    const QString h = Disques::courant().hote(chemin);
    return !h.isEmpty() && QFileInfo(h).isDir();
}

Descente::Descente(QChar lettre) : racine_(Disques::courant().racine(lettre)), hote_(racine_) {}

QString Descente::enfant(const QString& nom) {
    if (hote_vu_.isEmpty() || nom != nom_vu_) {
        // A folder this walk has just made, nothing made in it yet, holds
        // nothing to look up.
        hote_vu_ = hote_ == fait_ ? hote_ + '/' + nom : resoudre_casse(hote_, {nom});
        nom_vu_ = nom;
    }
    return hote_vu_;
}

namespace {
// One level: a name without separator (a separator would walk past the
// checks of "..").
bool niveau(const QString& nom) {
    return !nom.isEmpty() && !nom.contains('/') && !nom.contains('\\');
}
} // namespace

int Descente::creer(const QString& nom, bool* deja_la) {
    if (deja_la) *deja_la = false;
    if (hote_.isEmpty() || !niveau(nom)) return 76;
    if (nom == QStringLiteral(".") || nom == QStringLiteral("..")) {
        if (deja_la) *deja_la = true;
        return 75;
    }
    const int n = creer_dossier_hote(enfant(nom), deja_la);
    if (n == 0) fait_ = hote_vu_;
    return n;
}

bool Descente::entrer(const QString& nom) {
    if (hote_.isEmpty() || !niveau(nom)) return false;
    if (nom == QStringLiteral(".")) return true;
    if (nom == QStringLiteral("..")) {
        if (hote_ != racine_) {
            // The levels below the root were appended after a slash.
            const qsizetype barre = hote_.lastIndexOf('/');
            hote_ = barre > 0 ? hote_.left(barre) : QStringLiteral("/");
        }
    } else {
        const QString h = enfant(nom);
        appel();
        if (!QFileInfo(h).isDir()) return false;
        hote_ = h;
    }
    hote_vu_.clear();
    return true;
}

bool chemin_trop_long(const QString& chemin) {
    const Disques& d = Disques::courant();
    QChar lettre;
    QString reste;
    lecteur_et_reste(d, chemin, lettre, reste);
    const QString racine = d.racine(lettre);
    if (racine.isEmpty()) return false;
    const QByteArray r = QFile::encodeName(racine);
    const long nom_max = limite(r, _PC_NAME_MAX, NAME_MAX);
    // The limit counts the final null byte.
    const long chemin_max = limite(r, _PC_PATH_MAX, PATH_MAX) - 1;
    // Byte lengths of the host path of each level, as a walk down holds it.
    QList<qsizetype> niveaux;
    qsizetype longueur = racine == QStringLiteral("/") ? 0 : r.size();
    for (const QString& partie : reste.split('\\', Qt::SkipEmptyParts)) {
        if (partie == QStringLiteral(".")) continue;
        if (partie == QStringLiteral("..")) {
            if (!niveaux.isEmpty()) longueur -= niveaux.takeLast() + 1;
            continue;
        }
        const qsizetype n = QFile::encodeName(partie).size();
        if (n > nom_max) return true;
        niveaux << n;
        longueur += n + 1;
        if (longueur > chemin_max) return true;
    }
    return false;
}

bool fichier_existe(const QString& chemin) {
    const QString h = Disques::courant().hote(chemin);
    if (h.isEmpty())
        return false;
    QFile f(h);
    return QFileInfo(h).isFile() && f.open(QIODevice::ReadOnly);
}

int echec_lecture(const QString& chemin) { return echec_lecture_hote(Disques::courant().hote(chemin)); }

int echec_lecture_hote(const QString& h) {
    namespace fs = std::filesystem;
    if (h.isEmpty())
        return 76;
    const fs::path p(QFile::encodeName(h).toStdString());
    std::error_code ec;
    const fs::file_status etat = fs::status(p, ec);
    if (ec) {
        if (ec == std::errc::no_such_file_or_directory) {
            std::error_code ec_parent;
            return fs::is_directory(p.parent_path(), ec_parent) ? 53 : 76;
        }
        if (ec == std::errc::not_a_directory)
            return 76;
        // A folder of the path that may not be searched, and the like.
        return 75;
    }
    // A pipe is never opened: it would wait for a writer.
    if (!fs::is_regular_file(etat))
        return 75;
    QFile f(h);
    return f.open(QIODevice::ReadOnly) ? 0 : 75;
}

int echec_creation_hote(const QString& h) {
    namespace fs = std::filesystem;
    const fs::path dossier(QFile::encodeName(QFileInfo(h).absolutePath()).toStdString());
    std::error_code ec;
    const fs::file_status etat = fs::status(dossier, ec);
    if (ec) return ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory ? 76 : 75;
    return fs::is_directory(etat) ? 75 : 76;
}

bool nom_de_fichier(const QString& nom, const QString& extension) {
    const auto point_ou_blanc = [](QChar c) { return c == '.' || c == ' '; };
    if (std::all_of(nom.cbegin(), nom.cend(), point_ou_blanc)) return false;
    const QString entier = nom + extension;
    return std::none_of(entier.cbegin(), entier.cend(), [](QChar c) {
        return c.unicode() < 32 || c.unicode() == 127 || QStringLiteral("\\/:*?\"<>|").contains(c);
    });
}

qint64 longueur_fichier(const QString& chemin) {
    const QString h = Disques::courant().hote(chemin);
    const QFileInfo info(h);
    return !h.isEmpty() && info.isFile() ? info.size() : -1;
}

QStringList lister_fichiers(const QString& dossier, const QString& motif) {
    const QString h = Disques::courant().hote(dossier);
    if (h.isEmpty() || !QFileInfo(h).isDir())
        return {};
    // Without QDir::CaseSensitive the name filter ignores case, as on the
    // drives the settings name.
    const QDir d(h, motif, QDir::Name | QDir::IgnoreCase, QDir::Files);
    return d.entryList();
}

} // namespace plateforme
