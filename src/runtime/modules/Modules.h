#pragma once

#include "runtime/modules/Domain.h"

namespace rt {

/// The loaded modules of one application. It takes an unloaded module apart from the top of the event loop, where no
/// call of its code can be on the stack.
class Modules
{
public:
    /// The Ed25519 key, in base64, that code from outside the package must be signed for. Without one none runs.
    void setPublicKey(std::string key) { publicKey_ = std::move(key); }
    const std::string& publicKey() const { return publicKey_; }

    void add(std::shared_ptr<Domain> domain) { loaded_.push_back(std::move(domain)); }
    void unload(std::shared_ptr<Domain> domain);
    /// A definition of one of the modules that have joined the host's domain.
    Definition* findInHostDomain(std::string_view qualifiedName) const;
    /// Unloads whatever is left, and takes it apart now.
    void unloadAll();

private:
    void collect();

    std::string publicKey_;
    std::vector<std::shared_ptr<Domain>> loaded_;
    std::vector<std::shared_ptr<Domain>> unloaded_;
    std::vector<std::shared_ptr<SharedObject>> closing_;
    Subscription collection_;
};

Modules& modules();

} // namespace rt
