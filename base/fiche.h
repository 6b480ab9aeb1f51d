#pragma once
// The plant sheet's texts: loading the current plant and composing its
// values, sentences, lists, calendars and icons into the sheet's captions.
#include <QString>

struct Etat;

// Reads plant esp_cour, its family and observation records, and writes the
// sheet, the side panel's header and the names pop-up.
void charge_fiche(Etat& etat);
// Captions that do not depend on the plant: month letters, abbreviations of
// criterion 26, tab titles. Once, at start-up.
void init_fiche(Etat& etat);
// cu_val(1..20) and the planting density sentence.
void aff_cu_val(Etat& etat);
// Sentences, lists, calendar colours and icons; reads what aff_cu_val wrote.
void aff_carac(Etat& etat);
// Shows tab page idx of the sheet; any other value hides all three.
void aff_page_fiche(Etat& etat, qint16 idx);
void termine_fiche(Etat& etat);

// The labels lib_crit(c, j) of the values j = a..b whose flag multi(c, j) is
// set in the current plant, joined by ", ".
QString liste_crit(const Etat& etat, int c, int a, int b);
