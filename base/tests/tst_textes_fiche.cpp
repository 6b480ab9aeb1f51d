// The plant sheet's texts in their boxes. A text that comes from the data
// shows whole where its box can hold it, in its font or a narrower form of
// it; a longer one ends after its last whole word that fits, with an
// ellipsis, so that no part of a further line is drawn, nor any part past
// the sheet's view. Its lines break where French allows: no line begins
// with ":", ";", "!", "?", "»" or a unit after its number, none ends on
// "«". Measured on every plant of the sample under each nomenclature, on
// lists of interventions of 35 to 90 characters, on French texts at many
// widths, and on the cutting of a text alone.
#include "controles.h"
#include "demarrage.h"
#include "etat.h"
#include "exemple.h"
#include "f_MDI.h"
#include "f_spe_fich.h"
#include "fiche.h"
#include "texte_ajuste.h"
#include "twips.h"
#include "typographie.h"

#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QTextLayout>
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

// A blank where a line may break: not the no-break space.
bool secable(QChar c) {
    return c.isSpace() && c != plateforme::BLANC_INSECABLE;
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

QRect boite(const QLabel* l) {
    const int marge = l->margin();
    return l->contentsRect().adjusted(marge, marge, -marge, -marge);
}

// Whether t, in font f, fits the label's box as the label lays it out:
// wrapped at its width when it wraps, and all its lines within its height,
// down to the descent of the last one; with the sheet's view vue, every
// line also ends before the view's right edge. Blanks at the end draw
// nothing.
bool tient(const QLabel* l, const QFont& f, const QString& t, const QWidget* vue = nullptr) {
    const QRect b = boite(l);
    int drapeaux = int(l->alignment() & ~(Qt::AlignHCenter | Qt::AlignVCenter));
    if (l->wordWrap()) drapeaux |= Qt::TextWordWrap;
    const QFontMetrics m(f);
    const QString texte = sans_blancs_de_fin(t);
    const QRect r = m.boundingRect(QRect(0, 0, b.width(), 100000), drapeaux, texte);
    if (r.width() > b.width() || r.height() - qMax(0, m.leading()) > b.height()) return false;
    if (!vue) return true;
    // Where the lines stand in the box, by the label's own alignment.
    const int alignement = drapeaux | int(l->alignment() & Qt::AlignHCenter);
    const QRect place = m.boundingRect(QRect(b.left(), 0, b.width(), 100000), alignement, texte);
    return l->mapTo(vue, QPoint(place.left() + r.width(), 0)).x() <= vue->width();
}

// The lines the label draws of its text, in font f, each with the blanks it
// ends with.
QStringList lignes(const QLabel* l, const QFont& f, const QString& t) {
    QStringList vues;
    for (const QString& paragraphe : t.split(QLatin1Char('\n'))) {
        if (!l->wordWrap()) {
            vues << paragraphe;
            continue;
        }
        QTextLayout mise(paragraphe, f);
        QTextOption o;
        o.setWrapMode(QTextOption::WordWrap);
        mise.setTextOption(o);
        mise.beginLayout();
        for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine())
            ligne.setLineWidth(boite(l).width());
        mise.endLayout();
        for (int i = 0; i < mise.lineCount(); ++i)
            vues << paragraphe.mid(mise.lineAt(i).textStart(), mise.lineAt(i).textLength());
    }
    return vues;
}

// A unit as the plants' texts write it after a number, at the start of t.
bool commence_par_unite(const QString& t) {
    for (const char* u : {"°C", "°", "%", "mm", "cm", "m²", "m", "kg", "g", "l"}) {
        const QString unite = QString::fromUtf8(u);
        if (t.startsWith(unite) && (t.size() == unite.size() || !t.at(unite.size()).isLetter())) return true;
    }
    return false;
}

// What is wrong with where the lines break, or the empty text.
QString coupure_fautive(const QStringList& vues) {
    for (qsizetype i = 1; i < vues.size(); ++i) {
        const QString avant = vues[i - 1].trimmed();
        const QString ligne = vues[i];
        if (avant.isEmpty() || ligne.isEmpty()) continue;
        if (QStringLiteral(":;!?»").contains(ligne.front()))
            return QStringLiteral("une ligne commence par \"%1\"").arg(ligne.front());
        if (avant.back().isDigit() && commence_par_unite(ligne))
            return QStringLiteral("une unité commence une ligne: %1").arg(ligne);
        if (avant.back() == u'«') return QStringLiteral("une ligne finit par \"«\"");
    }
    return QString();
}

enum class Vu { Entier, Etroit, Coupe };

