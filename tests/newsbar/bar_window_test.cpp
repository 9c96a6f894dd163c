#include "NewsBarTestSupport.h"

#include "newsbar/TickerStrip.h"
#include "platform/desktop/ScriptLauncher.h"

#include <QFile>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using namespace newsbartest;

namespace {

TEST(NewsBarWindow, IsASmallFixedToolWindowAtItsPlace)
{
    BarFixture fixture;
    frmdesktop& bar = fixture.bar();
    EXPECT_EQ(bar.windowTitle(), "Rura Vir");
    EXPECT_EQ(bar.windowType(), Qt::Tool);
    EXPECT_FALSE(bar.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(bar.geometry(), QRect(711, 19, 312, 95));
    EXPECT_EQ(bar.minimumSize(), bar.maximumSize());
    EXPECT_EQ(bar.picTicker()->geometry().topLeft(), QPoint(0, 32));
}

TEST(NewsBarWindow, LinkLabelsAreBlueUnderlinedAndTellTheirClicks)
{
    BarFixture fixture;
    frmdesktop& bar = fixture.bar();
    int myFeeds = 0;
    int addFeeds = 0;
    QObject::connect(&bar, &frmdesktop::myNewsFeedsRequested, [&myFeeds] { ++myFeeds; });
    QObject::connect(&bar, &frmdesktop::addFeedsRequested, [&addFeeds] { ++addFeeds; });

    const std::pair<const char*, const char*> links[] = {{"Label2", "My News Feeds"},
                                                         {"Label3", "Add Feeds"}};
    for (const auto& [name, text] : links) {
        auto* label = bar.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255)) << name;
        EXPECT_TRUE(label->font().underline()) << name;
        clickMouse(label);
    }
    clickMouse(bar.findChild<QLabel*>("Label2"), Qt::RightButton);  // not a click
    EXPECT_EQ(myFeeds, 1);
    EXPECT_EQ(addFeeds, 1);
    EXPECT_EQ(fixture.programEnds, 0);
}

TEST(ShellScripts, StartBesideTheProgramWithoutWaiting)
{
    BarFixture fixture;  // points the program folder at a temporary folder
    const QString folder = fixture.programFolder();
    QFile script(folder + "/touch.bat");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("sleep 0.2; echo started > ran.txt\n");
    script.close();

    auto& launcher = platform::desktop::systemScriptLauncher();
    using platform::desktop::ScriptStart;
    EXPECT_EQ(launcher.startBesideProgram("missing.bat"), ScriptStart::Missing);
    EXPECT_EQ(launcher.startBesideProgram("touch.bat"), ScriptStart::Started);
    EXPECT_FALSE(QFile::exists(folder + "/ran.txt")) << "the launcher does not wait";
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(folder + "/ran.txt"); }));
}

} // namespace
