#include "runtime/modules/Modules.h"

#include "runtime/storage/LocalStore.h"
#include "runtime/time/Scheduler.h"

namespace rt {

void Modules::unload(std::shared_ptr<Domain> domain)
{
    if (std::erase(loaded_, domain) == 0)
        return;
    domain->silence();
    localStores().flush();
    unloaded_.push_back(std::move(domain));
    collection_ = scheduler().after(Milliseconds(0), [this] { collect(); });
}

Definition* Modules::findInHostDomain(std::string_view qualifiedName) const
{
    for (const auto& domain : loaded_)
        if (Definition* found = domain->joinsHost_ ? domain->ownDefinition(qualifiedName) : nullptr)
            return found;
    return nullptr;
}

void Modules::unloadAll()
{
    while (!loaded_.empty())
        unload(loaded_.back());
    collect();
}

void Modules::collect()
{
    for (const auto& domain : std::exchange(unloaded_, {})) {
        domain->release();
        closing_.push_back(domain->code_);
    }
    // While somebody still holds a clip of a module, that clip's domain holds the code, and it waits for next time.
    std::erase_if(closing_, [](const auto& code) { return code.use_count() <= 1; });
}

} // namespace rt
