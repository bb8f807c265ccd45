#include "platform/CupsLibrary.h"

#include <QLibrary>

#include <optional>
#include <type_traits>

const CupsLibrary *CupsLibrary::Get()
{
    static const std::optional<CupsLibrary> calls = []() -> std::optional<CupsLibrary> {
        // Never unloaded: the library stays for the rest of the run, as it
        // would linked.
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load())
            return std::nullopt;
        CupsLibrary c;
        bool complete = true;
        const auto resolve = [&](auto &call, const char *name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(library.resolve(name));
            complete = complete && call;
        };
        resolve(c.cupsServer, "cupsServer");
        resolve(c.ippPort, "ippPort");
        resolve(c.cupsEncryption, "cupsEncryption");
        resolve(c.httpConnect2, "httpConnect2");
        resolve(c.httpClose, "httpClose");
        resolve(c.cupsGetNamedDest, "cupsGetNamedDest");
        resolve(c.cupsFreeDests, "cupsFreeDests");
        resolve(c.cupsGetOption, "cupsGetOption");
        resolve(c.cupsLastError, "cupsLastError");
        resolve(c.cupsGetJobs2, "cupsGetJobs2");
        resolve(c.cupsFreeJobs, "cupsFreeJobs");
        resolve(c.cupsCancelJob2, "cupsCancelJob2");
        if (!complete)
            return std::nullopt;
        return c;
    }();
    return calls ? &*calls : nullptr;
}
