#include "gene.h"

#include "controles.h"
#include "credits.h"
#include "twips.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyleOptionSlider>

// The pictures are compiled into the window library.
static void charger_images() {
    Q_INIT_RESOURCE(images);
}

namespace {

using plateforme::couleur;
using plateforme::police;
using plateforme::rect_twips;

constexpr int NB_PAGES = 8;
constexpr int NB_TEXTES = 15;
constexpr int LARGEUR_CLIENT = 9375;
// Down to the bottom of the pages and of "Ok": with the caption strip and
// the border, the window then fits the main window's inner area (6510).
constexpr int HAUTEUR_CLIENT = 6315;

constexpr quint32 FOND = 0xEEF7FA; // cream
constexpr quint32 VERT_TITRE = 0x1F5A2C;
constexpr quint32 ENCRE = 0x202020;
constexpr quint32 BLANC = 0xFFFFFF;

// The hidden texts: "|" marks a line break.
const char* const TEXTES[NB_TEXTES] = {
    // 0, 1: page 1
    "Cédé de création TAVELO",
    "Les plantes annuelles à massifs, leurs fiches et leurs photographies réunies pour choisir, "
    "comparer et associer les plantes d'un fleurissement.||Faites défiler les pages avec la barre "
    "de droite pour découvrir le programme et ceux qui l'ont réalisé.",
    // 2: page 2
    "Le cédé de création TAVELO présente une collection de plantes annuelles et bisannuelles "
    "employées en massifs, bordures, jardinières et suspensions.||Chaque plante a sa fiche : "
    "famille, genre, espèce et cultivar selon plusieurs nomenclatures, nom français, origine, "
    "valeurs de trente critères, calendriers de floraison et d'effet, emplois, observations et "
    "jusqu'à neuf photographies.",
    // 3, 4: page 3
    "La recherche multicritère",
    "Port, vigueur, forme des fleurs, couleur dominante, hauteur, exposition, périodes de floraison "
    "et d'effet, emplois en massif ou en suspension : cochez dans les onglets les valeurs qui "
    "répondent à votre projet, et le programme retrouve les plantes qui y correspondent.||La "
    "sélection obtenue peut être gardée, combinée avec une nouvelle recherche, enregistrée avec ses "
    "critères, imprimée ou exportée dans un fichier texte.",
    // 5, 6: page 5
    "Pour l'enseignement",
    "Dans les lycées horticoles et les centres de formation, le cédé accompagne les cours de "
    "reconnaissance des végétaux et de conception des massifs.||Les élèves cherchent les plantes "
    "qui répondent à un cahier des charges, comparent leurs fiches, observent les photographies "
    "et préparent leurs listes de plantation.",
    // 7, 8: page 6
    "Pour le fleurissement des villes et des jardins",
    "Services des espaces verts, paysagistes et jardiniers amateurs y trouvent les plantes qui "
    "conviennent à chaque situation : massifs au soleil ou à mi-ombre, bordures basses, bacs et "
    "jardinières, suspensions et potées.||Les critères de couleur, de hauteur et de période de "
    "floraison aident à composer des associations harmonieuses et à étaler le fleurissement du "
    "printemps jusqu'aux gelées.",
    // 9, 10: page 7
    "Les photographies",
    "Les photographies montrent chaque plante en situation : port d'ensemble, détail de la fleur, "
    "emploi en massif ou en suspension.||Elles défilent dans le volet de la fiche, à la demande "
    "ou d'elles-mêmes ; un clic les agrandit, et la photographie affichée peut être copiée pour "
    "illustrer un projet.",
    // 11: page 8
    "Crédits",
    // 12, 13: page 4
    "La fiche de la plante",
    "La fiche réunit les noms de la plante, ses caractéristiques, ses calendriers de floraison et "
    "d'effet mois par mois, des pictogrammes de port et d'emploi, les observations et les "
    "photographies.||Les listes de genres et d'espèces du volet permettent de passer d'une "
    "plante à l'autre ; la fiche affichée s'imprime telle quelle.",
    // 14: page 8
    "Conception, réalisation et photographies :|l'équipe de développement TAVELO||Avec le concours "
    "des établissements d'enseignement horticole et des services des espaces verts qui ont essayé "
    "le programme.||Pour toute remarque ou suggestion :|Équipe TAVELO, service des publications|1, "
    "allée des Jardins - 00000 Ville|contact@tavelo.example",
};

enum class Style { GrandTitre, Titre, Corps, Chapeau, Centre };

// Place of a page label within its page.
struct PlaceTexte {
    int page, index;
    int gauche, haut, largeur, hauteur;
    Style style;
};

// Body beside a picture, or across the page.
constexpr int L_CORPS = 5160;
constexpr int L_PLEIN = 8055;
constexpr PlaceTexte PLACES[NB_TEXTES] = {
    {0, 0, 240, 360, 8295, 660, Style::GrandTitre},   {0, 1, 600, 3600, 7575, 2400, Style::Corps},
    {1, 2, 360, 480, L_CORPS, 5520, Style::Chapeau},  {2, 3, 360, 360, L_PLEIN, 600, Style::Titre},
    {2, 4, 360, 1080, L_CORPS, 4920, Style::Corps},   {3, 12, 360, 360, L_PLEIN, 600, Style::Titre},
    {3, 13, 360, 1080, L_CORPS, 4920, Style::Corps},  {4, 5, 360, 360, L_PLEIN, 600, Style::Titre},
    {4, 6, 360, 1080, L_CORPS, 4920, Style::Corps},   {5, 7, 360, 360, L_PLEIN, 600, Style::Titre},
    {5, 8, 360, 1080, L_PLEIN, 4920, Style::Corps},   {6, 9, 360, 360, L_PLEIN, 600, Style::Titre},
    {6, 10, 360, 1080, L_CORPS, 4920, Style::Corps},  {7, 11, 360, 360, L_PLEIN, 600, Style::Titre},
    {7, 14, 360, 1200, L_PLEIN, 4800, Style::Centre},
};

// The pictures of the pages.
struct PlaceImage {
    int page;
    const char* nom; // design name with index
    const char* fichier;
    int gauche, haut, largeur, hauteur;
};
constexpr PlaceImage IMAGES[] = {
    {0, "Picture1_1", ":/images/gene_massif.png", 1387, 1140, 6000, 2250},
    {1, "Picture1_0", ":/images/gene_cd.png", 5760, 1200, 2640, 2640},
    {2, "Picture1_2", ":/images/gene_loupe.png", 5760, 1200, 2640, 2640},
    {3, "Picture1_7", ":/images/gene_fiche.png", 5760, 1200, 2640, 2640},
    {4, "Picture1_3", ":/images/gene_ecole.png", 5760, 1200, 2640, 2640},
    {6, "Picture2", ":/images/gene_suspension.png", 5760, 1200, 2640, 2640},
};

void appliquer_style(QLabel* l, Style s) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText,
                 couleur(s == Style::Titre || s == Style::GrandTitre ? VERT_TITRE : ENCRE));
    l->setPalette(pal);
    l->setWordWrap(true);
    switch (s) {
    case Style::GrandTitre:
        l->setFont(police("Times New Roman", 24, true));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        break;
    case Style::Titre:
        l->setFont(police("Times New Roman", 18, true));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    case Style::Chapeau:
        l->setFont(police("Times New Roman", 13, false, true));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    case Style::Corps:
        l->setFont(police("Times New Roman", 12));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    case Style::Centre:
        l->setFont(police("Times New Roman", 12));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        break;
    }
}

