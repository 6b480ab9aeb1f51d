#include "f_com_fich.h"

#include "aide.h"
#include "boites.h"
#include "controles.h"
#include "etat.h"
#include "f_zoom.h"
#include "gardien.h"
#include "image_fichier.h"
#include "liste_box.h"
#include "listes.h"
#include "photos.h"
#include "prechargement.h"
#include "presse_papier.h"
#include "twips.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

using plateforme::couleur;
using plateforme::ListeBox;
using plateforme::police;
using plateforme::rect_twips;

namespace {

// Colours of the design (blue in the high byte).
constexpr quint32 FOND_LISTE[3] = {0xFFFBFA, 0xFFE7E7, 0xFFFFFF};
constexpr quint32 TEXTE_SERIE = 0xFF00FF;
constexpr quint32 FOND_BOUTON = 0x8ED3FF;
// Our own greens and creams, matching the pictures.
const QColor CREME(0xf4, 0xf1, 0xdc);
const QColor VERT_FONCE(0x2b, 0x4f, 0x2a);
const QColor VERT_CADRE(0x7d, 0x9c, 0x66);

QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, const QRect& r) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setGeometry(r);
    // Names, observations and captions from the files show as they are,
    // even one that looks like markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

void fixer_couleurs(QWidget* w, QPalette::ColorRole fond_role, const QColor& fond, const QColor& texte) {
    QPalette pal = w->palette();
    if (fond.isValid()) pal.setColor(fond_role, fond);
    if (texte.isValid()) {
        pal.setColor(QPalette::WindowText, texte);
        pal.setColor(QPalette::Text, texte);
        pal.setColor(QPalette::ButtonText, texte);
    }
    w->setPalette(pal);
}

// The font of the observation texts.
QFont police_obs() {
    return police(QStringLiteral("Arial"), 8.25);
}

// A label on a white ground, as the counter and the caption are drawn.
void fond_blanc(QLabel* l) {
    l->setAutoFillBackground(true);
    fixer_couleurs(l, QPalette::Window, Qt::white, Qt::black);
}

} // namespace

BoiteImage::BoiteImage(const QString& image, QWidget* parent)
    : QWidget(parent), fond_(plateforme::image_prechargee(image)) {
    setMouseTracking(true);
    if (!fond_.isNull()) reste_ = fond_.toImage().pixelColor(fond_.width() - 1, 0);
}

void BoiteImage::paintEvent(QPaintEvent*) {
    QPainter g(this);
    if (fond_.isNull()) {
        g.fillRect(rect(), palette().window());
        return;
    }
    // The colour of the picture's top right corner fills what it does not cover.
    const int y = height() - fond_.height();
    g.fillRect(rect(), reste_);
    g.drawPixmap(0, y, fond_);
}

void BoiteImage::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
}

f_com_fich::f_com_fich(Etat& etat, QWidget* parent) : QWidget(parent), etat_(etat) {
    setObjectName(QStringLiteral("f_com_fich"));
    setMouseTracking(true);
    setAutoFillBackground(true);
    fixer_couleurs(this, QPalette::Window, QColor(0xe2, 0xeb, 0xd4), QColor());
    creer_entete();
    creer_pages();
    creer_boite_photo();
    creer_boite_obs();
    // Front to back: observation box, photo box, series page, the other
    // pages, header strip. The series page starts at the top and holds its
    // own title, so it lies over the header.
    Image1_->lower();
    liste_[2]->raise();
    Box_photo_->raise();
    box_obs_->raise();
    Form_Load();
    relier();
    rafraichir(Zone::Panneau);
}

