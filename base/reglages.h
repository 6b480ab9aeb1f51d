#pragma once
// Settings files and user folders: tavelo.ini, the optional lumbra.ini and
// phcoll.ini, and the check and creation of the user folders.
#include <QString>

struct Etat;

// Reads the nine items of tavelo.ini from the current folder.
void lit_tavelo_ini(Etat& etat);
// Puts the current drive in front of the folder settings that lack one.
void complete_lecteurs(Etat& etat);
// True when the file can be opened for reading.
bool existe_fich(const QString& chemin);
// Folder of the shared settings file: the root of the current drive.
QString cherche_rep_ini();
// Shared settings, then both user folders; false when the program must end.
bool lit_rep_uti(Etat& etat);
// True when the folder exists or was created; false after a message.
bool verif_rep(Etat& etat, QString chemin);
// Creates rep_uti when it is missing; a failure is reported and start-up goes on.
void cree_rep_uti(Etat& etat);
// Whether a file name the user typed, with its extension, names a file of
// the user folder (plateforme::nom_de_fichier); a name refused is told to
// the user.
bool nom_accepte(Etat& etat, const QString& nom, const QString& extension);
// The authoring file: switches the authoring mode on.
void lit_phcoll(Etat& etat);
