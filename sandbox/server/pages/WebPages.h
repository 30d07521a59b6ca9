#pragma once

#include "sandbox/server/http/Http.h"

namespace wb::sandbox {

/// Where the operator's web pages are: "links.webAddress" is the server's address followed by this.
inline constexpr const char* kWebPagesPath = "/web";

/// "/web/NAME" is a page of resources/web/en, and "/web/hi/NAME" its Hindi twin. The support page names the
/// account of the field "account".
HttpResponse ServeWebPage(const HttpRequest& request);

}  // namespace wb::sandbox
