#pragma once

#include "runtime/modules/Domain.h"

namespace rt {

/// Like `thisCode`, one for each shared object.
[[gnu::visibility("hidden")]] inline Domain* thisDomain = nullptr;

/// For a module's code: the module itself.
[[gnu::visibility("hidden")]] inline Domain& thisModule()
{
    return *thisDomain;
}

} // namespace rt

/// Begins the one function through which a module's code defines its classes, before the module's root is made:
///
///     MIREBLOOM_MODULE(domain)
///     {
///         domain.defineClass<MainMenu>("MainMenu");
///     }
#define MIREBLOOM_MODULE(domain)                                                                                       \
    static void defineModule(rt::Domain&);                                                                             \
    extern "C" [[gnu::visibility("default")]] void mirebloomModuleV1(rt::Domain& loaded, rt::CodeOwner& callbacks)     \
    {                                                                                                                  \
        rt::thisCode = &callbacks;                                                                                     \
        rt::thisDomain = &loaded;                                                                                      \
        defineModule(loaded);                                                                                          \
    }                                                                                                                  \
    static void defineModule(rt::Domain&(domain))
