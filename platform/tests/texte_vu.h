#pragma once
// What a label, a message box or a tool tip shows of its text. Qt reads a
// text that looks like markup ("a<b>c", "<h1>XY", "a&lt;b") as rich text
// unless the label is told it is plain: the user then sees the markup's
// result, not the text.
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextDocument>
#include <QTest>
#include <QTimer>

namespace vu {

// The text as shown in the given format; a tool tip is read as AutoText.
// Zero-width spaces, which only mark where a line may break, show nothing.
inline QString texte(const QString& t, Qt::TextFormat format = Qt::AutoText) {
    const bool riche = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(t));
    if (!riche) return t;
    QTextDocument d;
    d.setHtml(t);
    return d.toPlainText().remove(QChar(0x200B));
}

// The tool tip Qt shows now; none when no tip shows.
inline QLabel* bulle_montree() {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String("qtooltip_label") && t->isVisible())
            return qobject_cast<QLabel*>(t);
    return nullptr;
}

// The mouse rests on w at p: the tip that shows, or none.
inline QLabel* survoler(QWidget* w, QPoint p) {
    QHelpEvent aide(QEvent::ToolTip, p, w->mapToGlobal(p));
    QApplication::sendEvent(w, &aide);
    return QTest::qWaitFor([] { return bulle_montree() != nullptr; }) ? bulle_montree() : nullptr;
}

// A button, a check box or a frame takes "&x" for a shortcut and shows "x"
// underlined; "&&" shows "&".
inline QString sans_raccourci(const QString& t) {
    QString r;
    for (qsizetype i = 0; i < t.size(); ++i)
        r += t[i] == QLatin1Char('&') && i + 1 < t.size() ? t[++i] : t[i];
    return r;
}

// A label with a buddy takes "&x" for the buddy's shortcut: it shows "x".
inline QString texte(const QLabel* l) {
    if (!l) return QString();
    const QString t = texte(l->text(), l->textFormat());
    return l->buddy() ? sans_raccourci(t) : t;
}

// Whether a text box shows the whole of its text with the cursor at its
// end, where typing leaves it: the text fits inside the box's margins, and
// the box draws it at the same place as with the cursor at its start, not
// scrolled to the left with its first letters cut. The empty text when it
// does, else what is wrong. The cursor is not drawn while the box is
// read-only.
inline QString zone_cachee(QLineEdit* z) {
    const QString t = z->text();
    const bool lecture = z->isReadOnly();
    z->setReadOnly(true);
    z->home(false);
    const QImage debut = z->grab().toImage();
    z->end(false);
    const QImage fin = z->grab().toImage();
    z->setReadOnly(lecture);
    // A line edit keeps 2 pixels on each side inside its text margins.
    const QRect dedans = z->contentsRect().marginsRemoved(z->textMargins()).adjusted(2, 0, -2, 0);
    const qreal largeur = QFontMetricsF(z->font()).horizontalAdvance(t);
    if (largeur >= dedans.width())
        return QStringLiteral("« %1 » is %2 px wide, the box has %3").arg(t).arg(largeur).arg(dedans.width());
    if (fin != debut) return QStringLiteral("« %1 » scrolls at its end").arg(t);
    // The last column with ink: the text ends inside the box.
    int droite = -1;
    for (int x = 0; x < fin.width(); ++x)
        for (int y = 0; y < fin.height(); ++y)
            if (qGray(fin.pixel(x, y)) < 128) droite = x;
    if (droite < 0) return QStringLiteral("« %1 » shows no ink").arg(t);
    if (droite >= fin.width() - 2 * int(fin.devicePixelRatio()))
        return QStringLiteral("« %1 » reaches the box's right edge").arg(t);
    return QString();
}

// The message box that shows next, inside whatever modal loop runs: its
// format and what it shows are noted, then it is closed with "Ok".
class BoiteAttendue {
  public:
    BoiteAttendue() {
        t_.setInterval(5);
        QObject::connect(&t_, &QTimer::timeout, [this] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!b || !b->isVisible()) return;
            t_.stop();
            ++vues;
            const auto* l = b->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            format = l ? l->textFormat() : Qt::AutoText;
            brut = l ? l->text() : QString();
            montre = texte(l);
            b->accept();
        });
        t_.start();
    }
    int vues = 0;
    Qt::TextFormat format = Qt::AutoText;
    QString brut;
    QString montre;

  private:
    QTimer t_;
};

// Typed file names that look like markup, or are only blanks: the rows
// (column "nom") of the dialogs that refuse them with a message.
inline void noms_refuses() {
    QTest::addColumn<QString>("nom");
    QTest::newRow("a<b") << QStringLiteral("a<b");
    QTest::newRow("<h1>XY") << QStringLiteral("<h1>XY");
    QTest::newRow("a<b>c") << QStringLiteral("a<b>c");
    QTest::newRow("blancs") << QStringLiteral("   ");
    QTest::newRow("un blanc") << QStringLiteral(" ");
}

} // namespace vu
