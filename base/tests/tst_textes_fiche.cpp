// The plant sheet's texts in their boxes. A text that comes from the data
// shows whole where its box can hold it, in its font or a narrower form of
// it; a longer one ends after its last whole word that fits, with an
// ellipsis, so that no part of a further line is drawn. Measured on every
// plant of the sample under each nomenclature, on lists of interventions of
// 35 to 90 characters, and on the cutting of a text alone.
#include "controles.h"
#include "demarrage.h"
#include "etat.h"
#include "exemple.h"
#include "f_MDI.h"
#include "f_spe_fich.h"
#include "fiche.h"
#include "texte_ajuste.h"

#include <QLabel>
#include <QTest>
#include <memory>
#include <vector>

namespace {

const QChar POINTS(0x2026);

// What a word may be followed by when a cut text leaves it last: a blank,
// or punctuation that leads to the next words.
bool fin_de_mot(QChar c) {
    return c.isSpace() || c == u',' || c == u';' || c == u':' || c.category() == QChar::Punctuation_Open ||
           c.category() == QChar::Punctuation_InitialQuote || c.category() == QChar::Punctuation_Dash;
}

QString sans_blancs_de_fin(QString t) {
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

QFont largeur(QFont f, int etirement) {
    f.setStretch(etirement);
    return f;
}

// Whether t, in font f, fits the label's box as the label lays it out:
// wrapped at its width when it wraps, and all its lines within its height,
// down to the descent of the last one. Blanks at the end draw nothing.
bool tient(const QLabel* l, const QFont& f, const QString& t) {
    const int marge = l->margin();
    const QRect boite = l->contentsRect().adjusted(marge, marge, -marge, -marge);
    int drapeaux = int(l->alignment() & ~(Qt::AlignHCenter | Qt::AlignVCenter));
    if (l->wordWrap()) drapeaux |= Qt::TextWordWrap;
    const QFontMetrics m(f);
    const QRect r = m.boundingRect(QRect(0, 0, boite.width(), 100000), drapeaux, sans_blancs_de_fin(t));
    return r.width() <= boite.width() && r.height() - qMax(0, m.leading()) <= boite.height();
}

enum class Vu { Entier, Etroit, Coupe };

// Checks what label l shows of the text donnee; the faults go into fautes.
// The label's font narrowed, or its design font when the text is cut.
Vu verifier(const QLabel* l, const QString& donnee, QStringList& fautes) {
    const QString vu = l->text();
    const QFont police = l->font();
    const QFont dessin = largeur(police, QFont::AnyStretch);
    auto faute = [&](const char* quoi) {
        fautes << QStringLiteral("%1: %2 [%3] <- [%4]")
                      .arg(l->objectName(), QString::fromUtf8(quoi), vu, donnee.trimmed());
    };
    if (!tient(l, police, vu)) faute("dépasse sa boîte");
    const int etirement = police.stretch();
    const bool etroit = etirement != QFont::AnyStretch && etirement != 100;
    if (vu == donnee) {
        if (!etroit) return Vu::Entier;
        if (etirement < plateforme::LARGEUR_POLICE_MIN) faute("police trop étroite");
        if (tient(l, dessin, vu)) faute("étroite sans besoin");
        return Vu::Etroit;
    }
    if (etroit) faute("coupé dans une police étroite");
    if (!vu.endsWith(POINTS)) {
        faute("coupé sans points de suspension");
        return Vu::Coupe;
    }
    const QString debut = vu.chopped(1);
    if (!donnee.startsWith(debut)) faute("n'est pas le début du texte");
    if (tient(l, largeur(dessin, plateforme::LARGEUR_POLICE_MIN), donnee))
        faute("coupé alors qu'il tient en police étroite");
    if (!debut.isEmpty() &&
        (fin_de_mot(debut.back()) || donnee.size() <= debut.size() || !fin_de_mot(donnee.at(debut.size()))))
        faute("ne finit pas après un mot entier");
    // The next word would not have fitted.
    qsizetype i = debut.size();
    while (i < donnee.size() && fin_de_mot(donnee.at(i)))
        ++i;
    while (i < donnee.size() && !donnee.at(i).isSpace())
        ++i;
    QString suivant = donnee.left(i);
    while (!suivant.isEmpty() && fin_de_mot(suivant.back()))
        suivant.chop(1);
    if (sans_blancs_de_fin(suivant) != sans_blancs_de_fin(donnee) && tient(l, dessin, suivant + POINTS))
        faute("coupé avant un mot qui tenait");
    return Vu::Coupe;
}

QString nom_i(const char* nom, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(i);
}

// Every label of the sheet that shows a text of the data, with that text.
std::vector<std::pair<QString, QString>> textes(const Fiche& f) {
    std::vector<std::pair<QString, QString>> t;
    for (int c = 0; c <= 20; ++c)
        t.emplace_back(nom_i("cu_val", c), f.cu_val[c]);
    const std::pair<const char*, const QString*> simples[] = {
        {"genre", &f.genre}, {"espec", &f.espec}, {"Varie", &f.Varie}, {"nom_f", &f.nom_f},
        {"origi", &f.origi}, {"CM10", &f.CM10},   {"cm2", &f.cm2},     {"CM6", &f.CM6},
        {"cm4", &f.cm4},     {"cm5", &f.cm5},     {"cm11", &f.cm11},   {"cm12", &f.cm12},
        {"cm13", &f.cm13},   {"cm15", &f.cm15},   {"obs2", &f.obs2},   {"messag", &f.messag}};
    for (const auto& [nom, texte] : simples)
        t.emplace_back(QLatin1String(nom), *texte);
    // One value per line.
    t.emplace_back(QStringLiteral("CM8"), QString(f.CM8).replace(QChar(13), QChar(u'\n')));
    for (int i : {7, 8})
        t.emplace_back(nom_i("Lab_CM", i), f.Lab_CM[i]);
    for (int j = 1; j <= 12; ++j) {
        t.emplace_back(nom_i("cm1", j), f.cm1[j]);
        t.emplace_back(nom_i("cm9", j), f.cm9[j]);
    }
    for (int j = 1; j <= 5; ++j)
        t.emplace_back(nom_i("cm7", j), f.cm7[j]);
    for (int i = 0; i < 3; ++i)
        t.emplace_back(nom_i("ong_ong", i), f.ong_ong[i]);
    return t;
}

QLabel* etiquette(QWidget* fiche, const QString& nom) {
    // The sheet's own surface: the names pop-up has labels of its own.
    auto* feuille = fiche->findChild<QWidget*>(QStringLiteral("feuille"));
    auto* l = feuille ? feuille->findChild<QLabel*>(nom) : nullptr;
    if (!l) qFatal("label %s missing", qPrintable(nom));
    return l;
}

// Checks every text label of the sheet; the cut ones go into coupes.
void verifier_fiche(QWidget* fiche, const Fiche& f, const QString& plante, QStringList& fautes,
                    QStringList& coupes) {
    // The labels that only hold a text: hidden, right of the sheet or under
    // the tab block. They keep it whole, in their design font.
    static const QStringList caches = {"origi",     "nom_f",     "cu_val_8",  "cu_val_2",  "cu_val_4",
                                       "cu_val_7",  "cu_val_12", "cu_val_17", "cu_val_18", "cu_val_19",
                                       "cu_val_20", "cu_val_5",  "cu_val_10", "cu_val_15"};
    for (const auto& [nom, donnee] : textes(f)) {
        if (caches.contains(nom)) {
            const QLabel* l = etiquette(fiche, nom);
            const int largeur = l->font().stretch();
            if (l->text() != donnee || (largeur != QFont::AnyStretch && largeur != QFont::Unstretched))
                fautes << plante + QStringLiteral(" ") + nom + QStringLiteral(": not kept whole");
            continue;
        }
        QStringList ici;
        if (verifier(etiquette(fiche, nom), donnee, ici) == Vu::Coupe)
            coupes << plante + QStringLiteral(" ") + nom;
        for (const QString& s : ici)
            fautes << plante + QStringLiteral(" ") + s;
    }
}

} // namespace

class TstTextesFiche : public QObject {
    Q_OBJECT
    exemple::Dossier dir_;