void f_com_fich::creer_entete() {
    Image1_ = new BoiteImage(QStringLiteral(":/images/com_entete.png"), this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setGeometry(rect_twips(0, 0, 4320, 720));

    famil_ = etiquette(Image1_, QStringLiteral("famil"), QString(), rect_twips(2205, 30, 1875, 315));
    famil_->setFont(police(QStringLiteral("Arial"), 9.75, true));
    famil_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    origi_ = etiquette(Image1_, QStringLiteral("origi"), QString(), rect_twips(-1980, 30, 3855, 285));
    // It only holds the origin text; its right end would otherwise show over the strip.
    origi_->hide();

    const QFont petite = police(QStringLiteral("Arial"), 8, true);
    Etiquette2_[0] = etiquette(Image1_, QStringLiteral("Etiquette2_0"), QStringLiteral("Sélection"),
                               rect_twips(60, 390, 870, 210));
    Etiquette2_[1] = etiquette(Image1_, QStringLiteral("Etiquette2_1"), QStringLiteral("Photo"),
                               rect_twips(2760, 390, 630, 210));
    for (int i = 0; i < 2; ++i) {
        Etiquette2_[i]->setFont(petite);
        fixer_couleurs(Etiquette2_[i], QPalette::Window, QColor(), CREME);
    }
    aff1_ = etiquette(Image1_, QStringLiteral("aff1"), QString(), rect_twips(1380, 375, 555, 240));
    aff2_ = etiquette(Image1_, QStringLiteral("aff2"), QString(), rect_twips(3480, 375, 555, 240));
    for (QLabel* l : {aff1_, aff2_}) {
        l->setFont(petite);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        fixer_couleurs(l, QPalette::Window, QColor(0xf7, 0xf9, 0xf0), VERT_FONCE);
    }
}

void f_com_fich::creer_pages() {
    struct Place {
        int l, t, w, h;
    };
    // Page, genus list and species list of each page.
    const Place page[3] = {{0, 660, 4215, 5790}, {0, 660, 4155, 5820}, {0, 0, 4155, 6540}};
    const Place gen[3] = {{120, 60, 3945, 2190}, {60, 60, 4005, 2190}, {60, 360, 4065, 2565}};
    const Place esp[3] = {{120, 2400, 3960, 3150}, {45, 2400, 4080, 3150}, {45, 3300, 4080, 3150}};
    Panneau& p = etat_.panneau;
    for (int k = 0; k < 3; ++k) {
        liste_[k] = new BoiteImage(QStringLiteral(":/images/com_page.png"), this);
        liste_[k]->setObjectName(QStringLiteral("liste_%1").arg(k));
        liste_[k]->setGeometry(rect_twips(page[k].l, page[k].t, page[k].w, page[k].h));

        liste_gen_[k] = new ListeBox(p.liste_gen[k], liste_[k]);
        liste_gen_[k]->setObjectName(QStringLiteral("liste_gen_%1").arg(k));
        liste_gen_[k]->setGeometry(rect_twips(gen[k].l, gen[k].t, gen[k].w, gen[k].h));
        liste_esp_[k] = new ListeBox(p.liste_esp[k], liste_[k]);
        liste_esp_[k]->setObjectName(QStringLiteral("liste_esp_%1").arg(k));
        liste_esp_[k]->setGeometry(rect_twips(esp[k].l, esp[k].t, esp[k].w, esp[k].h));
        // Up and Down in a species list go through nav_liste, which steps to
        // the next genus at the ends; a genus list moves on its own.
        liste_esp_[k]->fleches_au_gestionnaire(true);
        // A click on a species loads its plant even on the highlighted row,
        // which need not be the plant on the sheet; a genus list refills
        // its species only when the genus changes.
        liste_esp_[k]->clic_sur_la_ligne_choisie(true);

        const QColor texte = k == 2 ? couleur(TEXTE_SERIE) : QColor();
        for (ListeBox* b : {liste_gen_[k], liste_esp_[k]}) {
            fixer_couleurs(b, QPalette::Base, couleur(FOND_LISTE[k]), texte);
            b->setFont(police(QStringLiteral("Arial"), 8.25));
        }
    }
    liste_gen_[0]->setFont(police(QStringLiteral("Arial"), 8.25, true));

    lab_serie_ = etiquette(liste_[2], QStringLiteral("lab_serie"), QString(), rect_twips(120, 90, 3975, 240));
    lab_serie_->setFont(police(QStringLiteral("Arial"), 9, true));
    fixer_couleurs(lab_serie_, QPalette::Window, QColor(), VERT_FONCE);
}

void f_com_fich::creer_boite_photo() {
    Box_photo_ = new BoiteImage(QStringLiteral(":/images/com_photo.png"), this);
    Box_photo_->setObjectName(QStringLiteral("Box_photo"));
    // Down to the window's bottom edge, so the caption under the photograph
    // can be read.
    Box_photo_->setGeometry(rect_twips(0, 320, 4250, 6190));

    const char* textes[4] = {"<<", "<", ">", ">>"};
    const int gauche[4] = {180, 780, 2760, 3480};
    const int largeur[4] = {510, 630, 630, 510};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(textes[i]), Box_photo_);
        b->setObjectName(QStringLiteral("bout3_%1").arg(i));
        b->setGeometry(rect_twips(gauche[i], 0, largeur[i], 285));
        b->setFont(police(QStringLiteral("Arial"), 8.25, true));
        b->setFocusPolicy(Qt::NoFocus);
        b->setMouseTracking(true);
        fixer_couleurs(b, QPalette::Button, couleur(FOND_BOUTON), QColor(0x3a, 0x2a, 0x10));
        b->installEventFilter(this);
        bout3_[i] = b;
    }
    aff3_ = etiquette(Box_photo_, QStringLiteral("aff3"), QString(), rect_twips(1620, 0, 975, 300));
    aff3_->setFont(police(QStringLiteral("Arial"), 9, true));
    aff3_->setAlignment(Qt::AlignCenter);
    fond_blanc(aff3_);
    aff3_->setFrameStyle(QFrame::Box | QFrame::Plain);

    photo_ = new ImageControle(Box_photo_);
    photo_->setObjectName(QStringLiteral("photo"));
    photo_->setGeometry(rect_twips(105, 390, 4035, 5595));
    photo_->setCursor(Qt::PointingHandCursor);
    photo_->setToolTip(QStringLiteral("Zoom"));

    legend_ = etiquette(Box_photo_, QStringLiteral("legend"), QString(), rect_twips(300, 5995, 3735, 195));
    legend_->setFont(police(QStringLiteral("Arial"), 7.5, false, true));
    legend_->setAlignment(Qt::AlignCenter);
    fond_blanc(legend_);
}

