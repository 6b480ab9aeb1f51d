#include "f_spe_fich.h"

#include "aide.h"
#include "boites.h"
#include "boutons.h"
#include "etat.h"
#include "f_nom_tri.h"
#include "fiche.h"
#include "gardien.h"
#include "maintenance.h"
#include "prechargement.h"
#include "texte_ajuste.h"
#include "twips.h"
#include "typographie.h"

#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>

using plateforme::couleur;
using plateforme::police;
using plateforme::px;
using plateforme::rect_twips;

// Resources of a static library are registered by hand.
static void init_images() {
    if (!QFile::exists(QStringLiteral(":/images/fiche_decor.png"))) Q_INIT_RESOURCE(images);
}

namespace {

// Below the background area come the habit pictures, the box of the
// attractive features and, under the lowest of them, the status line; the
// sheet's surface ends this far under it.
constexpr int MARGE_BAS = 75;
constexpr Couleur COUL_BOUTON = 0xFFE7E7;
// Tab title backgrounds: the page's own tint when its page is shown.
constexpr Couleur COUL_ONGLET = 0xD5E6DC, COUL_ONGLET_ACTIF = 0xF2F9F4, COUL_TRAIT = 0x8FB889;

QPixmap image(const QString& nom) {
    return plateforme::image_prechargee(QStringLiteral(":/images/") + nom);
}

// A label, picture box or image that reports the mouse as the window design
// does: a press with its button and shift state, a click (left button, press
// and release on it), a move. Moves are reported only when asked for, so a
// control without a move handler swallows them like its design does.
class Controle : public QLabel {
  public:
    explicit Controle(QWidget* parent) : QLabel(parent) {}
    std::function<void(int, int)> appui;
    std::function<void()> clic;
    std::function<void()> survol_;
    void survol(std::function<void()> f) {
        survol_ = std::move(f);
        setMouseTracking(true);
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        arme_ = e->button() == Qt::LeftButton;
        if (appui) appui(plateforme::code_bouton(e->button()), plateforme::etat_shift(e->modifiers()));
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool clic_ici =
            arme_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        arme_ = false;
        if (clic_ici && clic) clic();
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (survol_) survol_();
        e->accept();
    }

  private:
    bool arme_ = false;
};

// The window's own surface: a move over it, outside the controls, is the
// window's mouse move.
class Surface : public QWidget {
  public:
    explicit Surface(std::function<void()> survol) : survol_(std::move(survol)) {
        setMouseTracking(true);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, couleur(BLANC));
        setPalette(p);
    }

  protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        survol_();
        e->accept();
    }

  private:
    std::function<void()> survol_;
};

// A shape: a rounded outline, filled or not; the mouse goes through it.
class Forme : public QWidget {
  public:
    Forme(QWidget* parent, int rayon) : QWidget(parent), rayon_(rayon) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void remplir(QColor c) {
        if (c == fond_) return;
        fond_ = c;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(couleur(COUL_TRAIT), 1));
        p.setBrush(fond_.isValid() ? QBrush(fond_) : Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), rayon_, rayon_);
    }

  private:
    int rayon_;
    QColor fond_;
};

// A line as thick as the widget's short side, along its long side.
class Trait : public QWidget {
  public:
    Trait(QWidget* parent, QColor c, Qt::PenStyle style) : QWidget(parent), couleur_(c), style_(style) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const double e = qMin(width(), height());
        p.setPen(QPen(couleur_, e, style_, Qt::FlatCap));
        if (width() >= height())
            p.drawLine(QPointF(0, e / 2), QPointF(width(), e / 2));
        else
            p.drawLine(QPointF(e / 2, 0), QPointF(e / 2, height()));
    }

  private:
    QColor couleur_;
    Qt::PenStyle style_;
};

// A button of the bar: it acts on the mouse press, whatever the button, and
// on any character key; the key never arms a click of its own.
class BoutonFiche : public QPushButton {
  public:
    using QPushButton::QPushButton;
    std::function<void(int, int)> appui;
    std::function<void(int)> touche;

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        QPushButton::mousePressEvent(e); // pressed look
        if (appui) appui(plateforme::code_bouton(e->button()), plateforme::etat_shift(e->modifiers()));
        e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override {
        const QString t = e->text();
        if (t.isEmpty() || !touche) {
            QPushButton::keyPressEvent(e);
            return;
        }
        e->accept();
        touche(t.at(0).unicode());
    }
};

