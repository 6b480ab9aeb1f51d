#pragma once
// The printer: a printout is sent to the default printer, or written to a PDF
// file when TAVELO_PDF names one. Tab columns are multiples of the average
// character width of the font in force.
#include "impression.h"

namespace plateforme {

// 0 when printed; 482 when there is no printer; 75 when the PDF file cannot
// be written.
int imprimer(const Impression& doc);

} // namespace plateforme