  private slots:
    void initTestCase() {
        const QString echec = dir_.preparer();
        QVERIFY2(echec.isEmpty(), qPrintable(echec));
    }
    void cleanupTestCase() { dir_.quitter(); }

    void exemple_toutes_les_plantes() {
        Programme p;
        QVERIFY(Main(p, QString()));
        Etat& e = p.etat;
        auto* fiche = p.mdi->findChild<f_spe_fich*>();
        QVERIFY(fiche);
        QStringList fautes, coupes;
        QString begonia_cm4, begonia_obs2;
        for (qint16 n = 4; n >= 1; --n) {
            e.nomencl = n;
            for (qint16 i = 1; i <= e.nb_esp; ++i) {
                e.esp_cour = i;
                charge_fiche(e);
                const QString plante = QStringLiteral("%1/%2 %3").arg(n).arg(i).arg(e.fiche.espec.trimmed());
                verifier_fiche(fiche, e.fiche, plante, fautes, coupes);
                if (n == 1 && e.rec_esp.genre[1].trimmed() == QStringLiteral("Begonia") &&
                    e.rec_esp.variete[1].trimmed() == QStringLiteral("'Non Stop Orange'")) {
                    begonia_cm4 = etiquette(fiche, QStringLiteral("cm4"))->text();
                    begonia_obs2 = etiquette(fiche, QStringLiteral("obs2"))->text();
                }
            }
        }
        // One line each: a message of the test is cut short.
        for (const QString& f : fautes)
            qWarning().noquote() << f;
        QVERIFY2(fautes.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(fautes.size())));
        // Its interventions are longer than their line, its second
        // observation than its two lines.
        QVERIFY2(begonia_cm4.startsWith(QStringLiteral("Interventions:  tuteurage, suppression des fleurs")),
                 qPrintable(begonia_cm4));
        QVERIFY2(begonia_cm4.endsWith(POINTS), qPrintable(begonia_cm4));
        QVERIFY2(begonia_obs2.endsWith(POINTS), qPrintable(begonia_obs2));
        // The sample has texts too long for their box.
        QVERIFY(coupes.size() > 10);
        // Its box holds two lines of garden types: none of the sample's lists is cut.
        for (const QString& c : coupes)
            QVERIFY2(!c.endsWith(QStringLiteral(" CM10")), qPrintable(c));
    }

