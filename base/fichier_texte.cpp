#include "fichier_texte.h"

#include "disques.h"
#include "encodage.h"
#include "erreur.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

namespace {

bool est_blanc(char c) { return c == ' ' || c == '\t'; }
bool est_fin_ligne(char c) { return c == '\r' || c == '\n'; }

// Leading decimal number of an item, with an optional sign and "." as the
// decimal point; ok tells whether the whole item is that number, and
// trop_grand whether that number is too large for any type (400 digits).
double valeur_numerique(const QByteArray& s, bool* entier_ok, bool* trop_grand) {
    qsizetype i = 0;
    while (i < s.size() && est_blanc(s[i]))
        ++i;
    const qsizetype debut = i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    const qsizetype chiffres = i;
    bool partie_entiere = false; // a digit other than 0 before the point
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        partie_entiere = partie_entiere || s[i] != '0';
        ++i;
    }
    bool des_chiffres = i > chiffres;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            des_chiffres = true;
        }
    }
    if (!des_chiffres) {
        if (entier_ok)
            *entier_ok = false;
        return 0;
    }
    bool converti = false;
    double v = s.mid(debut, i - debut).toDouble(&converti);
    if (!converti) {
        // The conversion fails only beyond the range of a double: too
        // large a whole part, or a fraction too small, which reads as 0.
        if (trop_grand)
            *trop_grand = partie_entiere;
        v = 0;
    }
    qsizetype j = i;
    while (j < s.size() && est_blanc(s[j]))
        ++j;
    if (entier_ok)
        *entier_ok = j == s.size();
    return v;
}

qint64 arrondi_pair(double v) { return static_cast<qint64>(std::nearbyint(v)); }

} // namespace

qint16 Variant::entier() const {
    if (!nombre)
        return 0;
    const qint64 v = arrondi_pair(valeur);
    if (v < -32768 || v > 32767)
        throw Erreur(ERR_DEPASSEMENT, texte);
    return qint16(v);
}

qint32 Variant::long_() const {
    if (!nombre)
        return 0;
    const qint64 v = arrondi_pair(valeur);
    if (v < INT32_MIN || v > INT32_MAX)
        throw Erreur(ERR_DEPASSEMENT, texte);
    return qint32(v);
}

LecteurTexte::LecteurTexte(const QString& chemin) : chemin_(chemin) {
    const QString h = plateforme::Disques::courant().hote(chemin);
    QFile f(h);
    // Only a plain file is opened (a pipe would wait for a writer); a file
    // that is there but cannot be read is 75, not "not found".
    if (h.isEmpty() || !QFileInfo(h).isFile() || !f.open(QIODevice::ReadOnly)) {
        const int n = plateforme::echec_lecture(chemin);
        throw Erreur::de_fichier(n != 0 ? n : int(ERR_ACCES), chemin);
    }
    donnees_ = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw Erreur::de_fichier(ERR_ACCES, chemin);
}

LecteurTexte LecteurTexte::depuis_octets(QByteArray octets) {
    LecteurTexte l;
    l.donnees_ = std::move(octets);
    return l;
}

void LecteurTexte::exiger_item() {
    if (fin())
        throw Erreur::de_fichier(ERR_FIN_FICHIER, chemin_);
}

void LecteurTexte::sauter_blancs() {
    while (pos_ < donnees_.size() && est_blanc(donnees_[pos_]))
        ++pos_;
}

// Consumes one comma, or one line end (CR LF, CR or LF).
void LecteurTexte::sauter_separateur() {
    if (pos_ >= donnees_.size())
        return;
    const char c = donnees_[pos_];
    if (c == ',') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        if (pos_ < donnees_.size() && donnees_[pos_] == '\n')
            ++pos_;
    } else if (c == '\n') {
        ++pos_;
    }
}

