#include "QtPanelStyle.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

namespace {

class CachedPanelStyle final : public QProxyStyle {
public:
    explicit CachedPanelStyle(const QString &base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Kept in device pixels, for a painter that only moves and scales by
        // its device's ratio, and copied where the corner falls on a device
        // pixel, as a widget's own does (lines drawn across pixels would fall
        // on others).
        if (!Cached(element, *option)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal scale = painter->device()->devicePixelRatio();
        const QTransform device = painter->deviceTransform();
        const QPointF corner = device.map(QPointF(option->rect.topLeft()));
        const QPoint pixel = corner.toPoint();
        if (device.type() > QTransform::TxScale || device.m11() != scale || device.m22() != scale ||
            QPointF(pixel) != corner) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        const Key key{element,
                      option->rect.width(),
                      option->rect.height(),
                      int(option->state),
                      Colours(*option),
                      frame ? frame->lineWidth : 0,
                      scale};
        auto panel = Panels.find(key);
        if (panel == Panels.end()) {
            if (Panels.size() == MostPanels) // of sizes and palettes past
                Panels.clear();
            panel = Panels.emplace(key, Kept(Drawn(element, *option, widget, scale))).first;
        }
        Paint(*painter, device, pixel, panel->second);
    }

private:
    // Panels are drawn in these of the palette's colours, the same in every
    // control of a window, while each control's palette is a copy of its own.
    static constexpr std::array Roles{QPalette::Window,   QPalette::Base, QPalette::Button, QPalette::Light,
                                      QPalette::Midlight, QPalette::Dark, QPalette::Mid,    QPalette::Shadow};
    using RoleColours = std::array<QRgb, Roles.size()>;
    using Key = std::tuple<int, int, int, int, RoleColours, int, qreal>;

    // A panel's pixels as its edges and the one colour all within them, or
    // whole where the style filled its inside otherwise.
    struct Panel {
        QSize Size; // in device pixels
        int Edge = 0;
        std::array<QPixmap, 4> Edges; // top, bottom, left, right
        QColor Inside;
        QPixmap Whole;
    };
    static constexpr std::size_t MostPanels = 32;

    static RoleColours Colours(const QStyleOption &option)
    {
        RoleColours colours{};
        std::ranges::transform(Roles, colours.begin(),
                               [&](QPalette::ColorRole role) { return option.palette.color(role).rgba(); });
        return colours;
    }

    // Edit fields' and unchecked buttons' panels (tested first: every
    // primitive of every widget passes here) in solid colours: a checked
    // button's fill, and any brush not of one colour, is a pattern aligned
    // to the window, which a copy would shift.
    static bool Cached(PrimitiveElement element, const QStyleOption &option)
    {
        const bool panel = element == PE_PanelLineEdit
                               ? qstyleoption_cast<const QStyleOptionFrame *>(&option) != nullptr
                               : element == PE_PanelButtonCommand && !(option.state & State_On) &&
                                     qstyleoption_cast<const QStyleOptionButton *>(&option) != nullptr;
        return panel && std::ranges::all_of(Roles, [&](QPalette::ColorRole role) {
                   return option.palette.brush(role).style() == Qt::SolidPattern;
               });
    }

    // The panel as the style draws it, at the top left of an image of its own.
    QImage Drawn(PrimitiveElement element, const QStyleOption &option, const QWidget *widget, qreal scale) const
    {
        QImage pixels((QSizeF(option.rect.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        pixels.setDevicePixelRatio(scale);
        pixels.fill(Qt::transparent);
        QPainter painter(&pixels);
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(&option))
            DrawAtCorner(element, *frame, painter, widget);
        else
            DrawAtCorner(element, *qstyleoption_cast<const QStyleOptionButton *>(&option), painter, widget);
        return pixels;
    }

    // Options are copied as what they are: they have no virtual destructor.
    template <class Option>
    void DrawAtCorner(PrimitiveElement element, Option placed, QPainter &painter, const QWidget *widget) const
    {
        placed.rect.moveTopLeft(QPoint());
        QProxyStyle::drawPrimitive(element, &placed, &painter, widget);
    }

    // Opaque pixmaps where the style covered every pixel, so that copying
    // one is a copy.
    static Panel Kept(QImage pixels)
    {
        Panel panel;
        panel.Size = pixels.size();
        pixels.setDevicePixelRatio(1);
        const int width = pixels.width();
        const int height = pixels.height();
        for (int edge = 1; 2 * edge < std::min(width, height); ++edge) {
            const QRect inside(edge, edge, width - 2 * edge, height - 2 * edge);
            const QRgb colour = pixels.pixel(inside.topLeft());
            if (qAlpha(colour) != 255 || !OneColour(pixels, inside, colour))
                continue;
            panel.Edge = edge;
            panel.Inside = QColor::fromRgba(colour);
            const QRect edges[] = {{0, 0, width, edge},
                                   {0, height - edge, width, edge},
                                   {0, edge, edge, height - 2 * edge},
                                   {width - edge, edge, edge, height - 2 * edge}};
            std::ranges::transform(edges, panel.Edges.begin(),
                                   [&](const QRect &part) { return QPixmap::fromImage(pixels.copy(part)); });
            return panel;
        }
        panel.Whole = QPixmap::fromImage(std::move(pixels));
        return panel;
    }

    static bool OneColour(const QImage &pixels, const QRect &area, QRgb colour)
    {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
            if (!std::all_of(line + area.left(), line + area.right() + 1, [&](QRgb pixel) { return pixel == colour; }))
                return false;
        }
        return true;
    }

    // Copied in device pixels, from the one the panel's corner falls on.
    static void Paint(QPainter &painter, const QTransform &device, const QPoint &at, const Panel &panel)
    {
        painter.save();
        painter.setWorldTransform(device.inverted() * painter.worldTransform());
        if (!panel.Whole.isNull()) {
            painter.drawPixmap(at, panel.Whole);
        } else {
            const int edge = panel.Edge;
            const QSize size = panel.Size;
            const QPoint places[] = {{0, 0}, {0, size.height() - edge}, {0, edge}, {size.width() - edge, edge}};
            for (std::size_t part = 0; part < panel.Edges.size(); ++part)
                painter.drawPixmap(at + places[part], panel.Edges[part]);
            painter.fillRect(QRect(at + QPoint(edge, edge), size - 2 * QSize(edge, edge)), panel.Inside);
        }
        painter.restore();
    }

    mutable std::map<Key, Panel> Panels;
};

} // namespace

QStyle *PanelStyle(const QString &base) { return new CachedPanelStyle(base); }
