// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feed HTML through the sanitiser at 1x, 2x and 4x its base size, each
// beside a bare libxml2 HTML parse of the same text: realistic description
// markup, and the shapes a hostile feed would send. Every shape must grow
// linearly: the time per unit (items_per_second) stays flat from 1x to 4x.
#include "bench_main.h"
#include "built_once.h"
#include "platform/HtmlSanitizer.h"

#include <QUrl>
#include <libxml/HTMLparser.h>

namespace {

const QUrl kItemLink(QStringLiteral("http://news.example/2024/05/item.html"));

// A paragraph as blogs and news sites write them: links (one relative),
// formatting, a picture with a srcset, and entities.
QString realisticDescription(int paragraphs)
{
    QString html;
    for (int i = 0; i < paragraphs; ++i) {
        html += QStringLiteral(
                    "<p class=\"lead\">The story <strong>number %1</strong> in some detail: what was said, "
                    "<em>who</em> said it &mdash; and <a href=\"more/%1.html\" title=\"More\">what comes "
                    "next</a>.</p>\n<figure><img src=\"https://cdn.example/img/%1.jpg\" "
                    "srcset=\"img/%1-2x.jpg 2x, img/%1-800.jpg 800w\" alt=\"Picture %1\" width=\"640\" "
                    "style=\"border:0\"><figcaption>Caption &amp; credit</figcaption></figure>\n")
                    .arg(i);
    }
    return html;
}

// Elements nested as deep as the parser reads them, closed, over and over.
QString deepNesting(int blocks)
{
    const QString block = QStringLiteral("<b><i>").repeated(120) + QStringLiteral("x")
        + QStringLiteral("</i></b>").repeated(120);
    return block.repeated(blocks);
}

// Tags each carrying a thousand attributes, most of them never read.
QString manyAttributes(int tags)
{
    QString tag = QStringLiteral("<span");
    for (int i = 0; i < 1000; ++i)
        tag += QStringLiteral(" data-a%1=\"v\" onclick=x").arg(i);
    tag += QStringLiteral(">t</span>");
    return tag.repeated(tags);
}

// End tags of elements never opened, under the deepest nesting read.
QString strayEndTags(int tags)
{
    return QStringLiteral("<div>").repeated(250) + QStringLiteral("</x>").repeated(tags);
}

// Blocks inside paragraphs through unknown elements: each start tag makes
// the sanitiser ask whether it would end the paragraph.
QString blocksInParagraphs(int blocks)
{
    return QStringLiteral("<p><x><div>d</div></x><y><li>l</li></y></p>").repeated(blocks);
}

// Base sizes (1x) of each shape, in the units its builder counts.
constexpr int kParagraphs = 200;
constexpr int kNestedBlocks = 40;
constexpr int kAttributeTags = 20;
constexpr int kStrayEndTags = 50000;
constexpr int kBlocks = 5000;

void sanitize(benchmark::State& state, QString (*build)(int), int baseUnits)
{
    const int units = baseUnits * int(state.range(0));
    const QString& html = benchsupport::builtOnce(build, units);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::sanitizeFeedHtml(html, kItemLink));
    state.SetItemsProcessed(state.iterations() * units);
    state.SetBytesProcessed(state.iterations() * html.size() * 2);
}

void bareParse(benchmark::State& state, QString (*build)(int), int baseUnits)
{
    const int units = baseUnits * int(state.range(0));
    const QByteArray bytes = benchsupport::builtOnce(build, units).toUtf8();
    for (auto _ : state) {
        htmlDocPtr doc = htmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, "UTF-8",
                                        HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR
                                            | HTML_PARSE_NOWARNING);
        xmlFreeDoc(doc);
    }
    state.SetItemsProcessed(state.iterations() * units);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

#define SANITIZED_SHAPE(name, builder, base)                                                       \
    void BM_Sanitize_##name(benchmark::State& state) { sanitize(state, builder, base); }           \
    void BM_BareParse_##name(benchmark::State& state) { bareParse(state, builder, base); }        \
    BENCHMARK(BM_Sanitize_##name)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);         \
    BENCHMARK(BM_BareParse_##name)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

SANITIZED_SHAPE(RealisticDescription, realisticDescription, kParagraphs)
SANITIZED_SHAPE(DeepNesting, deepNesting, kNestedBlocks)
SANITIZED_SHAPE(ManyAttributes, manyAttributes, kAttributeTags)
SANITIZED_SHAPE(StrayEndTags, strayEndTags, kStrayEndTags)
SANITIZED_SHAPE(BlocksInParagraphs, blocksInParagraphs, kBlocks)

} // namespace

HEADLINER_MODEL_BENCHMARK_MAIN()