// The page bar. Left and Right turn back and on, as Up and Down do: a
// vertical QScrollBar takes Left for on. With the focus it shows a dotted
// frame inside its thumb, which the style does not draw on a scroll bar.
class BarrePages : public QScrollBar {
  public:
    using QScrollBar::QScrollBar;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() != Qt::Key_Left && e->key() != Qt::Key_Right) {
            QScrollBar::keyPressEvent(e);
            return;
        }
        triggerAction(e->key() == Qt::Key_Left ? SliderSingleStepSub : SliderSingleStepAdd);
        e->accept();
    }
    void paintEvent(QPaintEvent* e) override {
        QScrollBar::paintEvent(e);
        if (!hasFocus()) return;
        QStyleOptionSlider o;
        initStyleOption(&o);
        const QRect pouce =
            style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, this);
        QPainter p(this);
        plateforme::marque_focus(p, pouce.adjusted(3, 3, -3, -3), palette().color(QPalette::ButtonText));
    }
};

} // namespace

gene::gene(Etat& etat, QWidget* parent) : QWidget(parent), etat_(etat) {
    charger_images();
    setWindowTitle(QStringLiteral("A Propos"));
    // Inside the main window no window manager draws a frame: the window
    // has its own, a border and a caption strip above its client area.
    const QSize client(plateforme::px(LARGEUR_CLIENT), plateforme::px(HAUTEUR_CLIENT));
    setFixedSize(client + QSize(2 * BORD, HAUTEUR_LEGENDE + BORD));
    setAutoFillBackground(true);
    QPalette cadre = palette();
    cadre.setColor(QPalette::Window, couleur(VERT_TITRE));
    setPalette(cadre);
    // A click anywhere on it makes it the active child window.
    setFocusPolicy(Qt::ClickFocus);

    legende_ = new QLabel(windowTitle(), this);
    legende_->setObjectName(QStringLiteral("legende"));
    legende_->setGeometry(BORD + 4, 0, client.width() - 4, HAUTEUR_LEGENDE);
    legende_->setFont(police("MS Sans Serif", 7, true));
    legende_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette titre = legende_->palette();
    titre.setColor(QPalette::WindowText, couleur(BLANC));
    legende_->setPalette(titre);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(QRect(QPoint(BORD, HAUTEUR_LEGENDE), client));
    client_->setAutoFillBackground(true);
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, couleur(FOND));
    client_->setPalette(pal);

    for (int v = 0; v < NB_PAGES; ++v) {
        auto* f = new QGroupBox(client_);
        f->setObjectName(QStringLiteral("Frame1_%1").arg(v));
        f->setGeometry(rect_twips(0, 60, 8775, 6255));
        f->setFont(police("MS Sans Serif", 8));
        f->hide();
        Frame1_[v] = f;
    }
    for (const PlaceTexte& p : PLACES) {
        auto* t = new QLabel(Frame1_[p.page]);
        t->setObjectName(QStringLiteral("texte_%1").arg(p.index));
        t->setGeometry(rect_twips(p.gauche, p.haut, p.largeur, p.hauteur));
        appliquer_style(t, p.style);
        texte_[p.index] = t;
        auto* d = new QLabel(QString::fromUtf8(TEXTES[p.index]), client_);
        d->setObjectName(QStringLiteral("data_%1").arg(p.index));
        d->hide();
        data_[p.index] = d;
    }
    for (const PlaceImage& im : IMAGES) {
        auto* l = new QLabel(Frame1_[im.page]);
        l->setObjectName(QString::fromLatin1(im.nom));
        l->setGeometry(rect_twips(im.gauche, im.haut, im.largeur, im.hauteur));
        l->setAlignment(Qt::AlignCenter);
        l->setPixmap(QPixmap(QString::fromLatin1(im.fichier)));
    }

    VScroll1_ = new BarrePages(Qt::Vertical, client_);
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
    VScroll1_->setGeometry(rect_twips(8880, 180, 375, 5355));
    VScroll1_->setRange(0, NB_PAGES - 1);
    VScroll1_->setSingleStep(1);
    VScroll1_->setPageStep(1);
    // Tab reaches the bar, and its keys then turn the pages.
    VScroll1_->setFocusPolicy(Qt::StrongFocus);
    connect(VScroll1_, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });

    Command1_ = new QPushButton(QStringLiteral("Ok"), client_);
    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setGeometry(rect_twips(8880, 5640, 375, 675));
    Command1_->setFont(police("MS Sans Serif", 8));
    // Enter presses the focused "Ok", as in the dialogs, whose buttons are
    // auto-default by themselves; this window is no dialog.
    Command1_->setAutoDefault(true);
    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });

    minuterie_.setInterval(MS_PAR_CARACTERE);
    minuterie_.setTimerType(Qt::PreciseTimer);
    connect(&minuterie_, &QTimer::timeout, this, [this] { frappe_suivante(); });
    connect(qApp, &QApplication::focusChanged, this, &gene::focus_deplace);

    Form_Load();
}

