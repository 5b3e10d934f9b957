// 100,000 random digit clicks and resets through the event path, checking
// every 1,000 that what the window shows still follows from its indicators.

#include "WindowDriver.h"
#include "WindowTestMain.h"

#include <QApplication>

#include <random>

class SoakTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Window()));
    }

    void randomClicksKeepEveryDisplayTrue()
    {
        constexpr int Actions = 100'000;
        constexpr int CheckEvery = 1'000;
        constexpr std::int64_t Largest = 205891132094648;

        std::mt19937 random(20250105);
        std::uniform_int_distribution<int> action(0, 99);
        std::uniform_int_distribution<int> position(0, PositionCount - 1);
        for (int i = 1; i <= Actions; ++i) {
            if (action(random) == 0)
                ClickReset();
            else
                ClickDigit(position(random));
            if (i % CheckEvery != 0)
                continue;
            QApplication::processEvents(); // and paint

            for (int p = 0; p < PositionCount; ++p)
                QCOMPARE(Text(DigitLabels[p]), QString::number(DigitOfIndicator(p)));
            const std::int64_t total = TotalOfIndicators();
            QCOMPARE(Text(Form1->ValueEdit), QString::number(total));
            QVERIFY(total <= Largest);
        }
    }
};

WINDOW_TEST_MAIN(SoakTest)

#include "SoakTest.moc"
