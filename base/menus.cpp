/*
 * Turns menu choices into actions: exec_menu dispatches on a group and an index to the search,
 * printing, export, nomenclature and display commands, most of which open a dialog through
 * etat.recherche and read its answer from etat.dial_ret. Searches run inside lance_recherche,
 * which shows the busy message, runs them and rebuilds the selection page. Some dialog answers
 * lead to another dialog; that one is not opened at once but stored by diff_cmd in etat.cmd_diff
 * and run by ztimer_Timer when etat.ztimer fires.
 */
#include "menus.h"

#include "boutons.h"
#include "cote_recherche.h"
#include "erreur.h"
#include "etat.h"
#include "fiche.h"
#include "ihm.h"
#include "impression_fiche.h"
#include "listes.h"
#include "photos.h"
#include "records.h"

#include <functional>

namespace {

// Every search shows "Recherche en cours ..." while it runs, then rebuilds
// the selection page.
void lance_recherche(Etat& etat, const std::function<void()>& recherche) {
    etat.recherche->f_mess(etat, true);
    recherche();
    // The selection page is rebuilt before the message is taken down, so the message stays up for
    // the whole run.
    etat.recherche->remp_liste_sel(etat);
    etat.recherche->f_mess(etat, false);
}

// index is 1..3 and picks the text dialog and its matching search at index - 1; exec_menu calls
// this only with those values, so both tables stay in range.
void commande_texte(Etat& etat, qint16 index) {
    static constexpr Dialogue dialogues[] = {Dialogue::f_nom_uti, Dialogue::f_phy, Dialogue::f_obs};
    static constexpr Recherche_ recherches[] = {Recherche_::rech_nom, Recherche_::rech_phy, Recherche_::rech_obs};
    // Earlier text dialogs and all criteria are cleared, so each text search starts from no
    // criterion.
    etat.recherche->detruire_dialogues_texte(etat);
    etat.recherche->raz_crit(etat);
    etat.recherche->decocher_op2(etat);
    etat.recherche->montrer(etat, dialogues[index - 1]);
    // From a text dialog an answer of 0 ends the command without a search; any other answer runs
    // it.
    if (etat.dial_ret == 0)
        return;
    lance_recherche(etat, [&] { etat.recherche->rechercher(etat, recherches[index - 1]); });
}

// The multi-criteria search takes two passes, rech_cu then rech_cm, in that order.
void recherche_multicritere(Etat& etat) {
    etat.recherche->rechercher(etat, Recherche_::rech_cu);
    etat.recherche->rechercher(etat, Recherche_::rech_cm);
}

void multicritere(Etat& etat) {
    // A manual selection (1) is marked -1 while the dialog is open and goes back to 1 only on
    // answer 1; answers 0 and 4 leave it at -1.
    if (etat.sel_manu == 1)
        etat.sel_manu = -1;
    etat.recherche->montrer(etat, Dialogue::f_rech);
    switch (etat.dial_ret) {
    case 0:
        etat.recherche->cocher_op1(etat, 1, 1);
        lance_recherche(etat, [&] { recherche_multicritere(etat); });
        break;
    case 1:
        if (etat.sel_manu == -1)
            etat.sel_manu = 1;
        break;
    case 4:
        etat.recherche->cocher_op1(etat, 1, 1);
        // The question dialog (menu 2, 8) is deferred through the timer rather than opened from
        // inside this dialog's handling.
        diff_cmd(etat, QStringLiteral("quest"));
        break;
    default:
        break;
    }
}

void question(Etat& etat) {
    etat.recherche->montrer(etat, Dialogue::f_crit);
    switch (etat.dial_ret) {
    case 0:
        lance_recherche(etat, [&] {
            // With op1[0] set, column 2 of every selection line is copied into column 0 before
            // op1[1] decides whether the multi-criteria passes run.
            if (etat.op1[0] == 1)
                for (int i = 1; i <= etat.nb_esp; ++i)
                    etat.ligne_sel(i)[0] = etat.ligne_sel(i)[2];
            if (etat.op1[1] == 1)
                recherche_multicritere(etat);
        });
        break;
    case 1:
        if (etat.sel_manu == -1)
            etat.sel_manu = 1;
        break;
    case 2:
        // Answer 2 defers the multi-criteria dialog (menu 2, 6) through the timer.
        diff_cmd(etat, QStringLiteral("cherch"));
        break;
    default:
        break;
    }
}

// Clears criteria, column 0 of every selection line, page 1's lists, the count, manual mode, the
// counter, both option boxes and the keep-selection flag; the menus are redrawn last so they
// reflect all of it.
void annulation(Etat& etat) {
    etat.recherche->detruire_dialogues_texte(etat);
    etat.recherche->raz_crit(etat);
    for (int i = 1; i <= etat.nb_esp; ++i)
        etat.ligne_sel(i)[0] = 0;
    etat.panneau.liste_esp[1].vider();
    etat.panneau.liste_gen[1].vider();
    etat.ihm->rafraichir(Zone::Liste, 1);
    etat.nb_sel = 0;
    etat.sel_manu = 0;
    etat.panneau.aff1 = QStringLiteral("0");
    etat.ihm->rafraichir(Zone::Panneau);
    etat.recherche->cocher_op1(etat, 0, 0);
    etat.recherche->cocher_op1(etat, 1, 0);
    etat.garder_sel = false;
    etat.ihm->rafraichir(Zone::Menus);
}

// Leading number of a reply, as the input box gives it.
int valeur(const QString& s) { return valeur_numerique(s.trimmed()); }

void imprime_fiches(Etat& etat) {
    // Outside creation mode (a title without "creat.") the single-sheet print command runs
    // instead.
    if (!etat.titre.contains(QStringLiteral("creat."))) {
        commande_imp_fiche(etat);
        return;
    }
    const QString reponse = etat.ihm->saisie(QStringLiteral("de - à ... (0=annul)"), QStringLiteral("Imprime fiches"),
                                             QStringLiteral("1- %1").arg(etat.nb_esp));
    // A reply that is empty, not a number or whose leading number is 0 cancels.
    if (valeur(reponse) == 0)
        return;
    const qsizetype tiret = reponse.indexOf('-');
    // For "3- 7", a = 3 and b = 7; for "5", a = b = 5.
    const int a = valeur(reponse.left(tiret < 0 ? reponse.size() : tiret));
    // A single number prints that one sheet; the range stays inside the base.
    const int b = tiret < 0 ? a : valeur(reponse.mid(tiret + 1));
    // The sheets go as one document, each on pages of its own: one print
    // job, and a PDF file that holds them all.
    plateforme::Impression doc;
    int numero = 0;
    // Bounds are clamped to 1..nb_esp; a reversed range such as "9-2" lays out nothing and the
    // printer is not called.
    for (int i = qMax(a, 1); i <= qMin(b, int(etat.nb_esp)); ++i) {
        // Each sheet is loaded as the current plant, so esp_cour is left on the last one tried.
        etat.esp_cour = i;
        charge_fiche(etat);
        try {
            doc.ajouter(imp_fiche(etat));
        } catch (const Erreur& e) {
            // The first layout failure stops the loop and keeps its error number.
            numero = e.numero();
            break;
        }
    }
    // The sheets laid out before a failure are printed all the same; a
    // failure of the printer is told first.
    if (!doc.ops().isEmpty()) {
        const int n = etat.ihm->imprimer(doc);
        if (n != 0)
            numero = n;
    }
    message_impression(etat, numero);
}

void nomenclature(Etat& etat, qint16 n) {
    // A checked entry does nothing when chosen again.
    if (etat.menu4_coche[n])
        return;
    remp_liste_gen(etat, 0, n);
    charge_idx_genre(etat);
    if (etat.page_liste == 2)
        etat.recherche->remp_liste_serie(etat);
    // After page 0's genus list and the genus index are reloaded, the selection is cancelled (menu
    // 2, 9) and the file button command runs.
    exec_menu(etat, 2, 9);
    exec_bout_fich(etat, 2, 0);
}

void selection_vide_ou(Etat& etat, Dialogue d, int reponse_ok, const std::function<void()>& action) {
    // With an empty selection the message dialog is shown in place of d and action never runs.
    if (etat.nb_sel == 0) {
        etat.recherche->montrer(etat, Dialogue::f_messag);
        return;
    }
    etat.recherche->montrer(etat, d);
    // reponse_ok 0 runs action on any non-zero answer; another value runs it only on that exact
    // answer, such as -1 for the export dialog.
    if (reponse_ok == 0 ? etat.dial_ret != 0 : etat.dial_ret == reponse_ok)
        action();
}

} // namespace

