#pragma once

#include <functional>
#include <map>
#include <string>

namespace wb::sandbox {

struct HttpRequest {
    /// A header's value by its name in any case; empty when absent.
    std::string Header(const std::string& name) const;
    /// A field of the query or of the posted form; empty when absent.
    std::string Field(const std::string& name) const;

    std::string method;
    std::string path;
    bool secure = false;                         // it came over TLS
    std::map<std::string, std::string> headers;  // by lower-case name
    std::map<std::string, std::string> fields;
    std::string body;  // empty for a multipart form
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/octet-stream";
    std::string body;
    bool dropped = false;  // the connection breaks instead
};

using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

}  // namespace wb::sandbox
