/*
 * Builds the three help windows on a shared base that sets their fixed size, font and caption and
 * closes them on "OK", on a left click inside them, or when another window of the program becomes
 * active. Closing also destroys them. Type1 keeps two list models, one per list box, stacked at
 * the same place, and raises the one named by etat_.aide.liste_aide. A click takes the clicked
 * row, looks it up in the model in use and shows that term's definition and picture. Type2 and
 * Type3 only lay out their labels and button.
 */
#include "types_aide.h"

#include "aide.h"
#include "disques.h"
#include "etat.h"
#include "liste_box.h"
#include "twips.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

using plateforme::police;
using plateforme::rect_twips;

FenetreAide::FenetreAide(QWidget* parent) : QWidget(parent, Qt::Tool) {
    // With this attribute close() deletes the window, so nothing may keep a pointer to it after it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(plateforme::px(4680), plateforme::px(3195));
    setFont(police("MS Sans Serif", 8));
}

QPushButton* FenetreAide::bouton_ok(int gauche_twips) {
    auto* b = new QPushButton(QStringLiteral("OK"), this);
    b->setObjectName(QStringLiteral("OK"));
    b->setGeometry(rect_twips(gauche_twips, 2760, 2055, 375));
    connect(b, &QPushButton::clicked, this, &QWidget::close);
    return b;
}

// A click on the window or on one of its pictures and labels, which leave
// the mouse to the window, closes it.
void FenetreAide::mousePressEvent(QMouseEvent* e) {
    // Only a left press counts; mouseReleaseEvent closes the window only if that press came first,
    // so a press outside that is dragged in does nothing.
    appui_ = e->button() == Qt::LeftButton;
    QWidget::mousePressEvent(e);
}

void FenetreAide::mouseReleaseEvent(QMouseEvent* e) {
    // The release must also fall inside the window's own rect: pressing, then leaving before
    // release, keeps it open.
    const bool clic = appui_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    appui_ = false;
    QWidget::mouseReleaseEvent(e);
    if (clic) close();
}

void FenetreAide::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange) return;
    QWidget* active = QApplication::activeWindow();
    if (active == this) {
        // actif_ must be set here first, so a window that was never active is not closed by the
        // activation of another one.
        actif_ = true;
    } else if (actif_ && active) {
        // Another window of the program took over; leaving the program for
        // another one keeps it.
        actif_ = false;
        // A null activeWindow() means the whole program lost the focus, which is why that case is
        // left out of the else branch.
        close();
    }
}

Type1::Type1(Etat& etat, QWidget* parent) : FenetreAide(parent), etat_(etat) {
    for (int i = 0; i < 2; ++i) {
        auto* l = new plateforme::ListeBox(modeles_[i], this);
        l->setObjectName(QStringLiteral("Liste_termes_%1").arg(i));
        l->setGeometry(rect_twips(120, 120, 2295, 2565));
        l->setFont(police("MS Sans Serif", 8, true));
        connect(l, &plateforme::ListeBox::clic, this, [this, i] { Liste_termes_Click(i); });
        Liste_termes_[i] = l;
    }
    Def_ = new QLabel(this);
    Def_->setObjectName(QStringLiteral("Def"));
    Def_->setGeometry(rect_twips(2520, 120, 2055, 2565));
    Def_->setWordWrap(true);
    // A definition from the glossary file shows as it is written.
    Def_->setTextFormat(Qt::PlainText);
    Def_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image2_ = new QLabel(this);
    Image2_->setObjectName(QStringLiteral("Image2"));
    Image2_->setGeometry(rect_twips(2550, 900, 1995, 1755));
    Image2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bouton_ok(2520);
    rafraichir();
}

void Type1::rafraichir() {
    const int a = etat_.aide.liste_aide;
    // Any other value of liste_aide leaves the stacking as it was.
    if (a == 0 || a == 1) Liste_termes_[a]->raise();
}

void Type1::synchroniser_listes() {
    for (plateforme::ListeBox* l : Liste_termes_)
        l->synchroniser();
}

void Type1::aff_terme(qint16 n) {
    const std::optional<TermeAide> t = terme_aide(etat_, n);
    if (!t) return;
    Def_->setText(t->def);
    if (!t->image_visible) {
        Image2_->hide();
        Image2_->clear();
        return;
    }
    Image2_->show();
    QPixmap p;
    const QString hote = plateforme::Disques::courant().hote(t->image);
    // An empty host path or a failed load clears the picture, but the label stays shown.
    if (hote.isEmpty() || !p.load(hote)) {
        Image2_->clear();
        return;
    }
    // A picture larger than its place is shrunk to fit.
    if (p.width() > Image2_->width() || p.height() > Image2_->height())
        p = p.scaled(Image2_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Image2_->setPixmap(p);
}

void Type1::Liste_termes_Click(int Index) {
    const int r = modeles_[Index].index();
    const int a = etat_.aide.liste_aide;
    // The row index comes from the clicked list, but the term is looked up in the model of the
    // list in use; any liste_aide other than 0 or 1 ignores the click.
    if (a != 0 && a != 1) return;
    if (const std::optional<qint16> n = terme_de_ligne(modeles_[a], r)) aff_terme(*n);
}

Type2::Type2(Etat&, QWidget* parent) : FenetreAide(parent) {
    auto* t = new QLabel(this);
    t->setObjectName(QStringLiteral("Texte"));
    t->setGeometry(rect_twips(120, 120, 4455, 2535));
    t->setWordWrap(true);
    t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bouton_ok(2535);
}

Type3::Type3(Etat&, QWidget* parent) : FenetreAide(parent) {
    // Design tops in twips of the five icons; HAUT_TEXTE gives the top of the line of text beside
    // each.
    constexpr int HAUT_ICONE[5] = {120, 615, 1125, 1620, 2115};
    constexpr int HAUT_TEXTE[5] = {240, 720, 1200, 1725, 2220};
    for (int k = 1; k <= 5; ++k) {
        auto* i = new QLabel(this);
        i->setObjectName(QStringLiteral("Icone_%1").arg(k));
        i->setGeometry(rect_twips(120, HAUT_ICONE[k - 1], 450, 450));
        auto* t = new QLabel(this);
        t->setObjectName(QStringLiteral("Texte_icone_%1").arg(k));
        t->setGeometry(rect_twips(780, HAUT_TEXTE[k - 1], 3795, 255));
        // The text labels paint their own white background through the palette's Window role.
        t->setAutoFillBackground(true);
        QPalette pal = t->palette();
        pal.setColor(QPalette::Window, Qt::white);
        t->setPalette(pal);
    }
    bouton_ok(2520);
}
