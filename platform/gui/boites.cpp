#include "boites.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QToolTip>

namespace plateforme {

void boite_message(QWidget* parent, const QString& texte, int code, const QString& titre) {
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    switch (code & 0x70) {
    case 16:
        icone = QMessageBox::Critical;
        break;
    case 32:
        icone = QMessageBox::Question;
        break;
    case 48:
        icone = QMessageBox::Warning;
        break;
    case 64:
        icone = QMessageBox::Information;
        break;
    default:
        break;
    }
    // A box without a title of its own carries the program's name.
    QMessageBox boite(icone, titre.isEmpty() ? QApplication::applicationName() : titre, texte, QMessageBox::Ok,
                      parent);
    boite.setObjectName(QStringLiteral("boite_message"));
    // Messages tell names, paths and record texts: Qt would read one that
    // looks like markup ("a<b>c") as rich text.
    boite.setTextFormat(Qt::PlainText);
    boite.exec();
}

QString boite_saisie(QWidget* parent, const QString& invite, const QString& titre, const QString& defaut) {
    QInputDialog d(parent);
    d.setObjectName(QStringLiteral("boite_saisie"));
    d.setWindowTitle(titre);
    d.setLabelText(invite);
    d.setTextValue(defaut);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Annuler"));
    // An input box is narrow by default, and the window manager cuts a title
    // that does not fit its title bar: the box is made wide enough for its
    // title in bold with room for the bar's icon and buttons, and for its
    // prompt on one line, within the screen.
    QFont gras = d.font();
    gras.setBold(true);
    const QFontMetrics m(gras);
    int largeur = qMax(d.sizeHint().width(), m.horizontalAdvance(titre) + 10 * m.height());
    if (const QScreen* ecran = parent ? parent->screen() : QGuiApplication::primaryScreen())
        largeur = qMin(largeur, ecran->availableGeometry().width() * 9 / 10);
    // The box's own layout sets its least size: the prompt's label carries it.
    if (auto* etiquette = d.findChild<QLabel*>()) {
        const QMargins marges = d.layout() ? d.layout()->contentsMargins() : QMargins();
        etiquette->setMinimumWidth(largeur - marges.left() - marges.right());
        // The prompt as it is written: neither markup nor a shortcut to the
        // field, which has the focus anyway.
        etiquette->setTextFormat(Qt::PlainText);
        etiquette->setBuddy(nullptr);
    }
    if (d.exec() != QDialog::Accepted)
        return QString();
    return d.textValue();
}

namespace {

// Marks with zero-width spaces where a tip's line may break besides its
// blanks: after each "\" of a path, and anywhere in a run of more than
// MOT_LONG characters without a blank, which could not break otherwise.
QString coupures(const QString& texte) {
    constexpr int MOT_LONG = 40;
    const QChar coupure(0x200B);
    QString r;
    QStringList mot; // the characters of the run under way
    auto fin_du_mot = [&](bool coupure_apres) {
        r += mot.join(mot.size() > MOT_LONG ? QString(coupure) : QString());
        if (coupure_apres) r += coupure;
        mot.clear();
    };
    QTextBoundaryFinder caracteres(QTextBoundaryFinder::Grapheme, texte);
    for (qsizetype debut = 0, fin; (fin = caracteres.toNextBoundary()) > 0; debut = fin) {
        const QString c = texte.mid(debut, fin - debut);
        if (c.at(0).isSpace()) {
            fin_du_mot(false);
            r += c;
        } else {
            mot << c;
            if (c == QLatin1String("\\")) fin_du_mot(true);
        }
    }
    fin_du_mot(false);
    return r;
}

// Whether each line of the tip, in the tips' font and with room for their
// margins, is no wider than the screen.
bool tient_dans_l_ecran(const QWidget* w, const QString& texte) {
    const QScreen* ecran = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!ecran) return false;
    const QFontMetrics m(QToolTip::font());
    const int largeur = ecran->geometry().width() - 2 * m.height();
    for (const QString& ligne : texte.split(QLatin1Char('\n')))
        if (m.horizontalAdvance(ligne) > largeur) return false;
    return true;
}

} // namespace

void bulle(QWidget* w, const QString& texte) {
    // Qt reads a tip that looks like markup as rich text, and has no plain
    // format for tips: the text goes escaped into a paragraph that keeps its
    // blanks and line breaks. Qt wraps such a tip into a narrow block, some
    // 120 pixels wide for 40 characters: a tip whose lines fit the screen
    // keeps them whole. Another is wrapped at a width within the screen, at
    // its blanks and where coupures marks a folder or a long word, which
    // have none.
    QString t;
    if (!texte.isEmpty() && tient_dans_l_ecran(w, texte))
        t = QStringLiteral("<p style='white-space:pre'>") + texte.toHtmlEscaped() + QStringLiteral("</p>");
    else if (!texte.isEmpty())
        t = QStringLiteral("<p style='white-space:pre-wrap'>") + coupures(texte).toHtmlEscaped() +
            QStringLiteral("</p>");
    if (w->toolTip() != t) w->setToolTip(t);
}

} // namespace plateforme