QByteArray LecteurTexte::item(bool& quote, bool nombre) {
    exiger_item();
    sauter_blancs();
    quote = false;
    QByteArray valeur;
    if (pos_ < donnees_.size() && donnees_[pos_] == '"') {
        quote = true;
        ++pos_;
        const qsizetype debut = pos_;
        while (pos_ < donnees_.size() && donnees_[pos_] != '"')
            ++pos_;
        valeur = donnees_.mid(debut, pos_ - debut);
        // Whatever follows the closing quote is skipped up to the separator.
        while (pos_ < donnees_.size() && donnees_[pos_] != ',' && !est_fin_ligne(donnees_[pos_]))
            ++pos_;
        sauter_separateur();
        return valeur;
    }
    const qsizetype debut = pos_;
    while (pos_ < donnees_.size() && donnees_[pos_] != ',' && !est_fin_ligne(donnees_[pos_]) &&
           !(nombre && est_blanc(donnees_[pos_])))
        ++pos_;
    valeur = donnees_.mid(debut, pos_ - debut);
    if (nombre)
        sauter_blancs();
    // A number ended by a blank leaves what follows for the next item,
    // unless it is the separator.
    if (pos_ < donnees_.size() && (donnees_[pos_] == ',' || est_fin_ligne(donnees_[pos_])))
        sauter_separateur();
    while (valeur.size() && est_blanc(valeur.back()))
        valeur.chop(1);
    return valeur;
}

QString LecteurTexte::lire_texte() {
    bool quote;
    return encodage::depuis_1252(item(quote, false));
}

qint16 LecteurTexte::lire_entier() {
    bool quote;
    const QByteArray s = item(quote, true);
    bool trop_grand = false;
    const double v = valeur_numerique(s, nullptr, &trop_grand);
    const qint64 n = arrondi_pair(v);
    if (trop_grand || n < -32768 || n > 32767)
        throw Erreur::de_fichier(ERR_DEPASSEMENT, chemin_, QString::fromLatin1(s));
    return qint16(n);
}

Variant LecteurTexte::lire_variant() {
    bool quote;
    const QByteArray s = item(quote, false);
    Variant v;
    v.texte = encodage::depuis_1252(s);
    if (!quote && !s.isEmpty()) {
        bool entier_ok = false;
        bool trop_grand = false;
        const double d = valeur_numerique(s, &entier_ok, &trop_grand);
        // A number that fits no type fails as it is read.
        if (entier_ok && trop_grand)
            throw Erreur::de_fichier(ERR_DEPASSEMENT, chemin_, v.texte);
        if (entier_ok) {
            v.nombre = true;
            v.valeur = d;
        }
    }
    return v;
}

EcrivainTexte::EcrivainTexte(const QString& chemin) : chemin_(chemin) {
    chemin_hote_ = plateforme::Disques::courant().hote(chemin);
    const QFileInfo info(chemin_hote_);
    if (chemin_hote_.isEmpty() || !info.absoluteDir().exists())
        throw Erreur::de_fichier(ERR_CHEMIN, chemin);
    if (info.isDir())
        throw Erreur::de_fichier(ERR_ACCES, chemin);
}

EcrivainTexte::~EcrivainTexte() = default;

QString EcrivainTexte::format_entier(int n) {
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(qAbs(qint64(n))) + ' ';
}

void EcrivainTexte::ligne(const QString& texte) {
    octets_ += encodage::vers_1252(texte);
    octets_ += "\r\n";
}

void EcrivainTexte::ligne(int entier) { ligne(format_entier(entier)); }

void EcrivainTexte::ligne(int a, int b) {
    QString s = format_entier(a);
    // Print zones are 14 characters wide.
    const int zone = ((s.size() / 14) + 1) * 14;
    s = s.leftJustified(zone, ' ') + format_entier(b);
    ligne(s);
}

void EcrivainTexte::fermer() {
    if (ferme_)
        return;
    ferme_ = true;
    QSaveFile f(chemin_hote_);
    // commit() alone misses a write that fails once the bytes leave the
    // buffer (a full disk): the flush tells, and the temporary file goes.
    if (!f.open(QIODevice::WriteOnly) || f.write(octets_) != octets_.size() || !f.flush() || !f.commit())
        throw Erreur::de_fichier(ERR_ACCES, chemin_);
}
