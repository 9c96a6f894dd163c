// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HtmlEntities.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
namespace {

// U+00A0 to U+00FF in order.
constexpr std::array<const char*, 96> Latin1Names{
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
    "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
    "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
    "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
    "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// U+0391 to U+03A9 (U+03A2 has no letter) and U+03B1 to U+03C9.
constexpr std::array<const char*, 25> GreekCapitals{
    "Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta",     "Theta", "Iota",
    "Kappa", "Lambda", "Mu",  "Nu",    "Xi",      "Omicron", "Pi",   "Rho",   "",
    "Sigma", "Tau",  "Upsilon", "Phi", "Chi",     "Psi",  "Omega"};
// Index 17 is final sigma, U+03C2. The capitals hold an empty name at that index, since U+03A2 has
// no letter.
constexpr std::array<const char*, 25> GreekSmall{
    "alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta",     "theta", "iota",
    "kappa", "lambda", "mu",  "nu",    "xi",      "omicron", "pi",   "rho",   "sigmaf",
    "sigma", "tau",  "upsilon", "phi", "chi",     "psi",  "omega"};

// These are names outside the two runs, each with its code point. Their order does not matter,
// since the table is sorted once it is built.
constexpr std::pair<const char*, char32_t> OtherNames[]{
    {"quot", 0x22},     {"amp", 0x26},      {"apos", 0x27},    {"lt", 0x3C},      {"gt", 0x3E},
    {"OElig", 0x152},   {"oelig", 0x153},   {"Scaron", 0x160}, {"scaron", 0x161}, {"Yuml", 0x178},
    {"fnof", 0x192},    {"circ", 0x2C6},    {"tilde", 0x2DC},  {"ensp", 0x2002},  {"emsp", 0x2003},
    {"thinsp", 0x2009}, {"zwnj", 0x200C},   {"zwj", 0x200D},   {"lrm", 0x200E},   {"rlm", 0x200F},
    {"ndash", 0x2013},  {"mdash", 0x2014},  {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"sbquo", 0x201A},
    {"ldquo", 0x201C},  {"rdquo", 0x201D},  {"bdquo", 0x201E}, {"dagger", 0x2020}, {"Dagger", 0x2021},
    {"bull", 0x2022},   {"hellip", 0x2026}, {"permil", 0x2030}, {"prime", 0x2032}, {"Prime", 0x2033},
    {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"oline", 0x203E}, {"frasl", 0x2044}, {"euro", 0x20AC},
    {"trade", 0x2122},  {"larr", 0x2190},   {"uarr", 0x2191},  {"rarr", 0x2192},  {"darr", 0x2193},
    {"harr", 0x2194},   {"minus", 0x2212},  {"infin", 0x221E}, {"asymp", 0x2248}, {"ne", 0x2260},
    {"le", 0x2264},     {"ge", 0x2265},     {"spades", 0x2660}, {"clubs", 0x2663}, {"hearts", 0x2665},
    {"diams", 0x2666}};

using NameTable = std::vector<std::pair<std::string_view, char32_t>>;

template <std::size_t N>
void addRun(NameTable& names, const std::array<const char*, N>& run, char32_t first)
{
    for (std::size_t i = 0; i < N; ++i) {
        // The name at index i stands for first + i, so "Gamma", at index 2 of the capitals, is
        // U+0393. Empty names are skipped.
        if (*run[i])
            names.emplace_back(run[i], first + char32_t(i));
    }
}

// Sorted by name: a look-up is a binary search that copies nothing.
const NameTable& characterNames()
{
    // Built on the first call only, as a function-local static. The string_views point at string
    // literals, so no name is copied.
    static const NameTable names = [] {
        NameTable built;
        addRun(built, Latin1Names, 0xA0);
        addRun(built, GreekCapitals, 0x391);
        addRun(built, GreekSmall, 0x3B1);
        for (const auto& [name, character] : OtherNames)
            built.emplace_back(name, character);
        // Pairs sort by name first, which is the order the lower_bound in namedCharacter needs.
        std::sort(built.begin(), built.end());
        return built;
    }();
    return names;
}

// `name` as ASCII in `buffer`, or nothing when it is longer or not ASCII.
std::optional<std::string_view> asciiName(QStringView name, std::array<char, 16>& buffer)
{
    // No known name is even half the buffer's length, so turning a longer name away loses no
    // match.
    if (name.size() > qsizetype(buffer.size()))
        return std::nullopt;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // Every known name is ASCII, so a wider code unit is turned away rather than cut down to a
        // byte that could match a name.
        if (c > 0x7F)
            return std::nullopt;
        buffer[std::size_t(i)] = char(c);
    }
    // The view lies in the caller's buffer and holds only while that buffer lives.
    return std::string_view(buffer.data(), std::size_t(name.size()));
}

// What 128 to 159 mean in Windows-1252; 0 where it has no character.
constexpr std::array<char16_t, 32> Windows1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

char32_t namedCharacter(QStringView name)
{
    // Left uninitialized: only the first name.size() bytes are written, and only those are read.
    std::array<char, 16> buffer;
    const std::optional<std::string_view> ascii = asciiName(name, buffer);
    if (!ascii)
        return 0;
    const NameTable& names = characterNames();
    // lower_bound finds the first name not less than the key, and the equality test below turns a
    // near miss into 0. The comparison is bytewise, so "Eacute" and "eacute" are distinct. An
    // empty name matches nothing, since empty names were never added.
    const auto found = std::lower_bound(names.begin(), names.end(), *ascii,
                                        [](const auto& entry, std::string_view key) { return entry.first < key; });
    return found != names.end() && found->first == *ascii ? found->second : 0;
}

char32_t numericCharacter(char32_t value)
{
    constexpr char32_t Replacement = 0xFFFD;
    // 0, a UTF-16 surrogate (U+D800 to U+DFFF) and anything beyond U+10FFFF are no Unicode scalar
    // value, so they show as U+FFFD.
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return Replacement;
    // "&#146;" gives 0x92, which is index 18 and so U+2019, the right quote. 0x81, 0x8D, 0x8F,
    // 0x90 and 0x9D have 0 in the table and come back unchanged.
    if (value >= 0x80 && value <= 0x9F && Windows1252High[value - 0x80] != 0)
        return Windows1252High[value - 0x80];
    // Every other value, control characters and noncharacters included, is returned as given.
    return value;
}

} // namespace platform
