#include "f_ope_sav.h"

#include "controles.h"
#include "controles_texte.h"
#include "etat.h"
#include "etat_recherche.h"
#include "gardien.h"
#include "ope_sav.h"
#include "twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

using plateforme::couleur;
using plateforme::police;
using plateforme::px;
using plateforme::rect_twips;

namespace {

constexpr int LARGEUR = 6240;
constexpr int LONGUEUR_NOM = 8;

QFont police_dialogue() {
    return police(QStringLiteral("MS Sans Serif"), 8.25);
}

QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, const QRect& r) {
    return plateforme::etiquette(parent, nom, texte, r, police_dialogue(), Qt::AlignLeft | Qt::AlignVCenter);
}

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, const QRect& r) {
    return plateforme::bouton(parent, nom, texte, r, police_dialogue());
}

// A list whose current line moves only by a click or a key: the focus
// coming in (by Tab) leaves it as it was, where a list view would make its
// first line current, which previews that file in place of the typed name.
// A dotted frame inside the list tells that it has the focus, which the
// style does not show, and there is no current line after Tab.
class ListeFichiers : public QListWidget {
  public:
    using QListWidget::QListWidget;

    // A letter typed again goes on to the next file that starts with it, as
    // in a list box, however soon: Qt would look for a name that starts with
    // the letter twice, and stay.
    void keyboardSearch(const QString& lettres) override {
        const bool suite = frappe_.isValid() && frappe_.elapsed() <= QApplication::keyboardInputInterval();
        frappe_.start();
        saisie_ = suite ? saisie_ + lettres : lettres;
        if (lettres.size() != 1 || saisie_.size() < 2 ||
            saisie_.compare(QString(saisie_.size(), lettres.front()), Qt::CaseInsensitive) != 0) {
            QListWidget::keyboardSearch(lettres);
            return;
        }
        for (int i = 1; i <= count(); ++i) {
            const int ligne = (currentRow() + i) % count();
            if (item(ligne)->text().startsWith(lettres, Qt::CaseInsensitive)) {
                setCurrentRow(ligne);
                return;
            }
        }
    }

  protected:
    void focusInEvent(QFocusEvent* e) override {
        const QModelIndex avant = currentIndex();
        const QSignalBlocker b(this);
        QListWidget::focusInEvent(e);
        if (currentIndex() != avant) selectionModel()->setCurrentIndex(avant, QItemSelectionModel::NoUpdate);
    }
    void paintEvent(QPaintEvent* e) override {
        QListWidget::paintEvent(e);
        if (!hasFocus()) return;
        QPainter p(viewport());
        plateforme::marque_focus(p, viewport()->rect(), palette().color(QPalette::Text));
    }
    // Scrolling moves the frame's pixels with the lines.
    void scrollContentsBy(int dx, int dy) override {
        QListWidget::scrollContentsBy(dx, dy);
        if (hasFocus()) viewport()->update();
    }

  private:
    QString saisie_;
    QElapsedTimer frappe_;
};

QListWidget* liste(QListWidget* l, const QString& nom, const QRect& r) {
    l->setObjectName(nom);
    l->setGeometry(r);
    l->setFont(police_dialogue());
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

// A white box holding controls, at its place in twips.
QWidget* boite(QWidget* parent, const QString& nom, const QRect& r) {
    auto* w = new QWidget(parent);
    w->setObjectName(nom);
    w->setGeometry(r);
    plateforme::couleurs(w, 0xFFFFFF);
    return w;
}

} // namespace

