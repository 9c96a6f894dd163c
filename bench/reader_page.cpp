// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time from choosing a channel to its page standing in the embedded browser's
// body: page text built, handed over, body replaced. The template is already
// loaded, as it is for every choice after the first. A channel of 100 items
// with descriptions, and twice and four times that.
#include "model/clsNewsChannel.h"
#include "platform/Folders.h"
#include "platform/ProgramFolder.h"
#include "reader/NewsPageDisplay.h"
#include "reader/NewsPageText.h"
#include "support/DesktopDoubles.h"
#include "support/WebApplication.h"
#include "support/WebProbe.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds a channel of `items` items, each with a title, a link and a marked-up description that
// carries its own number, so the page text grows with the count; the caller owns the channel
// through the returned pointer.
std::unique_ptr<model::clsNewsChannel> channelOf(int items)
{
    auto channel = std::make_unique<model::clsNewsChannel>();
    channel->setTitle("A channel of the day's news");
    channel->setDescription("Everything that happened, <b>as it happened</b>.");
    for (int i = 1; i <= items; ++i) {
        model::clsNewsItem item;
        item.setTitle(QStringLiteral("Headline number %1 about the events of the day").arg(i));
        item.setURL(QStringLiteral("http://news.example/story/%1").arg(i));
        item.setDescription(
            QStringLiteral("<p>The story <i>number %1</i> in some detail: what was said, who said "
                           "it, and <a href=\"http://news.example/more/%1\">what comes next</a>. "
                           "Readers wrote in about it all day long.</p>")
                .arg(i));
        channel->Items().push_back(item);
    }
    return channel;
}

// One window and page display shared by every run, with the browser and message boxes answered by
// test doubles instead of the desktop.
struct Reader {
    testsupport::RecordingBrowser opener;
    testsupport::AnsweringMessageBoxes messages;
    // Passed to the display by address, so it lives as long as the display, both being members
    // here.
    std::int32_t browserMode = 0;
    QWidget window;
    reader::NewsPageDisplay* display = nullptr;

    Reader()
    {
        platform::desktop::DesktopServices services;
        services.browser = &opener;
        services.messages = &messages;
        window.resize(800, 600);
        window.show();
        // Made a child of `window`, so Qt deletes the display along with the window.
        display = new reader::NewsPageDisplay(&window, services, platform::Folders::ofThisProgram(), &browserMode, {});
    }

    // Shows the text and returns once its body is in place (or 10 s passed).
    bool showAndWait(const QString& text)
    {
        QEventLoop loop;
        bool placed = false;
        // Connected before Show because the body may be placed during Show itself; `placed` then
        // skips the event loop.
        auto connection = QObject::connect(&display->builtIn(), &reader::BuiltInBrowser::pagePlaced,
                                           &loop, [&] {
                                               placed = true;
                                               loop.quit();
                                           });
        // If the page is never placed, the timer ends the wait after 10 s and the call returns
        // false.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        display->Show(text);
        if (!placed)
            loop.exec();
        QObject::disconnect(connection);
        return placed;
    }
};

// Made in main before any benchmark runs and deleted after all have finished.
Reader* theReader = nullptr;

void BM_ChoiceToBodyReplaced(benchmark::State& state)
{
    const auto channel = channelOf(static_cast<int>(state.range(0)));
    // The first Show loads the template, so the timed rounds cover only later choices, as the
    // file's opening comment describes.
    if (!theReader->showAndWait("<p>template loaded</p>")) {
        state.SkipWithError("the template did not load");
        return;
    }
    for (auto _ : state) {
        // Building the text is inside the timed round, as part of the time from choice to body.
        const QString text = reader::BuildPageText(channel.get(), false);
        if (!theReader->showAndWait(text)) {
            state.SkipWithError("the page was not placed");
            return;
        }
    }
    // Characters count two bytes each: 200,000 characters of text show as 390 KiB.
    state.SetLabel(QStringLiteral("%1 KiB of page text")
                       .arg(reader::BuildPageText(channel.get(), false).size() * 2 / 1024)
                       .toStdString());
}
// Real time is reported because most of each round is spent waiting in the event loop.
BENCHMARK(BM_ChoiceToBodyReplaced)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    testsupport::prepareWebApplication();
    QApplication app(argc, argv);
    platform::setProgramFolder(QStringLiteral(HEADLINER_PROGRAM_DIR));
    testsupport::useTemporaryUserData();
    // Created after the application object and the temporary user data are set up, so it uses
    // them.
    theReader = new Reader;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete theReader;  // the page goes before the profile
    return 0;
}
