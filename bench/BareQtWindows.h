#pragma once

// The floors of the Qt window: what any Qt program of the window's size pays
// for a button that sets a label, with the window's faces loaded, and with a
// click that changes as many stock widgets as a digit click does.

#include "DesignFaces.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include <array>

// As the window sets its own texts: hinted to whole pixels, with no fallback
// fonts and no shaping.
inline QFont FaceFont(const DesignFace &face)
{
    QFont font(QString::fromLatin1(face.StandIn));
    font.setPixelSize(face.PixelHeight);
    font.setBold(face.Bold);
    font.setItalic(face.Italic);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The design's outer size; a button that sets a label. The widgets belong to
// the window, which a floor may place them in as it likes.
struct BareWindow {
    QWidget Window;
    QPushButton *Button = new QPushButton(QStringLiteral("0"), &Window);
    QLabel *Label = new QLabel(QStringLiteral("0"), &Window);
    int Clicks = 0;

    BareWindow()
    {
        Window.setWindowTitle(QStringLiteral("Bare"));
        Window.resize(1328, 511);
        Button->setGeometry(1224, 130, 30, 30);
        Label->move(1234, 60);
        QObject::connect(Button, &QPushButton::clicked, Label, [this] { Label->setText(QString::number(++Clicks)); });
    }
};

// The same with a text in each of the window's fonts, which its first paint
// loads.
struct FacesWindow : BareWindow {
    FacesWindow()
    {
        int left = 24;
        for (const DesignFace &face : DesignFaces) {
            auto *sample = new QLabel(QStringLiteral("0"), &Window);
            sample->setFont(FaceFont(face));
            sample->move(left, 8);
            left += 40;
        }
    }
};

// A click that changes nine stock widgets at the window's places, as a digit
// click does: an indicator's colour, a digit, both edit fields, both big
// labels and three status panels.
// Its label is the digit; the button is in the group box, as a digit button.
struct NineWidgetWindow : FacesWindow {
    QGroupBox *Group = new QGroupBox(QStringLiteral("Trinäre Darstellung"), &Window);
    QFrame *Indicator = new QFrame(Group);
    QLineEdit *PositionEdit = new QLineEdit(QStringLiteral("0"), Group);
    QLineEdit *ValueEdit = new QLineEdit(QStringLiteral("0"), Group);
    QLabel *CurrentLabel = new QLabel(QStringLiteral("0"), Group);
    QLabel *TotalLabel = new QLabel(QStringLiteral("0"), Group);
    QStatusBar *Bar = new QStatusBar(&Window);
    std::array<QLabel *, 8> Panels{};

    NineWidgetWindow()
    {
        QObject::disconnect(Button, &QPushButton::clicked, Label, nullptr);
        Group->setGeometry(24, 40, 1257, 289);
        Button->setParent(Group);
        Button->setGeometry(1200, 90, 30, 30);
        Button->show();
        Label->setParent(Group);
        Label->setFont(FaceFont(DesignFaces[1]));
        Label->move(1210, 20);
        Label->show();
        Indicator->setGeometry(1200, 60, 30, 15);
        Indicator->setFrameStyle(QFrame::Box | QFrame::Plain);
        Indicator->setAutoFillBackground(true);
        for (QLineEdit *edit : {PositionEdit, ValueEdit})
            edit->setFont(FaceFont(DesignFaces[2]));
        PositionEdit->setGeometry(1032, 232, 201, 30);
        ValueEdit->setGeometry(248, 232, 321, 30);
        for (QLabel *label : {CurrentLabel, TotalLabel})
            label->setFont(FaceFont(DesignFaces[3]));
        CurrentLabel->setGeometry(488, 168, 600, 22);
        TotalLabel->setGeometry(224, 200, 600, 22);
        Bar->setSizeGripEnabled(false);
        Bar->setGeometry(1, 444, 1303, 20);
        constexpr std::array PanelWidths{160, 50, 220, 120, 250, 130, 50, 50};
        for (std::size_t index = 0; index < Panels.size(); ++index) {
            Panels[index] = new QLabel(QStringLiteral("0"), Bar);
            Panels[index]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            Panels[index]->setFixedWidth(PanelWidths[index] - 2);
            Bar->addWidget(Panels[index]);
        }
        ShowDigit();
        QObject::connect(Button, &QPushButton::clicked, Group, [this] { Advance(); });
    }

    void ShowDigit()
    {
        static const std::array<QColor, 3> Colours{Qt::gray, Qt::cyan, Qt::green};
        QPalette palette = Indicator->palette();
        palette.setColor(QPalette::Window, Colours[Clicks % 3]);
        Indicator->setPalette(palette);
        Label->setText(QString::number(Clicks % 3));
    }

    // The nine changes of a digit click.
    void Advance()
    {
        ++Clicks;
        ShowDigit();
        const QString place = QString::number(Clicks % 3);
        const QString total = QString::number(Clicks);
        PositionEdit->setText(place);
        ValueEdit->setText(total);
        CurrentLabel->setText(place);
        TotalLabel->setText(QStringLiteral("%1 Tausend %2").arg(Clicks / 1000).arg(Clicks % 1000));
        Panels[1]->setText(QString::number(Clicks % 30));
        Panels[3]->setText(place);
        Panels[5]->setText(total);
    }
};

// A floor as a program of its own, at the window's place, for its start-up.
template <class Floor>
int RunFloor(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Floor floor;
    floor.Window.setGeometry(174, 203, 1328, 511);
    floor.Window.show();
    return QApplication::exec();
}
