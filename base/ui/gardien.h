#pragma once
// Runs an event handler's work; a failure that nothing handled shows its
// number and meaning, then ends the program with a failure exit code.
#include "erreur.h"
#include "etat.h"
#include "ihm.h"

#include <exception>

template <typename F> void gardien(Etat& etat, F&& travail) {
    try {
        travail();
    } catch (const Erreur& e) {
        etat.ihm->message(e.message(), MB_CRITIQUE, QStringLiteral("Erreur"));
        etat.ihm->terminer_sur_echec();
    } catch (const std::exception& e) {
        etat.ihm->message(QString::fromUtf8(e.what()), MB_CRITIQUE, QStringLiteral("Erreur"));
        etat.ihm->terminer_sur_echec();
    }
}
