#pragma once
// What the logic asks of the windows. The logic changes the state, then asks
// the windows to show it again; the few things only a window can do (a
// message box, an input box, loading a picture, ending the program) come
// through here too. The default does nothing, for tests without windows.
#include "impression.h"

#include <QString>

enum class Zone {
    Titre,   // caption of the main window
    Menus,   // check marks
    Fiche,   // the plant sheet
    Panneau, // the side panel: header, pages, boxes
    Liste,   // the two lists of a page
    Photo,   // the photo box
    NomTri,  // the names pop-up
    Fond,    // the backdrop
};

// Message box codes.
enum : int { MB_OK = 0, MB_CRITIQUE = 16, MB_EXCLAMATION = 48 };

class Ihm {
  public:
    virtual ~Ihm() = default;
    virtual void rafraichir(Zone, int page = -1) { (void)page; }
    // A modal message box.
    virtual void message(const QString& texte, int code, const QString& titre) {
        (void)texte, (void)code, (void)titre;
    }
    // A modal input box; the empty text when cancelled.
    virtual QString saisie(const QString& invite, const QString& titre, const QString& defaut) {
        (void)invite, (void)titre;
        return defaut;
    }
    // Loads a picture into the photo box: 0; 53, 75 or 76 when the file
    // cannot be read; 481 when it is read but is no picture.
    virtual int charger_photo(const QString& chemin_hote) {
        (void)chemin_hote;
        return 0;
    }
    // Gives the focus to the species list of a page.
    virtual void focus_liste(int page) { (void)page; }
    // Hourglass pointer while true.
    virtual void sablier(bool) {}
    // The credits window, the zoom, the names pop-up.
    virtual void montrer_credits() {}
    // Puts the picture of the photo box on the clipboard.
    virtual void copier_photo() {}
    // Prints a document on the default printer: 0, or the failure number
    // (482 when there is no printer).
    virtual int imprimer(const plateforme::Impression& doc) {
        (void)doc;
        return 0;
    }
    // The lines a line of text is printed in at a tab column in a font: more
    // than one when the printer breaks it to fit the page. The text whole
    // without a printer to ask.
    virtual QStringList lignes_imprimees(const plateforme::OpImpression& police, const QString& texte,
                                         int colonne) {
        (void)police, (void)colonne;
        return {texte};
    }
    // Ends the program at once.
    virtual void terminer() {}
    // Ends the program at once after a failure that nothing handled; the
    // program's exit code then tells of the failure.
    virtual void terminer_sur_echec() { terminer(); }
};
