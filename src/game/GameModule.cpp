#include "runtime/modules/ModuleEntry.h"

MIREBLOOM_MODULE(domain)
{
    static_cast<void>(domain);
}
