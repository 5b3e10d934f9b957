// The cost of the window against its floors (BareQtWindows.h) on the
// offscreen platform: building and painting the first frame, and one click
// through the event path with the repaint it causes.

#include "BareQtWindows.h"
#include "RatioReporter.h"

#include "DigitRow.h"
#include "QtPeer.h"
#include "TApplication.h"
#include "TForm1.h"

#include <QApplication>
#include <QTest>

#include <cstdlib>

namespace {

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

template <class Floor>
void FirstFrame(benchmark::State &state)
{
    for (auto _ : state) {
        Floor floor;
        Paint(floor.Window);
    }
}
BENCHMARK(FirstFrame<BareWindow>)->Name("FirstFrame/Floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstFrame<FacesWindow>)->Name("FirstFrame/FloorFaces")->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstFrame<NineWidgetWindow>)->Name("FirstFrame/FloorNineWidgets")->Unit(benchmark::kMicrosecond);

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

template <class Floor>
void Click(benchmark::State &state)
{
    Floor floor;
    ShowExposed(floor.Window);
    for (auto _ : state)
        ClickAndRepaint(floor.Button);
}
BENCHMARK(Click<BareWindow>)->Name("Click/Floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(Click<FacesWindow>)->Name("Click/FloorFaces")->Unit(benchmark::kMicrosecond);
BENCHMARK(Click<NineWidgetWindow>)->Name("Click/FloorNineWidgets")->Unit(benchmark::kMicrosecond);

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
