#pragma once
// The photo zoom: the side panel's photograph, enlarged, in a window of
// its own. Loaded at its first use and only hidden afterwards.
#include <QImage>
#include <QLabel>
#include <QWidget>

struct Etat;

// An image control: stretches its picture to its own size and reports a
// click (press and release of the left button over it).
class ImageControle : public QLabel {
    Q_OBJECT
  public:
    explicit ImageControle(QWidget* parent = nullptr);
    void fixer_image(const QImage& image);
    const QImage& image() const { return image_; }

  signals:
    void clic();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    QImage image_;
    bool appuye_ = false;
};

class f_zoom : public QWidget {
    Q_OBJECT
  public:
    f_zoom(Etat& etat, QWidget* parent = nullptr);
    // photo_Click of the side panel: the picture, then the window shown.
    void montrer(const QImage& image);
    ImageControle* Image1() const { return Image1_; }

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void Form_Resize();
    void Image1_Click();

    Etat& etat_;
    ImageControle* Image1_;
};
