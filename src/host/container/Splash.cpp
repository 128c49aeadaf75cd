/*
 * Puts a coloured background and the splash module on the stage, and reports through one callback
 * when the splash has had its time or has failed to load.
 */
#include "host/container/Splash.h"

#include "host/core/ALSettings.h"
#include "host/core/WrapperSlots.h"
#include "host/ui/Screen.h"
#include "runtime/base/Text.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/Domain.h"

namespace host {

namespace {

rt::Color backgroundColor()
{
    // Without the setting the colour is 0, which is black; the mask keeps the lower 24 bits of any
    // larger number.
    return {static_cast<std::uint32_t>(rt::toInt(ALSettings::getNumber("bgc").value_or(0))) & 0xFFFFFF};
}

} // namespace

Splash::Splash(Log log, rt::Action onFinished)
    : background_(rt::stage().add<rt::Shape>(stageRect(), backgroundColor())), loader_(rt::stage().add<rt::Loader>())
{
    background_->setName("splashBg");
    loader_->setName("splash");
    listeners_ += loader_->addEventListener(rt::LoaderEvent::COMPLETE, [this, onFinished] {
        // The time runs from the end of loading, so a slow load does not shorten the splash.
        timer_.start(SPLASH_DURATION, onFinished);
        // The size comes from the loaded module's manifest, so centring has to wait for this
        // event.
        centre();
    });
    listeners_ += loader_->addEventListener(rt::LoaderEvent::FAILED, [log, onFinished](const rt::LoaderEvent& event) {
        const std::string line = "[ERROR] could not load the splash:" + event.text;
        textDebug(line);
        log(line, Log::ERROR_LEVEL);
        // This must stay the last step, since the callback may destroy the splash.
        onFinished();
    });
    loader_->load(SPLASH_URL);
}

void Splash::centre()
{
    const rt::Point middle = stageRect().center();
    const rt::Size size = loader_->domain()->manifest().size;
    loader_->setPosition(middle.x - size.width / 2, middle.y - size.height / 2);
}

} // namespace host
