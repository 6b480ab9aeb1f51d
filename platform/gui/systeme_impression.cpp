/*
 * Loads the print system's client library with dlopen on first use. Each needed function is found
 * by name and stored in a Fonctions table, which is built once and kept in a static.
 */
#include "systeme_impression.h"

#include <dlfcn.h>

namespace plateforme::cups {

namespace {

// dlsym yields null for a name the library lacks, and that pointer is left null.
template <typename F> void lier(void* bib, F& f, const char* nom) {
    f = reinterpret_cast<F>(::dlsym(bib, nom));
}

Fonctions charger() {
    // The library stays loaded for the rest of the run.
    void* bib = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    // If the library cannot be loaded, the table is returned with every pointer null, so
    // fonctions() reports no print system.
    if (!bib) return {};
    Fonctions f;
    lier(bib, f.get_named_dest, "cupsGetNamedDest");
    lier(bib, f.free_dests, "cupsFreeDests");
    lier(bib, f.print_file2, "cupsPrintFile2");
    lier(bib, f.server, "cupsServer");
    lier(bib, f.ipp_port, "ippPort");
    lier(bib, f.encryption, "cupsEncryption");
    lier(bib, f.connect2, "httpConnect2");
    lier(bib, f.set_timeout, "httpSetTimeout");
    lier(bib, f.close, "httpClose");
    return f;
}

} // namespace

const Fonctions* fonctions() {
    // The static is initialised once; a failed load is not tried again later in the run.
    static const Fonctions f = charger();
    // A single missing function makes the whole table unavailable.
    const bool complet = f.get_named_dest && f.free_dests && f.print_file2 && f.server && f.ipp_port &&
                         f.encryption && f.connect2 && f.set_timeout && f.close;
    return complet ? &f : nullptr;
}

} // namespace plateforme::cups
