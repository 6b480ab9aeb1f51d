#include "prechargement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <future>
#include <memory>

namespace plateforme {

namespace {

// A picture to decode: by the first of a thread of the pool and the thread
// of the windows to take it.
struct Decodage {
    enum { EN_ATTENTE, PAR_LE_POOL, PAR_LES_FENETRES };
    explicit Decodage(const QString& c) : chemin(c), image(promesse.get_future().share()) {}
    const QString chemin;
    std::atomic<int> etat{EN_ATTENTE};
    std::promise<QImage> promesse;
    const std::shared_future<QImage> image;

    bool prendre(int par) {
        int attendu = EN_ATTENTE;
        return etat.compare_exchange_strong(attendu, par);
    }
};

// Used from the thread of the windows only. It ends with
// terminer_prechargement, or else with the application, once its threads
// are done.
class Prechargement : public QObject {
  public:
    explicit Prechargement(QObject* parent) : QObject(parent) {
        // Two threads: the thread of the windows and the X server keep the
        // other cores.
        pool.setMaxThreadCount(2);
    }
    ~Prechargement() override {
        // What no thread has started is not needed any longer.
        pool.clear();
        pool.waitForDone();
    }
    QThreadPool pool;
    bool polices = false;
    QHash<QString, std::shared_ptr<Decodage>> en_cours;
    QHash<QString, QPixmap> pretes;
};

QPointer<Prechargement> en_place;

Prechargement& prechargement() {
    Q_ASSERT(QCoreApplication::instance() &&
             QThread::currentThread() == QCoreApplication::instance()->thread());
    if (!en_place) en_place = new Prechargement(QCoreApplication::instance());
    return *en_place;
}

} // namespace

void precharger_polices() {
    Prechargement& p = prechargement();
    if (p.polices) return;
    p.polices = true;
    // The font database is shared by all threads: the first use fills it.
    p.pool.start([] { QFontDatabase::families(); });
}

void precharger_images(const QString& dossier, const QStringList& filtres) {
    Prechargement& p = prechargement();
    const QDir d(dossier);
    // The largest take the longest: they start first.
    for (const QString& nom : d.entryList(filtres, QDir::Files, QDir::Size)) {
        const QString chemin = d.filePath(nom);
        if (p.en_cours.contains(chemin) || p.pretes.contains(chemin)) continue;
        auto decodage = std::make_shared<Decodage>(chemin);
        p.en_cours.insert(chemin, decodage);
        p.pool.start([decodage] {
            if (decodage->prendre(Decodage::PAR_LE_POOL))
                decodage->promesse.set_value(QImage(decodage->chemin));
        });
    }
}

void terminer_prechargement() {
    delete en_place;
}

QPixmap image_prechargee(const QString& chemin) {
    Prechargement& p = prechargement();
    if (const auto i = p.pretes.constFind(chemin); i != p.pretes.cend()) return *i;
    QPixmap image;
    // A picture no thread has started on is decoded here rather than after
    // those before it in the queue.
    const std::shared_ptr<Decodage> decodage = p.en_cours.take(chemin);
    if (decodage && !decodage->prendre(Decodage::PAR_LES_FENETRES))
        image = QPixmap::fromImage(decodage->image.get());
    else
        image = QPixmap(chemin);
    p.pretes.insert(chemin, image);
    return image;
}

} // namespace plateforme
