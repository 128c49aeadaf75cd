#pragma once

#include "host/core/AppContext.h"
#include "host/core/GameConfig.h"
#include "host/core/IAppController.h"
#include "host/core/IInterstitialAdManager.h"
#include "host/core/IRewardAdManager.h"
#include "protocol/GpuLayerClass.h"
#include "runtime/base/Geometry.h"
#include "runtime/base/Singleton.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace host {

/// The side of the application object, `QFGameWrapper`, that every part of the host sees: the slots through which the
/// parts reach one another, the debug log, and the ownership of all services. A slot is null until start-up fills it.
class WrapperSlots : public rt::Singleton<WrapperSlots>
{
public:
    using Singleton::self;

    /// The host's debug log. Setting `dbg` says where it goes.
    virtual void textDebug(const std::string& text) = 0;

    /// Makes a service that lives as long as the application. Services end in the reverse order of their completion,
    /// so each can rely on the earlier ones for all its life.
    template <class Service, class... Args>
    Service& own(Args&&... args)
    {
        const auto service = std::make_shared<Service>(std::forward<Args>(args)...);
        services_.push_back(service);
        return *service;
    }

    /// The one service of its kind, which is made now if nothing has made it yet.
    template <class Service>
    Service& ensure()
    {
        Service* made = rt::Singleton<Service>::getInstance();
        return made ? *made : own<Service>();
    }

    bool isLandscape() const { return ORIENTATION == "landscape"; }

    /// "landscape" when the stage was wider than high at the start, otherwise "portrait".
    std::string ORIENTATION = "unknown";
    rt::Rect originalScreenRect;
    /// When this run began, in milliseconds since the epoch.
    std::int64_t sessionId = 0;
    std::unique_ptr<AppContext> ctx;
    IInterstitialAdManager* interstitialAdManager = nullptr;
    IRewardAdManager* rewardAdManager = nullptr;
    std::string renderMode = "cpu";
    IAppController* appController = nullptr;

    /// Known only where the device can be turned.
    std::optional<std::string> initialOrientation;
    bool showGameStartAd = false;
    /// A full-screen advert accompanies the house advert box.
    bool show3rdPartyWithInternal = false;
    bool useExactScale = false;
    bool useRatingPrompt = false;
    /// Whether the loaded game carries the GPU display framework, and that framework's main class.
    bool usesGpuLayer = false;
    protocol::GpuLayerClass* gpuLayerClass = nullptr;
    /// The stage's size when the game had loaded.
    double displayWidth = 0;
    double displayHeight = 0;

protected:
    WrapperSlots() = default;
    virtual ~WrapperSlots() { endServices(); }

    /// Empties the slots and destroys the services.
    void endServices();

private:
    GameConfig gameConfig_;
    std::vector<std::shared_ptr<void>> services_;
};

/// The running application object.
inline WrapperSlots& wrapper()
{
    return WrapperSlots::self();
}

/// Writes to the host's debug log. It never fails.
void textDebug(const std::string& text);

/// What a log gets in place of a key or a token: it can be on the screen, and other apps may read the device's.
inline constexpr char MASKED_SECRET[] = "********";

/// Sends a notice to the game. Does nothing while there is no controller or no game.
void notifyGame(const std::string& notice);

/// Null until start-up has made them.
IGameServicesAPI* gameServices();

} // namespace host