    // Lists of interventions of 35 to 90 characters, each label a value of
    // criterion 28: whole, narrowed or cut after a whole word.
    void interventions_data() {
        QTest::addColumn<QStringList>("libelles");
        QTest::addColumn<int>("attendu");
        const auto entier = int(Vu::Entier), etroit = int(Vu::Etroit), coupe = int(Vu::Coupe);
        QTest::newRow("35 deux valeurs") << QStringList{"pinçage", "tuteurage"} << entier;
        QTest::newRow("46 une valeur") << QStringList{"suppression des fleurs fanées"} << entier;
        QTest::newRow("57 un peu large")
            << QStringList{"tuteurage", "suppression des fleurs fanées"} << etroit;
        QTest::newRow("67 trois valeurs")
            << QStringList{"tuteurage", "suppression des fleurs fanées", "paillage"} << coupe;
        QTest::newRow("77 hivernage")
            << QStringList{"tuteurage", "suppression des fleurs fanées", "hivernage hors gel"} << coupe;
        QTest::newRow("90 une longue valeur")
            << QStringList{"suppression des fleurs fanées, hivernage hors gel, rabattage au printemps"}
            << coupe;
        QTest::newRow("87 cinq valeurs")
            << QStringList{"pinçage", "tuteurage", "paillage", "suppression des fleurs fanées", "rabattage"}
            << coupe;
        QTest::newRow("86 un seul mot")
            << QStringList{"suppression-des-fleurs-fanées-et-des-tiges-sèches-au-fil-de-la-saison"} << coupe;
    }
    void interventions() {
        QFETCH(QStringList, libelles);
        QFETCH(int, attendu);
        Etat e;
        f_spe_fich fiche(e);
        e.lib_crit[28][0] = QStringLiteral("Interventions");
        for (int j = 1; j <= libelles.size(); ++j) {
            e.lib_crit[28][j] = libelles[j - 1];
            e.rec_esp.multi(28, j) = 1;
        }
        e.nb_val_crit[28] = qint16(libelles.size());
        aff_cu_val(e);
        aff_carac(e);
        fiche.rafraichir();
        QVERIFY2(e.fiche.cm4.size() >= 35 && e.fiche.cm4.size() <= 90, qPrintable(e.fiche.cm4));
        QLabel* cm4 = etiquette(&fiche, QStringLiteral("cm4"));
        QStringList fautes;
        const Vu vu = verifier(cm4, e.fiche.cm4, fautes);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
        QCOMPARE(int(vu), attendu);
        if (vu == Vu::Coupe) QVERIFY2(cm4->text().size() > 1, qPrintable(cm4->text()));
    }

