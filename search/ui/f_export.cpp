#include "f_export.h"

#include "boites.h"
#include "controles.h"
#include "encodage.h"
#include "erreur.h"
#include "etat.h"
#include "etat_recherche.h"
#include "export_dialogue.h"
#include "twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtMath>
#include <type_traits>

using plateforme::couleur;
using plateforme::police;
using plateforme::rect_twips;

namespace {

constexpr int LARGEUR = 5130;
constexpr int HAUTEUR = 3255;
constexpr int HAUT_FRAME3 = 1815;
// The authoring-mode boxes go one below the other under "Nom Français", at
// the same step and as wide as the frame allows. "Sauf fiches complètes"
// does not fit that width: it shows on two lines. The frame and the window
// grow by as much.
constexpr int PAS_OP1 = 240;
constexpr int HAUT_OP1 = 195;
constexpr int HAUT_OP1_7 = 390;
constexpr int EN_PLUS_CREATION = 3 * PAS_OP1 + HAUT_OP1_7 - HAUT_OP1;
// A check box 195 twips high cuts the foot of its box: it takes the whole
// step between boxes instead.
constexpr int HAUT_COCHE = PAS_OP1;

QFont police_design() {
    return police(QStringLiteral("MS Sans Serif"), 8.25);
}

// Width in pixels of a box that shows a name of eight characters whole,
// whatever its letters: eight of the widest character of Windows-1252, the
// line edit's own 2 pixels on each side and the cursor's pixel. The
// design's box, sized for Windows' font, holds fewer.
int largeur_nom(const QFont& f) {
    QByteArray octets;
    for (int c = 0x20; c <= 0xFF; ++c)
        octets += char(c);
    const QFontMetricsF m(f);
    qreal large = 0;
    for (const QChar c : encodage::depuis_1252(octets))
        if (c.isPrint()) large = qMax(large, m.horizontalAdvance(c));
    return qCeil(8 * large) + 5;
}

template <typename W> W* controle(QWidget* parent, const QString& nom, const QRect& r) {
    auto* w = new W(parent);
    w->setObjectName(nom);
    w->setGeometry(r);
    w->setFont(police_design());
    // A folder that looks like markup shows as it is.
    if constexpr (std::is_same_v<W, QLabel>) w->setTextFormat(Qt::PlainText);
    return w;
}

QString nom_i(const char* nom, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(i);
}

void couleurs(QWidget* w, quint32 texte, bool fond_blanc) {
    plateforme::couleurs(w, fond_blanc ? std::optional<quint32>(0xFFFFFF) : std::nullopt, texte);
}

// A folder's text within largeur: whole when it fits. Otherwise as many of
// its last folders as fit whole, after the rest cut in its middle, which
// keeps at least its start up to the drive: the label, narrower than
// designed once the name's box has grown, still shows the folder the file
// goes to. Cut in its middle when not even its last folder fits so.
QString dossier_coupe(const QString& t, const QFontMetrics& m, int largeur) {
    if (m.horizontalAdvance(t) <= largeur) return t;
    const QString lecteur = t.left(t.indexOf(QLatin1Char('\\')) + 1);
    // The backslash at the very end holds no folder after it.
    for (qsizetype i = lecteur.size(); (i = t.indexOf(QLatin1Char('\\'), i)) >= 0 && i < t.size() - 1; ++i) {
        const QString fin = t.mid(i);
        const QString debut = m.elidedText(t.left(i), Qt::ElideMiddle, largeur - m.horizontalAdvance(fin));
        if (debut.startsWith(lecteur) && m.horizontalAdvance(debut + fin) <= largeur) return debut + fin;
    }
    return m.elidedText(t, Qt::ElideMiddle, largeur);
}

void texte(QLabel* l, const QString& t) {
    if (l->text() != t) l->setText(t);
}

} // namespace