template <typename T> T* place(T* w, const QString& nom, const QRect& r) {
    w->setObjectName(nom);
    w->setGeometry(r);
    return w;
}

QString nom_i(const char* nom, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(i);
}

void couleur_texte(QLabel* l, Couleur c) {
    const QColor q = couleur(c);
    if (l->palette().color(QPalette::WindowText) == q) return;
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, q);
    l->setPalette(p);
}

Controle* etiquette(QWidget* parent, const QString& nom, const QRect& r, const QFont& f, Couleur c,
                    Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) {
    auto* l = place(new Controle(parent), nom, r);
    l->setFont(f);
    l->setAlignment(a);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    couleur_texte(l, c);
    return l;
}

// A picture box or image: a picture at its top left, no text.
Controle* cadre(QWidget* parent, const QString& nom, const QRect& r, const QString& fichier = QString(),
                Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) {
    auto* l = place(new Controle(parent), nom, r);
    if (!fichier.isEmpty()) l->setPixmap(image(fichier));
    l->setAlignment(a);
    return l;
}

QFont verdana() {
    return police(QStringLiteral("Verdana"), 8.25);
}

} // namespace

f_spe_fich::f_spe_fich(Etat& etat, QWidget* parent) : QWidget(parent), etat_(etat) {
    init_images();
    setObjectName(QStringLiteral("f_spe_fich"));
    setWindowTitle(QStringLiteral("Spe_Fich arbo"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur(BLANC));
    setPalette(p);

    // The design is taller than the main window's inner area: the sheet
    // scrolls vertically in its place, with a slim bar that leaves the
    // button bar whole.
    defil_ = new QScrollArea(this);
    defil_->setObjectName(QStringLiteral("defil"));
    defil_->setFrameShape(QFrame::NoFrame);
    defil_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    defil_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    defil_->setWidgetResizable(false);
    defil_->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: #f4f8f2; width: 9px; margin: 0; border: none; }"
        "QScrollBar::handle:vertical { background: #b8cfb2; min-height: 30px; border-radius: 3px;"
        " margin: 1px 1px 1px 2px; }"
        "QScrollBar::handle:vertical:hover { background: #8fb889; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    feuille_ = new Surface([this] { Form_MouseMove(); });
    feuille_->setObjectName(QStringLiteral("feuille"));
    feuille_->setFixedWidth(px(5300));
    defil_->setWidget(feuille_);
    defil_->viewport()->installEventFilter(this);

    construire_haut();
    construire_onglets();
    construire_bas();
    placer_bas();

    // Form_Load.
    setGeometry(rect_twips(0, 0, 5300, 6510));
    ong_box_->resize(ong_box_->width(), px(1770));

    nom_tri_ = new f_nom_tri(etat_, this);
    rafraichir();
}

void f_spe_fich::construire_haut() {
    const QFont vd = verdana();
    decor_ = cadre(feuille_, QStringLiteral("decor"), rect_twips(0, 0, 9510, 6450),
                   QStringLiteral("fiche_decor.png"));

    // Tall enough for the descenders of its large type, within the banner.
    auto* g = etiquette(decor_, QStringLiteral("genre"), rect_twips(60, 0, 3135, 345),
                        police(QStringLiteral("Arial"), 15.75), BLANC, Qt::AlignLeft | Qt::AlignVCenter);
    g->setWordWrap(false);
    g->setCursor(Qt::PointingHandCursor);
    g->setToolTip(QStringLiteral("Nomenclatures"));
    g->clic = [this] { genre_Click(); };
    genre_ = g;
    espec_ = etiquette(decor_, QStringLiteral("espec"), rect_twips(60, 360, 5340, 285),
                       police(QStringLiteral("Arial"), 12), BLEU_FICHE);
    espec_->setWordWrap(false);
    // Tall enough for two whole lines of the sheet font; the icons start at 1150.
    CM10_ = etiquette(decor_, QStringLiteral("CM10"), rect_twips(60, 660, 3630, 390), vd, BLEU_FICHE);
    origi_ = etiquette(decor_, QStringLiteral("origi"), rect_twips(3255, 30, 3855, 285), vd, BLEU_FICHE);
    origi_->hide();
    nom_f_ = etiquette(decor_, QStringLiteral("nom_f"), rect_twips(5760, 1320, 1860, 285), vd, BLEU_FICHE);

    static const char* const titres[5] = {"EXPOSITION", "HAUTEUR", "PERIODE D'EFFET", "FLORAISON",
                                          "COULEUR DOMINANTE"};
    const int hauts[5] = {1740, 2580, 2940, 3540, 4080};
    // The headings beside a text on their row stop short of it.
    const int larges[5] = {3400, 1150, 3400, 1250, 3400};
    for (int i = 0; i < 5; ++i) {
        Label3_[i] = etiquette(decor_, nom_i("Label3", i), rect_twips(240, hauts[i], larges[i], 195),
                               police(QStringLiteral("Arial"), 6.75, true), ORANGE_FICHE);
        Label3_[i]->setText(QString::fromUtf8(titres[i]));
    }

    auto cu = [&](int c, QWidget* parent, QRect r) { creer_cu_val(c, parent, r, vd); };
    cu(1, decor_, rect_twips(1440, 2520, 3765, 255));
    cu(13, decor_, rect_twips(1560, 3480, 2400, 225));
    cu(8, decor_, rect_twips(4020, 5700, 1000, 255));

    const int gauches_mois[12] = {180, 540, 900, 1320, 1740, 2100, 2400, 2760, 3120, 3480, 3840, 4200};
    const QFont mois = police(QStringLiteral("Arial"), 9, true);
    for (int j = 1; j <= 12; ++j) {
        cm9_[j] = etiquette(decor_, nom_i("cm9", j), rect_twips(gauches_mois[j - 1], 3180, 255, 255), mois,
                            BLEU_FICHE, Qt::AlignCenter);
        auto* l = etiquette(decor_, nom_i("cm1", j), rect_twips(gauches_mois[j - 1], 3720, 255, 255), mois,
                            BLEU_FICHE, Qt::AlignCenter);
        l->survol([this, j] { cm1_MouseMove(j); });
        cm1_[j] = l;
    }
    cm12_ = etiquette(decor_, QStringLiteral("cm12"), rect_twips(240, 4250, 5010, 255), vd, BLEU_FICHE);

    // Under the tab block once it is placed: texts for the printing.
    cm13_ = etiquette(decor_, QStringLiteral("cm13"), rect_twips(420, 5040, 4000, 255), vd, BLEU_FICHE);
    Label1_ = etiquette(decor_, QStringLiteral("Label1"), rect_twips(1320, 5460, 1500, 255), vd, BLEU_FICHE);
    Label1_->setText(QStringLiteral("Intérêts:  "));
    Label2_ = etiquette(decor_, QStringLiteral("Label2"), rect_twips(2160, 5760, 1500, 255), vd, BLEU_FICHE);
    Label2_->setText(QStringLiteral("Floraison :  "));
    auto* c5 = etiquette(decor_, QStringLiteral("cm5"), rect_twips(360, 6060, 4500, 255), vd, BLEU_FICHE);
    c5->appui = [this](int b, int) { cm5_MouseDown(b); };
    cm5_ = c5;

    // Picture boxes come above the labels of their container.
    const int gauches14[4] = {855, 180, 1515, 2205};
    const int gauches3[4] = {180, 855, 1520, 2220};
    for (int j = 1; j <= 4; ++j) {
        cm14_[j] = cadre(decor_, nom_i("cm14", j), rect_twips(gauches14[j - 1], 1150, 465, 480),
                         QStringLiteral("cm14_%1.png").arg(j), Qt::AlignCenter);
        cm14_[j]->hide();
        cm3_[j] = cadre(decor_, nom_i("cm3", j), rect_twips(gauches3[j - 1], 1970, 465, 480),
                        QStringLiteral("cm3_%1.png").arg(j), Qt::AlignCenter);
        cm3_[j]->hide();
    }

    clav1_ = place(new QWidget(decor_), QStringLiteral("clav1"), rect_twips(3780, 780, 1380, 1605));
    static const char* const legendes[8] = {"Prec.",  "Suiv.",  "Liste", "Sélec.",
                                            "Ajout.", "Effac.", "Photo", "Obs."};
    const int pos[8][3] = {{0, 0, 660},   {720, 0, 645},   {0, 405, 660},  {720, 405, 660},
                           {0, 810, 660}, {720, 810, 660}, {0, 1215, 660}, {720, 1215, 660}};
    for (int i = 0; i < 8; ++i) {
        auto* b = place(new BoutonFiche(QString::fromUtf8(legendes[i]), clav1_), nom_i("bout1", i),
                        rect_twips(pos[i][0], pos[i][1], pos[i][2], 375));
        b->setFont(police(QStringLiteral("Arial"), 8.25));
        QPalette pb = b->palette();
        pb.setColor(QPalette::Button, couleur(COUL_BOUTON));
        pb.setColor(QPalette::ButtonText, couleur(BLEU_FICHE));
        // A disabled button ("Effac." at first) must look it.
        pb.setColor(QPalette::Disabled, QPalette::ButtonText, couleur(GRIS));
        b->setPalette(pb);
        b->setAutoDefault(false);
        b->appui = [this, i](int bouton, int shift) { bout1_MouseDown(i, bouton, shift); };
        b->touche = [this, i](int c) { bout1_KeyPress(i, c); };
        bout1_[i] = b;
    }

    Command1_ = place(new QPushButton(QStringLiteral("trans-crit"), decor_), QStringLiteral("Command1"),
                      rect_twips(4200, 2520, 1095, 315));
    Command1_->hide();
    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void f_spe_fich::construire_onglets() {
    const QFont vd = verdana();
    top_marque_ =
        etiquette(feuille_, QStringLiteral("top_marque"), rect_twips(270, 4560, 4815, 1530), vd, NOIR);
    top_marque_->setText(
        QStringLiteral("Note : la position de cette étiquette definit celle du bloc d'onglet"));
    top_marque_->hide();

    ong_box_ = cadre(feuille_, QStringLiteral("ong_box"), rect_twips(6600, 3660, 4810, 6270),
                     QStringLiteral("fiche_onglets.png"));
    const int gauches[3] = {60, 1680, 3360};
    for (int i = 0; i < 3; ++i) {
        auto* f = new Forme(ong_box_, px(90));
        Forme3_[i] = place(f, nom_i("Forme3", i), rect_twips(gauches[i], 60, 1440, 375));
        // The pages cover the foot of the titles: the text sits at the top.
        auto* l = etiquette(ong_box_, nom_i("ong_ong", i), rect_twips(gauches[i], 60, 1440, 315),
                            police(QStringLiteral("Arial"), 11.25, true), BLEU_FICHE,
                            Qt::AlignHCenter | Qt::AlignTop);
        l->setCursor(Qt::PointingHandCursor);
        l->clic = [this, i] { ong_ong_Click(i); };
        l->survol([this, i] { ong_ong_MouseMove(i); });
        ong_ong_[i] = l;
    }
    // The pages lie one under the other at design; start-up stacks them.
    for (int i = 0; i < 3; ++i) {
        ong_flle_[i] = cadre(ong_box_, nom_i("ong_flle", i), rect_twips(0, 315 + 1985 * i, 4830, 1455),
                             QStringLiteral("fiche_page%1.png").arg(i));
        ong_flle_[i]->hide();
        Forme4_[i] =
            place(new Forme(ong_flle_[i], px(60)), nom_i("Forme4", i), QRect(0, 0, px(4810), px(1455)));
    }
    auto cu = [&](int c, int page, QRect r) { creer_cu_val(c, ong_flle_[page], r, vd); };
    QWidget* p0 = ong_flle_[0];
    QWidget* p1 = ong_flle_[1];
    QWidget* p2 = ong_flle_[2];
    cm2_ = etiquette(p0, QStringLiteral("cm2"), rect_twips(120, 120, 4620, 255), vd, BLEU_FICHE);
    cu(6, 0, rect_twips(180, 420, 4560, 450));
    cm15_ = etiquette(p0, QStringLiteral("cm15"), rect_twips(60, 1020, 4680, 390), vd, BLEU_FICHE);

    auto* c6 = etiquette(p1, QStringLiteral("CM6"), rect_twips(60, 60, 4680, 255), vd, BLEU_FICHE);
    c6->appui = [this](int b, int) { CM6_MouseDown(b); };
    CM6_ = c6;
    cu(3, 1, rect_twips(60, 360, 4680, 255));
    cm11_ = etiquette(p1, QStringLiteral("cm11"), rect_twips(60, 660, 4680, 255), vd, BLEU_FICHE);
    cu(0, 1, rect_twips(540, 900, 1700, 255));
    cu(16, 1, rect_twips(2280, 900, 2460, 255));
    cu(11, 1, rect_twips(240, 1140, 4500, 255));

    cm4_ = etiquette(p2, QStringLiteral("cm4"), rect_twips(120, 60, 4620, 255), vd, BLEU_FICHE);
    cu(9, 2, rect_twips(120, 360, 4620, 255));
    cu(14, 2, rect_twips(120, 660, 4620, 255));
    obs2_ = etiquette(p2, QStringLiteral("obs2"), rect_twips(120, 960, 4620, 420), vd, BLEU_FICHE);

    // On each page: a line in the page's colour over its border under its
    // own tab, which joins the tab to the page; dotted rules between the
    // rows; a bar beside the observation text.
    enum Genre { JOINT, REGLE, BARRE };
    struct Ligne {
        int page, x, y, l, h;
        Genre genre;
    };
    const Ligne lignes[13] = {
        {0, 75, 0, 1410, 15, JOINT},    {0, 120, 375, 4620, 15, REGLE}, {0, 120, 930, 4620, 15, REGLE},
        {1, 1695, 0, 1410, 15, JOINT},  {1, 60, 330, 4680, 15, REGLE},  {1, 60, 630, 4680, 15, REGLE},
        {1, 60, 870, 4680, 15, REGLE},  {1, 60, 1110, 4680, 15, REGLE}, {2, 3375, 0, 1410, 15, JOINT},
        {2, 120, 330, 4620, 15, REGLE}, {2, 120, 630, 4620, 15, REGLE}, {2, 120, 930, 4620, 15, REGLE},
        {2, 60, 990, 30, 360, BARRE}};
    QColor pointille = couleur(COUL_TRAIT);
    pointille.setAlpha(150);
    for (int k = 0; k < 13; ++k) {
        const Ligne& g = lignes[k];
        auto* t = g.genre == JOINT   ? new Trait(ong_flle_[g.page], couleur(COUL_ONGLET_ACTIF), Qt::SolidLine)
                  : g.genre == REGLE ? new Trait(ong_flle_[g.page], pointille, Qt::DotLine)
                                     : new Trait(ong_flle_[g.page], couleur(COUL_TRAIT), Qt::SolidLine);
        Line2_[k] = place(t, nom_i("Line2", k), rect_twips(g.x, g.y, g.l, g.h));
    }
}

void f_spe_fich::construire_bas() {
    const QFont vd = verdana();
    Picture2_ = cadre(feuille_, QStringLiteral("Picture2"), rect_twips(2760, 7080, 1575, 1935));
    for (int j = 1; j <= 12; ++j) {
        auto* l = cadre(Picture2_, nom_i("port_ico", j), rect_twips(130, 0, 1275, 1200),
                        QStringLiteral("port_%1.png").arg(j, 2, 10, QLatin1Char('0')),
                        Qt::AlignHCenter | Qt::AlignTop);
        l->appui = [this, j](int b, int) { port_ico_MouseDown(j, b); };
        l->hide();
        port_ico_[j] = l;
    }
    Image3_ = cadre(feuille_, QStringLiteral("Image3"), rect_twips(330, 7170, 1410, 1755));
    auto lab = [&](int i, QWidget* parent, QRect r, const QFont& f, Couleur c) {
        auto* l = etiquette(parent, nom_i("Lab_CM", i), r, f, c);
        l->appui = [this, i](int b, int) { Lab_CM_MouseDown(i, b); };
        Lab_CM_[i] = l;
    };
    lab(8, Image3_, rect_twips(0, 0, 1410, 195), police(QStringLiteral("Arial"), 6.75, true), ORANGE_FICHE);
    CM8_ = etiquette(Image3_, QStringLiteral("CM8"), rect_twips(0, 210, 1410, 1200), vd, BLEU_FICHE);

    // Text holders right of the window's width and below the sheet.
    Image1_ = cadre(feuille_, QStringLiteral("Image1"), rect_twips(8040, 9540, 2400, 900));
    auto cu = [&](int c, QWidget* parent, QRect r) { creer_cu_val(c, parent, r, vd); };
    cu(5, Image1_, rect_twips(0, 0, 2400, 255));
    cu(10, Image1_, rect_twips(0, 300, 2400, 255));
    cu(15, Image1_, rect_twips(0, 600, 2400, 255));
    const int dehors[] = {2, 4, 7, 12, 17, 18, 19, 20};
    for (int k = 0; k < 8; ++k)
        cu(dehors[k], feuille_, rect_twips(6930, 240 + 360 * k, 2400, 255));
    lab(7, feuille_, rect_twips(240, 9720, 1500, 255), vd, NOIR);
    for (int j = 1; j <= 5; ++j) {
        auto* l = etiquette(feuille_, nom_i("cm7", j), rect_twips(1800 + 600 * (j - 1), 9720, 555, 255), vd,
                            NOIR, Qt::AlignCenter);
        l->survol([this, j] { cm7_MouseMove(j); });
        l->appui = [this](int, int) { cm7_MouseDown(); };
        cm7_[j] = l;
    }
    Varie_ = etiquette(feuille_, QStringLiteral("Varie"), rect_twips(240, 10800, 4000, 285), vd, BLEU_FICHE);
    for (QWidget* w : {Image1_, static_cast<QWidget*>(Lab_CM_[7]), static_cast<QWidget*>(Varie_)})
        dessous_.push_back({w, w->y()});
    for (int j = 1; j <= 5; ++j)
        dessous_.push_back({cm7_[j], cm7_[j]->y()});

    // The status line: placer_bas puts it under the lower boxes.
    Image2_1_ = cadre(feuille_, QStringLiteral("Image2_1"), rect_twips(420, 7740, 5190, 285),
                      QStringLiteral("fiche_etat.png"));
    messag_ = etiquette(Image2_1_, QStringLiteral("messag"), rect_twips(120, 45, 4875, 195), vd, BLEU_FICHE,
                        Qt::AlignLeft | Qt::AlignVCenter);
    messag_->setWordWrap(false);
}

// The box of the attractive features holds every value criterion 26 may
// have, one a line, as the label wraps them at its width in its design font:
// a data set may give more values, or longer ones, than its design height
// holds. The status line comes under the lowest box, where it covers none of
// their texts, and the sheet's surface ends under it.
void f_spe_fich::placer_bas() {
    QStringList valeurs;
    for (int j = 1; j <= qBound(0, int(etat_.nb_val_crit[26]), 20); ++j)
        valeurs << etat_.lib_crit[26][j];
    const QString tous = plateforme::avec_blancs_insecables(valeurs.join(QChar(u'\n')));
    if (attraits_ == tous) return;
    attraits_ = tous;
    const QFontMetrics m(verdana());
    const QRect r = m.boundingRect(QRect(0, 0, CM8_->width(), 100000),
                                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tous);
    // The leading under the last line draws nothing.
    CM8_->resize(CM8_->width(), qMax(px(1200), r.height() - qMax(0, m.leading())));
    Image3_->resize(Image3_->width(), qMax(px(1755), CM8_->geometry().bottom() + 1));
    const int bas_port = Picture2_->geometry().bottom() + 1;
    const int bas = qMax(bas_port, Image3_->geometry().bottom() + 1);
    Image2_1_->move(Image2_1_->x(), bas);
    feuille_->setFixedHeight(bas + Image2_1_->height() + px(MARGE_BAS));
    // The text holders below the surface go down as far, out of sight.
    for (const auto& [w, haut] : dessous_)
        w->move(w->x(), haut + bas - bas_port);
    // The values already shown are fitted to the new box.
    const auto e = ecrits_.constFind(CM8_);
    if (e != ecrits_.cend() && vu(CM8_)) plateforme::ecrire_ajuste(CM8_, e->texte, e->police);
}

void f_spe_fich::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    defil_->setGeometry(rect());
}

bool f_spe_fich::eventFilter(QObject* o, QEvent* e) {
    if (o == defil_->viewport() && e->type() == QEvent::Resize) borner_a_la_vue();
    return QWidget::eventFilter(o, e);
}

// The design lets some labels run on past the sheet's right edge, and the
// scroll bar covers a strip more: what a label shows there is not seen. A
// seen label ends at the view's edge, and its text is fitted to that box.
void f_spe_fich::borner_a_la_vue() {
    const int bord = defil_->viewport()->width();
    for (auto it = ecrits_.begin(); it != ecrits_.end(); ++it) {
        QLabel* l = it.key();
        if (!vu(l)) continue;
        const int gauche = l->mapTo(feuille_, QPoint()).x();
        const int largeur = gauche < bord ? qMin(it->largeur, bord - gauche) : it->largeur;
        if (largeur == l->width()) continue;
        l->resize(largeur, l->height());
        plateforme::ecrire_ajuste(l, it->texte, it->police);
    }
}

void f_spe_fich::lier_nom_tri(f_nom_tri* p) {
    if (p == nom_tri_) return;
    if (nom_tri_ && nom_tri_->parent() == this) delete nom_tri_;
    nom_tri_ = p;
}

void f_spe_fich::placer_onglets() {
    ong_box_->move(top_marque_->pos());
    for (QWidget* page : ong_flle_)
        page->move(0, px(315));
    etat_.fiche.ong_flle[1] = true;
    rafraichir();
}

// A text is fitted to its label only when it changes: the sheet is
// refreshed on every hover hint. The label's font when its first text comes
// is its design font, which every later text starts from.
void f_spe_fich::texte(QLabel* l, const QString& t) {
    auto it = ecrits_.find(l);
    if (it == ecrits_.end())
        it = ecrits_.insert(l, Ecrit{t, l->font(), l->width()});
    else if (it->texte == t)
        return;
    it->texte = t;
    if (!vu(l)) {
        // Fitting it would load narrowed fonts for nobody.
        l->setFont(it->police);
        l->setText(t);
        return;
    }
    plateforme::ecrire_ajuste(l, t, it->police);
}

// Some labels only hold texts: hidden, right of the sheet's width (the sheet
// scrolls only down), or under the tab block.
bool f_spe_fich::vu(const QWidget* l) const {
    if (l->isHidden()) return false;
    if (ong_box_->isAncestorOf(l)) return true;
    const QRect r(l->mapTo(feuille_, QPoint()), l->size());
    if (r.left() >= width()) return false;
    const QRect onglets(ong_box_->mapTo(feuille_, QPoint()), ong_box_->size());
    return !onglets.contains(r);
}

void f_spe_fich::rafraichir() {
    const Fiche& f = etat_.fiche;
    placer_bas();
    for (int c = 0; c <= 20; ++c)
        texte(cu_val_[c], f.cu_val[c]);
    texte(genre_, f.genre);
    texte(espec_, f.espec);
    texte(Varie_, f.Varie);
    texte(nom_f_, f.nom_f);
    texte(origi_, f.origi);
    texte(CM10_, f.CM10);
    plateforme::bulle(CM10_, f.CM10_bulle);
    texte(cm2_, f.cm2);
    texte(CM6_, f.CM6);
    texte(cm4_, f.cm4);
    texte(cm5_, f.cm5);
    texte(cm11_, f.cm11);
    texte(cm12_, f.cm12);
    texte(cm13_, f.cm13);
    texte(cm15_, f.cm15);
    // One value per line, each ended by a carriage return.
    texte(CM8_, QString(f.CM8).replace(QChar(13), QChar('\n')));
    texte(obs2_, f.obs2);
    texte(Lab_CM_[7], f.Lab_CM[7]);
    texte(Lab_CM_[8], f.Lab_CM[8]);
    for (int j = 1; j <= 12; ++j) {
        texte(cm1_[j], f.cm1[j]);
        couleur_texte(cm1_[j], f.cm1_couleur[j]);
        texte(cm9_[j], f.cm9[j]);
        couleur_texte(cm9_[j], f.cm9_couleur[j]);
        port_ico_[j]->setVisible(f.port_ico[j]);
    }
    for (int j = 1; j <= 5; ++j) {
        texte(cm7_[j], f.cm7[j]);
        couleur_texte(cm7_[j], f.cm7_couleur[j]);
    }
    for (int j = 1; j <= 4; ++j) {
        cm3_[j]->setVisible(f.cm3[j]);
        cm14_[j]->setVisible(f.cm14[j]);
    }
    for (int i = 0; i < 3; ++i) {
        texte(ong_ong_[i], f.ong_ong[i]);
        ong_flle_[i]->setVisible(f.ong_flle[i]);
        static_cast<Forme*>(Forme3_[i])->remplir(couleur(f.ong_flle[i] ? COUL_ONGLET_ACTIF : COUL_ONGLET));
    }
    texte(messag_, f.messag);
    for (int i = 0; i < 8; ++i)
        bout1_[i]->setEnabled(f.bout1_actif[i]);
}

void f_spe_fich::ecrire_messag(const QString& t) {
    etat_.fiche.messag = t;
    rafraichir();
}

void f_spe_fich::Form_MouseMove() {
    ecrire_messag(QString());
}

void f_spe_fich::cm1_MouseMove(int index) {
    if (index >= 1 && index <= 20) ecrire_messag(etat_.lib_crit[21][index]);
}

void f_spe_fich::cm7_MouseMove(int index) {
    if (index >= 1 && index <= 20) ecrire_messag(etat_.lib_crit[27][index]);
}

void f_spe_fich::cm7_MouseDown() {}

void f_spe_fich::ong_ong_Click(int index) {
    gardien(etat_, [&] { aff_page_fiche(etat_, qint16(index)); });
    rafraichir();
}

void f_spe_fich::ong_ong_MouseMove(int index) {
    if (index >= 0 && index < 3) ecrire_messag(ong_ong_[index]->text());
}

void f_spe_fich::genre_Click() {
    aff_nomencl();
}

void f_spe_fich::aff_nomencl() {
    if (nom_tri_) nom_tri_->montrer();
}

void f_spe_fich::Command1_Click() {
    gardien(etat_, [&] { trans_crit(etat_); });
    rafraichir();
}

void f_spe_fich::bout1_MouseDown(int index, int bouton, int shift) {
    gardien(etat_, [&] { ::bout1_MouseDown(etat_, index, bouton, shift); });
    rafraichir();
}

void f_spe_fich::bout1_KeyPress(int index, int caractere) {
    gardien(etat_, [&] { ::bout1_KeyPress(etat_, index, caractere); });
    rafraichir();
}

// The help hook shows nothing; the right button calls it, the others do
// nothing.
void f_spe_fich::cm5_MouseDown(int bouton) {
    if (bouton == 2) gardien(etat_, [&] { aide_rub(etat_, 1, 2.0f, 1); });
}

void f_spe_fich::CM6_MouseDown(int bouton) {
    if (bouton == 2) gardien(etat_, [&] { aide_rub(etat_, 3, 2.0f, 1); });
}

// One value label; a right press on some of them calls the help hook.
void f_spe_fich::creer_cu_val(int c, QWidget* parent, const QRect& r, const QFont& police) {
    auto* l = etiquette(parent, nom_i("cu_val", c), r, police, BLEU_FICHE);
    l->appui = [this, c](int b, int) { cu_val_MouseDown(c, b); };
    cu_val_[c] = l;
}

void f_spe_fich::cu_val_MouseDown(int index, int bouton) {
    if (bouton != 2) return;
    gardien(etat_, [&] {
        if (index == 2) aide_rub(etat_, 2, 2.0f, 1);
        if (index == 3) aide_rub(etat_, 4, 2.0f, 0);
        if (index == 6) aide_rub(etat_, 7, 2.0f, 0);
    });
}

void f_spe_fich::Lab_CM_MouseDown(int, int bouton) {
    if (bouton == 2) gardien(etat_, [&] { aide_rub(etat_, 1, 2.0f, 0); });
}

void f_spe_fich::port_ico_MouseDown(int, int bouton) {
    if (bouton == 2) gardien(etat_, [&] { aide_rub(etat_, 2, 2.0f, 1); });
}