    // A text that follows a narrowed or a cut one is fitted again from the
    // design font, and the first text comes back whole.
    void suite_de_textes() {
        Etat e;
        f_spe_fich fiche(e);
        QLabel* cm4 = etiquette(&fiche, QStringLiteral("cm4"));
        const QFont dessin = cm4->font();
        const QString court = QStringLiteral("Interventions:  tuteurage.");
        const QString large = QStringLiteral("Interventions:  tuteurage, suppression des fleurs fanées.");
        const QString long_ =
            QStringLiteral("Interventions:  tuteurage, suppression des fleurs fanées, hivernage hors gel.");
        const struct {
            QString texte;
            Vu vu;
        } suite[] = {{court, Vu::Entier}, {long_, Vu::Coupe}, {large, Vu::Etroit}, {court, Vu::Entier},
                     {large, Vu::Etroit}, {long_, Vu::Coupe}, {court, Vu::Entier}};
        for (const auto& s : suite) {
            e.fiche.cm4 = s.texte;
            fiche.rafraichir();
            QStringList fautes;
            QCOMPARE(int(verifier(cm4, s.texte, fautes)), int(s.vu));
            QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
            if (s.vu == Vu::Entier) QCOMPARE(cm4->font(), dessin);
        }
    }

    // The cut of a text alone, against a box that holds a number of
    // characters.
    void coupe_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("tient") << "un deux trois" << 13 << "un deux trois";
        QTest::newRow("blancs de fin") << "un deux   " << 7 << "un deux   ";
        QTest::newRow("dernier mot entier") << "un deux trois" << 12 << "un deux…";
        QTest::newRow("juste avant un mot") << "un deux trois" << 8 << "un deux…";
        QTest::newRow("virgule laissée") << "tuteurage, paillage, taille" << 20 << "tuteurage, paillage…";
        QTest::newRow("guillemet ouvrant laissé") << "Les plants « filent » vite" << 14 << "Les plants…";
        QTest::newRow("tiret laissé") << "Semis en mars – repiquage en avril" << 17 << "Semis en mars…";
        QTest::newRow("deux-points laissés") << "Interventions:  tuteurage" << 20 << "Interventions…";
        QTest::newRow("lignes") << "Fleurs\nParfum\nFruits\n" << 16 << "Fleurs\nParfum…";
        QTest::newRow("premier mot trop long") << "suppression des fleurs" << 6 << "suppr…";
        QTest::newRow("paire de substitution") << QStringLiteral("ab\U0001F33Fcd ef") << 4 << "ab…";
        QTest::newRow("rien que les points") << "un deux" << 1 << "…";
        QTest::newRow("aucune place") << "un deux" << 0 << "";
        QTest::newRow("vide") << "" << 0 << "";
    }
    void coupe() {
        QFETCH(QString, texte);
        QFETCH(int, place);
        QFETCH(QString, attendu);
        int mesures = 0;
        const QString vu = plateforme::texte_coupe(texte, [&](const QString& t) {
            ++mesures;
            return t.size() <= place;
        });
        QCOMPARE(vu, attendu);
        QVERIFY(mesures >= 1);
    }

    // A long text is cut with few measures, by halves rather than word by
    // word.
    void coupe_longue() {
        QStringList mots;
        for (int k = 0; k < 4000; ++k)
            mots << QStringLiteral("mot%1").arg(k);
        const QString texte = mots.join(QLatin1Char(' '));
        int mesures = 0;
        const QString vu = plateforme::texte_coupe(texte, [&](const QString& t) {
            ++mesures;
            return t.size() <= 100;
        });
        QVERIFY(vu.endsWith(POINTS));
        QVERIFY(texte.startsWith(vu.chopped(1) + QLatin1Char(' ')));
        QVERIFY(vu.size() <= 100 && vu.size() > 90);
        QVERIFY2(mesures <= 30, qPrintable(QString::number(mesures)));
    }
};

QTEST_MAIN(TstTextesFiche)
#include "tst_textes_fiche.moc"
