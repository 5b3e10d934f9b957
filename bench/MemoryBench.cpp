// Memory after many digit clicks against memory after the first: the window
// keeps no history, so it must stay flat.
//
//   MemoryBench [CLICKS]    (1,000,000 when not given)

#include "DigitRow.h"
#include "Smaps.h"
#include "TApplication.h"
#include "TForm1.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

long SelfSmaps(const std::string &field)
{
    return SmapsField("self", field);
}

} // namespace

int main(int argc, char *argv[])
{
    const long clicks = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(Form1);
    Form1->show();
    QApplication::processEvents();

    QTest::mouseClick(DigitButtons[0], Qt::LeftButton);
    QApplication::processEvents();
    const long firstRss = SelfSmaps("Rss");
    const long firstAnon = SelfSmaps("Pss_Anon");

    for (long click = 1; click < clicks; ++click) {
        if (click % 997 == 0)
            QTest::mouseClick(Form1->RetryBitBtn, Qt::LeftButton);
        else
            QTest::mouseClick(DigitButtons[click * 7 % PositionCount], Qt::LeftButton);
        QApplication::sendPostedEvents();   // the repaint each click causes
    }
    QApplication::processEvents();
    const long lastRss = SelfSmaps("Rss");
    const long lastAnon = SelfSmaps("Pss_Anon");

    std::printf("%-32s %12ld %12ld %8.3f\n", ("Rss after " + std::to_string(clicks) + " clicks (kB)").c_str(), lastRss,
                firstRss, double(lastRss) / double(firstRss));
    std::printf("%-32s %12ld %12ld %8.3f\n", ("Pss_Anon after " + std::to_string(clicks) + " (kB)").c_str(), lastAnon,
                firstAnon, double(lastAnon) / double(firstAnon));
}