void f_com_fich::creer_boite_obs() {
    box_obs_ = new BoiteImage(QStringLiteral(":/images/com_obs.png"), this);
    box_obs_->setObjectName(QStringLiteral("box_obs"));
    // Down to the window's bottom edge, over the whole photo box below the
    // counter row.
    box_obs_->setGeometry(rect_twips(0, 660, 4380, 5850));

    Etiquette2_[2] = etiquette(box_obs_, QStringLiteral("Etiquette2_2"), QStringLiteral("Observations"),
                               rect_twips(360, 60, 1290, 210));
    Etiquette2_[2]->setFont(police(QStringLiteral("Arial"), 8.25, true));
    fixer_couleurs(Etiquette2_[2], QPalette::Window, QColor(), VERT_FONCE);

    const int haut_cadre[2] = {3240, 420};
    const int hauteur_cadre[2] = {2295, 2535};
    for (int i = 0; i < 2; ++i) {
        auto* s = new QFrame(box_obs_);
        s->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        s->setGeometry(rect_twips(300, haut_cadre[i], 3675, hauteur_cadre[i]));
        s->setFrameStyle(QFrame::Box | QFrame::Plain);
        s->setAutoFillBackground(true);
        // The frame line takes the text colour.
        fixer_couleurs(s, QPalette::Window, QColor(0xfd, 0xfc, 0xf6), VERT_CADRE);
        Shape1_[i] = s;
    }
    l_obs_[1] = etiquette(box_obs_, QStringLiteral("l_obs_1"), QString(), rect_twips(480, 720, 3330, 1770));
    l_obs_[2] = etiquette(box_obs_, QStringLiteral("l_obs_2"), QString(), rect_twips(480, 3600, 3330, 1650));
    for (int i = 1; i <= 2; ++i) {
        l_obs_[i]->setWordWrap(true);
        l_obs_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l_obs_[i]->setFont(police_obs());
        fixer_couleurs(l_obs_[i], QPalette::Window, QColor(), QColor(0x26, 0x2a, 0x22));
        l_obs_[i]->installEventFilter(this);
    }
}