f_ope_sav::f_ope_sav(Etat& etat, QWidget* principale)
    : DialogueRecherche(etat, Dialogue::f_ope_sav, 0, principale) {
    setObjectName(QStringLiteral("f_ope_sav"));
    setFont(police_dialogue());
    taille_twips(LARGEUR, HAUTEUR_OPE_SAV - BORDS_OPE_SAV);
    if (etat_rech(etat_).ope_sav.fond) fond_donnees();

    Etiquette1_[0] = etiquette(this, QStringLiteral("Etiquette1_0"), QStringLiteral("Nom de fichier"),
                               rect_twips(420, 240, 1455, 255));
    Forme1_ = new QFrame(this);
    Forme1_->setObjectName(QStringLiteral("Forme1"));
    Forme1_->setGeometry(rect_twips(120, 600, 2175, 315));
    Forme1_->setFrameShape(QFrame::Box);
    auto* fichname = new controles_texte::ZoneTexte(this, QStringLiteral("fichname"), 180, 660, 1635, 195);
    fichname->setFont(police_dialogue());
    // Enter in the name is "Ok", once: the key goes no further, to the
    // dialog's default button.
    fichname->KeyPress = [this](int code) {
        if (code != 13) return false;
        gardien(etat_, [&] { f_ope_sav_fichname_KeyDown(etat_, code); });
        return true;
    };
    fichname_ = fichname;
    fichname_->setFrame(false);
    fichname_->setTextMargins(0, 0, 0, 0);
    fichname_->setMaxLength(LONGUEUR_NOM);
    ext_lab_ = etiquette(this, QStringLiteral("ext_lab"), QString(), rect_twips(1860, 660, 375, 240));
    ext_lab_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Fichier1_ = liste(new ListeFichiers(this), QStringLiteral("Fichier1"), rect_twips(120, 1020, 2175, 1785));
    Etiquette1_[1] = etiquette(this, QStringLiteral("Etiquette1_1"), QStringLiteral("Critères mémorisés"),
                               rect_twips(2400, 240, 2655, 255));
    Liste1_ = liste(new QListWidget(this), QStringLiteral("Liste1"), rect_twips(2400, 1020, 3675, 1785));
    Liste1_->setFocusPolicy(Qt::ClickFocus);

    Box_flore_ = boite(this, QStringLiteral("Box_flore"), rect_twips(3480, 540, 2295, 375));
    Etiquette1_[2] = etiquette(Box_flore_, QStringLiteral("Etiquette1_2"), QStringLiteral("Flore"),
                               rect_twips(0, 60, 555, 255));
    lab_flore_ =
        etiquette(Box_flore_, QStringLiteral("lab_flore"), QString(), rect_twips(720, 60, 1995, 255));
    Box_flore_->hide();

    bout_annul_ = bouton(this, QStringLiteral("bout_annul"), QStringLiteral("Annuler"),
                         rect_twips(3240, 2940, 1095, 435));
    bout_ok_ =
        bouton(this, QStringLiteral("bout_ok"), QStringLiteral("Ok"), rect_twips(4500, 2940, 1095, 435));

    // The warning panel lies below the normal client area; the logic makes
    // the window taller to uncover it.
    Image1_ = boite(this, QStringLiteral("Image1"), rect_twips(120, 3540, 5535, 735));
    Etiquette4_ = etiquette(Image1_, QStringLiteral("Etiquette4"), QStringLiteral("ATTENTION ! "),
                            rect_twips(60, 60, 5415, 195));
    Etiquette4_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette rouge = Etiquette4_->palette();
    rouge.setColor(QPalette::WindowText, couleur(ROUGE));
    Etiquette4_->setPalette(rouge);
    Etiquette3_ =
        etiquette(Image1_, QStringLiteral("Etiquette3"),
                  QStringLiteral("L'ouverture de ce fichier entraînera un changement de nomenclature."),
                  rect_twips(420, 240, 4575, 435));
    Etiquette3_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Etiquette3_->setWordWrap(true);

    // Enter on a focused button presses it; elsewhere it is "Ok", which
    // opens or writes the file named, rather than "Annuler".
    bout_ok_->setDefault(true);

    setTabOrder(fichname_, Fichier1_);
    setTabOrder(Fichier1_, bout_annul_);
    setTabOrder(bout_annul_, bout_ok_);

    connect(fichname_, &QLineEdit::textEdited, this, [this](const QString& t) {
        // A long name taken from the list may be shortened, not lengthened.
        fichname_->setMaxLength(qMax<int>(LONGUEUR_NOM, int(t.size())));
        gardien(etat_, [&] { f_ope_sav_fichname_Change(etat_, t); });
    });
    connect(bout_ok_, &QPushButton::clicked, this,
            [this] { gardien(etat_, [&] { f_ope_sav_bout_ok_Click(etat_); }); });
    connect(bout_annul_, &QPushButton::clicked, this,
            [this] { gardien(etat_, [&] { f_ope_sav_bout_annul_Click(etat_); }); });
    // A press on a file previews it when it moves the selection, and a
    // click on the file already selected previews it again; keys preview
    // the file they move to.
    Fichier1_->viewport()->installEventFilter(this);
    connect(Fichier1_, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (en_synchro_ || ligne < 0) return;
        apercu_fait_ = true;
        Fichier1_Click(ligne);
    });
    connect(Fichier1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!apercu_fait_) Fichier1_Click(Fichier1_->row(item));
        apercu_fait_ = false;
    });
    rafraichir();
}

bool f_ope_sav::eventFilter(QObject* objet, QEvent* e) {
    if (objet == Fichier1_->viewport() && e->type() == QEvent::MouseButtonPress) apercu_fait_ = false;
    return DialogueRecherche::eventFilter(objet, e);
}

void f_ope_sav::Fichier1_Click(int ligne) {
    if (ligne < 0 || ligne >= Fichier1_->count()) return;
    const QString nom = Fichier1_->item(ligne)->text();
    gardien(etat_, [&] { f_ope_sav_Fichier1_Click(etat_, nom); });
}

int f_ope_sav::hauteur_twips() const {
    return plateforme::twips(height()) + BORDS_OPE_SAV;
}

void f_ope_sav::sur_activation() {
    fichname_->setFocus(Qt::ActiveWindowFocusReason);
}

void f_ope_sav::rafraichir() {
    const EtatRecherche& r = etat_rech(etat_);
    const EtatRecherche::OpeSav& o = r.ope_sav;
    en_synchro_ = true;
    if (windowTitle() != o.caption) setWindowTitle(o.caption);
    if (fichname_->text() != o.fichname) {
        // A clicked file may have a longer name than can be typed.
        fichname_->setMaxLength(qMax<int>(LONGUEUR_NOM, int(o.fichname.size())));
        fichname_->setText(o.fichname);
    }
    ext_lab_->setText(o.ext_lab);
    if (fichiers_ != o.Fichier1) {
        fichiers_ = o.Fichier1;
        Fichier1_->clear();
        Fichier1_->addItems(fichiers_);
    }
    Fichier1_->setEnabled(o.Fichier1_actif);
    if (lignes_ != r.liste_ope_sav) {
        lignes_ = r.liste_ope_sav;
        Liste1_->clear();
        Liste1_->addItems(lignes_);
    }
    Box_flore_->setVisible(o.Box_flore);
    lab_flore_->setText(o.lab_flore);
    setFixedSize(px(LARGEUR), px(o.hauteur - BORDS_OPE_SAV));
    en_synchro_ = false;
}
