/*
 * Runs each load in two halves: the call clears the old content and leaves a callback in pending_,
 * and that callback goes through finish, which builds the new content and dispatches the outcome.
 * Files, downloads, pictures and refusals differ in the build step that they hand to finish, and a
 * std::exception from that step becomes FAILED. openModule registers a domain with modules()
 * before starting it, and unload gives it back.
 */
#include "runtime/modules/Loader.h"

#include "runtime/base/Console.h"
#include "runtime/display/Picture.h"
#include "runtime/modules/Modules.h"
#include "runtime/modules/SharedObject.h"
#include "runtime/modules/Signature.h"
#include "runtime/net/Fetch.h"
#include "runtime/net/Url.h"
#include "runtime/storage/Folder.h"
#include "runtime/time/Scheduler.h"

namespace rt {
namespace {

const std::string& bodyOf(const Reply& reply)
{
    if (!reply.ok())
        throw std::runtime_error(reply.error);
    return reply.body;
}

} // namespace

Loader::~Loader()
{
    // The callbacks hold a bare this, so a pending one must be cancelled before the loader is
    // gone.
    unload();
}

void Loader::load(std::string_view address, LoadOptions options)
{
    unload();
    if (isWebAddress(address)) {
        download(address, options);
        return;
    }
    // The file is opened in the callback, not here, so that whatever opening or reading it throws
    // reaches finish.
    pending_ = scheduler().after(Milliseconds(0), [this, address = std::string(address), options] {
        finish(address, [&] {
            openModule(Archive(openFile(address, budget::DOWNLOAD_BYTES), isPackageAddress(address)), address, options);
        });
    });
}

/// The module goes to a file of the app storage as it arrives, and is read from there; the file has no name, so it
/// leaves the disk with the module.
void Loader::download(std::string_view address, LoadOptions options)
{
    // Shared with the callback, which opens the file long after this call has returned.
    std::shared_ptr<Download> body;
    try {
        body = std::make_shared<Download>(appStorage());
    } catch (const std::runtime_error& error) {
        refuse(address, error.what());
        return;
    }
    pending_ = http().send({.url = std::string(address), .largestReply = budget::DOWNLOAD_BYTES, .saveTo = body},
                           [this, address = std::string(address), options, body](const Reply& reply) {
                               finish(address, [&] {
                                   if (!reply.ok())
                                       throw std::runtime_error(reply.error);
                                   openModule(Archive(body->file().openAndForget()), address, options);
                               });
                           });
}

void Loader::refuse(std::string_view address, std::string reason)
{
    unload();
    pending_ = scheduler().after(Milliseconds(0), [this, address = std::string(address), reason = std::move(reason)] {
        finish(address, [&] { throw std::runtime_error(reason); });
    });
}

void Loader::loadPicture(std::string_view address)
{
    unload();
    // A picture becomes a plain child, so content() and domain() stay null after the unload above.
    pending_ = fetch(address, [this, address = std::string(address)](const Reply& reply) {
        finish(address, [&] { add<Picture>(Image::fromBytes(bodyOf(reply))); });
    });
}

void Loader::unload()
{
    pending_.cancel();
    // domain_ is emptied before the call, so a nested unload does not find the same domain again.
    // One that is already silenced is not handed over.
    if (const auto domain = std::exchange(domain_, nullptr); domain && !domain->silenced_)
        modules().unload(domain);
    content_.reset();
    removeChildren();
}

void Loader::finish(const std::string& address, const std::function<void()>& build)
{
    // A listener may drop the last other reference to the loader; this one keeps it alive until
    // dispatchEvent has returned.
    const std::shared_ptr<Node> held = weak_from_this().lock();
    // Reading the module, and what its owner makes of it, are the cost of this content.
    const Charging charging(tallyAround());
    LoaderEvent outcome(LoaderEvent::COMPLETE);
    try {
        build();
    } catch (const std::exception& error) {
        const std::string reason = error.what();
        // The address goes in front only where the reason lacks it: "cannot open" for a.qfm
        // becomes "a.qfm: cannot open".
        outcome =
            LoaderEvent(LoaderEvent::FAILED, reason.find(address) == reason.npos ? address + ": " + reason : reason);
        // A build that failed halfway may have registered a domain, which must be gone before
        // listeners hear of the failure.
        unload();
    }
    dispatchEvent(outcome);
}

void Loader::openModule(Archive archive, std::string_view address, LoadOptions options)
{
    // Stands before the domain is made, so a refused module never gets one.
    if (archive.has(SharedObject::FILE_NAME) && !isPackageAddress(address))
        requireSignature(archive, modules().publicKey());

    const auto domain = std::make_shared<Domain>(std::move(archive), options.joinHostDomain,
                                                 [this](const std::exception& error) { reportUncaught(error); });
    // Kept before start is called, so that if start throws, the unload in finish still finds the
    // domain.
    domain_ = domain;
    domain->chargeCodeTo(tallyAround());
    modules().add(domain);
    content_ = domain->start();
    addChild(content_);
}

void Loader::reportUncaught(const std::exception& error)
{
    if (hasEventListener(LoaderEvent::UNCAUGHT_ERROR))
        dispatchEvent(LoaderEvent(LoaderEvent::UNCAUGHT_ERROR, error.what()));
    else
        reportError(std::string("uncaught error in a module: ") + error.what());
}

} // namespace rt
