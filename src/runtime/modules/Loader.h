#pragma once

#include "runtime/modules/Domain.h"

namespace rt {

/// What a module's name is followed by in its file name.
inline constexpr char MODULE_EXTENSION[] = ".qfm";

class LoaderEvent : public Event
{
public:
    /// The content is there, and the script of its first frame has run.
    static constexpr EventType<LoaderEvent> COMPLETE{"complete"};
    static constexpr EventType<LoaderEvent> FAILED{"ioError"};
    /// The module's code has thrown something that it did not catch. Without a listener it goes to standard error.
    static constexpr EventType<LoaderEvent> UNCAUGHT_ERROR{"uncaughtError"};

    explicit LoaderEvent(std::string_view type, std::string reason = {}) : Event(type), text(std::move(reason)) {}

    /// What went wrong. A failed load names the file too.
    std::string text;
};

struct LoadOptions
{
    /// The module's definitions join the host's domain, where all modules loaded this way see each other's.
    bool joinHostDomain = false;
};

/// Loads a module or a picture and holds it as its child. Each load takes the place of the one before, and ends in
/// `COMPLETE` or `FAILED`, never inside the call that starts it. Destroying the loader unloads.
///
/// A module with code that does not come from the package is refused unless it carries a valid signature.
class Loader : public Container
{
public:
    ~Loader() override;

    /// Loads a module from an address that `fetch` takes.
    void load(std::string_view address, LoadOptions options = {});
    /// Loads a PNG or JPEG picture, and nothing else.
    void loadPicture(std::string_view address);
    /// Cancels a load, or unloads what was loaded. Safe from inside the module's own code.
    void unload();

    /// The module's root; null unless a module is loaded.
    const std::shared_ptr<Container>& content() const { return content_; }
    /// Null unless a module is loaded.
    const std::shared_ptr<Domain>& domain() const { return domain_; }

protected:
    /// Ends a load of `address` in `FAILED` for `reason`, as a load that fails does, never inside the call.
    void refuse(std::string_view address, std::string reason);

private:
    void download(std::string_view address, LoadOptions options);
    void finish(const std::string& address, const std::function<void()>& build);
    void openModule(Archive archive, std::string_view address, LoadOptions options);
    void reportUncaught(const std::exception& error);

    Subscription pending_;
    std::shared_ptr<Container> content_;
    std::shared_ptr<Domain> domain_;
};

} // namespace rt
