// The lists and the sheet's buttons driven as a user does, in the started
// program: clicks with Shift and Ctrl, keys at the ends of a list, the
// selection page, "Ajout." and "Effac.", and the counts they show.
#include "demarrage.h"
#include "f_MDI.h"
#include "jeu_complet.h"
#include "liste_box.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class TstListesFenetres : public QObject {
    Q_OBJECT
    std::unique_ptr<jeu_complet::Dossier> dir_;
    std::unique_ptr<Programme> p_;

    plateforme::ListeBox* liste(const char* nom, int page) {
        return p_->mdi->findChild<plateforme::ListeBox*>(
            QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(page));
    }
    QString texte(const char* nom) { return p_->mdi->findChild<QLabel*>(QLatin1String(nom))->text(); }
    QPushButton* bouton(int i) { return p_->mdi->findChild<QPushButton*>(QStringLiteral("bout1_%1").arg(i)); }
    void cliquer(plateforme::ListeBox* l, int ligne, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, m, l->visualItemRect(l->item(ligne)).center());
    }

  private slots:
    void init() {
        dir_ = std::make_unique<jeu_complet::Dossier>();
        p_ = std::make_unique<Programme>();
        QVERIFY(Main(*p_, QString()));
    }
    void cleanup() {
        p_.reset();
        dir_.reset();
    }

    // Begonia holds rex (plant 3) and semperflorens (plant 2); Tagetes patula is plant 1.
    void clics_avec_maj_et_ctrl() {
        Etat& e = p_->etat;
        auto* esp = liste("liste_esp", 0);
        QCOMPARE(esp->count(), 2);
        cliquer(esp, 1, Qt::ShiftModifier);
        QCOMPARE(int(e.esp_cour), 2);
        QCOMPARE(e.fiche.espec.trimmed(), QString("semperflorens"));
        QCOMPARE(int(e.sel[2][0]), -1);
        QCOMPARE(texte("aff1"), QString("1"));
        QCOMPARE(liste("liste_gen", 1)->count(), 1);

        // Shift and Ctrl together: the plant only becomes current.
        cliquer(esp, 0, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(int(e.esp_cour), 3);
        QCOMPARE(int(e.sel[3][0]), 0);
        QCOMPARE(texte("aff1"), QString("1"));

        // Ctrl alone: the plant and observation numbers, without blanks.
        cliquer(esp, 0, Qt::ControlModifier);
        QCOMPARE(texte("aff1"), QString("3"));
        QCOMPARE(texte("aff2"), QString("3"));
    }

    // A page shown with a highlighted species that is not the plant on the
    // sheet: a click on that species loads it, and Down goes on from it. A
    // click on the highlighted genus changes nothing.
    void clic_sur_la_ligne_en_surbrillance() {
        Etat& e = p_->etat;
        // Everything selected: the selection page highlights Begonia rex.
        QTest::mouseClick(bouton(4), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        QTest::mouseClick(bouton(2), Qt::LeftButton);
        cliquer(liste("liste_gen", 0), 1);
        QCOMPARE(e.fiche.espec.trimmed(), QString("patula"));
        QTest::mouseClick(bouton(3), Qt::LeftButton);
        auto* genres = liste("liste_gen", 1);
        auto* esp = liste("liste_esp", 1);
        QVERIFY(esp->isVisible());
        QCOMPARE(genres->currentRow(), 0);
        QCOMPARE(esp->currentItem()->text(), QString("Begonia rex"));
        QCOMPARE(e.fiche.espec.trimmed(), QString("patula"));

        cliquer(genres, 0);
        QCOMPARE(int(e.esp_cour), 1);
        QCOMPARE(e.fiche.espec.trimmed(), QString("patula"));
        QCOMPARE(esp->currentRow(), 0);

        cliquer(esp, 0);
        QCOMPARE(int(e.esp_cour), 3);
        QCOMPARE(e.fiche.espec.trimmed(), QString("rex"));
        QTest::keyClick(esp, Qt::Key_Down);
        QCOMPARE(int(e.esp_cour), 2);
        QCOMPARE(e.fiche.espec.trimmed(), QString("semperflorens"));
        QCOMPARE(esp->currentRow(), 1);

        // Ctrl on another row: its sheet loaded, then its plant and
        // observation numbers in place of the counts.
        cliquer(esp, 0, Qt::ControlModifier);
        QCOMPARE(e.fiche.espec.trimmed(), QString("rex"));
        QCOMPARE(texte("aff1"), QString("3"));
        QCOMPARE(texte("aff2"), QString("3"));
    }

    void touches_aux_bouts() {
        Etat& e = p_->etat;
        auto* esp = liste("liste_esp", 0);
        p_->mdi->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p_->mdi.get()));
        esp->setFocus();
        QTest::keyClick(esp, Qt::Key_Up); // first species of the first genus: nothing
        QTest::qWait(30);
        QCOMPARE(int(e.esp_cour), 3);
        QTest::keyClick(esp, Qt::Key_Down);
        QCOMPARE(int(e.esp_cour), 2);
        QTest::keyClick(esp, Qt::Key_Down); // last species: the next genus, 10 ms later
        QTRY_COMPARE(liste("liste_gen", 0)->currentRow(), 1);
        QCOMPARE(int(e.esp_cour), 1);
        QCOMPARE(esp->count(), 1);
        QCOMPARE(esp->currentRow(), 0);
        // "Prec." sends Up to the list: back to the first genus, on its first species.
        QTest::mouseClick(bouton(0), Qt::LeftButton);
        QTRY_COMPARE(liste("liste_gen", 0)->currentRow(), 0);
        QCOMPARE(int(e.esp_cour), 3);
        // After a bar button the keys go on in the species list.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(esp));
    }

    // A genus list moves its own selection on Up, Down, Home and End; each
    // move refills the species list and loads its first species.
    void touches_dans_les_genres_data() {
        QTest::addColumn<int>("depart");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("genre");
        QTest::addColumn<int>("especes");
        QTest::addColumn<int>("plante");
        QTest::newRow("bas") << 0 << int(Qt::Key_Down) << 1 << 1 << 1;
        QTest::newRow("haut") << 1 << int(Qt::Key_Up) << 0 << 2 << 3;
        QTest::newRow("debut") << 1 << int(Qt::Key_Home) << 0 << 2 << 3;
        QTest::newRow("fin") << 0 << int(Qt::Key_End) << 1 << 1 << 1;
        QTest::newRow("haut sur le premier") << 0 << int(Qt::Key_Up) << 0 << 2 << 3;
        QTest::newRow("bas sur le dernier") << 1 << int(Qt::Key_Down) << 1 << 1 << 1;
    }
    void touches_dans_les_genres() {
        QFETCH(int, depart);
        QFETCH(int, touche);
        QFETCH(int, genre);
        QFETCH(int, especes);
        QFETCH(int, plante);
        Etat& e = p_->etat;
        auto* gen = liste("liste_gen", 0);
        auto* esp = liste("liste_esp", 0);
        if (depart != 0) cliquer(gen, depart);
        QCOMPARE(gen->currentRow(), depart);
        // The second species of Begonia current, so that a refill shows.
        if (depart == 0) cliquer(esp, 1);
        gen->setFocus();
        QTest::keyClick(gen, Qt::Key(touche));
        QCOMPARE(gen->currentRow(), genre);
        QCOMPARE(e.panneau.liste_gen[0].index(), genre);
        QCOMPARE(esp->count(), especes);
        QCOMPARE(esp->currentRow(), genre == depart && depart == 0 ? 1 : 0);
        if (genre != depart) {
            QCOMPARE(int(e.esp_cour), plante);
            QCOMPARE(e.fiche.espec.trimmed(), esp->item(0)->text().section(' ', 1));
        } else {
            // No move: the lists and the sheet keep what they showed.
            QCOMPARE(int(e.esp_cour), depart == 0 ? 2 : 1);
        }
    }

    void page_de_selection() {
        Etat& e = p_->etat;
        QTest::mouseClick(bouton(4), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(int(e.nb_sel), 3);
        QCOMPARE(texte("aff1"), QString("3"));
        QVERIFY(e.panneau.liste[1] && !e.panneau.liste[0]);
        QVERIFY(!bouton(4)->isEnabled());
        QVERIFY(bouton(5)->isEnabled());
        auto* genres = liste("liste_gen", 1);
        auto* esp = liste("liste_esp", 1);
        QCOMPARE(genres->count(), 2);
        QCOMPARE(esp->count(), 2);
        // "Effac." twice empties Begonia, which goes, and Tagetes follows.
        QTest::mouseClick(bouton(5), Qt::LeftButton);
        QCOMPARE(texte("aff1"), QString("2"));
        QCOMPARE(esp->count(), 1);
        QTest::mouseClick(bouton(5), Qt::LeftButton);
        QCOMPARE(genres->count(), 1);
        QCOMPARE(genres->item(0)->text(), QString("Tagetes"));
        QCOMPARE(int(e.esp_cour), 1);
        QTest::mouseClick(bouton(5), Qt::LeftButton);
        QCOMPARE(genres->count(), 0);
        QCOMPARE(texte("aff1"), QString("0"));
        QCOMPARE(int(e.sel[1][0]) + int(e.sel[2][0]) + int(e.sel[3][0]), 0);
        // Nothing selected any more: "Effac." does nothing at all.
        QTest::mouseClick(bouton(5), Qt::LeftButton);
        QCOMPARE(texte("aff1"), QString("0"));
        // "Liste" brings the full list back.
        QTest::mouseClick(bouton(2), Qt::LeftButton);
        QVERIFY(e.panneau.liste[0] && !e.panneau.liste[1]);
        QVERIFY(bouton(4)->isEnabled() && !bouton(5)->isEnabled());
    }
};

QTEST_MAIN(TstListesFenetres)
#include "tst_listes_fenetres.moc"
