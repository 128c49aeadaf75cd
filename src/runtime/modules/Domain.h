#pragma once

#include "runtime/display/Clip.h"
#include "runtime/media/Audio.h"
#include "runtime/modules/Manifest.h"

namespace rt {

class Archive;
class Library;
class SharedObject;

/// Something that a module's code offers to whoever loads it, under a qualified name.
class Definition
{
public:
    virtual ~Definition() = default;
};

/// One loaded module: its symbols, pictures and sounds, and what its code has defined.
///
/// Unloading has two steps. At once the module's callbacks fall silent, and with them its timers, listeners and frame
/// scripts, and its sounds stop. Later, when none of its calls can be on the stack, its objects are destroyed and its
/// code is closed. A module's nodes belong below its root; it must not leave any elsewhere on the stage.
class Domain final : public SymbolLibrary, public std::enable_shared_from_this<Domain>
{
public:
    using ClipFactory = Callback<std::shared_ptr<Clip>(const Blueprint&)>;
    using ErrorHandler = Callback<void(const std::exception&)>;

    /// Reads the scenes. Throws `std::runtime_error`, saying what is wrong.
    Domain(Archive archive, bool joinsHost, ErrorHandler onUncaughtError);
    ~Domain() override;

    const Manifest& manifest() const;
    /// What its code takes from now on, in any of its callbacks, is charged to `tally`.
    void chargeCodeTo(std::shared_ptr<Tally> tally) { callbacks_.chargeTo(std::move(tally)); }

    /// A new clip of a symbol, of the symbol's class. Throws when there is no such symbol or the class is no `T`.
    template <class T = Clip>
    std::shared_ptr<T> create(std::string_view symbol)
    {
        if (auto clip = std::dynamic_pointer_cast<T>(createClip(symbol)))
            return clip;
        throw std::runtime_error("symbol " + std::string(symbol) + " is not of the expected class");
    }
    /// The picture at a path of the archive; null when there is none.
    std::shared_ptr<const Image> image(std::string_view path) const;
    /// The bytes of a file of the archive that is no picture, scene or sound.
    std::optional<std::string> file(std::string_view path) const;
    /// Null when the module has no sound of that name, or it cannot be played.
    std::shared_ptr<Playback> playSound(std::string_view name, double volume, int times = 1);

    /// For the module's code: symbols with this `class` are made of `T`, which is constructed from a `Blueprint`.
    template <class T>
    void defineClass(std::string name)
    {
        classes_[std::move(name)] = [](const Blueprint& blueprint) { return std::make_shared<T>(blueprint); };
    }
    /// For the module's code: makes a `T` that lives until after the module's root has been destroyed.
    template <class T, class... Args>
    T& define(std::string qualifiedName, Args&&... args)
    {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& definition = *made;
        definitions_.emplace_back(std::move(qualifiedName), std::move(made));
        return definition;
    }
    /// Null when nothing of that name is a `T`. Not to be used after the event in which the module is unloaded.
    template <class T = Definition>
    T* find(std::string_view qualifiedName) const
    {
        return dynamic_cast<T*>(findDefinition(qualifiedName));
    }

    std::shared_ptr<Clip> construct(const Blueprint& blueprint) override;

private:
    friend class Loader;
    friend class Modules;

    std::shared_ptr<Clip> createClip(std::string_view symbol);
    Definition* findDefinition(std::string_view qualifiedName) const;
    Definition* ownDefinition(std::string_view qualifiedName) const;
    /// Starts the module's code, if it has any, and makes its root.
    std::shared_ptr<Container> start();
    void silence();
    void release();

    std::unique_ptr<Library> library_;
    std::shared_ptr<SharedObject> code_;
    CodeOwner callbacks_;
    std::map<std::string, ClipFactory, std::less<>> classes_;
    std::vector<std::pair<std::string, std::unique_ptr<Definition>>> definitions_;
    std::shared_ptr<Container> root_;
    bool joinsHost_;
    bool silenced_ = false;
};

} // namespace rt