// Closing the widget moves the focus: the application must not call this
// half-destroyed window about it.
gene::~gene() { QObject::disconnect(qApp, nullptr, this, nullptr); }

void gene::Form_Load() {
    if (!isWindow()) move(0, 0);
    for (int i = 2; i < NB_TEXTES; ++i)
        aff_texte(i);
}

void gene::montrer() {
    show();
    raise();
    activateWindow();
}

void gene::aff_texte(int Index, bool anni) {
    if (Index < 0 || Index >= NB_TEXTES) return;
    // A text typed again starts from its beginning.
    for (auto it = frappes_.begin(); it != frappes_.end();)
        it = it->index == Index ? frappes_.erase(it) : it + 1;
    const QString source = data_[Index]->text();
    if (!anni || source.isEmpty()) {
        texte_[Index]->setText(texte_credits(source));
        return;
    }
    texte_[Index]->setText(QString());
    frappes_.push_back({Index, source, 0});
    if (!minuterie_.isActive()) minuterie_.start();
}

void gene::frappe_suivante() {
    if (frappes_.empty()) {
        minuterie_.stop();
        return;
    }
    Frappe& f = frappes_.front();
    ++f.montres;
    texte_[f.index]->setText(texte_credits(f.source.left(f.montres)));
    if (f.montres >= f.source.size()) frappes_.pop_front();
    if (frappes_.empty()) minuterie_.stop();
}

