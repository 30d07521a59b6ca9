#include "game/menus/widgets/WWWTextureCache.h"

#include "engine/core/Object.h"
#include "engine/net/Http.h"

namespace wb::game {

WWWTextureCache& WWWTextureCache::InstantiateGlobal(std::string_view name) {
    static Handle<WWWTextureCache> instance;
    return FindOrCreate(instance, name);
}

Routine WWWTextureCache::GetTexture(std::string url, Callback callback) {
    constexpr int kAttempts = 4;
    const Handle<WWWTextureCache> self = this;  // the caller may outlive the cache
    for (int attempt = 0; attempt < kAttempts && !imageCache.contains(url); ++attempt) {
        if (!requestCache.contains(url)) requestCache[url] = std::make_shared<net::Transfer>(net::Request::Get(url));
        const std::shared_ptr<net::Transfer> download = requestCache[url];
        while (!download->IsDone()) co_await NextFrame();
        if (!self) co_return;

        std::erase_if(requestCache, [&](const auto& request) { return request.second == download; });
        if (!download->Result().Ok()) continue;
        // A reply that came is kept, or found not to be a picture, without asking again.
        if (const ui::Picture picture = ui::Picture::Decode(download->Result().body);
            picture && !imageCache.contains(url))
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
