// The text searches by names, observations and origin: typed texts against
// records (case, accents, ligatures, trailing blanks, family 0), what they
// leave in sel, sel_manu, dial_ret and the kept selection, and bad data.
#include "ihm_recherche_note.h"
#include "jeu_textes.h"

#include "description.h"
#include "dialogues_texte.h"
#include "encodage.h"
#include "erreur.h"
#include "etat_recherche.h"
#include "fichier_rec.h"
#include "menus.h"
#include "textes.h"

#include <QtTest>

using jeu::Banc;

namespace {

using jeu_textes::FAMILLE_LONGUE;
using jeu_textes::fiche;

struct BancTextes : Banc {
    IhmRechercheNote note;
    BancTextes() {
        note.installer(etat);
        jeu_textes::ecrire_donnees(*this);
    }
    ChampsTexte& textes() { return etat_rech(etat).textes; }
    QList<int> colonne(int c) const {
        QList<int> r;
        for (size_t i = 1; i < etat.sel.size(); ++i)
            if (etat.sel[i][size_t(c)] != 0) r << int(i);
        return r;
    }
    QByteArray memo() const {
        QFile f(hote(QStringLiteral("memo1.tmp")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The kept-selection file of the given marks, plants 1..8.
QByteArray memo_de(const QList<int>& plantes) {
    QByteArray b;
    for (int i = 1; i <= 8; ++i)
        b += plantes.contains(i) ? "-1 \r\n" : " 0 \r\n";
    return b;
}

} // namespace

class TstTextes : public QObject {
    Q_OBJECT

  private slots:
    void comparaisons_data();
    void comparaisons();
    void pliage_comme_qstring();
    void noms_data();
    void noms();
    void observations_data();
    void observations();
    void origine_data();
    void origine();
    void champs_vides();
    void etat_apres_data();
    void etat_apres();
    void famille_zero_marquee();
    void numeros_de_famille_data();
    void numeros_de_famille();
    void donnees_fautives_data();
    void donnees_fautives();
    void table_courte();
    void observations_eloignees();
    void commande_menu();
    void annule_et_annulation();
    void texte_dans_question();
};

void TstTextes::comparaisons_data() {
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("commence");
    QTest::addColumn<int>("position");
    const auto ligne = [](const char* nom, const QString& champ, const char* texte, bool commence,
                          int position) {
        QTest::newRow(nom) << champ << QString::fromUtf8(texte) << commence << position;
    };
    ligne("casse", "Rosa    ", "ROS", true, 1);
    ligne("commence pas", "Rosa    ", "osa", false, 2);
    ligne("majuscule accentuée", "Étoile  ", "éto", true, 1);
    ligne("minuscule accentuée", "étoile  ", "ÉTO", true, 1);
    ligne("accents à part", "Étoile  ", "eto", false, 0);
    ligne("accent tapé en trop", "Etoile  ", "éto", false, 0);
    ligne("ligature", "Œillet  ", "œil", true, 1);
    ligne("ligature non décomposée", "Œillet  ", "oeil", false, 0);
    ligne("e dans l'o", "cœur    ", "CŒUR", true, 1);
    ligne("blancs de fin", "Rosa    ", "rosa  ", true, 1);
    ligne("au-delà du champ", "Rosa    ", "rosa     ", false, 0);
    ligne("un blanc", "Rosa    ", " ", false, 5);
    ligne("windows-1252", "Šárka ÿ", "šÁRKA Ÿ", true, 1);
    ligne("zéro en blanc", QString(QChar(0)) + "Rosa", " r", true, 1);
    ligne("zéros de fin", QStringLiteral("Rosa") + QChar(0) + QChar(0), "a  ", false, 4);
    ligne("zéros de fin, sans blanc", QStringLiteral("Rosa") + QChar(0) + QChar(0), "SA", false, 3);
}

void TstTextes::comparaisons() {
    QFETCH(QString, champ);
    QFETCH(QString, texte);
    QFETCH(bool, commence);
    QFETCH(int, position);
    const QByteArray octets = encodage::vers_1252(champ);
    const TexteCherche t(texte);
    QCOMPARE(t.commence(octets), commence);
    QCOMPARE(t.position(octets), position);
}

void TstTextes::pliage_comme_qstring() {
    // Every byte of a field against every character a user may type, and a
    // few outside Windows-1252: the same answers as QString's own
    // case-insensitive search on the decoded text. A zero byte reads as a blank.
    QString tapes;
    for (int b = 1; b < 256; ++b)
        tapes += encodage::depuis_1252(QByteArray(1, char(b)));
    tapes += QStringLiteral("μſẞΣσςǅ");
    for (int b = 0; b < 256; ++b) {
        const QByteArray octets = QByteArray("a") + char(b) + "b";
        QString champ = encodage::depuis_1252(octets);
        champ.replace(QChar(0), QChar(' '));
        for (const QChar c : tapes) {
            const QString texte = QString(c) + QStringLiteral("b");
            const TexteCherche t(texte);
            if (t.position(octets) != int(champ.indexOf(texte, 0, Qt::CaseInsensitive)) + 1 ||
                t.commence(octets.mid(1)) != champ.mid(1).startsWith(texte, Qt::CaseInsensitive))
                QFAIL(qPrintable(QStringLiteral("octet %1, texte %2").arg(b).arg(texte)));
        }
    }
    QCOMPARE(TexteCherche(QString()).position("abc"), 1);
    QVERIFY(TexteCherche(QString()).vide());
    QVERIFY(!TexteCherche(QStringLiteral(" ")).vide());
}

void TstTextes::noms_data() {
    QTest::addColumn<QStringList>("champs"); // vfam, vgen, vesp, vvar, vnfr
    QTest::addColumn<int>("nomencl");
    QTest::addColumn<QList<int>>("marques");
    const auto champs = [](const char* fam, const char* gen, const char* esp, const char* var,
                           const char* nfr) {
        return QStringList{QString::fromUtf8(fam), QString::fromUtf8(gen), QString::fromUtf8(esp),
                           QString::fromUtf8(var), QString::fromUtf8(nfr)};
    };
    QTest::newRow("genre") << champs("", "beg", "", "", "") << 1 << QList<int>{1, 2, 7};
    QTest::newRow("genre en capitales") << champs("", "BEGO", "", "", "") << 1 << QList<int>{1, 2, 7};
    QTest::newRow("genre, pas au début") << champs("", "egon", "", "", "") << 1 << QList<int>{};
    QTest::newRow("genre et un blanc") << champs("", "Begonia ", "", "", "") << 1 << QList<int>{1, 2, 7};
    QTest::newRow("genre, blancs puis x") << champs("", "Begonia  x", "", "", "") << 1 << QList<int>{};
    QTest::newRow("un blanc seul") << champs("", " ", "", "", "") << 1 << QList<int>{};
    QTest::newRow("nomenclature 2") << champs("", "bégo", "", "", "") << 2 << QList<int>{1};
    QTest::newRow("nomenclature 2, capitale") << champs("", "BÉGO", "", "", "") << 2 << QList<int>{1};
    QTest::newRow("nomenclature 2, sans accent") << champs("", "bego", "", "", "") << 2 << QList<int>{};
    QTest::newRow("nomenclature 3") << champs("", "begonia", "", "", "") << 3 << QList<int>{1};
    QTest::newRow("nomenclature 4") << champs("", "beg", "", "", "") << 4 << QList<int>{};
    QTest::newRow("famille") << champs("bégon", "", "", "", "") << 1 << QList<int>{1, 2};
    QTest::newRow("famille en capitales") << champs("BÉGONIACÉES", "", "", "", "") << 1 << QList<int>{1, 2};
    QTest::newRow("famille sans accent") << champs("begon", "", "", "", "") << 1 << QList<int>{};
    QTest::newRow("famille, blanc devant le numéro")
        << champs("Astér", "", "", "", "") << 1 << QList<int>{3, 5};
    QTest::newRow("famille: 40 caractères")
        << QStringList{FAMILLE_LONGUE.left(40), "", "", "", ""} << 1 << QList<int>{6};
    QTest::newRow("famille: 45 caractères")
        << QStringList{FAMILLE_LONGUE, "", "", "", ""} << 1 << QList<int>{};
    QTest::newRow("famille, genre, espèce")
        << champs("bégon", "Begonia", "REX", "", "") << 1 << QList<int>{2};
    QTest::newRow("famille et genre d'une autre") << champs("astér", "beg", "", "", "") << 1 << QList<int>{};
    QTest::newRow("cultivar accentué") << champs("", "", "", "ÉTO", "") << 1 << QList<int>{8};
    QTest::newRow("cultivar sans accent") << champs("", "", "", "eto", "") << 1 << QList<int>{};
    QTest::newRow("cultivar commence par '") << champs("", "", "", "'amb", "") << 1 << QList<int>{1};
    QTest::newRow("nom français contient") << champs("", "", "", "", "jardins") << 1 << QList<int>{1};
    QTest::newRow("nom français, blanc de fin") << champs("", "", "", "", "ROYAL  ") << 1 << QList<int>{2};
    QTest::newRow("nom français, œ") << champs("", "", "", "", "ŒIL") << 1 << QList<int>{5};
    QTest::newRow("nom français, oe") << champs("", "", "", "", "oeil") << 1 << QList<int>{};
    QTest::newRow("nom français et genre") << champs("", "zin", "", "", "étroites") << 1 << QList<int>{8};
}

void TstTextes::noms() {
    QFETCH(QStringList, champs);
    QFETCH(int, nomencl);
    QFETCH(QList<int>, marques);
    BancTextes b;
    ChampsTexte& t = b.textes();
    t.vfam = champs[0];
    t.vgen = champs[1];
    t.vesp = champs[2];
    t.vvar = champs[3];
    t.vnfr = champs[4];
    b.etat.nomencl = qint16(nomencl);
    // Plant 4 (family 0) and plant 3 selected before: the name search
    // examines every plant and unmarks plant 4 in every case.
    b.marquer({3, 4});
    rech_nom(b.etat);
    QCOMPARE(b.marques(), marques);
    QCOMPARE(b.colonne(2), marques);
}

void TstTextes::observations_data() {
    QTest::addColumn<QString>("obs1");
    QTest::addColumn<QString>("obs2");
    QTest::addColumn<QList<int>>("marques");
    // Plant 4 (family 0) is selected before and keeps its mark.
    QTest::newRow("champ 1") << "gelées"
                             << "" << QList<int>{1, 4};
    QTest::newRow("champ 1, capitales") << "GELÉES"
                                        << "" << QList<int>{1, 4};
    QTest::newRow("champ 1, sans accent") << "gelees"
                                          << "" << QList<int>{4};
    QTest::newRow("champ 1 dans l'observation 2") << "panaché"
                                                  << "" << QList<int>{4};
    QTest::newRow("champ 2") << ""
                             << "PANACHÉ" << QList<int>{2, 4};
    QTest::newRow("l'un ou l'autre") << "gelées"
                                     << "panaché" << QList<int>{1, 2, 4};
    QTest::newRow("les deux sur une plante") << "semis"
                                             << "humidité" << QList<int>{4, 8};
    QTest::newRow("œ") << "œillets"
                       << "" << QList<int>{3, 4};
    QTest::newRow("Œ en capitale") << "ŒILLETS D'INDE"
                                   << "" << QList<int>{3, 4};
    QTest::newRow("oe") << "oeillets"
                        << "" << QList<int>{4};
    QTest::newRow("famille 0 non marquée") << "jardins secs"
                                           << "" << QList<int>{4};
    QTest::newRow("blanc de fin") << "gelées. "
                                  << "" << QList<int>{1, 4};
    QTest::newRow("au-delà des 600") << QString("gelées.") + QString(600, ' ') << "" << QList<int>{4};
    // Plants 5, 6 and 7 have no observation record (0, -3, past the end):
    // they match nothing, not even a blank.
    QTest::newRow("un blanc") << " "
                              << "" << QList<int>{1, 2, 3, 4, 8};
}

void TstTextes::observations() {
    QFETCH(QString, obs1);
    QFETCH(QString, obs2);
    QFETCH(QList<int>, marques);
    BancTextes b;
    b.textes().lobs[1] = obs1;
    b.textes().lobs[2] = obs2;
    b.marquer({4, 5, 6, 7});
    rech_obs(b.etat);
    QCOMPARE(b.marques(), marques);
    QCOMPARE(b.colonne(2), marques);
}

void TstTextes::origine_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QList<int>>("marques");
    QTest::addColumn<int>("position"); // dial_ret: in plant 8, the last examined
    QTest::newRow("mexique") << "mexique" << QList<int>{3, 4, 6, 8} << 1;
    QTest::newRow("capitale accentuée") << "ÉTATS" << QList<int>{4, 8} << 10;
    QTest::newRow("sans accent") << "etats" << QList<int>{4} << 0;
    QTest::newRow("ailleurs que chez la dernière") << "inde" << QList<int>{2, 4} << 0;
    QTest::newRow("famille 0 non marquée") << "afrique" << QList<int>{4} << 0;
    QTest::newRow("un blanc") << " " << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << 9;
    QTest::newRow("blanc de fin") << "unis " << QList<int>{4, 8} << 16;
}

void TstTextes::origine() {
    QFETCH(QString, texte);
    QFETCH(QList<int>, marques);
    QFETCH(int, position);
    BancTextes b;
    b.textes().lphy = texte;
    b.marquer({4, 5});
    b.etat.dial_ret = -1;
    rech_phy(b.etat);
    QCOMPARE(b.marques(), marques);
    QCOMPARE(b.colonne(2), marques);
    QCOMPARE(b.etat.dial_ret, qint16(position));
}

void TstTextes::champs_vides() {
    BancTextes b;
    Etat& e = b.etat;
    e.garder_sel = true;
    const auto preparer = [&] {
        b.marquer({2, 4});
        for (size_t i = 1; i <= 8; ++i)
            e.sel[i][2] = i == 6 ? -1 : 0;
        e.sel_manu = 1;
        e.dial_ret = -1;
    };
    // The name search clears sel_manu and stops there.
    preparer();
    rech_nom(e);
    QCOMPARE(e.sel_manu, qint16(0));
    QCOMPARE(b.marques(), (QList<int>{2, 4}));
    QCOMPARE(b.colonne(2), QList<int>{6});
    QCOMPARE(e.dial_ret, qint16(-1));
    QVERIFY(!QFile::exists(b.hote(QStringLiteral("memo1.tmp"))));
    // The other two change nothing at all.
    for (auto recherche : {&rech_obs, &rech_phy}) {
        preparer();
        recherche(e);
        QCOMPARE(e.sel_manu, qint16(1));
        QCOMPARE(b.marques(), (QList<int>{2, 4}));
        QCOMPARE(b.colonne(2), QList<int>{6});
        QCOMPARE(e.dial_ret, qint16(-1));
        QVERIFY(!QFile::exists(b.hote(QStringLiteral("memo1.tmp"))));
    }
}

void TstTextes::etat_apres_data() {
    QTest::addColumn<int>("recherche"); // 0 name, 1 observations, 2 origin
    QTest::addColumn<QList<int>>("marques");
    QTest::addColumn<int>("dial_ret");
    // Name: plant 8 passes the family and genus tests, fails the species:
    // its match counter, 2, stays in dial_ret.
    QTest::newRow("nom") << 0 << QList<int>{} << 2;
    QTest::newRow("observations") << 1 << QList<int>{1, 4} << -1;
    QTest::newRow("origine") << 2 << QList<int>{2, 4} << 0;
}

void TstTextes::etat_apres() {
    QFETCH(int, recherche);
    QFETCH(QList<int>, marques);
    QFETCH(int, dial_ret);
    BancTextes b;
    Etat& e = b.etat;
    b.demarrer();
    ChampsTexte& t = b.textes();
    t.vfam = QStringLiteral("amaran");
    t.vgen = QStringLiteral("zin");
    t.vesp = QStringLiteral("xx");
    t.lobs[1] = QStringLiteral("gelées");
    t.lphy = QStringLiteral("inde");
    // The sheet of plant 5 is shown: its buffers must stay those of plant 5.
    e.esp_cour = 5;
    e.rec_esp = fiche(5);
    e.rec_obs.obs1 = QStringLiteral("observation de la plante 5");
    e.rec_famille.nom = QStringLiteral("Astéracées");
    const std::vector<std::array<qint16, 3>> avant = e.sel;
    e.garder_sel = true;
    e.sel_manu = 1;
    e.dial_ret = -1;
    b.marquer({4, 7});
    for (size_t i = 1; i <= 8; ++i)
        e.sel[i][2] = -1;
    switch (recherche) {
    case 0:
        rech_nom(e);
        break;
    case 1:
        rech_obs(e);
        break;
    default:
        rech_phy(e);
        break;
    }
    QCOMPARE(b.marques(), marques);
    QCOMPARE(b.colonne(2), marques);
    for (size_t i = 1; i <= 8; ++i)
        QCOMPARE(e.sel[i][1], avant[i][1]);
    QCOMPARE(e.sel_manu, qint16(0));
    QCOMPARE(e.dial_ret, qint16(dial_ret));
    // The marks as they were before the search, kept.
    QCOMPARE(b.memo(), memo_de({4, 7}));
    QCOMPARE(e.rec_esp.ecrire(), fiche(5).ecrire());
    QCOMPARE(e.rec_obs.obs1, QStringLiteral("observation de la plante 5"));
    QCOMPARE(e.rec_famille.nom, QStringLiteral("Astéracées"));
}

void TstTextes::famille_zero_marquee() {
    // A selected plant of family 0: the origin search keeps it, the
    // "Texte" column then marks it too; the name search unmarks it.
    BancTextes b;
    b.marquer({4});
    b.textes().lphy = QStringLiteral("zzz");
    rech_phy(b.etat);
    QCOMPARE(b.colonne(2), QList<int>{4});
    b.textes().vgen = QStringLiteral("cel");
    rech_nom(b.etat);
    QCOMPARE(b.marques(), QList<int>{});
    QCOMPARE(b.colonne(2), QList<int>{});
}

void TstTextes::numeros_de_famille_data() {
    QTest::addColumn<QString>("famille");
    QTest::addColumn<int>("numero"); // family number read from the field
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("blancs autour") << "  3  " << 3;
    QTest::newRow("blanc entre les chiffres") << "0 3" << 3;
    QTest::newRow("lettres après") << "3a" << 3;
    QTest::newRow("décimales") << "2.6" << 3;
    QTest::newRow("demi vers le pair") << "2.5" << 2;
    QTest::newRow("signe +") << "+3" << 3;
    QTest::newRow("négatif") << "-3" << -3;
    QTest::newRow("nom") << "Divers" << 0;
    QTest::newRow("vide") << "" << 0;
    QTest::newRow("dix chiffres") << "0000000003" << 3;
    QTest::newRow("au-delà de 32 bits") << "99999999999" << 0;
}

void TstTextes::numeros_de_famille() {
    // The family number as the sheet reads it: 0 passes the plant over, 3
    // is the record "Amaranthacées" of the family file.
    QFETCH(QString, famille);
    QFETCH(int, numero);
    QCOMPARE(valeur_numerique(famille), numero);
    BancTextes b;
    t_fiche f = fiche(1);
    f.famille = famille;
    FichierRec(b.etat.rep_data + QStringLiteral("jeu.dat"), t_fiche::LONGUEUR).ecrire(1, f.ecrire());
    b.textes().vfam = QStringLiteral("amaranth");
    rech_nom(b.etat);
    QCOMPARE(b.marques().contains(1), numero == 3);
    b.marquer({});
    b.textes().lphy = QStringLiteral(" ");
    rech_phy(b.etat);
    QCOMPARE(b.marques().contains(1), numero != 0);
}

void TstTextes::donnees_fautives_data() {
    QTest::addColumn<int>("cas");
    // Marks after each search; plants 7 and 8 are selected before each one.
    QTest::addColumn<QList<int>>("nom");     // genus begins with "b"
    QTest::addColumn<QList<int>>("origine"); // origin contains "x"
    QTest::addColumn<QList<int>>("obs");     // observation 1 contains " "
    const QList<int> tous{1, 2, 3, 4, 5, 6, 7, 8};
    // The plant file holds 5 plants for a count of 8: the name search finds
    // no record for 6..8, the others stop at the end of the file.
    QTest::newRow("fichier court") << 0 << QList<int>{1, 2, 3, 4, 5} << QList<int>{1, 2, 3, 4, 5, 7, 8}
                                   << QList<int>{1, 2, 3, 4, 5, 7, 8};
    // It holds 11: nothing beyond the rows of sel.
    QTest::newRow("fichier long") << 1 << tous << tous << tous;
    // Plant 2 has a negative family number, plant 3 one beyond 32 bits
    // (family 0), plant 6 an observation number past the observation file.
    QTest::newRow("numéros fautifs") << 2 << QList<int>{1, 2, 4, 5, 6, 7, 8}
                                     << QList<int>{1, 2, 4, 5, 6, 7, 8} << QList<int>{1, 2, 4, 5, 7, 8};
    // The last record cut after its origin: its observation number reads 0.
    QTest::newRow("dernier coupé") << 3 << tous << tous << QList<int>{1, 2, 3, 4, 5, 6, 7};
}

void TstTextes::donnees_fautives() {
    QFETCH(int, cas);
    QFETCH(QList<int>, nom);
    QFETCH(QList<int>, origine);
    QFETCH(QList<int>, obs);
    BancTextes b;
    Etat& e = b.etat;
    const int nb = cas == 0 ? 5 : cas == 1 ? 11 : 8;
    QByteArray dat;
    for (int i = 1; i <= nb; ++i) {
        t_fiche f;
        f.famille = QStringLiteral("1");
        f.genre[1] = QStringLiteral("Bellis");
        f.origine = QStringLiteral("x");
        f.num_fiche = qint16(i);
        if (cas == 2 && i == 2) f.famille = QStringLiteral("-2");
        if (cas == 2 && i == 3) f.famille = QStringLiteral("99999999999");
        if (cas == 2 && i == 6) f.num_fiche = 32000;
        dat += f.ecrire();
    }
    if (cas == 3) dat.truncate(7 * t_fiche::LONGUEUR + 700);
    jeu::ecrire_fichier(b.hote(QStringLiteral("jeu.dat")), dat);
    b.marquer({7, 8});
    b.textes().vgen = QStringLiteral("b");
    rech_nom(e);
    QCOMPARE(b.marques(), nom);
    b.marquer({7, 8});
    b.textes().lphy = QStringLiteral("x");
    rech_phy(e);
    QCOMPARE(b.marques(), origine);
    b.marquer({7, 8});
    b.textes().lobs[1] = QStringLiteral(" ");
    rech_obs(e);
    QCOMPARE(b.marques(), obs);
    QCOMPARE(e.sel.size(), size_t(9));
}

void TstTextes::table_courte() {
    // A table of rows 0..4 under a plant count of 8 is never overrun.
    BancTextes b;
    Etat& e = b.etat;
    e.sel.resize(5);
    ChampsTexte& t = b.textes();
    t.vgen = QStringLiteral("b");
    rech_nom(e);
    QCOMPARE(b.marques(), (QList<int>{1, 2}));
    // Plant 4 (family 0) keeps the 0 the name search gave it.
    t.lphy = QStringLiteral(" ");
    rech_phy(e);
    QCOMPARE(b.colonne(2), (QList<int>{1, 2, 3}));
    t.lobs[1] = QStringLiteral("œillets");
    rech_obs(e);
    QCOMPARE(b.colonne(2), QList<int>{3});
    e.garder_sel = true;
    rech_nom(e);
    QCOMPARE(b.memo(), QByteArray(" 0 \r\n 0 \r\n-1 \r\n 0 \r\n"));
}

void TstTextes::observations_eloignees() {
    // Observation numbers far apart and across block edges, in another
    // order than the plants; the file holds 800 records.
    BancTextes b;
    const qint16 nums[8] = {700, 1, 257, 256, 800, 300, 513, 255};
    QByteArray dat, obs;
    for (int i = 1; i <= 8; ++i) {
        t_fiche f = fiche(i);
        f.famille = QStringLiteral("1");
        f.num_fiche = nums[i - 1];
        dat += f.ecrire();
    }
    for (int r = 1; r <= 800; ++r) {
        t_obs o;
        o.obs1 = QStringLiteral("fiche %1 ").arg(r);
        obs += o.ecrire();
    }
    jeu::ecrire_fichier(b.hote(QStringLiteral("jeu.dat")), dat);
    jeu::ecrire_fichier(b.hote(QStringLiteral("jeu.obs")), obs);
    for (int i = 1; i <= 8; ++i) {
        b.textes().lobs[1] = QStringLiteral("FICHE %1 ").arg(nums[i - 1]);
        rech_obs(b.etat);
        QCOMPARE(b.marques(), QList<int>{i});
    }
    b.textes().lobs[1] = QStringLiteral("fiche");
    rech_obs(b.etat);
    QCOMPARE(b.marques(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

void TstTextes::commande_menu() {
    // "&Nomenclature ...": the three dialogs are unloaded (fields empty)
    // before the dialog shows; "Cherche" runs the search and builds page 1.
    BancTextes b;
    Etat& e = b.etat;
    b.demarrer();
    b.textes().vgen = QStringLiteral("reste d'avant");
    b.textes().lobs[2] = QStringLiteral("reste");
    ChampsTexte vu;
    b.note.actions[Dialogue::f_nom_uti] << [&](Etat& et) {
        vu = etat_rech(et).textes;
        etat_rech(et).textes.vgen = QStringLiteral("beg");
        cherch_Click(et, Dialogue::f_nom_uti);
    };
    exec_menu(e, 2, 1);
    QCOMPARE(vu.vgen, QString());
    QCOMPARE(vu.lobs[2], QString());
    QCOMPARE(b.note.appels.mid(0, 5),
             (QStringList{"detruire 0", "detruire 1", "detruire 2", "montrer 0", "cacher 0"}));
    QCOMPARE(b.marques(), (QList<int>{1, 2, 7}));
    QCOMPARE(e.nb_sel, qint16(3));
    QCOMPARE(e.panneau.aff1, QStringLiteral("3"));
    QCOMPARE(jeu::textes(e.panneau.liste_gen[1]), QStringList{"Begonia"});
    QCOMPARE(e.page_fich, qint16(1));
    // The hidden dialog keeps its text for the description.
    QCOMPARE(b.textes().vgen, QStringLiteral("beg"));

    // "O&bservations ..." answered with Enter in field 2.
    b.note.actions[Dialogue::f_obs] << [&](Etat& et) {
        etat_rech(et).textes.lobs[2] = QStringLiteral("panaché");
        QVERIFY(champ_KeyPress(et, Dialogue::f_obs, 13));
    };
    exec_menu(e, 2, 3);
    QCOMPARE(b.textes().vgen, QString());
    QCOMPARE(b.marques(), QList<int>{2});
    QCOMPARE(e.panneau.aff1, QStringLiteral("1"));

    // "&Origine ...", hidden in the menu, works the same way.
    b.note.actions[Dialogue::f_phy] << [&](Etat& et) {
        etat_rech(et).textes.lphy = QStringLiteral("MEXIQUE");
        QVERIFY(!champ_KeyPress(et, Dialogue::f_phy, 'a'));
        cherch_Click(et, Dialogue::f_phy);
    };
    exec_menu(e, 2, 2);
    QCOMPARE(b.marques(), (QList<int>{3, 6, 8}));
    QCOMPARE(e.nb_sel, qint16(3));
}

void TstTextes::annule_et_annulation() {
    BancTextes b;
    Etat& e = b.etat;
    b.demarrer();
    e.garder_sel = true;
    b.marquer({5});
    e.sel_manu = 1;
    b.note.actions[Dialogue::f_nom_uti] << [&](Etat& et) {
        etat_rech(et).textes.vgen = QStringLiteral("beg");
        annul_Click(et, Dialogue::f_nom_uti);
    };
    exec_menu(e, 2, 1);
    QCOMPARE(e.dial_ret, qint16(0));
    QVERIFY(b.note.visibles.isEmpty());
    // No search ran: marks, sel_manu and the kept selection as they were.
    QCOMPARE(b.marques(), QList<int>{5});
    QCOMPARE(e.sel_manu, qint16(1));
    QVERIFY(!QFile::exists(b.hote(QStringLiteral("memo1.tmp"))));

    // A search, then "&Annulation": the fields are emptied, column 2 stays.
    b.note.actions[Dialogue::f_nom_uti] << [&](Etat& et) {
        etat_rech(et).textes.vgen = QStringLiteral("zin");
        cherch_Click(et, Dialogue::f_nom_uti);
    };
    exec_menu(e, 2, 1);
    QCOMPARE(b.colonne(2), (QList<int>{6, 8}));
    QCOMPARE(b.memo(), memo_de({5}));
    b.note.appels.clear();
    exec_menu(e, 2, 9);
    QCOMPARE(b.note.appels.mid(0, 3), (QStringList{"detruire 0", "detruire 1", "detruire 2"}));
    QCOMPARE(b.textes().vgen, QString());
    QCOMPARE(b.marques(), QList<int>{});
    QCOMPARE(b.colonne(2), (QList<int>{6, 8}));
}

void TstTextes::texte_dans_question() {
    // The description shows the fields of the last text search, and "Texte"
    // of "Question ..." brings its result back into the selection.
    BancTextes b;
    Etat& e = b.etat;
    b.demarrer();
    b.note.actions[Dialogue::f_nom_uti] << [&](Etat& et) {
        etat_rech(et).textes.vfam = QStringLiteral("Bégon");
        etat_rech(et).textes.vgen = QStringLiteral("Begonia ");
        cherch_Click(et, Dialogue::f_nom_uti);
    };
    exec_menu(e, 2, 1);
    QCOMPARE(b.marques(), (QList<int>{1, 2}));
    // The selection edited by hand afterwards: ticking "Texte" describes
    // the text search without touching it; "Cherche" brings the result back.
    b.marquer({6});
    cocher_op1(e, 0, 1);
    QCOMPARE(etat_rech(e).liste_crit, (QStringList{QStringLiteral("Famille commence par Bégon"),
                                                   QStringLiteral("Genre commence par Begonia ")}));
    QCOMPARE(b.marques(), (QList<int>{6}));
    b.note.actions[Dialogue::f_crit] << [](Etat& et) {
        et.dial_ret = 0;
        etat_rech(et).ihm->cacher(Dialogue::f_crit);
    };
    exec_menu(e, 2, 8);
    QCOMPARE(b.marques(), (QList<int>{1, 2}));
    QCOMPARE(e.nb_sel, qint16(2));
    QCOMPARE(e.panneau.aff1, QStringLiteral("2"));
}

QTEST_GUILESS_MAIN(TstTextes)
#include "tst_textes.moc"
