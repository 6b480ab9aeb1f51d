// Where a French text may break between lines: not at the blank before ":",
// ";", "!", "?" and "»", after "«", or between a number and its unit.
#include "typographie.h"

#include <QTest>

namespace {

// The text written with "_" for a no-break space.
QString lisible(QString t) {
    // replace works on the copy taken by value, so the caller's text is unchanged; the "deja
    // insecable" row expects a U+00A0 already in the text to come out as "_".
    return t.replace(plateforme::BLANC_INSECABLE, QLatin1Char('_'));
}

} // namespace

class TstTypographie : public QObject {
    Q_OBJECT

  private slots:
    // Each text with the blanks that must not break shown as "_".
    void blancs_insecables_data() {
        // attendu must have exactly the length of texte, since the loop below reads attendu.at(i)
        // for each index of texte.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("deux-points") << "fleurs bleues : l'épi"
                                     << "fleurs bleues_: l'épi";
        QTest::newRow("point-virgule") << "recouvertes ; repiquage"
                                       << "recouvertes_; repiquage";
        QTest::newRow("exclamation et question") << "Non ! Et si ?"
                                                 << "Non_! Et si_?";
        QTest::newRow("guillemets") << "en « araignée » ici"
                                    << "en «_araignée_» ici";
        // Each blank of the run before ":" holds, while the two after it stay breakable.
        QTest::newRow("deux blancs") << "Note  :  la"
                                     << "Note__:  la";
        QTest::newRow("degres") << "de 20 °C, la"
                                << "de 20_°C, la";
        // A degree sign alone counts as a unit, even at the end of the text.
        QTest::newRow("degres seuls") << "de 0 ° à 5 °"
                                      << "de 0_° à 5_°";
        QTest::newRow("centimetres") << "Tous les 25 cm, soit"
                                     << "Tous les 25_cm, soit";
        QTest::newRow("metres decimaux") << "80 cm à 1,20 m"
                                         << "80_cm à 1,20_m";
        QTest::newRow("metres en fin") << "1,20 à 2 m"
                                       << "1,20 à 2_m";
        QTest::newRow("millimetres") << "2 mm."
                                     << "2_mm.";
        QTest::newRow("pour cent") << "50 % d'ombre"
                                   << "50_% d'ombre";
        QTest::newRow("grammes et litres") << "30 g ou 10 kg, 5 l"
                                           << "30_g ou 10_kg, 5_l";
        QTest::newRow("metres carres") << "10 m² par"
                                       << "10_m² par";
        // Words that begin like a unit are no unit.
        QTest::newRow("mois") << "le 20 mai"
                              << "le 20 mai";
        // A lone "l" is a unit, as the litres row shows, but "l" followed by an apostrophe is not.
        QTest::newRow("article") << "en 3 l'an"
                                 << "en 3 l'an";
        QTest::newRow("mot en g") << "1 grand"
                                  << "1 grand";
        QTest::newRow("sans nombre") << "par m² et cm"
                                     << "par m² et cm";
        // With no blank before the colon nothing is held, and the blanks after it stay breakable.
        QTest::newRow("deux-points colle") << "Interventions:  tuteurage"
                                           << "Interventions:  tuteurage";
        QTest::newRow("blancs de fin") << "fin   "
                                       << "fin   ";
        // The existing no-break space is not a ' ', so a line may never break there even though it
        // counts as held.
        QTest::newRow("deja insecable") << QStringLiteral("bleues\u00A0: l'épi") << "bleues_: l'épi";
        // A blank at the very start still holds to the mark after it, with no word before.
        QTest::newRow("marque en tete") << " : a"
                                        << "_: a";
        QTest::newRow("vide") << ""
                              << "";
    }
    void blancs_insecables() {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        const QString vu = plateforme::avec_blancs_insecables(texte);
        QCOMPARE(lisible(vu), attendu);
        // Held blanks are replaced in place, so indexes into texte and vu agree.
        QCOMPARE(vu.size(), texte.size());
        // Blank by blank, the same answer; a line may break at every other
        // blank, and nowhere else.
        for (qsizetype i = 0; i < texte.size(); ++i) {
            const bool insecable = attendu.at(i) == u'_';
            QCOMPARE(plateforme::blanc_insecable(texte, i), insecable);
            QCOMPARE(plateforme::coupure_possible(texte, i), texte.at(i) == u' ' && !insecable);
        }
    }

    // Indexes before the start or at size() answer false rather than read out of range; a letter
    // at index 0 is never a held blank.
    void hors_du_texte() {
        const QString t = QStringLiteral("a :");
        QVERIFY(!plateforme::blanc_insecable(t, -1));
        QVERIFY(!plateforme::blanc_insecable(t, 3));
        QVERIFY(!plateforme::coupure_possible(t, -1));
        QVERIFY(!plateforme::coupure_possible(t, 3));
        QVERIFY(!plateforme::blanc_insecable(t, 0));
    }
};

QTEST_MAIN(TstTypographie)
#include "tst_typographie.moc"