// Checks what label l shows of the text donnee; the faults go into fautes.
// The label's font narrowed, or its design font when the text is cut. The
// label holds the text with the blanks where a line may not break as
// no-break spaces: its words end only at the other blanks. With the sheet's
// view vue, what the label draws must lie within it.
Vu verifier(const QLabel* l, const QString& donnee, QStringList& fautes, const QWidget* vue = nullptr) {
    const QString vu = l->text();
    const QString attendu = plateforme::avec_blancs_insecables(donnee);
    const QFont police = l->font();
    const QFont dessin = largeur(police, QFont::AnyStretch);
    auto faute = [&](const QString& quoi) {
        fautes << QStringLiteral("%1: %2 [%3] <- [%4]").arg(l->objectName(), quoi, vu, donnee.trimmed());
    };
    if (!tient(l, police, vu))
        faute(QStringLiteral("dépasse sa boîte"));
    else if (!tient(l, police, vu, vue))
        faute(QStringLiteral("dépasse la vue de la fiche"));
    const QString coupure = coupure_fautive(lignes(l, police, vu));
    if (!coupure.isEmpty()) faute(coupure);
    const int etirement = police.stretch();
    const bool etroit = etirement != QFont::AnyStretch && etirement != 100;
    if (vu == attendu) {
        if (!etroit) return Vu::Entier;
        if (etirement < plateforme::LARGEUR_POLICE_MIN) faute(QStringLiteral("police trop étroite"));
        if (tient(l, dessin, vu, vue)) faute(QStringLiteral("étroite sans besoin"));
        return Vu::Etroit;
    }
    if (etroit) faute(QStringLiteral("coupé dans une police étroite"));
    if (!vu.endsWith(POINTS)) {
        faute(QStringLiteral("coupé sans points de suspension"));
        return Vu::Coupe;
    }
    const QString debut = vu.chopped(1);
    if (!attendu.startsWith(debut)) faute(QStringLiteral("n'est pas le début du texte"));
    if (tient(l, largeur(dessin, plateforme::LARGEUR_POLICE_MIN), attendu, vue))
        faute(QStringLiteral("coupé alors qu'il tient en police étroite"));
    // After the last word, what joins it to the next words, then a blank
    // where a line may break.
    qsizetype i = debut.size();
    while (i < attendu.size() && fin_de_mot(attendu.at(i)) && !secable(attendu.at(i)))
        ++i;
    if (!debut.isEmpty() && (fin_de_mot(debut.back()) || i >= attendu.size() || !secable(attendu.at(i))))
        faute(QStringLiteral("ne finit pas après un mot entier"));
    // The next word would not have fitted.
    while (i < attendu.size() && fin_de_mot(attendu.at(i)))
        ++i;
    while (i < attendu.size() && !secable(attendu.at(i)))
        ++i;
    QString suivant = attendu.left(i);
    while (!suivant.isEmpty() && fin_de_mot(suivant.back()))
        suivant.chop(1);
    if (sans_blancs_de_fin(suivant) != sans_blancs_de_fin(attendu) && tient(l, dessin, suivant + POINTS, vue))
        faute(QStringLiteral("coupé avant un mot qui tenait"));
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

// The view the sheet scrolls in: what lies right of it is not seen.
const QWidget* vue(QWidget* fiche) {
    return static_cast<f_spe_fich*>(fiche)->defilement()->viewport();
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
        if (verifier(etiquette(fiche, nom), donnee, ici, vue(fiche)) == Vu::Coupe)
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
        QString begonia_cm4, begonia_obs2, olympia;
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
                if (n == 2 && e.rec_esp.variete[2].trimmed() == QStringLiteral("'Super Olympia White'"))
                    olympia = etiquette(fiche, QStringLiteral("espec"))->text();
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
        // The longest name under the genus, whole up to its closing quote
        // within the view.
        QCOMPARE(olympia, QStringLiteral("x semperflorens-cultorum 'Super Olympia White'"));
    }

    // The two plants of the sample whose second observation wrapped before
    // a colon and before a unit: on the "Reussite" page, their lines break
    // before the word the mark or the unit goes with.
    void plantes_nommees_data() {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("cultivar");
        QTest::addColumn<QStringList>("ensemble"); // what must stay on one line
        QTest::newRow("Salvia farinacea 'Strata'")
            << "Salvia"
            << "'Strata'" << QStringList{QStringLiteral("bleues\u00A0: l'épi")};
        QTest::newRow("Viola 'Matrix Yellow'")
            << "Viola"
            << "'Matrix Yellow'"
            << QStringList{QStringLiteral("frais\u00A0: au-dessus"), QStringLiteral("20\u00A0°C")};
    }
    void plantes_nommees() {
        QFETCH(QString, genre);
        QFETCH(QString, cultivar);
        QFETCH(QStringList, ensemble);
        Programme p;
        QVERIFY(Main(p, QString()));
        Etat& e = p.etat;
        auto* fiche = p.mdi->findChild<f_spe_fich*>();
        fiche->ong_ong_Click(2);
        qint16 trouve = 0;
        for (qint16 i = 1; i <= e.nb_esp && !trouve; ++i) {
            e.esp_cour = i;
            charge_fiche(e);
            if (e.rec_esp.genre[1].trimmed() == genre && e.rec_esp.variete[1].trimmed() == cultivar)
                trouve = i;
        }
        QVERIFY(trouve);
        QLabel* obs2 = etiquette(fiche, QStringLiteral("obs2"));
        QVERIFY(obs2->isVisible());
        const QStringList vues = lignes(obs2, obs2->font(), obs2->text());
        QVERIFY2(vues.size() == 2, qPrintable(vues.join(QLatin1Char('|'))));
        QCOMPARE(coupure_fautive(vues), QString());
        for (const QString& t : ensemble) {
            bool sur_une_ligne = false;
            for (const QString& l : vues)
                sur_une_ligne = sur_une_ligne || l.contains(t);
            QVERIFY2(sur_une_ligne, qPrintable(vues.join(QLatin1Char('|'))));
        }
        QStringList fautes;
        verifier(obs2, e.fiche.obs2, fautes, vue(fiche));
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
    }

    // French texts through the fitting of a label at widths from 120 to 400
    // pixels: with room for every line, the whole text, broken where French
    // allows; with room for two lines, cut after a whole word, never inside
    // "20 °C" nor before a colon.
    void coupure_francaise_data() {
        QTest::addColumn<QString>("texte");
        QTest::newRow("deux-points")
            << "Les calices argentés contrastent avec les fleurs bleues : l'épi paraît "
               "bicolore.";
        QTest::newRow("degres") << "Semis en juillet, à l'ombre et au frais : au-dessus de 20 °C, la "
                                   "germination est mauvaise.";
        QTest::newRow("guillemets")
            << "Grandes fleurs en « araignée » aux longues étamines, en lumière vive. "
               "Les plants « filent » vite sous abri : aérer.";
        QTest::newRow("points") << "Hauteur de 80 cm à 1,20 m ; vigueur très forte ! Faut-il tuteurer ? "
                                   "Oui, à 50 cm du sol, et arroser de 10 l par semaine.";
        QTest::newRow("pour cent") << "Rusticité : gélive (0 °C) ; supporte 50 % d'ombre, pas plus, "
                                      "ni moins de 2 mm de pluie.";
    }
    void coupure_francaise() {
        QFETCH(QString, texte);
        QLabel l;
        l.setObjectName(QStringLiteral("essai"));
        l.setWordWrap(true);
        l.setTextFormat(Qt::PlainText);
        l.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QFont police = plateforme::police(QStringLiteral("Verdana"), 8.25);
        l.setFont(police);
        const int ligne = QFontMetrics(police).lineSpacing();
        QStringList fautes;
        int coupes = 0;
        for (int largeur = 120; largeur <= 400; largeur += 3) {
            l.resize(largeur, 20 * ligne);
            plateforme::ecrire_ajuste(&l, texte, police);
            QStringList ici;
            QCOMPARE(int(verifier(&l, texte, ici)), int(Vu::Entier));
            l.resize(largeur, 2 * ligne);
            plateforme::ecrire_ajuste(&l, texte, police);
            coupes += verifier(&l, texte, ici) == Vu::Coupe ? 1 : 0;
            for (const QString& f : ici)
                fautes << QStringLiteral("%1: %2").arg(largeur).arg(f);
        }
        for (const QString& f : fautes)
            qWarning().noquote() << f;
        QVERIFY2(fautes.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(fautes.size())));
        QVERIFY(coupes > 10);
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
        // A line may not break inside "« filent »" nor "20 °C": the text is
        // not cut there either.
        QTest::newRow("guillemets ensemble") << "Les plants « filent » vite" << 21 << "Les plants…";
        QTest::newRow("guillemets entiers") << "Les plants « filent » vite" << 22 << "Les plants « filent »…";
        QTest::newRow("unité gardée") << "au-dessus de 20 °C, la germination" << 17 << "au-dessus de…";
        QTest::newRow("unité entière") << "au-dessus de 20 °C, la germination" << 19 << "au-dessus de 20 °C…";
        QTest::newRow("deux-points gardés") << "les fleurs bleues : l'épi paraît" << 17 << "les fleurs…";
        QTest::newRow("deux-points insécables") << QStringLiteral("les fleurs bleues\u00A0: l'épi paraît")
                                                << 26 << QStringLiteral("les fleurs bleues\u00A0: l'épi…");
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
