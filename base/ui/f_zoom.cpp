/*
 * Shows a picture enlarged in a window of its own, on a dark background. montrer hands the image
 * to an ImageControle, which stretches it over its whole box, then shows and raises the window.
 * Each resize or show places that box again from the window's outer size. A left click over the
 * picture hides the window inside gardien, so a failure there ends the program.
 */
#include "f_zoom.h"

#include "etat.h"
#include "gardien.h"
#include "photos.h"
#include "twips.h"

#include <QMouseEvent>
#include <QPixmap>

using plateforme::px;
using plateforme::rect_twips;

ImageControle::ImageControle(QWidget* parent) : QLabel(parent) {
    setScaledContents(true);
    setAlignment(Qt::AlignCenter);
}

void ImageControle::fixer_image(const QImage& image) {
    image_ = image;
    // A null image clears the label, so the previous photo does not stay on screen.
    if (image.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(image));
}

void ImageControle::mousePressEvent(QMouseEvent* e) {
    // Any press re-arms or disarms the click, so a right press after a left one cancels it.
    appuye_ = e->button() == Qt::LeftButton;
    e->accept();
}

void ImageControle::mouseReleaseEvent(QMouseEvent* e) {
    // A click needs the armed left press and a left release still inside the control; releasing
    // after dragging out emits nothing.
    const bool clique = appuye_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    appuye_ = false;
    e->accept();
    if (clique) emit clic();
}

f_zoom::f_zoom(Etat& etat, QWidget* parent) : QWidget(parent, Qt::Window), etat_(etat) {
    setObjectName(QStringLiteral("f_zoom"));
    setWindowTitle(QStringLiteral("Zoom"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x20, 0x26, 0x1e));
    setPalette(pal);
    resize(px(4498), px(6915));

    Image1_ = new ImageControle(this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setGeometry(rect_twips(0, 0, 4815, 6675));
    connect(Image1_, &ImageControle::clic, this, &f_zoom::Image1_Click);
}

void f_zoom::montrer(const QImage& image) {
    Image1_->fixer_image(image);
    show();
    raise();
    activateWindow();
}

void f_zoom::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

void f_zoom::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Form_Resize();
}

void f_zoom::Form_Resize() {
    // From the window's outer size, title bar and borders included.
    const QSize dehors = frameGeometry().size();
    const QRect r = geometrie_zoom(plateforme::twips(dehors.width()), plateforme::twips(dehors.height()));
    Image1_->setGeometry(rect_twips(r.left(), r.top(), r.width(), r.height()));
}

void f_zoom::Image1_Click() {
    gardien(etat_, [&] { hide(); });
}
