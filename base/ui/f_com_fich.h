#pragma once
// The side panel beside the plant sheet: header strip with the family and
// two counts, the three list pages, the photo box and the observation box.
// It mirrors etat.panneau and calls the list and photo handlers.
#include "ihm.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>

struct Etat;
class QLabel;
class QPushButton;
class QFrame;
class ImageControle;
class f_zoom;
namespace plateforme {
class ListeBox;
}

// A picture box: its background picture, anchored at the bottom left.
class BoiteImage : public QWidget {
    Q_OBJECT
  public:
    BoiteImage(const QString& image, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    QPixmap fond_;
    QColor reste_;
};

class f_com_fich : public QWidget {
    Q_OBJECT
  public:
    f_com_fich(Etat& etat, QWidget* parent = nullptr);

    // Shows etat.panneau again; for Zone::Liste only the lists of that page
    // (all pages when page < 0).
    void rafraichir(Zone zone, int page = -1);
    // Loads a picture into the photo control: 0, or 481 when the file is no
    // readable picture; an empty path clears it.
    int charger_photo(const QString& chemin_hote);
    void focus_liste(int page);
    QImage image_photo() const;
    // The picture shown onto the clipboard.
    void copier_photo();
    // The zoom window, once the photograph has been clicked.
    f_zoom* zoom() const { return zoom_; }

  protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

  private:
    void Form_Load();
    void creer_entete();
    void creer_pages();
    void creer_boite_photo();
    void creer_boite_obs();
    void relier();
    void montrer_entete();
    void montrer_boites();
    void montrer_photo();
    void synchroniser_listes(int page);
    void photo_Click();

    Etat& etat_;
    BoiteImage* Image1_ = nullptr;
    QLabel* famil_ = nullptr;
    QLabel* origi_ = nullptr;
    std::array<QLabel*, 3> Etiquette2_{};
    QLabel* aff1_ = nullptr;
    QLabel* aff2_ = nullptr;
    std::array<BoiteImage*, 3> liste_{};
    std::array<plateforme::ListeBox*, 3> liste_gen_{}, liste_esp_{};
    QLabel* lab_serie_ = nullptr;
    BoiteImage* Box_photo_ = nullptr;
    std::array<QPushButton*, 4> bout3_{};
    QLabel* aff3_ = nullptr;
    ImageControle* photo_ = nullptr;
    QLabel* legend_ = nullptr;
    BoiteImage* box_obs_ = nullptr;
    std::array<QFrame*, 2> Shape1_{};
    std::array<QLabel*, 3> l_obs_{}; // 1, 2
    f_zoom* zoom_ = nullptr;
    QString charge_; // host path of the picture in the photo control
    int blocages_ = 0; // modal windows opened over the photo buttons
};