void gene::terminer_frappe() {
    minuterie_.stop();
    for (const Frappe& f : frappes_)
        texte_[f.index]->setText(texte_credits(f.source));
    frappes_.clear();
}

void gene::Form_Activate() {
    VScroll1_->setValue(0);
    // At the first activation the bar already stands at 0 and reports no
    // change: page 1 is shown and typed all the same.
    if (!page_montree_) VScroll1_Change();
}

void gene::VScroll1_Change() {
    // A page is only left once its texts are whole.
    terminer_frappe();
    for (QGroupBox* f : Frame1_)
        f->hide();
    const int v = VScroll1_->value();
    QGroupBox* f = Frame1_[v];
    f->setTitle(legende_page(v));
    f->move(f->x(), plateforme::px(60));
    f->move(0, f->y());
    f->show();
    page_montree_ = true;
    if (v == 0) {
        aff_texte(0, true);
        aff_texte(1, true);
    }
}

void gene::Command1_Click() {
    hide();
}

void gene::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Showing the window activates it.
    if (!e->spontaneous()) {
        raise();
        if (!isWindow()) {
            qApp->installEventFilter(this);
            if (!contient(QApplication::focusWidget())) {
                rendre_ = QApplication::focusWidget();
                setFocus(Qt::OtherFocusReason);
            }
        }
        actif_ = true;
        Form_Activate();
    }
}

void gene::hideEvent(QHideEvent* e) {
    terminer_frappe();
    qApp->removeEventFilter(this);
    actif_ = false;
    QWidget::hideEvent(e);
}

void gene::changeEvent(QEvent* e) {
    // A window of its own is activated by the window system.
    if (isWindow() && e->type() == QEvent::ActivationChange && QApplication::activeWindow() == this)
        Form_Activate();
    QWidget::changeEvent(e);
}

// Inside the main window it is the active child window from the moment a
// click or the focus comes to it until a click or the focus goes to another
// window of the program; each return is an activation. The program itself
// activated again, the focus coming back from no widget, is not.
void gene::activer(bool actif) {
    if (isWindow() || !isVisible()) return;
    const bool avant = actif_;
    actif_ = actif;
    if (actif && !avant) Form_Activate();
}

void gene::focus_deplace(QWidget* avant, QWidget* apres) {
    if (!apres || contient(avant) == contient(apres)) return;
    if (contient(apres)) {
        if (avant) {
            rendre_ = avant;
            activer(true);
        }
    } else {
        activer(false);
    }
}

void gene::mousePressEvent(QMouseEvent* e) {
    // Taken here: a press on the window goes no further, to the main window
    // under it.
    e->accept();
}

// Inside the main window, Tab and the arrow keys that move the focus go
// round the window's own controls: nothing behind it takes the focus, so no
// key reaches the sheet it covers. Hidden, it gives the focus back to the
// control that had it before, rather than to the next one of the main
// window, which may be the sheet.
bool gene::focusNextPrevChild(bool next) {
    if (!isWindow() && !isVisible() && rendre_ && rendre_->window() == window() && !contient(rendre_) &&
        rendre_->isVisible() && rendre_->isEnabled()) {
        rendre_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (isWindow() || !isVisible()) return QWidget::focusNextPrevChild(next);
    QWidget* depart = QApplication::focusWidget();
    if (!contient(depart)) depart = this;
    QWidget* w = depart;
    do {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w != this && contient(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (w && w != depart);
    return true;
}

bool gene::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        if (w->window() == window()) activer(contient(w));
    }
    return QWidget::eventFilter(o, e);
}
