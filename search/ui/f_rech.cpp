/*
 * Builds the multicriteria window once from fixed twips geometry, then mirrors
 * etat_rech(etat_).f_rech: rafraichir copies the tab texts, colours, sizes and visibility, the
 * frame titles and the check box states into the widgets, and touches a property only when it
 * differs. User actions go the other way. A check box click stores its value in the state and then
 * calls Coche_Click. A mouse press on a bottom button calls bout_MouseDown. Moves and clicks on
 * tab and mask labels reach the logic through eventFilter. Each call into the logic runs inside
 * gardien.
 */
#include "f_rech.h"

#include "controles.h"
#include "etat.h"
#include "etat_recherche.h"
#include "gardien.h"
#include "multicritere.h"
#include "twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

using plateforme::couleur;
using plateforme::police;
using plateforme::px;
using plateforme::rect_twips;
using plateforme::twips;

namespace {

// For example, ("Onglet", 6) gives "Onglet_6".
QString nom_i(const char* nom, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(i);
}

QFont police_design(bool gras = false) {
    return police(QStringLiteral("MS Sans Serif"), 8.25, gras);
}

void fond(QWidget* w, quint32 bgr) {
    plateforme::couleurs(w, bgr);
}

void texte(QLabel* l, const QString& t) {
    if (l->text() != t) l->setText(t);
}

// A list of titles longer than its line ends after the last whole title that
// fits, followed by an ellipsis, rather than in the middle of a word.
QString liste_tronquee(const QString& liste, const QFontMetrics& m, int largeur) {
    // Example: with "A, B, C" too wide, the loop tries "A, B, …" and then "A, …". If even the
    // first title does not fit, it falls back to eliding by character.
    if (m.horizontalAdvance(liste) <= largeur) return liste;
    const QString suite = QStringLiteral(", ") + QChar(0x2026);
    // fin > 0 stops before a separator at index 0, which would leave an empty list before the
    // ellipsis.
    for (qsizetype fin = liste.lastIndexOf(QStringLiteral(", ")); fin > 0;
         fin = liste.lastIndexOf(QStringLiteral(", "), fin - 1)) {
        const QString t = liste.left(fin) + suite;
        if (m.horizontalAdvance(t) <= largeur) return t;
    }
    return m.elidedText(liste, Qt::ElideRight, largeur);
}

// A shape of the design: it takes no mouse event, so the window below it
// gets them.
QFrame* forme(QWidget* parent, const QString& nom, const QRect& r, quint32 bgr) {
    auto* f = new QFrame(parent);
    f->setObjectName(nom);
    f->setFrameShape(QFrame::Box);
    f->setGeometry(r);
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    fond(f, bgr);
    return f;
}

QLabel* etiquette(QWidget* parent, const QString& nom, const QRect& r) {
    return plateforme::etiquette(parent, nom, QString(), r, police_design(), Qt::AlignHCenter | Qt::AlignTop);
}

// Index 0 is unused, and index k describes frame k (Cadre1 to cadre9). Frames 4/5 and 8 start at
// the top, and 6, 7 and 9 share a lower row at 3450.
constexpr int CADRE_GAUCHE[10] = {0, 945, 3465, 5985, 960, 3480, 960, 3480, 6000, 6000};
constexpr int CADRE_HAUT[10] = {0, 930, 930, 930, 930, 900, 3450, 3450, 900, 3450};
const char* const CADRE_NOM[10] = {"",       "Cadre1", "Cadre2", "Cadre3", "Cadre4",
                                   "Cadre5", "Cadre6", "Cadre7", "cadre8", "cadre9"};

} // namespace

BoutonAppui::BoutonAppui(const QString& texte, QWidget* parent) : QPushButton(texte, parent) {}

// The base handler is not called, so the button neither looks pressed nor emits clicked. The press
// alone is reported, for any mouse button.
void BoutonAppui::mousePressEvent(QMouseEvent* e) {
    e->accept();
    emit appui(plateforme::code_bouton(e->button()), plateforme::etat_shift(e->modifiers()));
}

// Accepted without calling the base, which is where QAbstractButton would emit clicked.
void BoutonAppui::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
}

