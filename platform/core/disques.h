#pragma once
// Drives and paths. The settings files name folders the Windows way
// ("C:\annu\data\", "\annu\data\"); this maps them onto the host's folders.
//
// Drive letters map to host folders: C: is the host root unless the
// environment says otherwise. TAVELO_LECTEURS lists further letters as
// "D=/media/cdrom;E=/home/ann/partage"; TAVELO_CDROM lists the letters that
// are CD-ROM drives ("D" or "DE"). A host folder mounted with a CD file
// system counts as a CD-ROM drive too.
#include <QChar>
#include <QMap>
#include <QString>
#include <QStringList>

namespace plateforme {

class Disques {
  public:
    // The map in force for this run, read from the environment.
    static Disques& courant();
    static Disques depuis_environnement();

    Disques();
    void monter(QChar lettre, const QString& dossier_hote, bool cdrom = false);
    void demonter(QChar lettre);

    // Windows form of the host's current folder, such as "C:\home\ann\tavelo".
    QString dossier_courant() const;
    // "C:" of the current folder.
    QString lecteur_courant() const { return dossier_courant().left(2); }

    // Host path of a Windows-form path. A path without a drive takes the
    // current drive. A path that does not exist as written is looked up
    // without regard to case, component by component (data sets copied from
    // a CD-ROM may come in capitals). Empty when the drive is not mapped.
    QString hote(const QString& chemin) const;
    // Windows form of a host path, with the drive whose folder holds it.
    QString windows(const QString& chemin_hote) const;

    bool lecteur_existe(QChar lettre) const;
    bool est_cdrom(QChar lettre) const;
    // Host folder of a drive; empty when the drive is not mapped.
    QString racine(QChar lettre) const;

  private:
    struct Montage {
        QString dossier;
        bool cdrom = false;
    };
    QMap<QChar, Montage> montages_;
};

// Folder operations on Windows-form paths, with the numbered failures of the
// file conventions. Making a folder gives 0 when it was made; 75 when
// something of that name is already there, and also when it could not be
// made (a read-only parent): deja_la, when given, tells the first from the
// second; 76 when a parent folder is missing or the drive is not mapped.
int creer_dossier(const QString& chemin, bool* deja_la = nullptr);
bool dossier_existe(const QString& chemin);

// Calls made to the host's file system by the mapping of paths, the walk
// down the folders and the check of a path's length, since the program
// started: each look-up of a name, listing of a folder, folder made and
// limit read counts one. What finding or making a path costs, whatever the
// machine's speed.
quint64 appels_fichiers();

// A walk down the folders of a drive of the map in force, one level at a
// time, as the check of the user folders makes them. It keeps the host path
// of the level reached, so each step looks up its own name only (without
// regard to case when it is not there as written), never the whole path
// again from the root.
class Descente {
  public:
    // At the root of the drive; nowhere, so every step fails, when the
    // drive is not mapped.
    explicit Descente(QChar lettre);
    // Host path of the level reached.
    const QString& hote() const { return hote_; }
    // Makes the folder nom (one level, no separator) below the level
    // reached, by the numbers of creer_dossier.
    int creer(const QString& nom, bool* deja_la = nullptr);
    // Goes down into the folder nom ("." stays, ".." goes up but never
    // above the drive's root); false, staying where it is, when no folder
    // of that name is there.
    bool entrer(const QString& nom);

  private:
    // Host path of nom below the level reached; making a level and
    // entering it share one lookup.
    QString enfant(const QString& nom);

    QString racine_, hote_;
    QString nom_vu_, hote_vu_;
    // The last folder this walk made: empty while it stays the last.
    QString fait_;
};

// True when a Windows-form path is plainly too long for the host, whatever
// case lookup would find: its host path, or the host path of a level on the
// way to it, longer than the system's path limit, or a component longer
// than the name limit. Nothing of such a path can be made.
bool chemin_trop_long(const QString& chemin);
bool fichier_existe(const QString& chemin);
// Length of a file in bytes; -1 when it does not exist.
qint64 longueur_fichier(const QString& chemin);
// Whether a file name the user typed names, once its extension is appended,
// a file inside the folder it is put in: not empty; not dots and blanks
// alone, which name the folder or its parent ("." and "..", and Windows
// drops final dots and blanks) or, with an extension, a file of dots that
// the file lists hide; and without \ / : * ? " < > | or control characters
// (a slash or a backslash leads out of the folder; the others are refused
// where the data sets come from).
bool nom_de_fichier(const QString& nom, const QString& extension);
// Names of the files of a folder that match a pattern such as "*.crt",
// without regard to case, in alphabetical order as a file list box shows
// them; empty when the folder does not exist.
QStringList lister_fichiers(const QString& dossier, const QString& motif);
// Why a file cannot be opened for reading, by the numbers of the file
// conventions: 76 when the drive is not mapped or a folder of the path is
// missing, 53 when nothing of that name exists, 75 when a folder or anything
// but a plain file stands there or it cannot be read; 0 when it can be read.
int echec_lecture(const QString& chemin);
// The same for a host path.
int echec_lecture_hote(const QString& hote);
// Why a file of a host path cannot be made: 76 when its folder is missing
// (or a file stands where a folder of the path should be), 75 when the
// folder is there but the file cannot be made in it (no right to write, a
// folder of that name).
int echec_creation_hote(const QString& hote);

} // namespace plateforme
