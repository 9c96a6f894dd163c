// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/BaseAddress.h"

namespace model {
namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Letters, digits, "+", "-" or "." before the first ":", a letter first.
bool hasScheme(std::string_view address)
{
    const size_t colon = address.find(':');
    // "mailto:x" has a scheme. So does "C:\x", with the scheme "C".
    if (colon == std::string_view::npos || colon == 0 || !isAsciiLetter(address[0]))
        return false;
    for (char c : address.substr(0, colon)) {
        if (!isAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

// "//host" at the start of what follows the scheme, or nothing.
std::string_view hostOf(std::string_view rest)
{
    // The host keeps its "//". For rest "//ex.org:80/a?b" it is "//ex.org:80".
    if (rest.substr(0, 2) != "//")
        return {};
    const size_t end = rest.find_first_of("/?#", 2);
    return rest.substr(0, end == std::string_view::npos ? rest.size() : end);
}

std::string_view upTo(std::string_view text, std::string_view stops)
{
    // With no stop character in it, the whole text comes back.
    return text.substr(0, std::min(text.find_first_of(stops), text.size()));
}

} // namespace

std::string resolvedAgainstBase(std::string_view href, std::string_view base)
{
    if (href.empty() || hasScheme(href) || !hasScheme(base))
        return std::string(href);
    const std::string_view scheme = base.substr(0, base.find(':') + 1);  // with its ":"
    const std::string_view rest = base.substr(scheme.size());
    const std::string_view host = hostOf(rest);
    const std::string_view afterHost = rest.substr(host.size());
    // path drops the query and fragment, while afterHost keeps both.
    const std::string_view path = upTo(afterHost, "?#");

    std::string resolved(scheme);
    if (href.substr(0, 2) == "//")
        return resolved.append(href);
    resolved.append(host);
    if (href[0] == '/')
        return resolved.append(href);
    if (href[0] == '?')
        return resolved.append(path).append(href);
    if (href[0] == '#')
        return resolved.append(upTo(afterHost, "#")).append(href);
    const size_t lastSlash = path.rfind('/');
    const std::string_view directory = lastSlash == std::string_view::npos ? std::string_view() : path.substr(0, lastSlash + 1);
    if (directory.empty() && !host.empty())
        resolved += '/';
    return resolved.append(directory).append(href);
}

} // namespace model