f_rech::f_rech(Etat& etat, QWidget* principale) : DialogueRecherche(etat, Dialogue::f_rech, 1, principale) {
    setObjectName(QStringLiteral("f_rech"));
    setWindowTitle(QStringLiteral("Recherche Multicritère"));
    setFont(police_design());
    taille_twips(LARGEUR, HAUTEUR);
    // Tracking delivers moves with no button held, which mouseMoveEvent passes to the logic as
    // hover.
    setMouseTracking(true);
    // The grey page under the frames, which the current tab joins.
    QFrame* page = forme(this, QStringLiteral("page_grise"), rect_twips(765, 720, 7650, 5310), BLANC);
    construire_onglets();
    // The page hides the foot of the second-row tabs; the first row and the
    // masks stand in front of it.
    page->stackUnder(Onglet_[1]);
    // The frames and the bottom row are created after the tabs, so they stack above them.
    construire_cadres();
    construire_bas();
    // The state is mirrored into the widgets before the window is first shown.
    rafraichir();
}

void f_rech::construire_onglets() {
    // The second row stands behind the first; a mask brings the current
    // second-row tab in front of it.
    for (int t = 6; t <= 10; ++t) {
        // Second-row tabs are offset 360 twips right of the first row. For example, t = 7 gives g
        // = 1125 + 1530 = 2655, and first-row t = 2 gives 765 + 1530 = 2295.
        const int g = 1125 + 1530 * (t - 6);
        Onglet_[t] = forme(this, nom_i("Onglet", t), rect_twips(g, 150, 1500, 735), BLANC);
        lab_ongl_[t] = etiquette(this, nom_i("lab_ongl", t), rect_twips(g + 45, 195, 1410, 735));
    }
    for (int t = 1; t <= 5; ++t) {
        const int g = 765 + 1530 * (t - 1);
        Onglet_[t] = forme(this, nom_i("Onglet", t), rect_twips(g, 345, 1500, 375), BLANC);
        lab_ongl_[t] = etiquette(this, nom_i("lab_ongl", t), rect_twips(g + 45, 390, 1410, 200));
    }
    for (int t = 6; t <= 10; ++t) {
        const int g = 1125 + 1530 * (t - 6);
        // A mask sits 45 twips higher than its tab and stops at 750, which covers the tab's top
        // and the first row's upper edge.
        masque_[t] = forme(this, nom_i("masque", t), rect_twips(g, 105, 1500, 645), BLANC);
        lab_masq_[t] = etiquette(this, nom_i("lab_masq", t), rect_twips(g + 45, 150, 1410, 720));
        fond(lab_masq_[t], BLANC);
    }
    for (int t = 1; t <= 10; ++t) {
        lab_ongl_[t]->setMouseTracking(true);
        lab_ongl_[t]->installEventFilter(this);
        // lab_masq_ exists only for 6 to 10; for tabs 1 to 5 it is still null.
        if (lab_masq_[t]) lab_masq_[t]->installEventFilter(this);
    }
}

void f_rech::construire_cadres() {
    for (int k = 1; k <= 9; ++k) {
        auto* c = new QGroupBox(this);
        c->setObjectName(QLatin1String(CADRE_NOM[k]));
        // Frames 1 to 3 are tall columns (4965). The others are half height (2445) and stack in
        // pairs.
        c->setGeometry(rect_twips(CADRE_GAUCHE[k], CADRE_HAUT[k], 2370, k <= 3 ? 4965 : 2445));
        c->setFont(police_design());
        cadre_[k] = c;
        // Coche_[k] has 21 slots, so nb_coches(k) must not exceed 20. Index 0 stays null.
        for (int j = 1; j <= nb_coches(k); ++j) {
            auto* b = new QCheckBox(c);
            b->setObjectName(QStringLiteral("Coche%1_%2").arg(k).arg(j));
            b->setFont(police_design());
            QPalette p = b->palette();
            p.setColor(QPalette::WindowText, Qt::black);
            b->setPalette(p);
            Coche_[k][j] = b;
            connect(b, &QCheckBox::clicked, this, [this, k, j](bool coche) {
                gardien(etat_, [&] {
                    // The state is written before Coche_Click so that the logic reads the new
                    // value. The refresh afterwards shows whatever else the logic changed.
                    etat_rech(etat_).f_rech.Coche[size_t(k)][size_t(j)].valeur = coche ? 1 : 0;
                    Coche_Click(etat_, k, j);
                });
                rafraichir();
            });
        }
    }
}

