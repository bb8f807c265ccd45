#pragma once

#include <cups/cups.h>

// The print system's client library, loaded the first time the book asks a
// print queue something. Linked at start, it would bring its TLS, Kerberos
// and service-discovery libraries (about 3 MB resident) into every run of
// the book, printing or not; Qt's print support loads the same library only
// once a printer is made.
struct CupsLibrary {
    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::cupsEncryption) cupsEncryption = nullptr;
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsGetOption) cupsGetOption = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;
    decltype(&::cupsGetJobs2) cupsGetJobs2 = nullptr;
    decltype(&::cupsFreeJobs) cupsFreeJobs = nullptr;
    decltype(&::cupsCancelJob2) cupsCancelJob2 = nullptr;

    // The library's calls, loaded once; null when the library or one of its
    // calls is missing, which the book treats as a print system it cannot
    // reach.
    static const CupsLibrary *Get();
};
