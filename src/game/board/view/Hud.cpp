/*
 * Drives the HUD clip, whose parts are looked up once and held as references into `clip_`. Score
 * and gauge change through `update`, while `displayMsg` fades a line of text and its underline in
 * and out together.
 */
#include "game/board/view/Hud.h"

#include "game/utils/commaNumber.h"
#include "runtime/modules/ModuleEntry.h"

#include <algorithm>

namespace game {
namespace {

/// From this many characters on the score is set smaller, to stay on its plaque.
constexpr int LONG_SCORE = 10;

// Half a second in, 1.5 seconds of rest and 2 seconds out make the four seconds.
void flash(rt::Node& node)
{
    node.setAlpha(0);
    node.tween({.seconds = 0.5, .ease = rt::Ease::ElasticOut, .alpha = 1, .onComplete = [&node] {
                    node.tween({.seconds = 2, .delay = 1.5, .alpha = 0});
                }});
}

} // namespace

Hud::Hud(rt::Container& parent)
    : clip_(rt::thisModule().create("HUD")), message_(clip_->child<rt::TextField>("textBox")),
      underline_(clip_->child("hudTextUnderline")), score_(clip_->child<rt::TextField>("scoreTextBox")),
      gaugeFill_(clip_->child<rt::Container>("fuelClip").child("clip"))
{
    clip_->setName("HUD");
    clip_->setPosition(800, 100);
    message_.setText("");
    underline_.setAlpha(0);
    gaugeFill_.setScale(1, 0);
    parent.addChild(clip_);
}

void Hud::update(int score, double fraction)
{
    const std::string text = commaNumber::processNumber(score);
    // Ten characters give size 31 and thirteen give 25; 12 is the floor.
    if (const int excess = static_cast<int>(text.size()) - LONG_SCORE; excess >= 0) {
        rt::TextFormat format = score_.format();
        format.size = std::max(31 - 2 * excess, 12);
        score_.setFormat(format);
    }
    score_.setText(text);
    // The text jumps to the new score, but the gauge glides there.
    gaugeFill_.tween({.seconds = 0.5, .scaleY = fraction});
}

void Hud::displayMsg(std::string_view text)
{
    message_.setText(text);
    flash(message_);
    flash(underline_);
}

} // namespace game
