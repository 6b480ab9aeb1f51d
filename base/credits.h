#pragma once
// Texts of the credits window.
#include <QString>

// The text of a page label from its hidden text: "|" marks a line break,
// which becomes CR LF.
QString texte_credits(const QString& data);
// The caption of page v (0..7): "Page 1" to "Page 8".
QString legende_page(int v);
