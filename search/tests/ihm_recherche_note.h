#pragma once
// Windows of the search side for tests without a display: each modal
// showing runs what the test queued for that dialog, as a user would act in
// it, and the calls are noted.
#include "etat_recherche.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>

struct IhmRechercheNote : IhmRecherche {
    using Action = std::function<void(Etat&)>;
    // Dialogs shown and not hidden since.
    QList<Dialogue> visibles;
    QStringList appels;
    // The user's actions, one per showing of each dialog, in order.
    QMap<Dialogue, QList<Action>> actions;
    bool mess_visible = false;
    int mess_montre = 0;

    void montrer_modal(Etat& etat, Dialogue d) override {
        appels << QStringLiteral("montrer %1").arg(int(d));
        visibles << d;
        if (!actions[d].isEmpty()) actions[d].takeFirst()(etat);
    }
    void cacher(Dialogue d) override {
        appels << QStringLiteral("cacher %1").arg(int(d));
        visibles.removeAll(d);
    }
    void detruire(Dialogue d) override {
        appels << QStringLiteral("detruire %1").arg(int(d));
        visibles.removeAll(d);
    }
    void rafraichir(Dialogue d) override { appels << QStringLiteral("rafraichir %1").arg(int(d)); }
    void f_mess(bool v) override {
        mess_visible = v;
        if (v) ++mess_montre;
        appels << (v ? QStringLiteral("f_mess") : QStringLiteral("fin f_mess"));
    }
    // Installs itself as the windows of a state.
    void installer(Etat& etat) { etat_rech(etat).ihm = this; }
};
