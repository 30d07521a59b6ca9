#include "sandbox/server/pages/WebPages.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/text/Text.h"

namespace wb::sandbox {
namespace {

constexpr std::string_view kAccountStart = "<!--account-->";
constexpr std::string_view kAccountEnd = "<!--/account-->";
constexpr std::size_t kLongestAccount = 40;

bool IsWord(std::string_view text, std::string_view extra) {
    return !text.empty() && std::ranges::all_of(text, [&](char each) {
        return std::isalnum(static_cast<unsigned char>(each)) || extra.find(each) != std::string_view::npos;
    });
}

std::optional<std::string> ReadPart(std::string_view language, std::string_view name) {
    return storage::ReadResource("web/" + std::string(language) + "/" + std::string(name) + ".html");
}

/// The page's own part, from "<h1>" on; its heading is the window's title. frame.html holds the rest.
std::optional<std::string> ReadPage(std::string_view language, std::string_view name) {
    if (!IsWord(name, "-") || name == "header" || name == "footer") return std::nullopt;
    return ReadPart(language, name);
}

std::string TitleOf(std::string_view content) {
    const std::size_t start = content.find("<h1>");
    const std::size_t end = content.find("</h1>");
    if (start == std::string_view::npos || end < start) return "Wake Blitz";
    return std::string(content.substr(start + 4, end - start - 4));
}

/// Keeps the account's part of a page, naming it, only for an account number that is safe to show as it stands.
std::string WithAccount(std::string content, std::string_view account) {
    const std::size_t start = content.find(kAccountStart);
    const std::size_t end = content.find(kAccountEnd);
    if (start == std::string::npos || end < start) return content;
    if (account.size() <= kLongestAccount && IsWord(account, "")) {
        content.erase(end, kAccountEnd.size());
        content.erase(start, kAccountStart.size());
        return text::Replace(content, "{{account}}", account);
    }
    content.erase(start, end + kAccountEnd.size() - start);
    return content;
}

std::string Framed(std::string_view language, const std::string& content) {
    std::string page = storage::ReadResource("web/frame.html").value_or("{{content}}");
    for (const auto& [slot, value] : {std::pair<std::string_view, std::string>{"{{lang}}", std::string(language)},
                                      {"{{style}}", storage::ReadResource("web/style.css").value_or("")},
                                      {"{{title}}", TitleOf(content)},
                                      {"{{header}}", ReadPart(language, "header").value_or("")},
                                      {"{{footer}}", ReadPart(language, "footer").value_or("")},
                                      {"{{content}}", content}}) {
        page = text::Replace(page, slot, value);
    }
    return text::Replace(page, "{{supportMail}}", storage::settings::Text("links.supportMail"));
}

}  // namespace

HttpResponse ServeWebPage(const HttpRequest& request) {
    std::string_view path = std::string_view(request.path).substr(std::string_view(kWebPagesPath).size());
    std::string_view language = "en";
    if (path.starts_with("/hi/")) {
        language = "hi";
        path.remove_prefix(3);
    }
    std::string_view name = path.substr(std::min<std::size_t>(1, path.size()));
    // The operator's pages may be scripts; the sandbox serves each as a plain page of the same name.
    if (name.ends_with(".php")) name.remove_suffix(4);
    const auto content = ReadPage(language, name);
    if (!content) {
        return {.status = 404,
                .contentType = "text/html; charset=utf-8",
                .body = Framed(language, ReadPage(language, "missing").value_or("<h1>Not found</h1>"))};
    }
    return {.contentType = "text/html; charset=utf-8",
            .body = Framed(language, WithAccount(*content, request.Field("account")))};
}

}  // namespace wb::sandbox
