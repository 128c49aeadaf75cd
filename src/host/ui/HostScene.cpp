/*
 * Loads a scene's art, fits it to the stage and shows it on top, and keeps other nodes beneath
 * such scenes. The constructor only starts the loading; show() has an effect once the content is
 * there. The loader itself is the node on the stage, and its type is what marks a scene there.
 */
#include "host/ui/HostScene.h"

#include "host/core/FileStorage.h"
#include "host/core/WrapperSlots.h"
#include "host/ui/Screen.h"
#include "runtime/display/Stage.h"

namespace host {

namespace {

/// Tells the host's scenes apart from other art on the stage.
class SceneLoader final : public ContentLoader
{
public:
    SceneLoader() : ContentLoader(WhenTooDear::PackagedNextStart) {}
};

} // namespace

HostScene::HostScene(std::string_view name, rt::Callback<void(rt::Container&)> onLoaded, rt::Action onFailed)
    : loader_(std::make_shared<SceneLoader>())
{
    // Both listeners are in place before loadContent() is called, so neither outcome can be
    // missed.
    listeners_ += loader_->addEventListener(rt::LoaderEvent::COMPLETE, [this, onLoaded] {
        scaleOverlayToStage(*loader_->content());
        // Otherwise a window that shrinks could leave the buttons of a modal scene outside.
        listeners_ +=
            rt::stage().addEventListener(rt::Stage::RESIZE, [this] { scaleOverlayToStage(*loader_->content()); });
        onLoaded(*loader_->content());
    });
    listeners_ += loader_->addEventListener(rt::LoaderEvent::FAILED, std::move(onFailed));

    // The orientation is read once, here: "menu" in landscape becomes "menu-l" plus the module
    // extension.
    const std::string file = std::string(name) + (wrapper().isLandscape() ? "-l" : "-p") + rt::MODULE_EXTENSION;
    loader_->loadContent(FileStorage::getFilePath(file), {.joinHostDomain = true});
}

void HostScene::show()
{
    if (!loaded())
        return;
    scaleOverlayToStage(*loader_->content());
    rt::stage().addChild(loader_.get());
}

void addBeneathScenes(const std::shared_ptr<rt::Node>& node)
{
    rt::Stage& stage = rt::stage();
    // Counted without the node itself, which leaves its place first.
    std::size_t index = 0;
    // With game, node, ad and scene on the stage, the count stops at the scene with 2, and the
    // node lands between ad and scene. With no scene up it goes on top.
    for (const std::shared_ptr<rt::Node>& child : stage.children()) {
        if (dynamic_cast<const SceneLoader*>(child.get()))
            break;
        index += child == node ? 0 : 1;
    }
    stage.addChildAt(node, index);
}

std::vector<const rt::Container*> firstChildChain(const rt::Container& root)
{
    std::vector<const rt::Container*> chain;
    for (const rt::Container* link = &root; link;) {
        chain.push_back(link);
        // A first child that is no container casts to null and ends the chain, which therefore
        // holds at least the root.
        link = link->children().empty() ? nullptr : dynamic_cast<const rt::Container*>(link->children().front().get());
    }
    return chain;
}

std::vector<std::shared_ptr<rt::Node>> reachableChildren(const rt::Container& root)
{
    std::vector<std::shared_ptr<rt::Node>> found;
    // Inserting at the front puts deeper levels first: a root with a and b, where a holds the
    // plain nodes c and d, gives c, d, a, b.
    for (const rt::Container* link : firstChildChain(root))
        found.insert(found.begin(), link->children().begin(), link->children().end());
    return found;
}

} // namespace host
