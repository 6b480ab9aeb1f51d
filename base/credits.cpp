/*
 * Builds the credits window's texts: line breaks from "|" marks, and page captions.
 */
#include "credits.h"

QString texte_credits(const QString& data) {
    QString t = data;
    return t.replace(QLatin1Char('|'), QStringLiteral("\r\n"));
}

QString legende_page(int v) {
    return QStringLiteral("Page ") + QString::number(v + 1);
}
