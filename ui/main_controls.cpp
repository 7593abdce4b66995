#include "ui/main_controls.h"

#include "presentation/qt_conversion.h"
#include "ui/placed.h"
#include "ui/window_fonts.h"

#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>

namespace kv {

QToolButton* ToolButton(QWidget* parent, const char* name, const QString& caption, const char* picture, int left)
{
    auto* button = Place(new QToolButton(parent), name, left, 0, 49, 52);
    button->setText(caption);
    button->setIcon(QIcon(QStringLiteral(":/images/") + QString::fromLatin1(picture)));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPushButton* PushButton(QWidget* parent, const char* name, const QString& caption, int left, int top)
{
    auto* button = Place(new QPushButton(caption, parent), name, left, top, 97, 21);
    button->setAutoDefault(false);
    return button;
}

QGroupBox* PlainGroup(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* group = Place(new QGroupBox(parent), name, left, top, width, height);
    group->setFlat(true);
    return group;
}

int LineUpToolButtons(const QWidget& bar, std::initializer_list<QToolButton*> buttons)
{
    int left = 0;
    for (QToolButton* button : buttons) {
        button->move(left, 0);
        GrowToCaption(*button);
        left += button->width();
    }
    return left - bar.width();
}

void SetTabChain(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void SetViewStyle(
    QWidget& view, QPalette::ColorRole back, QPalette::ColorRole text, const FontRecord& font, TColor backColor)
{
    QFont widgetFont = ToQFont(font);
    widgetFont.setStyleStrategy(QFont::PreferDefault);
    widgetFont.setHintingPreference(QFont::PreferDefaultHinting);
    view.setFont(widgetFont);
    QPalette palette = view.palette();
    palette.setColor(back, ToQColor(backColor, back));
    palette.setColor(text, ToQColor(font.Color, text));
    view.setPalette(palette);
}

} // namespace kv