void f_rech::construire_bas() {
    struct Bouton {
        const char* texte;
        int gauche, largeur;
    };
    const Bouton boutons[5] = {
        {"Cherche", 7620, 1035}, {"Annule", 6660, 825},        {"Tout", 5700, 825},
        {"Ecran", 4800, 825},    {"Question ...", 7800, 1455},
    };
    // The index i, not the caption, identifies the button to bout_MouseDown: 0 Cherche, 1 Annule,
    // 2 Tout, 3 Ecran, 4 Question.
    for (int i = 0; i <= 4; ++i) {
        auto* b = new BoutonAppui(QString::fromUtf8(boutons[i].texte), this);
        b->setObjectName(nom_i("bout", i));
        b->setFont(police_design());
        b->setGeometry(rect_twips(boutons[i].gauche, 6270, boutons[i].largeur, 375));
        // Without this, a focused button in a dialog would become the default and act on Enter,
        // which bypasses the press-only path.
        b->setAutoDefault(false);
        connect(b, &BoutonAppui::appui, this, [this, i](int bouton, int shift) {
            gardien(etat_, [&] { bout_MouseDown(etat_, i, bouton, shift); });
        });
        bout_[i] = b;
    }
    // "Cherche" is hidden at design and never shown.
    bout_[0]->hide();
    // "Efface" around "Ecran" and "Tout".
    auto* f = forme(this, QStringLiteral("Forme1"), rect_twips(4710, 6060, 1905, 645), BLANC);
    // Lowered to the bottom of the stack, so the "Ecran" and "Tout" buttons it surrounds stay
    // clickable above it.
    f->lower();
    auto* e = etiquette(this, QStringLiteral("Etiquette1"), rect_twips(4800, 6060, 1725, 210));
    e->setText(QStringLiteral("Efface"));

    mess_ = etiquette(this, QStringLiteral("mess"), rect_twips(120, 6390, 4515, 240));
    mess_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Below the visible area, and hidden: nothing reads them.
    op1_ = new QCheckBox(QStringLiteral("Ajouter à la sélection"), this);
    op1_->setObjectName(QStringLiteral("op1"));
    op1_->setGeometry(rect_twips(120, 7380, 2400, 240));
    op2_ = new QCheckBox(QStringLiteral("Recherche combinée"), this);
    op2_->setObjectName(QStringLiteral("op2"));
    op2_->setGeometry(rect_twips(2640, 7380, 2400, 240));
    connect(op2_, &QCheckBox::clicked, this, [this](bool coche) {
        etat_rech(etat_).op2 = coche ? 1 : 0;
        // Unlike the other handlers, this one runs outside gardien and does not refresh
        // afterwards.
        f_rech_op2_Click(etat_);
    });
    op3_ = new QCheckBox(QStringLiteral("Garder les Infos"), this);
    op3_->setObjectName(QStringLiteral("op3"));
    op3_->setGeometry(rect_twips(5160, 7380, 2400, 240));
    op3_->hide();
}

