#pragma once

#include "host/core/ContentLoader.h"
#include "host/ui/OwnedNode.h"

#include <string_view>
#include <vector>

namespace host {

/// A full-screen scene that the host lays over the game. It is a module of art alone, with one file for each
/// orientation, and a downloaded copy takes the place of the packaged one.
class HostScene
{
public:
    /// Starts loading "NAME-l" or "NAME-p" into the host's domain. One of the callbacks follows, never inside this
    /// call.
    HostScene(std::string_view name, rt::Callback<void(rt::Container& root)> onLoaded, rt::Action onFailed = {});

    bool loaded() const { return loader_->content() != nullptr; }
    bool shown() const { return loader_->parent() != nullptr; }

    /// Fits it to the stage and puts it on top. Does nothing unless it is loaded.
    void show();
    void hide() { loader_->removeFromParent(); }

private:
    OwnedNode<ContentLoader> loader_;
    rt::Subscriptions listeners_;
};

/// Puts `node` in front of everything on the stage but the host's scenes that are up: a scene is modal, and art that a
/// later game state brings back must neither cover it nor take its taps.
void addBeneathScenes(const std::shared_ptr<rt::Node>& node);

/// `root`, its first child, that one's first child, and so on for as long as they are containers.
std::vector<const rt::Container*> firstChildChain(const rt::Container& root);

/// Where the host looks for a scene's named buttons and fields: the children of the whole chain, the deepest first.
std::vector<std::shared_ptr<rt::Node>> reachableChildren(const rt::Container& root);

} // namespace host