f_export::f_export(Etat& etat, QWidget* principale)
    : DialogueRecherche(etat, Dialogue::f_export, 0, principale) {
    setObjectName(QStringLiteral("f_export"));
    setWindowTitle(QStringLiteral("Exporte sélection"));
    taille_twips(LARGEUR, HAUTEUR);
    fond_donnees();
    EtatRecherche& r = etat_rech(etat_);

    bout_annul_ =
        controle<QPushButton>(this, QStringLiteral("bout_annul"), rect_twips(2460, 2640, 1095, 435));
    bout_annul_->setText(QStringLiteral("Annuler"));
    bout_ok_ = controle<QPushButton>(this, QStringLiteral("bout_ok"), rect_twips(3840, 2640, 1095, 435));
    bout_ok_->setText(QStringLiteral("Ok"));
    // Enter in the name field confirms rather than cancels.
    bout_ok_->setDefault(true);
    connect(bout_annul_, &QPushButton::clicked, this, [this] { f_export_bout_annul_Click(etat_); });
    connect(bout_ok_, &QPushButton::clicked, this, [this] { f_export_bout_ok_Click(etat_); });

    Label1_ = controle<QLabel>(this, QStringLiteral("Label1"), rect_twips(300, 180, 675, 255));
    Label1_->setText(QStringLiteral("Fichier :"));

    // The name's box grows where eight letters need it; the extension, its
    // frame's end and the folder's label move by as much.
    const int en_plus = qMax(0, largeur_nom(police_design()) - rect_twips(60, 60, 675, 195).width());
    Picture1_ = controle<QFrame>(this, QStringLiteral("Picture1"),
                                 rect_twips(1020, 120, 1095, 375).adjusted(0, 0, en_plus, 0));
    Picture1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    couleurs(Picture1_, 0, true);
    exp_name_ = controle<QLineEdit>(Picture1_, QStringLiteral("exp_name"),
                                    rect_twips(60, 60, 675, 195).adjusted(0, 0, en_plus, 0));
    exp_name_->setMaxLength(8);
    exp_name_->setFrame(false);
    exp_name_->setTextMargins(0, 0, 0, 0);
    exp_name_->setText(r.exp.exp_name.left(8));
    connect(exp_name_, &QLineEdit::textChanged, this,
            [this](const QString& t) { etat_rech(etat_).exp.exp_name = t; });
    ext_ = controle<QLabel>(Picture1_, QStringLiteral("ext"),
                            rect_twips(720, 60, 315, 195).translated(en_plus, 0));

    Label3_ = controle<QLabel>(this, QStringLiteral("Label3"),
                               rect_twips(2280, 195, 2895, 195).adjusted(en_plus, 0, 0, 0));
    couleurs(Label3_, 0x404040, false);

    avertiss_ = controle<QLabel>(this, QStringLiteral("avertiss"), rect_twips(300, 600, 4695, 255));
    avertiss_->setText(QStringLiteral("  Vous devez sélectionner au moins une option"));
    couleurs(avertiss_, 0x0000FF, true);

    Frame3_ = controle<QGroupBox>(this, QStringLiteral("Frame3"), rect_twips(300, 960, 1875, HAUT_FRAME3));
    Frame3_->setTitle(QStringLiteral("Champs "));
    const char* champs[8] = {"Famille",      "Genre",       "Espèce",        "Cultivar",
                             "Nom Français", "Nb de photo", "Type de photo", "Sauf fiches complètes"};
    for (int i = 0; i < 8; ++i) {
        // The authoring-mode captions are longer: they take the frame's width.
        const int largeur = i < 5 ? 1500 : 1635;
        auto* c = controle<QCheckBox>(
            Frame3_, nom_i("op1", i),
            rect_twips(180, 360 + PAS_OP1 * i, largeur, i == 7 ? HAUT_OP1_7 : HAUT_COCHE));
        c->setText(QString::fromUtf8(champs[i]));
        if (i == 7)
            c->setText(c->text().replace(QStringLiteral(" complètes"), QStringLiteral("\ncomplètes")));
        connect(c, &QCheckBox::clicked, this, [this, i](bool coche) {
            etat_rech(etat_).exp.op1[size_t(i)] = coche ? 1 : 0;
            f_export_op1_Click(etat_, i);
        });
        op1_[size_t(i)] = c;
    }

    Frame2_ = controle<QGroupBox>(this, QStringLiteral("Frame2"), rect_twips(2460, 960, 1095, 1515));
    Frame2_->setTitle(QStringLiteral("Type "));
    const int largeurs_op3[3] = {795, 735, 615};
    for (int i = 0; i < 3; ++i) {
        auto* o = controle<QRadioButton>(Frame2_, nom_i("op3", i),
                                         rect_twips(120, 480 + 300 * i, largeurs_op3[i], 195));
        o->setText(legende_op3(i));
        connect(o, &QRadioButton::clicked, this, [this, i] { f_export_op3_Click(etat_, i); });
        op3_[size_t(i)] = o;
    }

    Frame1_ = controle<QGroupBox>(this, QStringLiteral("Frame1"), rect_twips(3840, 960, 1095, 1515));
    Frame1_->setTitle(QStringLiteral("Séparateur"));
    // Top to bottom: "Tab" (1), "Espace" (0), "Virgule" (2).
    const int places_op2[3] = {780, 480, 1080};
    const int largeurs_op2[3] = {855, 675, 855};
    const char* separateurs[3] = {"Espace", "Tab", "Virgule"};
    for (int i = 0; i < 3; ++i) {
        auto* o = controle<QRadioButton>(Frame1_, nom_i("op2", i),
                                         rect_twips(120, places_op2[i], largeurs_op2[i], 195));
        o->setText(QString::fromUtf8(separateurs[i]));
        connect(o, &QRadioButton::toggled, this, [this, i](bool choisi) {
            if (choisi)
                for (int k = 0; k < 3; ++k)
                    etat_rech(etat_).exp.op2[size_t(k)] = k == i;
        });
        op2_[size_t(i)] = o;
    }

    // "Annuler" first, then "Ok": the dialog opens on "Annuler".
    QList<QWidget*> ordre{bout_annul_, bout_ok_, exp_name_};
    for (QCheckBox* c : op1_)
        ordre << c;
    ordre << op3_[0] << op3_[1] << op3_[2] << op2_[1] << op2_[0] << op2_[2];
    for (qsizetype i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

void f_export::rafraichir() {
    const EtatRecherche& r = etat_rech(etat_);
    const bool creation = etat_.export_visible[5] || etat_.export_visible[6] || etat_.export_visible[7];
    taille_twips(LARGEUR, HAUTEUR + (creation ? EN_PLUS_CREATION : 0));
    Frame3_->setGeometry(rect_twips(300, 960, 1875, HAUT_FRAME3 + (creation ? EN_PLUS_CREATION : 0)));
    for (int i = 0; i < 8; ++i) {
        QCheckBox* c = op1_[size_t(i)];
        c->setVisible(etat_.export_visible[size_t(i)]);
        const bool coche = r.exp.op1[size_t(i)] == 1;
        if (c->isChecked() != coche) {
            const QSignalBlocker b(c);
            c->setChecked(coche);
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (op2_[size_t(i)]->isChecked() != r.exp.op2[size_t(i)]) {
            const QSignalBlocker b(op2_[size_t(i)]);
            op2_[size_t(i)]->setChecked(r.exp.op2[size_t(i)]);
        }
        if (op3_[size_t(i)]->isChecked() != r.op3[size_t(i)]) {
            const QSignalBlocker b(op3_[size_t(i)]);
            op3_[size_t(i)]->setChecked(r.op3[size_t(i)]);
        }
    }
    if (exp_name_->text() != r.exp.exp_name) {
        const QSignalBlocker b(exp_name_);
        exp_name_->setText(r.exp.exp_name);
    }
    texte(ext_, r.exp.ext);
    // A long folder is cut so that its end, the folder the file goes to
    // (the user folder or a series' own), stays in sight; the label runs a
    // little past the window's edge. The whole of it in the label's tip.
    const int largeur = Label3_->geometry().intersected(rect()).width();
    texte(Label3_, dossier_coupe(detail_lisible(r.Label3), Label3_->fontMetrics(), largeur));
    plateforme::bulle(Label3_, r.Label3);
    avertiss_->setVisible(r.avertiss);
}

void f_export::sur_activation() {
    f_export_Form_Activate(etat_);
    bout_annul_->setFocus();
}