void f_rech::rafraichir() {
    const FenetreRech& f = etat_rech(etat_).f_rech;
    for (int t = 1; t <= 10; ++t) {
        QLabel* l = lab_ongl_[t];
        // Tab captions are read from etat_.lab_ongl, not from the f_rech state like everything
        // else here.
        texte(l, etat_.lab_ongl[size_t(t)]);
        l->setVisible(f.ongl_visible[size_t(t)]);
        Onglet_[t]->setVisible(f.ongl_visible[size_t(t)]);
        fond(l, f.lab_ongl_fond[size_t(t)]);
        fond(Onglet_[t], f.Onglet_fond[size_t(t)]);
        if (l->font().bold() != f.lab_ongl_gras[size_t(t)])
            l->setFont(police_design(f.lab_ongl_gras[size_t(t)]));
        // The height comes from the state in twips and is converted with px, so the logic can
        // stretch or shorten a tab label.
        const int h = px(f.lab_ongl_hauteur[size_t(t)]);
        if (l->height() != h) l->resize(l->width(), h);
        if (t >= 6) {
            masque_[t]->setVisible(f.masque_visible[size_t(t)]);
            lab_masq_[t]->setVisible(f.masque_visible[size_t(t)]);
            texte(lab_masq_[t], f.lab_masq[size_t(t)]);
        }
    }
    for (int k = 1; k <= 9; ++k) {
        QGroupBox* c = cadre_[k];
        // Titles and captions come from the criteria file: an "&" in them is
        // a letter, not a shortcut.
        const QString titre = plateforme::legende_telle_quelle(f.cadre_titre[size_t(k)]);
        if (c->title() != titre) c->setTitle(titre);
        // Only the third colour argument is set here; the second is passed as nullopt.
        plateforme::couleurs(c, std::nullopt, f.cadre_couleur[size_t(k)]);
        for (int j = 1; j <= nb_coches(k); ++j) {
            const CaseRech& m = f.Coche[size_t(k)][size_t(j)];
            QCheckBox* b = Coche_[k][j];
            // m.haut is the box's top in twips inside its frame, so the logic moves boxes by
            // changing it.
            const QRect r = rect_twips(60, m.haut, 2280, 240);
            if (b->geometry() != r) b->setGeometry(r);
            const QString legende = plateforme::legende_telle_quelle(m.caption);
            if (b->text() != legende) {
                b->setText(legende);
                // The box is refitted only after a caption change, so refreshes that keep the same
                // caption don't resize it.
                plateforme::ajuster_case(b, police_design());
            }
            if (b->isChecked() != (m.valeur != 0)) b->setChecked(m.valeur != 0);
            b->setVisible(m.visible);
        }
        c->setVisible(f.cadre_visible[size_t(k)]);
    }
    // The comparison is with the text the logic wrote, not with the label, whose shortened text
    // would differ and force a rewrite on every refresh.
    if (mess_ecrit_ != f.mess) {
        mess_ecrit_ = f.mess;
        mess_->setText(f.mess);
        plateforme::ajuster_etiquette(mess_, police_design());
        // The full text is set and adjusted first, and the available width is read afterwards from
        // the adjusted label.
        mess_->setText(liste_tronquee(f.mess, mess_->fontMetrics(), mess_->contentsRect().width()));
    }
    op2_->setChecked(etat_rech(etat_).op2 != 0);
}

void f_rech::sur_activation() {
    // The logic's activation handler runs first, and the refresh then shows its changes.
    gardien(etat_, [this] { f_rech_Form_Activate(etat_); });
    rafraichir();
}

void f_rech::mouseMoveEvent(QMouseEvent* e) {
    DialogueRecherche::mouseMoveEvent(e);
    gardien(etat_, [this] { f_rech_Form_MouseMove(etat_); });
}

bool f_rech::eventFilter(QObject* objet, QEvent* e) {
    for (int t = 1; t <= 10; ++t) {
        const bool onglet = objet == lab_ongl_[t];
        // The loop finds which tab or mask label the event is for. Objects matching none fall
        // through to the base filter.
        if (!onglet && objet != lab_masq_[t]) continue;
        auto* l = static_cast<QLabel*>(objet);
        if (e->type() == QEvent::MouseMove && onglet) {
            // Converted from the label's pixels to twips, which is the unit the logic works in.
            const int y = twips(int(static_cast<QMouseEvent*>(e)->position().y()));
            gardien(etat_, [&] { lab_ongl_MouseMove(etat_, t, y); });
            return true;
        }
        // The press is swallowed so that only the release decides. Pressing on a tab, dragging off
        // and releasing elsewhere does nothing.
        if (e->type() == QEvent::MouseButtonPress) return true;
        if (e->type() == QEvent::MouseButtonRelease) {
            // A click: pressed and released over the same label.
            if (l->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
                gardien(etat_, [&] { onglet ? lab_ongl_Click(etat_, t) : lab_masq_Click(etat_, t); });
            return true;
        }
        break;
    }
    return DialogueRecherche::eventFilter(objet, e);
}
