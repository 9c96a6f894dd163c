// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A web page's feeds at 1x, 2x and 4x its base size: a head naming many
// feeds (half of them twice), a long page whose head names one, and the
// look for a root element past a long prolog. Each must grow linearly: the
// time per unit (items_per_second) stays flat from 1x to 4x.
#include "bench_main.h"
#include "built_once.h"
#include "platform/FeedDiscovery.h"
#include "platform/PageRecognition.h"

#include <QUrl>
#include <libxml/HTMLparser.h>

namespace {

const QUrl kPage(QStringLiteral("https://blog.example/posts/today.html"));

QByteArray manyFeeds(int links)
{
    QByteArray head;
    for (int i = 0; i < links; ++i) {
        head += QStringLiteral("<link rel=\"alternate feed\" type=\"application/rss+xml\" href=\"/feeds/%1.xml\">\n")
                    .arg(i / 2)
                    .toUtf8();
    }
    return "<!DOCTYPE html><html><head><title>Many</title>" + head + "</head><body>x</body></html>";
}

QByteArray longPage(int paragraphs)
{
    const QByteArray paragraph = "<p>The story in <a href=\"/more.html\">some detail</a>, "
                                 "<em>what</em> was said &amp; by whom.</p>\n";
    return "<!DOCTYPE html><html><head><link rel=alternate type=application/atom+xml href=/atom.xml>"
           "</head><body>"
        + paragraph.repeated(paragraphs) + "</body></html>";
}

QByteArray longProlog(int comments)
{
    return "<?xml version=\"1.0\"?>" + QByteArray("<!-- a comment with <tags> -->\n").repeated(comments)
        + "<rss version=\"2.0\"/>";
}

constexpr int kLinks = 2000;
constexpr int kParagraphs = 5000;
constexpr int kComments = 20000;

void discover(benchmark::State& state, QByteArray (*build)(int), int baseUnits)
{
    const int units = baseUnits * int(state.range(0));
    const QByteArray& html = benchsupport::builtOnce(build, units);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::feedAddressesOfPage(html, kPage));
    state.SetItemsProcessed(state.iterations() * units);
}

// The parser alone on the same page: what of the growth is libxml2's own.
void BM_BareParse_LongPage(benchmark::State& state)
{
    const int units = kParagraphs * int(state.range(0));
    const QByteArray& html = benchsupport::builtOnce(longPage, units);
    for (auto _ : state) {
        xmlFreeDoc(htmlReadMemory(html.constData(), int(html.size()), nullptr, nullptr,
                                  HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR
                                      | HTML_PARSE_NOWARNING | HTML_PARSE_NODEFDTD));
    }
    state.SetItemsProcessed(state.iterations() * units);
}

void BM_Discover_ManyFeeds(benchmark::State& state) { discover(state, manyFeeds, kLinks); }
void BM_Discover_LongPage(benchmark::State& state) { discover(state, longPage, kParagraphs); }

void BM_RootElement_LongProlog(benchmark::State& state)
{
    const int units = kComments * int(state.range(0));
    const QByteArray& bytes = benchsupport::builtOnce(longProlog, units);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::rootElementName(bytes));
    state.SetItemsProcessed(state.iterations() * units);
}

BENCHMARK(BM_Discover_ManyFeeds)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Discover_LongPage)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParse_LongPage)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RootElement_LongProlog)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

HEADLINER_MODEL_BENCHMARK_MAIN()
