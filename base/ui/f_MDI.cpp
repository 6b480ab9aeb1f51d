#include "f_MDI.h"

#include "boites.h"
#include "etat.h"
#include "f_com_fich.h"
#include "f_fond.h"
#include "f_nom_tri.h"
#include "f_spe_fich.h"
#include "gardien.h"
#include "gene.h"
#include "imprimante.h"
#include "menus.h"
#include "prechargement.h"
#include "presse_papier.h"
#include "twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QThread>

namespace {

struct Entree {
    int groupe, index;
    const char* legende;
    bool cachee;
    bool cochable;
};

// The menu tree: group 0 holds the top menus; 11 and 12 are the sub-menus
// of "&Ouvrir" and "&Enregistrer".
constexpr Entree arbre[] = {
    {0, 1, "&Fichier", false, false},
    {1, 1, "&Ouvrir", false, false},
    {11, 1, "N°&1", false, false},
    {11, 2, "N°&2", false, false},
    {11, 3, "N°&3", false, false},
    {11, 4, "N°&4", false, false},
    {11, 5, "&Autres ...", false, false},
    {1, 2, "&Enregistrer", false, false},
    {12, 1, "N°&1", false, false},
    {12, 2, "N°&2", false, false},
    {12, 3, "N°&3", false, false},
    {12, 4, "N°&4", false, false},
    {12, 5, "&Autres ...", false, false},
    {1, 3, "-", false, false},
    {1, 4, "&Quitter", false, false},
    {0, 2, "&Recherche", false, false},
    {2, 1, "&Nomenclature ...", false, false},
    {2, 2, "&Origine ...", true, false},
    {2, 3, "O&bservations ...", false, false},
    {2, 4, "&Légendes ...", true, false},
    {2, 5, "-", false, false},
    {2, 6, "&Multicritère ...", false, false},
    {2, 7, "-", false, false},
    {2, 8, "&Question ...", false, false},
    {2, 9, "&Annulation", false, false},
    {2, 10, "&Garder sélection", false, true},
    {0, 3, "&Imprime", false, false},
    {3, 1, "&Sélection", false, false},
    {3, 2, "&Fiche", false, false},
    {3, 3, "-", false, false},
    {3, 4, "&Exporte photo ", false, false},
    {3, 5, "E&xporte sélection ...", false, false},
    {0, 4, "&Nomenclature", false, false},
    {4, 1, "&Vezivod", false, true},
    {4, 2, "&Vuvuzevivaz", false, true},
    {4, 3, "&Bonnier", false, true},
    {4, 4, "&Nom Français", false, true},
    {0, 5, "?", false, false},
    {5, 1, "&Lexique", true, false},
    {5, 2, "&A propos ...", false, false},
    {5, 3, "&Fond", false, true},
    {5, 4, "-", true, false},
    {5, 5, "Mode d'emploi ...", true, false},
};

int cle(int groupe, int index) { return groupe * 100 + index; }

} // namespace

f_MDI::f_MDI(Etat& etat) : etat_(etat) {
    // The font database and the pictures of the sheet and the side panel
    // are prepared alongside what follows, rather than one after the other
    // as each window is built; the credits window's pictures show only on
    // demand.
    plateforme::precharger_polices();
    Q_INIT_RESOURCE(images);
    plateforme::precharger_images(QStringLiteral(":/images"),
                                  {QStringLiteral("fiche_*"), QStringLiteral("com_*"), QStringLiteral("cm*"),
                                   QStringLiteral("port_*")});
    setObjectName(QStringLiteral("f_MDI"));
    setWindowTitle(QStringLiteral("Céd de création TAVELO 2006"));
    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("interieur"));
    centre->setFixedSize(plateforme::px(INTERIEUR_LARGEUR), plateforme::px(INTERIEUR_HAUTEUR));
    setCentralWidget(centre);
    // The picture strip along the top of the inner area, under the child windows.
    auto* bande = new QLabel(centre);
    bande->setObjectName(QStringLiteral("Image1"));
    bande->setGeometry(plateforme::rect_twips(0, 0, INTERIEUR_LARGEUR, 315));
    // The menu bar stays in the window. Offered to a desktop's global menu,
    // Qt would first ask the session bus whether one is there, and wait for
    // its answer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    creer_menus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(0, 0);

    etat_.ihm = this;
    connect(&etat_.ztimer, &QTimer::timeout, this, [this] { gardien(etat_, [this] { ztimer_Timer(etat_); }); });

    // The child windows, and the pop-up and backdrop that belong to it. The
    // sheet loads the pictures the windows share.
    spe_fich_ = new f_spe_fich(etat_, centre);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/cm14_1.png")));
    com_fich_ = new f_com_fich(etat_, centre);
    nom_tri_ = spe_fich_->nom_tri();
    fond_ = new f_fond(etat_, this);
    // The native window is made now, at the fixed size. Showing it then
    // needs no correction of its geometry: such a correction would turn the
    // frame's place 0, 0 into the inner area's, and where the window manager
    // put the frame would depend on whether it had mapped the window first.
    // It stays unmapped, rather than minimised, until the end of start-up:
    // the user sees nothing of it before, and it then shows once, in its
    // normal state, with no restoring for the window manager to animate.
    adjustSize();
    create();
}

f_MDI::~f_MDI() {
    if (etat_.ihm == this) {
        static Ihm muette;
        etat_.ihm = &muette;
    }
    etat_.ztimer.disconnect(this);
    delete fond_;
    // Before the application and the window system end.
    plateforme::terminer_prechargement();
}

