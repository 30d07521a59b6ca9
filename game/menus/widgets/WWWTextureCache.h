#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Picture.h"

namespace wb::net {
class Transfer;
}

namespace wb::game {

/// Downloaded pictures by address, in memory until the scene ends. Requests for one address share one download.
class WWWTextureCache final : public Component {
public:
    using Callback = std::function<void(const ui::Picture&)>;

    static WWWTextureCache& InstantiateGlobal(std::string_view name);

    /// For the caller to run. After four failed attempts the callback gets an empty picture.
    Routine GetTexture(std::string url, Callback callback);
    void ClearCache();

private:
    std::map<std::string, ui::Picture> imageCache;
    std::map<std::string, std::shared_ptr<net::Transfer>> requestCache;
};

}  // namespace wb::game
