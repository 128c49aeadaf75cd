#pragma once

#include "runtime/display/Node.h"

namespace rt {

/// The drop shadows of one node. They are blurred once and kept until something in the node changes.
class ShadowCaster
{
public:
    explicit ShadowCaster(std::vector<DropShadow> shadows);

    /// The content's bounds together with its shadows'.
    Rect extend(const Rect& content) const;
    void paint(Node& node, const PaintContext& context);
    void contentChanged() { blurred_.clear(); }

private:
    std::vector<DropShadow> shadows_;
    std::vector<Bitmap> blurred_;
};

} // namespace rt
