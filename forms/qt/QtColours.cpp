#include "QtColours.h"

#ifdef HAVE_GIO
#include "QtGnomeTheme.h"
#endif

#include <QtGlobal>

#include <optional>

namespace {

QColor Rgb(TColor colour) { return {RedOf(colour), GreenOf(colour), BlueOf(colour)}; }

// A high-contrast theme's two colours: its faces and fields, and its texts and frames.
struct ContrastColours {
    QColor Face;
    QColor Text;
};

// The GTK theme: GTK_THEME ("name" or "name:variant") before the desktop's settings, as GTK takes it.
QString GtkTheme()
{
    QString theme = qEnvironmentVariable("GTK_THEME").section(u':', 0, 0);
#ifdef HAVE_GIO
    if (theme.isEmpty())
        return QString::fromStdString(GnomeGtkTheme());
#endif
    return theme;
}

// GTK's high-contrast themes.
std::optional<ContrastColours> ThemeContrast()
{
    const QString theme = GtkTheme();
    if (theme == u"HighContrast")
        return ContrastColours{Qt::white, Qt::black};
    if (theme == u"HighContrastInverse")
        return ContrastColours{Qt::black, Qt::white};
    return std::nullopt;
}

const std::optional<ContrastColours> &HighContrast()
{
    static const std::optional<ContrastColours> contrast = ThemeContrast();
    return contrast;
}

QPalette ContrastPalette(const ContrastColours &contrast)
{
    const QColor &face = contrast.Face;
    const QColor &text = contrast.Text;
    // Bevels and frames are drawn in the text colour, one line on the face.
    QPalette palette(text, face, text, text, text, text, face, face, face);
    palette.setColor(QPalette::Midlight, face);
    palette.setColor(QPalette::Shadow, text);
    palette.setColor(QPalette::Highlight, text);
    palette.setColor(QPalette::HighlightedText, face);
    palette.setColor(QPalette::PlaceholderText, text);
    return palette;
}

} // namespace

QColor QtColour(TColor colour)
{
    if (const auto &contrast = HighContrast(); contrast && IsSystemColour(colour))
        return colour == clWindow || colour == clBtnFace ? contrast->Face : contrast->Text;
    return Rgb(DefaultColour(colour));
}

QColor QtTextColour(TColor colour) { return QtColour(HighContrast() ? HighContrastTextColour(colour) : colour); }

QPalette DesignPalette()
{
    if (const auto &contrast = HighContrast())
        return ContrastPalette(*contrast);
    const QColor face = QtColour(clBtnFace);
    const QColor text = QtColour(clWindowText);
    QPalette palette(QtColour(clBtnText), face, QColor(255, 255, 255), QColor(160, 160, 160), QColor(200, 200, 200),
                     text, QColor(255, 255, 255), QtColour(clWindow), face);
    palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
    palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    palette.setColor(QPalette::PlaceholderText, QColor(109, 109, 109));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(109, 109, 109));
    return palette;
}
