#pragma once
// Windows-1252 on disk, Unicode in memory.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace encodage {
QString depuis_1252(QByteArrayView octets);
// Characters outside Windows-1252 become "?".
QByteArray vers_1252(const QString& texte);
} // namespace encodage
