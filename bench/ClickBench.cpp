// The cost of the window against a bare Qt window with one button and one
// label, on the offscreen platform: building and painting the first frame,
// and one click through the event path with the repaint it causes.

#include "RatioReporter.h"

#include "DigitRow.h"
#include "QtPeer.h"
#include "TApplication.h"
#include "TForm1.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

namespace {

// The floor: what any Qt program with a button that sets a label pays.
struct BareWindow {
    QWidget Window;
    QPushButton Button{QStringLiteral("0"), &Window};
    QLabel Label{QStringLiteral("0"), &Window};
    int Clicks = 0;

    BareWindow()
    {
        Window.resize(1328, 511);
        Button.setGeometry(1200, 90, 30, 30);
        Label.move(1210, 20);
        QObject::connect(&Button, &QPushButton::clicked, &Label, [this] { Label.setText(QString::number(++Clicks)); });
    }
};

void Paint(QWidget &window)
{
    window.show();
    window.repaint();
}

// Shown and exposed, so that a click's repaint really paints.
void ShowExposed(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::abort();
}

void FirstFrame_Floor(benchmark::State &state)
{
    for (auto _ : state) {
        BareWindow bare;
        Paint(bare.Window);
    }
}
BENCHMARK(FirstFrame_Floor)->Name("FirstFrame/Floor")->Unit(benchmark::kMicrosecond);

void FirstFrame_Form1(benchmark::State &state)
{
    for (auto _ : state) {
        TForm1 form;
        Paint(*WidgetOf(form));
    }
}
BENCHMARK(FirstFrame_Form1)->Name("FirstFrame/Form1")->Unit(benchmark::kMicrosecond);

// A click and the painting it causes, up to the flushed frame; out of line,
// so that a profiler can collect it alone.
[[gnu::noinline]] void ClickAndRepaint(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::sendPostedEvents();
}

void Click_Floor(benchmark::State &state)
{
    BareWindow bare;
    ShowExposed(bare.Window);
    for (auto _ : state)
        ClickAndRepaint(&bare.Button);
}
BENCHMARK(Click_Floor)->Name("Click/Floor")->Unit(benchmark::kMicrosecond);

void Click_Form1(benchmark::State &state)
{
    TForm1 form;
    ShowExposed(*WidgetOf(form));
    int position = 0;
    for (auto _ : state) {
        ClickAndRepaint(WidgetOf(*DigitButtons[position]));
        position = (position + 7) % PositionCount;
    }
}
BENCHMARK(Click_Form1)->Name("Click/Form1")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication Application(argc, argv);
    Application.Initialize();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
