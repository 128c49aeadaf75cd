/*
 * Runs one module from start to unloading: it looks up symbols, pictures and sounds in the library
 * read from the archive, and builds clips through the classes that the module's code has
 * registered. start must run that code before it makes the root, whose class may come from there.
 * silence stops callbacks and sounds at once, and release later destroys the objects.
 */
#include "runtime/modules/Domain.h"

#include "runtime/base/Console.h"
#include "runtime/modules/Library.h"
#include "runtime/modules/Modules.h"
#include "runtime/modules/SharedObject.h"

namespace rt {
namespace {

/// What `MIREBLOOM_MODULE` defines.
constexpr char ENTRY_NAME[] = "mirebloomModuleV1";
using Entry = void(Domain&, CodeOwner&);

} // namespace

Domain::Domain(Archive archive, bool joinsHost, ErrorHandler onUncaughtError)
    : library_(std::make_unique<Library>(std::move(archive))), callbacks_(std::move(onUncaughtError)),
      joinsHost_(joinsHost)
{
}

// Members go in reverse order, so the root, definitions, class factories and callbacks are gone
// before code_ lets go of the code they may run.
Domain::~Domain() = default;

const Manifest& Domain::manifest() const
{
    return library_->manifest;
}

std::shared_ptr<const Image> Domain::image(std::string_view path) const
{
    const auto found = library_->images.find(path);
    return found == library_->images.end() ? nullptr : found->second;
}

std::optional<std::string> Domain::file(std::string_view path) const
{
    const Archive& files = library_->otherFiles;
    return files.has(path) ? std::optional(files.file(path).read()) : std::nullopt;
}

std::shared_ptr<Playback> Domain::playSound(std::string_view name, double volume, int times)
{
    const auto found = library_->sounds.find(name);
    return silenced_ || found == library_->sounds.end() ? nullptr : audio().play(found->second, volume, times);
}

std::shared_ptr<Clip> Domain::createClip(std::string_view symbol)
{
    const auto found = library_->symbols.find(symbol);
    if (found == library_->symbols.end())
        throw std::runtime_error("the module has no symbol " + std::string(symbol));
    // shared_from_this needs a shared_ptr to own the domain already, so no clip can be made in its
    // constructor.
    return Clip::create({shared_from_this(), found->second});
}

std::shared_ptr<Clip> Domain::construct(const Blueprint& blueprint)
{
    const std::string& className = blueprint.symbol.className;
    // A missing or empty factory falls through to a plain Clip, with a trace only if the symbol
    // names a class.
    if (const auto found = classes_.find(className); found != classes_.end() && found->second)
        return found->second(blueprint);
    if (!className.empty())
        trace("the module's code has no class " + className);
    return std::make_shared<Clip>(blueprint);
}

Definition* Domain::findDefinition(std::string_view qualifiedName) const
{
    Definition* own = ownDefinition(qualifiedName);
    return own || !joinsHost_ ? own : modules().findInHostDomain(qualifiedName);
}

Definition* Domain::ownDefinition(std::string_view qualifiedName) const
{
    // Of two definitions with one name, the earlier is found.
    for (const auto& [name, definition] : definitions_)
        if (name == qualifiedName)
            return definition.get();
    return nullptr;
}

std::shared_ptr<Container> Domain::start()
{
    if (library_->otherFiles.has(SharedObject::FILE_NAME)) {
        // Taken out, so file no longer offers the code's bytes once it is loaded.
        code_ = std::make_shared<SharedObject>(library_->otherFiles.take(SharedObject::FILE_NAME).read());
        reinterpret_cast<Entry*>(code_->function(ENTRY_NAME))(*this, callbacks_);
    }
    root_ = manifest().root.empty() ? std::make_shared<Container>() : createClip(manifest().root);
    return root_;
}

void Domain::silence()
{
    silenced_ = true;
    callbacks_.revoke();
    for (const auto& sound : library_->sounds)
        audio().forget(*sound.second);
}

void Domain::release()
{
    // Callbacks go first, since they may hold nodes, and again last, since destructors may make more.
    callbacks_.release();
    root_.reset();
    // The latest definition goes first, so one may use those made before it even in its
    // destructor.
    while (!definitions_.empty())
        definitions_.pop_back();
    callbacks_.release();
}

} // namespace rt