void f_MDI::creer_menus() {
    QMap<int, QMenu*> sous_menus;
    for (const Entree& e : arbre) {
        const QString legende = QString::fromUtf8(e.legende);
        if (e.groupe == 0) {
            menus_[e.index] = menuBar()->addMenu(legende);
            menus_[e.index]->setObjectName(QStringLiteral("menu_%1").arg(e.index));
            menus_[e.index]->menuAction()->setObjectName(QStringLiteral("menu_%1").arg(e.index));
            continue;
        }
        QMenu* parent = e.groupe >= 10 ? sous_menus.value(e.groupe) : menus_[e.groupe];
        QAction* a = nullptr;
        if ((e.groupe == 1 && (e.index == 1 || e.index == 2))) {
            QMenu* sous = parent->addMenu(legende);
            sous_menus.insert(10 + e.index, sous);
            a = sous->menuAction();
        } else if (legende == QStringLiteral("-")) {
            a = parent->addSeparator();
        } else {
            a = parent->addAction(legende);
            const int groupe = e.groupe;
            const qint16 index = qint16(e.index);
            connect(a, &QAction::triggered, this, [this, groupe, index] {
                gardien(etat_, [&] { exec_menu(etat_, groupe, index); });
                rafraichir(Zone::Menus);
            });
        }
        a->setObjectName(QStringLiteral("menu%1_%2").arg(e.groupe).arg(e.index));
        a->setVisible(!e.cachee);
        a->setCheckable(e.cochable);
        entrees_.insert(cle(e.groupe, e.index), a);
    }
}

QAction* f_MDI::entree(int groupe, int index) const { return entrees_.value(cle(groupe, index)); }

void f_MDI::cacher_nomenclature() { menus_[4]->menuAction()->setVisible(false); }

void f_MDI::etat_normal() {
    setWindowState(Qt::WindowNoState);
    show();
    verrou_taille();
}

void f_MDI::verrou_taille() {
    if (dans_verrou_)
        return;
    dans_verrou_ = true;
    if (isMinimized()) {
        fond_->hide();
    } else {
        if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            setWindowState(Qt::WindowNoState);
        adjustSize();
        if (etat_.fond && isVisible()) {
            fond_->showMaximized();
            raise();
            activateWindow();
        } else {
            fond_->hide();
        }
    }
    dans_verrou_ = false;
}

void f_MDI::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        verrou_taille();
}

void f_MDI::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    verrou_taille();
}

bool f_MDI::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        etat_.fen_suiv = 1;
        fond_->couleur_fond(0x808000);
    }
    return QMainWindow::event(e);
}

void f_MDI::closeEvent(QCloseEvent* e) {
    e->accept();
    terminer();
}

void f_MDI::rafraichir(Zone zone, int page) {
    switch (zone) {
    case Zone::Titre:
        setWindowTitle(etat_.titre);
        break;
    case Zone::Menus:
        entree(2, 10)->setChecked(etat_.garder_sel);
        entree(5, 3)->setChecked(etat_.fond);
        for (int i = 1; i <= 4; ++i)
            entree(4, i)->setChecked(etat_.menu4_coche[i]);
        break;
    case Zone::Fiche:
        spe_fich_->rafraichir();
        break;
    case Zone::Panneau:
    case Zone::Liste:
    case Zone::Photo:
        com_fich_->rafraichir(zone, page);
        break;
    case Zone::NomTri:
        nom_tri_->rafraichir();
        break;
    case Zone::Fond:
        verrou_taille();
        break;
    }
}

void f_MDI::message(const QString& texte, int code, const QString& titre) {
    // What the windows now hold is drawn before the box: its own event loop
    // would draw it only once the box is up, over what the screen showed.
    if (isVisible()) repaint();
    plateforme::boite_message(isVisible() ? this : nullptr, texte, code, titre);
}

QString f_MDI::saisie(const QString& invite, const QString& titre, const QString& defaut) {
    return plateforme::boite_saisie(this, invite, titre, defaut);
}

int f_MDI::charger_photo(const QString& chemin_hote) { return com_fich_->charger_photo(chemin_hote); }

void f_MDI::focus_liste(int page) { com_fich_->focus_liste(page); }

void f_MDI::sablier(bool actif) {
    if (actif)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void f_MDI::montrer_credits() {
    if (!gene_)
        gene_ = new gene(etat_, centralWidget());
    gene_->show();
    gene_->raise();
    gene_->activateWindow();
}

void f_MDI::copier_photo() { plateforme::copier_image(com_fich_->image_photo()); }

int f_MDI::imprimer(const plateforme::Impression& doc) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int n = plateforme::imprimer(doc);
    QApplication::restoreOverrideCursor();
    return n;
}

QStringList f_MDI::lignes_imprimees(const plateforme::OpImpression& police, const QString& texte, int colonne) {
    if (!mesureur_) mesureur_ = std::make_unique<plateforme::Mesureur>();
    return mesureur_->lignes(police, texte, colonne);
}

void f_MDI::terminer() {
    termine_ = true;
    etat_.ztimer.stop();
    etat_.photo_timer.stop();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    // Only a running event loop has anything to end; a stray request would
    // end the next one at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(code_sortie_);
}

void f_MDI::terminer_sur_echec() {
    code_sortie_ = 1;
    terminer();
}
