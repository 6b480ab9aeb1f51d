/*
 * Lays a checked data set out in the program's folder tree and files. ecrire_jeu verifies the data
 * and turns the host folder into its Windows form. It creates the folders, then writes the plant
 * records, the four nomenclature lists, the criterion texts and the index records placed by
 * plan_index, the settings files, the background and glossary pictures, and last the drawn
 * photographs. Paths are built in Windows form with backslashes and become host paths only through
 * hote, when a file is saved or removed.
 */
#include "ecriture.h"

#include "dessins.h"
#include "disques.h"
#include "fichier_rec.h"
#include "fichier_texte.h"
#include "liste_triee.h"
#include "records.h"
#include "source.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <algorithm>

namespace exemple {

namespace {

// marquer addresses plant i at byte offset 2 * (i - 1) inside an index record of this length.
constexpr int LONGUEUR_NDX = 6000;
// Photographs are grouped into folders of this many record numbers, and tavelo.ini states the same
// count: record 250 goes to folder 250 / 100 + 1 = 3.
constexpr int PHOTOS_PAR_REP = 100;
const QString NOM_BASE = QStringLiteral("annu");

// Gives an empty string when no drive maps the path, which enregistrer_image treats as a failure.
QString hote(const QString& win) {
    return plateforme::Disques::courant().hote(win);
}

// Creates a folder and the folders above it that are missing. The name is
// given to creer_dossier without its final backslash.
void creer(const QString& win) {
    // Recursion climbs to the drive: for "C:\a\b\" the name becomes "C:\a\b", its parent "C:\a" is
    // created first, and "C:" (two characters) stops the climb.
    if (plateforme::dossier_existe(win)) return;
    QString dossier = win;
    if (dossier.endsWith('\\')) dossier.chop(1);
    const QString parent = dossier.left(dossier.lastIndexOf('\\'));
    if (parent.size() > 2) creer(parent);
    // An error code is tolerated when the folder exists afterwards, for example when it was
    // created in between.
    if (const int e = plateforme::creer_dossier(dossier); e != 0 && !plateforme::dossier_existe(dossier))
        throw ErreurSource(QStringLiteral("impossible de créer %1 (erreur %2)").arg(win).arg(e));
}

// A text item as the readers take it back: quoted when it holds a comma, is
// empty or has blanks at an end, which an unquoted item would lose.
QString item(const QString& s) {
    // A quote inside the text would end the quoted item early, so it is refused rather than
    // written.
    if (s.contains('"')) throw ErreurSource(QStringLiteral("guillemet dans un texte écrit : ") + s);
    // isEmpty is tested first so that front() and back() are never called on an empty string.
    const bool quote = s.isEmpty() || s.contains(',') || s.front() == ' ' || s.back() == ' ';
    return quote ? '"' + s + '"' : s;
}

// A record file written whole: an older, longer file must not keep records
// past the new end, so it is removed first.
class Enregistrements {
  public:
    Enregistrements(const QString& chemin, int longueur) : longueur_(longueur) {
        // A file that is there but cannot be removed stops the run before anything is written into
        // it.
        if (plateforme::fichier_existe(chemin) && !QFile::remove(hote(chemin)))
            throw ErreurSource(QStringLiteral("impossible de remplacer ") + chemin);
        f_ = std::make_unique<FichierRec>(chemin, longueur);
    }
    void ecrire(qint64 n, const QByteArray& r) {
        Q_ASSERT(r.size() == longueur_);
        f_->ecrire(n, r);
    }