void diff_cmd(Etat& etat, const QString& cmd) {
    // Only the latest command is kept: a second call before the tick replaces the first.
    etat.cmd_diff = cmd;
    etat.ztimer.start();
}

void ztimer_Timer(Etat& etat) {
    // Stopping first makes each start run its command once; an unknown command does nothing, and
    // cmd_diff is left as it is.
    etat.ztimer.stop();
    if (etat.cmd_diff == QStringLiteral("cherch"))
        exec_menu(etat, 2, 6);
    else if (etat.cmd_diff == QStringLiteral("quest"))
        exec_menu(etat, 2, 8);
}

void exec_menu(Etat& etat, int menu, qint16 index) {
    // Indices a group does not handle are ignored; groups 11 and 12 open and save criteria slots 1
    // to 5.
    switch (menu) {
    case 1:
        if (index == 4)
            etat.ihm->terminer();
        break;
    case 11:
        if (index >= 1 && index <= 5)
            etat.recherche->ouvre_crit(etat, index);
        break;
    case 12:
        if (index >= 1 && index <= 5)
            etat.recherche->sauve_crit(etat, index);
        break;
    case 2:
        switch (index) {
        case 1:
        case 2:
        case 3:
            commande_texte(etat, index);
            break;
        case 6:
            multicritere(etat);
            break;
        case 8:
            question(etat);
            break;
        case 9:
            annulation(etat);
            break;
        case 10:
            etat.garder_sel = !etat.garder_sel;
            etat.ihm->rafraichir(Zone::Menus);
            break;
        default:
            break;
        }
        break;
    case 3:
        switch (index) {
        case 1:
            selection_vide_ou(etat, Dialogue::f_imp, 0, [&] { etat.recherche->imp_sel(etat); });
            break;
        case 2:
            imprime_fiches(etat);
            break;
        case 4:
            commande_exporte_photo(etat);
            break;
        case 5:
            selection_vide_ou(etat, Dialogue::f_export, -1, [&] { etat.recherche->exporte_selection(etat); });
            break;
        default:
            break;
        }
        break;
    case 4:
        if (index >= 1 && index <= 4)
            nomenclature(etat, index);
        break;
    case 5:
        switch (index) {
        case 2:
            etat.ihm->montrer_credits();
            break;
        case 3:
            // The background flag is toggled, then both the menus and the background are redrawn.
            etat.fond = !etat.fond;
            etat.ihm->rafraichir(Zone::Menus);
            etat.ihm->rafraichir(Zone::Fond);
            break;
        case 5:
            etat.ihm->message(
                QStringLiteral("La documentation du programme est disponible sous la forme d'un fichier html "
                               "présent sur le cédérom\r\nUtilisez votre navigateur Web pour le visualiser ou "
                               "l'imprimer\r\n(Ouverture: Double clic sur le fichier)"),
                MB_OK, QString());
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}