void f_com_fich::Form_Load() {
    setGeometry(rect_twips(5240, 0, 4180, 6510));
    liste_[0]->move(0, plateforme::px(660));
    liste_[1]->move(0, plateforme::px(660));
    liste_[2]->move(0, 0);
    Box_photo_->move(0, plateforme::px(320));
    box_obs_->move(0, plateforme::px(660));
}

void f_com_fich::relier() {
    for (int k = 0; k < 3; ++k) {
        ListeBox* g = liste_gen_[k];
        ListeBox* e = liste_esp_[k];
        connect(g, &ListeBox::clic, this, [this, k] { gardien(etat_, [&] { liste_gen_Click(etat_, k); }); });
        connect(g, &ListeBox::survol, this,
                [this, k] { gardien(etat_, [&] { liste_gen_MouseMove(etat_, k); }); });
        connect(e, &ListeBox::clic, this, [this, k] { gardien(etat_, [&] { liste_esp_Click(etat_, k); }); });
        connect(e, &ListeBox::appui, this, [this, k](int bouton, int shift) {
            gardien(etat_, [&] { liste_esp_MouseDown(etat_, k, bouton, shift); });
        });
        connect(e, &ListeBox::touche, this,
                [this, k](int code, int) { gardien(etat_, [&] { liste_esp_KeyDown(etat_, k, code); }); });
        connect(e, &ListeBox::survol, this,
                [this, k] { gardien(etat_, [&] { liste_esp_MouseMove(etat_, k); }); });
    }
    connect(photo_, &ImageControle::clic, this, &f_com_fich::photo_Click);
    // This window owns the photo and genus-step timers.
    connect(&etat_.photo_timer, &QTimer::timeout, this,
            [this] { gardien(etat_, [&] { photo_timer_Timer(etat_); }); });
    connect(&etat_.prec_timer, &QTimer::timeout, this,
            [this] { gardien(etat_, [&] { prec_timer_Timer(etat_); }); });
    connect(&etat_.suiv_timer, &QTimer::timeout, this,
            [this] { gardien(etat_, [&] { suiv_timer_Timer(etat_); }); });
}

bool f_com_fich::eventFilter(QObject* objet, QEvent* e) {
    const bool appui = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    for (int i = 0; i < 4; ++i) {
        if (objet != bout3_[i]) continue;
        if (appui) {
            auto* m = static_cast<QMouseEvent*>(e);
            const int bouton = plateforme::code_bouton(m->button());
            const int shift = plateforme::etat_shift(m->modifiers());
            const int blocages = blocages_;
            gardien(etat_, [&] { bout3_MouseDown(etat_, i, bouton, shift); });
            // A message shown by the press took the release of the mouse
            // button: the button does not take the press either, or it
            // would stay drawn down until the next click.
            if (blocages_ != blocages) {
                bout3_[i]->setDown(false);
                return true;
            }
        } else if (e->type() == QEvent::MouseMove) {
            gardien(etat_, [&] { bout3_MouseMove(etat_, i); });
        } else if (e->type() == QEvent::WindowBlocked) {
            // A modal window over the panel: no button is left drawn down under it.
            ++blocages_;
            if (bout3_[i]->isDown()) {
                bout3_[i]->setDown(false);
                bout3_[i]->repaint();
            }
        }
        return false;
    }
    for (int i = 1; i <= 2; ++i) {
        if (objet != l_obs_[i] || e->type() != QEvent::MouseButtonPress) continue;
        auto* m = static_cast<QMouseEvent*>(e);
        if (plateforme::code_bouton(m->button()) == 2) gardien(etat_, [&] { aide_rub(etat_, 5, 1.0f, 1); });
        return true;
    }
    return QWidget::eventFilter(objet, e);
}

