/*
 * Fetches `directLinks.xml` and adds the current platform's links to the context.
 * `loadDirectLinks` only starts the request; the reply handler fills the list or logs the failure.
 */
#include "host/stores/DirectLinks.h"

#include "host/core/ALSettings.h"
#include "host/core/StoreLinks.h"
#include "host/core/WrapperSlots.h"
#include "runtime/net/Fetch.h"

#include <pugixml.hpp>

namespace host {

namespace {

void linksLoaded(AppContext& context, const std::string& xml, const std::string& suffix)
{
    textDebug("links loaded");
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) {
        textDebug("Could not parse direct link xml data.");
        return;
    }
    const std::string platformName = context.getPlatformName();
    // Elements named after other platforms are ignored. pugixml gives an empty string for a
    // missing attribute, so a link without a `uri` is still added, with the suffix alone.
    for (const pugi::xml_node platform : document.document_element().children(platformName.c_str())) {
        for (const pugi::xml_node link : platform.children("link"))
            context.directLinks.push_back({link.attribute("name").value(), link.attribute("uri").value() + suffix});
    }
}

void linksError()
{
    textDebug("Error loading direct link XML.");
}

} // namespace

void loadDirectLinks(AppContext& context, bool useReferrerInDirectLinks)
{
    const std::string suffix = useReferrerInDirectLinks ? referrerQuery(ALSettings::applicationId()) : "";
    // `context` is held by reference and must outlive the request; `suffix` is copied because it
    // is local to this function.
    context.linksLoader = rt::fetch("directLinks.xml", [&context, suffix](const rt::Reply& reply) {
        if (reply.ok())
            linksLoaded(context, reply.body, suffix);
        else
            linksError();
    });
}

} // namespace host
