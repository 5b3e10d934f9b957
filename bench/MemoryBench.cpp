// Memory after many digit clicks against memory after the first: the window
// keeps no history, so it must stay flat.
//
//   MemoryBench [CLICKS]    (1,000,000 when not given)

#include "DigitRow.h"
#include "QtPeer.h"
#include "Smaps.h"
#include "TApplication.h"
#include "TForm1.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

long SelfSmaps(const std::string &field) { return SmapsField("self", field); }

} // namespace

int main(int argc, char *argv[])
{
    const long clicks = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(Form1);
    Form1->Show();
    QApplication::processEvents();

    QTest::mouseClick(WidgetOf(*DigitButtons[0]), Qt::LeftButton);
    QApplication::processEvents();
    const long firstRss = SelfSmaps("Rss");
    const long firstAnon = SelfSmaps("Pss_Anon");

    // Glyph caches and allocator pools fill during the first thousands of
    // clicks, once; growth after that would be a leak.
    constexpr long WarmUp = 10'000;
    long warmRss = firstRss;
    long warmAnon = firstAnon;
    for (long click = 1; click < clicks; ++click) {
        if (click == WarmUp) {
            warmRss = SelfSmaps("Rss");
            warmAnon = SelfSmaps("Pss_Anon");
        }
        if (click % 997 == 0)
            QTest::mouseClick(WidgetOf(*Form1->RetryBitBtn), Qt::LeftButton);
        else
            QTest::mouseClick(WidgetOf(*DigitButtons[click * 7 % PositionCount]), Qt::LeftButton);
        QApplication::sendPostedEvents(); // the repaint each click causes
    }
    QApplication::processEvents();
    const long lastRss = SelfSmaps("Rss");
    const long lastAnon = SelfSmaps("Pss_Anon");

    const auto row = [](const std::string &name, long last, long floor) {
        std::printf("%-32s %12ld %12ld %8.3f\n", name.c_str(), last, floor, double(last) / double(floor));
    };
    const std::string after = " after " + std::to_string(clicks);
    row("Rss" + after + " / 1st click", lastRss, firstRss);
    row("Pss_Anon" + after + " / 1st click", lastAnon, firstAnon);
    row("Rss" + after + " / 10,000th", lastRss, warmRss);
    row("Pss_Anon" + after + " / 10,000th", lastAnon, warmAnon);
}
