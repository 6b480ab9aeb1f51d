#include "systeme_impression.h"

#include <dlfcn.h>

namespace plateforme::cups {

namespace {

Fonctions charger() {
    // The library stays loaded for the rest of the run.
    void* bib = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!bib) return {};
    Fonctions f;
    f.get_named_dest = reinterpret_cast<decltype(f.get_named_dest)>(::dlsym(bib, "cupsGetNamedDest"));
    f.free_dests = reinterpret_cast<decltype(f.free_dests)>(::dlsym(bib, "cupsFreeDests"));
    f.print_file2 = reinterpret_cast<decltype(f.print_file2)>(::dlsym(bib, "cupsPrintFile2"));
    return f;
}

} // namespace

const Fonctions* fonctions() {
    static const Fonctions f = charger();
    return f.get_named_dest && f.free_dests && f.print_file2 ? &f : nullptr;
}

} // namespace plateforme::cups
