// The program's style draws edit fields' and push buttons' panels from the
// pixels it keeps of them: each must look exactly as the style it stands for
// draws it, at every scale and device-pixel place, in every state and colour.

#include "QtPanelStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <memory>

namespace {

constexpr auto Base = "Windows";

// A panel drawn on a window-coloured image of the given scale, its corner at
// `corner` of the image's layout.
template <class Option>
QImage Drawn(const QStyle &style, QStyle::PrimitiveElement element, const Option &option, qreal scale, QPointF corner)
{
    QImage image((QSizeF(option.rect.size() + QSize(4, 4)) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(option.palette.window().color());
    QPainter painter(&image);
    painter.translate(corner);
    style.drawPrimitive(element, &option, &painter);
    return image;
}

template <class Option>
Option Placed(QSize size, QStyle::State state, const QPalette &palette)
{
    Option option;
    option.rect = QRect(QPoint(), size);
    option.state = state;
    option.palette = palette;
    if constexpr (std::is_same_v<Option, QStyleOptionFrame>)
        option.lineWidth = 2;
    return option;
}

QPalette HighContrast()
{
    QPalette palette(Qt::black, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::yellow);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, Qt::cyan);
    return palette;
}

} // namespace

class PanelStyleTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void panelsLookAsTheBaseStyleDrawsThem_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("highContrast");
        const int raised = QStyle::State_Enabled | QStyle::State_Raised;
        const int sunken = QStyle::State_Enabled | QStyle::State_Sunken;
        const int focused = raised | QStyle::State_HasFocus;
        const int disabled = int(QStyle::State_Raised);
        QTest::newRow("digit button") << int(QStyle::PE_PanelButtonCommand) << QSize(30, 30) << raised << false;
        QTest::newRow("digit button pressed") << int(QStyle::PE_PanelButtonCommand) << QSize(30, 30) << sunken << false;
        QTest::newRow("digit button focused")
            << int(QStyle::PE_PanelButtonCommand) << QSize(30, 30) << focused << false;
        QTest::newRow("wide button disabled")
            << int(QStyle::PE_PanelButtonCommand) << QSize(93, 25) << disabled << false;
        QTest::newRow("button in high contrast")
            << int(QStyle::PE_PanelButtonCommand) << QSize(30, 30) << raised << true;
        QTest::newRow("edit field") << int(QStyle::PE_PanelLineEdit) << QSize(201, 30) << int(QStyle::State_Enabled)
                                    << false;
        QTest::newRow("edit field focused") << int(QStyle::PE_PanelLineEdit) << QSize(321, 30)
                                            << int(QStyle::State_Enabled | QStyle::State_HasFocus) << false;
        QTest::newRow("edit field in high contrast")
            << int(QStyle::PE_PanelLineEdit) << QSize(201, 30) << int(QStyle::State_Enabled) << true;
        QTest::newRow("too small to have an inside")
            << int(QStyle::PE_PanelButtonCommand) << QSize(3, 3) << raised << false;
    }

    void panelsLookAsTheBaseStyleDrawsThem()
    {
        QFETCH(int, element);
        QFETCH(QSize, size);
        QFETCH(int, state);
        QFETCH(bool, highContrast);
        const auto primitive = QStyle::PrimitiveElement(element);
        const QPalette palette = highContrast ? HighContrast() : QApplication::palette();
        const std::unique_ptr<QStyle> base(QStyleFactory::create(Base));
        const QStyle &kept = *QApplication::style();
        for (const qreal scale : {1.0, 1.25, 1.5, 2.0})
            // On device pixels, where a widget's panel stands, and between them.
            for (const QPointF corner : {QPointF(0, 0), QPointF(1, 3) / scale, QPointF(1, 1), QPointF(1, 2)})
                // Twice: drawn, then copied from what was kept.
                for (int time = 0; time < 2; ++time) {
                    const auto draw = [&](const QStyle &style) {
                        return primitive == QStyle::PE_PanelLineEdit
                                   ? Drawn(style, primitive,
                                           Placed<QStyleOptionFrame>(size, QStyle::State(state), palette), scale,
                                           corner)
                                   : Drawn(style, primitive,
                                           Placed<QStyleOptionButton>(size, QStyle::State(state), palette), scale,
                                           corner);
                    };
                    if (draw(kept) != draw(*base))
                        QFAIL(qPrintable(QStringLiteral("differs at scale %1, corner %2, %3")
                                             .arg(scale)
                                             .arg(corner.x())
                                             .arg(corner.y())));
                }
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(PanelStyle(QString::fromLatin1(Base)));
    PanelStyleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PanelStyleTest.moc"
