#pragma once
// The print system's client library, loaded at the first printout that goes
// to it rather than at every start: with the libraries it needs in turn
// (TLS, Kerberos, service discovery) it would be loaded and set up before
// the main window could show.
#include <cups/cups.h>

namespace plateforme::cups {

struct Fonctions {
    decltype(&::cupsGetNamedDest) get_named_dest = nullptr;
    decltype(&::cupsFreeDests) free_dests = nullptr;
    decltype(&::cupsPrintFile2) print_file2 = nullptr;
    // A connection of the printout's own, with its own waiting time.
    decltype(&::cupsServer) server = nullptr;
    decltype(&::ippPort) ipp_port = nullptr;
    decltype(&::cupsEncryption) encryption = nullptr;
    decltype(&::httpConnect2) connect2 = nullptr;
    decltype(&::httpSetTimeout) set_timeout = nullptr;
    decltype(&::httpClose) close = nullptr;
};

// The library's functions, loaded once; null where the library or one of
// them is missing: there is no print system to hand a printout to.
const Fonctions* fonctions();

} // namespace plateforme::cups
