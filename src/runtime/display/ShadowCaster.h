#pragma once

#include "runtime/display/Node.h"

namespace rt {

/// The drop shadows of one node, which it draws together with the node's content. They are blurred once and kept until
/// something in the node changes.
class ShadowCaster
{
public:
    explicit ShadowCaster(std::vector<DropShadow> shadows);
    ~ShadowCaster();
    ShadowCaster(const ShadowCaster&) = delete;
    ShadowCaster& operator=(const ShadowCaster&) = delete;

    /// The content's bounds together with its outer shadows'. An inner shadow stays within the content.
    Rect extend(const Rect& content) const;
    /// The outer shadows, then the content unless a shadow knocks it out, then the inner shadows.
    void paint(Node& node, const PaintContext& context);
    void contentChanged() { forget(); }

private:
    /// A shadow's pixels, and their corner in the node's coordinates. Past the budget of all pixels they are fewer,
    /// which the blur hides.
    struct Cast
    {
        Bitmap bitmap;
        Point corner;
    };

    /// Casts the shadows that are not cast yet, and tells how many of them are ready to draw.
    std::size_t prepare(Node& node, const PaintContext& context);
    void forget();
    /// The shadow of the object's pixels: cast from them, or found where this stage keeps what it cast before.
    static Bitmap castOnce(const Node& node, Bitmap silhouette, const DropShadow& shadow, int shiftX, int shiftY,
                           const PaintContext& context);

    std::vector<DropShadow> shadows_;
    bool knockout_ = false;
    /// Those cast so far, in the order of the shadows.
    std::vector<Cast> cast_;
};

} // namespace rt