void f_com_fich::mouseMoveEvent(QMouseEvent* e) {
    // Over the window's own ground: the sheet's status line is emptied.
    if (!etat_.fiche.messag.isEmpty()) {
        gardien(etat_, [&] {
            etat_.fiche.messag.clear();
            etat_.ihm->rafraichir(Zone::Fiche);
        });
    }
    e->accept();
}

void f_com_fich::photo_Click() {
    gardien(etat_, [&] {
        if (!zoom_) zoom_ = new f_zoom(etat_, window());
        zoom_->montrer(photo_->image());
    });
}

void f_com_fich::rafraichir(Zone zone, int page) {
    switch (zone) {
    case Zone::Panneau:
        montrer_entete();
        montrer_boites();
        montrer_photo();
        synchroniser_listes(-1);
        break;
    case Zone::Liste:
        synchroniser_listes(page);
        break;
    case Zone::Photo:
        montrer_boites();
        montrer_photo();
        break;
    default:
        break;
    }
}

void f_com_fich::montrer_entete() {
    const Panneau& p = etat_.panneau;
    famil_->setText(p.famil.trimmed());
    plateforme::bulle(famil_, p.famil.trimmed());
    fixer_couleurs(famil_, QPalette::Window, QColor(), couleur(p.famil_couleur));
    origi_->setText(p.origi);
    aff1_->setText(p.aff1);
    aff2_->setText(p.aff2);
    lab_serie_->setText(p.lab_serie);
    for (int i = 1; i <= 2; ++i) {
        if (l_obs_[i]->text() == p.l_obs[i]) continue;
        l_obs_[i]->setText(p.l_obs[i]);
        plateforme::ajuster_etiquette(l_obs_[i], police_obs());
    }
}

void f_com_fich::montrer_boites() {
    const Panneau& p = etat_.panneau;
    for (int k = 0; k < 3; ++k)
        liste_[k]->setVisible(p.liste[k]);
    Box_photo_->setVisible(p.Box_photo);
    box_obs_->setVisible(p.box_obs);
}

void f_com_fich::montrer_photo() {
    const Panneau& p = etat_.panneau;
    // The counter and the caption are drawn at once: a message about the
    // photograph may follow, and it waits for no event.
    if (aff3_->text() != p.aff3) {
        aff3_->setText(p.aff3);
        aff3_->repaint();
    }
    // The caption is stored with its blanks; it is shown centred.
    if (legend_->text() != p.legend.trimmed()) {
        legend_->setText(p.legend.trimmed());
        legend_->repaint();
    }
    bout3_[2]->setText(p.bout3_2);
    if (p.photo != charge_) charger_photo(p.photo);
}

void f_com_fich::synchroniser_listes(int page) {
    for (int k = 0; k < 3; ++k) {
        if (page < 0 || page == k) {
            liste_gen_[k]->synchroniser();
            liste_esp_[k]->synchroniser();
        }
    }
}

int f_com_fich::charger_photo(const QString& chemin_hote) {
    charge_ = chemin_hote;
    if (chemin_hote.isEmpty()) {
        photo_->fixer_image(QImage());
        return 0;
    }
    QImage image;
    const int n = plateforme::lire_image(chemin_hote, image);
    photo_->fixer_image(image);
    return n;
}

void f_com_fich::focus_liste(int page) {
    if (page >= 0 && page < 3) liste_esp_[page]->setFocus(Qt::OtherFocusReason);
}

QImage f_com_fich::image_photo() const {
    return photo_->image();
}

void f_com_fich::copier_photo() {
    const QImage image = image_photo();
    if (!image.isNull()) plateforme::copier_image(image);
}