  private:
    int longueur_;
    std::unique_ptr<FichierRec> f_;
};

// Folder from the record number, file name from its last four digits and the photo rank: record
// 250, photo 2 in "X\" gives "X\3\0250_2.jpg".
QString photo(const QString& dossier, int num_fiche, int k) {
    return dossier + QString::number(num_fiche / PHOTOS_PAR_REP + 1) + '\\' +
           QStringLiteral("%1_%2.jpg").arg(num_fiche % 10000, 4, 10, QChar('0')).arg(k);
}

// qualite -1 leaves Qt's default quality, which suits formats such as BMP.
void enregistrer_image(const QImage& image, const QString& win, const char* format, int qualite = -1) {
    const QString h = hote(win);
    if (h.isEmpty() || !image.save(h, format, qualite))
        throw ErreurSource(QStringLiteral("impossible d'écrire l'image ") + win);
}

// The 1..3 entries are the three nomenclatures kept in 1-based arrays. Multi-choice answers become
// 0/1 flags, and the photo count is the number of captions.
t_fiche fiche_de(const Plante& p) {
    t_fiche f;
    f.famille = QString::number(p.famille);
    for (int n = 1; n <= 3; ++n) {
        f.genre[n] = p.genre[n];
        f.espece[n] = p.espece[n];
        f.variete[n] = p.variete[n];
    }
    f.nom_fr = p.nom_fr;
    f.origine = p.origine;
    for (int c = 1; c <= NB_SIMPLES; ++c)
        f.crit[c] = qint16(p.crit[c]);
    for (int c = NB_SIMPLES + 1; c <= NB_CRITERES; ++c)
        for (int k = 1; k <= MAX_VALEURS; ++k)
            f.multi(c, k) = p.multi[c][k] ? 1 : 0;
    f.num_fiche = qint16(p.num_fiche);
    f.nb_photo = qint16(p.legendes.size());
    return f;
}

// .dat is filled by list position i + 1, while .obs and .tph are filled by the plant's record
// number, so the two numberings may differ.
void ecrire_plantes(const Donnees& d, const QString& data) {
    Enregistrements dat(data + NOM_BASE + ".dat", t_fiche::LONGUEUR);
    Enregistrements obs(data + NOM_BASE + ".obs", t_obs::LONGUEUR);
    Enregistrements tph(data + NOM_BASE + ".tph", t_tph::LONGUEUR);
    for (int i = 0; i < d.plantes.size(); ++i) {
        const Plante& p = d.plantes[i];
        dat.ecrire(i + 1, fiche_de(p).ecrire());
        t_obs o;
        o.obs1 = p.obs1;
        o.obs2 = p.obs2;
        t_tph t;
        for (int k = 1; k <= p.legendes.size(); ++k) {
            o.legende[k] = p.legendes[k - 1];
            // Each photo sets the flag of its type, and slot 9 then carries the plant's complete
            // mark.
            t.tph[p.type_photo[k]] = 1;
        }
        t.tph[9] = p.complete ? 1 : 0;
        obs.ecrire(p.num_fiche, o.ecrire());
        tph.ecrire(p.num_fiche, t.ecrire());
    }
    // Families are stored by position, 1-based, with their name and synonym.
    Enregistrements fam(data + "famill.dat", t_famille::LONGUEUR);
    for (int i = 0; i < d.familles.size(); ++i)
        fam.ecrire(i + 1, t_famille{d.familles[i].nom, d.familles[i].syn}.ecrire());
}

bool avant(const QString& a, const QString& b) {
    return plateforme::comparer_alpha(a, b) < 0;
}

// Species list and genus list of nomenclature n: genera in the sorted list's
// order, and within a genus the species in the order the list shows them.
void ecrire_listes(const Donnees& d, const QString& data, int n) {
    // QMap gives the genera in key order, and the stable sort then reorders them by the platform's
    // alphabetical comparison, keeping key order for names it judges equal.
    QMap<QString, QList<int>> par_genre;
    for (int i = 0; i < d.plantes.size(); ++i)
        par_genre[d.plantes[i].nom_genre(n)].append(i);
    QStringList genres = par_genre.keys();
    std::stable_sort(genres.begin(), genres.end(), avant);
    Enregistrements en(data + NOM_BASE + ".en" + QString::number(n), t_liste::LONGUEUR);
    EcrivainTexte gn(data + NOM_BASE + ".gn" + QString::number(n));
    int r = 0;
    for (int g = 0; g < genres.size(); ++g) {
        QList<int> especes = par_genre[genres[g]];
        std::stable_sort(especes.begin(), especes.end(), [&](int a, int b) {
            return avant(d.plantes[a].nom_liste(n), d.plantes[b].nom_liste(n));
        });
        // Each genus line gives its first species record and its count: a first genus with three
        // species writes "…,1,3" and the next one starts at 4.
        gn.ligne(item(genres[g]) + ',' + QString::number(r + 1) + ',' + QString::number(especes.size()));
        for (int i : especes)
            en.ecrire(++r, t_liste{d.plantes[i].nom_liste(n), qint16(i + 1), qint16(g)}.ecrire());
    }
    gn.fermer();
}

void ecrire_criteres(const Donnees& d, const QString& data, const PlanIndex& plan) {
    EcrivainTexte lco(data + NOM_BASE + ".lco");
    for (int c = 1; c <= NB_CRITERES; ++c) {
        lco.ligne(item(d.criteres[c].titre));
        for (int k = 1; k <= MAX_VALEURS; ++k)
            lco.ligne(item(d.criteres[c].libelles.value(k - 1)));
    }
    lco.fermer();
    EcrivainTexte c_o(data + NOM_BASE + ".c_o");
    for (int c = 1; c <= NB_CRITERES; ++c)
        c_o.ligne(plan.deb[c]);
    c_o.fermer();

    // Every index record starts zeroed, and one record exists per value slot counted by
    // plan_index.
    QList<QByteArray> recs(plan.nb_enreg, QByteArray(LONGUEUR_NDX, '\0'));
    auto marquer = [&](int r, int plante) { champ::ecrire_entier(recs[r - 1], 2 * (plante - 1), 1); };
    for (int i = 0; i < d.plantes.size(); ++i) {
        const Plante& p = d.plantes[i];
        for (int c = 1; c <= NB_SIMPLES; ++c)
            if (p.crit[c] > 0) marquer(plan.deb[c] + p.crit[c] - 1, i + 1);
        for (int c = NB_SIMPLES + 1; c <= NB_CRITERES; ++c)
            for (int k = 1; k <= MAX_VALEURS; ++k)
                if (p.multi[c][k]) marquer(plan.deb[c] + k, i + 1);
    }
    Enregistrements ndx(data + NOM_BASE + ".ndx", LONGUEUR_NDX);
    for (int r = 0; r < recs.size(); ++r)
        ndx.ecrire(r + 1, recs[r]);

    EcrivainTexte mnu(data + NOM_BASE + ".mnu");
    mnu.ligne(QStringLiteral("Recherche multicritère"));
    for (int t = 1; t <= 10; ++t) {
        // Ten tab lines follow the title line, each with the tab's quoted title and its nine frame
        // numbers.
        QString l = QString::number(t) + ',' + '"' + d.onglets[t].titre + '"';
        for (int k = 1; k <= 9; ++k)
            l += ',' + QString::number(d.onglets[t].cadre[k]);
        mnu.ligne(l);
    }
    mnu.fermer();
}

void ecrire_reglages(const Donnees& d, const QString& racine, const Options& o) {
    EcrivainTexte ini(racine + "tavelo.ini");
    ini.ligne(item(racine + "data\\"));
    ini.ligne(item(racine + "cd\\annu\\ima\\"));
    ini.ligne(item(racine + "copie\\"));
    ini.ligne(0);
    ini.ligne(PHOTOS_PAR_REP);
    ini.ligne(item(racine + "uti\\"));
    ini.ligne(item(racine + "uti2\\"));
    ini.ligne(NOM_BASE);
    ini.ligne(QStringLiteral(".crt"));
    ini.fermer();
    const QString phcoll = racine + "phcoll.ini";
    // The authoring file is written only on request.
    if (o.creation) {
        EcrivainTexte ph(phcoll);
        // Seven items that the program skips: what the authoring tools note.
        for (const QString& s : {QStringLiteral("Collection de photographies"), NOM_BASE,
                                 QStringLiteral("jpg"), QString::number(PHOTOS_PAR_REP),
                                 QStringLiteral("288"), QStringLiteral("400"), QStringLiteral("80")})
            ph.ligne(item(s));
        for (int i = 0; i < 10; ++i)
            ph.ligne(QString::number(i) + ',' + item(d.titres_photo[i]) + ",0");
        ph.fermer();
    }
    // Without --creation an authoring file already there stays: it may be
    // the user's own, and deleting it is how the mode is switched off.
}

int ecrire_photos(const Donnees& d, const QString& racine, const Options& o) {
    const QString cd = racine + "cd\\annu\\ima\\";
    const QString copie = racine + "copie\\";
    creer(cd);
    creer(copie);
    int nb = 0;
    QList<const Plante*> par_fiche(d.plantes.size() + 1, nullptr);
    for (const Plante& p : d.plantes)
        par_fiche[p.num_fiche] = &p;
    for (int f = 1; f < par_fiche.size(); ++f) {
        const Plante& p = *par_fiche[f];
        // With photos off, nothing is counted, yet the probe file below is still written.
        const int n = o.photos ? int(p.legendes.size()) : 0;
        for (int k = 1; k <= n; ++k) {
            const QImage image = dessiner_photo(d, p, k);
            const QString chemin = photo(cd, f, k);
            creer(chemin.left(chemin.lastIndexOf('\\') + 1));
            enregistrer_image(image, chemin, "JPG", 80);
            ++nb;
            // Only the first photos_copie record numbers also get a copy under copie\.
            if (f <= o.photos_copie) {
                const QString c = photo(copie, f, k);
                creer(c.left(c.lastIndexOf('\\') + 1));
                enregistrer_image(image, c, "JPG", 80);
            }
        }
    }
    // The file by which the program recognises the photo CD.
    const QString sonde = photo(cd, 3, 1);
    // The probe is record 3's first photo, so it needs at least three plants, and it is drawn only
    // if the photo loop did not already write it.
    if (!plateforme::fichier_existe(sonde) && par_fiche.size() > 3) {
        creer(sonde.left(sonde.lastIndexOf('\\') + 1));
        enregistrer_image(dessiner_photo(d, *par_fiche[3], 1), sonde, "JPG", 80);
    }
    return nb;
}

} // namespace

// Example: a single-choice first criterion with 4 labels takes records 1..4. A following
// multi-choice one with 3 labels then gets deb = 5, uses 6..8 and leaves 5 unused.
PlanIndex plan_index(const Donnees& d) {
    PlanIndex plan;
    int r = 1;
    for (int c = 1; c <= NB_CRITERES; ++c) {
        plan.deb[c] = r;
        r += int(d.criteres[c].libelles.size()) + (c > NB_SIMPLES ? 1 : 0);
    }
    // r points past the last record used, so the count is r - 1.
    plan.nb_enreg = r - 1;
    return plan;
}

Bilan ecrire_jeu(const Donnees& d, const QString& dossier_hote, const Options& o) {
    verifier(d);
    const QString absolu = QFileInfo(dossier_hote).absoluteFilePath();
    QString racine = plateforme::Disques::courant().windows(absolu);
    if (racine.isEmpty())
        throw ErreurSource(QStringLiteral("%1 n'est sur aucun lecteur (TAVELO_LECTEURS)").arg(absolu));
    if (!racine.endsWith('\\')) racine += '\\';
    // The settings file names the folders: check them before writing anything.
    item(racine);
    const QString data = racine + "data\\";
    for (const QString& f : {racine, data, data + "aide\\", racine + "uti\\", racine + "uti2\\"})
        creer(f);

    ecrire_plantes(d, data);
    // Each of the four nomenclatures gets its own .en and .gn pair.
    for (int n = 1; n <= 4; ++n)
        ecrire_listes(d, data, n);
    const PlanIndex plan = plan_index(d);
    ecrire_criteres(d, data, plan);
    ecrire_reglages(d, racine, o);

    enregistrer_image(dessiner_fond(), data + "fd_bt.jpg", "JPG", 85);
    for (const auto& [code, image] : dessiner_aide())
        enregistrer_image(image, data + "aide\\" + code + ".bmp", "BMP");

    Bilan b;
    b.plantes = int(d.plantes.size());
    // Photographs come last, after all data files are in place.
    b.photos = ecrire_photos(d, racine, o);
    b.enreg_ndx = plan.nb_enreg;
    b.racine = racine;
    return b;
}

} // namespace exemple
