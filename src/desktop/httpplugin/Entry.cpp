/*
 * Makes a new `CurlHttpClient` at each call, for the caller to own.
 */
#include "desktop/http/CurlHttpClient.h"
#include "desktop/ports/PluginHttpClient.h"

rt::HttpClient* mirebloomCreateHttpClient()
{
    return new desktop::CurlHttpClient;
}
