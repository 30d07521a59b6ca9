/*
 * Fetches pictures by address and keeps the good ones. Each caller runs its own routine, which
 * answers from the picture map or else joins the transfer under way, starting one if there is
 * none, and looks at it once a frame.
 */
#include "game/menus/widgets/WWWTextureCache.h"

#include "engine/core/Object.h"
#include "engine/net/Http.h"

namespace wb::game {

WWWTextureCache& WWWTextureCache::InstantiateGlobal(std::string_view name) {
    static Handle<WWWTextureCache> instance;
    return FindOrCreate(instance, name);
}

Routine WWWTextureCache::GetTexture(std::string url, Callback callback) {
    if (const auto cached = imageCache.find(url); cached != imageCache.end()) {
        if (callback) callback(cached->second);
        co_return;
    }
    const Handle<WWWTextureCache> self = this;  // the caller may outlive the cache
    // The count is lowered before each attempt, to 2, 1, 0 and -1, and a failure at -1 ends the
    // loop.
    for (int retries = 3;;) {
        --retries;
        if (!requestCache.contains(url)) requestCache[url] = std::make_shared<net::Transfer>(net::Request::Get(url));
        // This own share keeps the transfer alive when another routine or ClearCache drops the
        // map's entry.
        const std::shared_ptr<net::Transfer> download = requestCache[url];
        while (!download->IsDone()) co_await NextFrame();
        if (!self) co_return;

        // Another waiter may have removed this transfer already and put a new attempt in its
        // place, which must stay.
        if (const auto recorded = requestCache.find(url);
            recorded != requestCache.end() && recorded->second == download)
            requestCache.erase(recorded);
        if (!download->Result().Ok() && retries >= 0) continue;
        // A reply that is not a picture is kept as none, so that it is asked for again next time.
        if (const ui::Picture picture = ui::Picture::Decode(download->Result().body);
            download->Result().Ok() && picture && !imageCache.contains(url))
            imageCache[url] = picture;
        break;
    }
    if (callback) callback(imageCache.contains(url) ? imageCache[url] : ui::Picture());
}

void WWWTextureCache::ClearCache() {
    imageCache.clear();
    requestCache.clear();
}

}  // namespace wb::game
