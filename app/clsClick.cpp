/*
 * Press notes whether the left button went down; Release uses up that note, so one press gives at
 * most one click.
 */
#include "clsClick.h"

#include <QMouseEvent>
#include <QRect>

void clsClick::Press(const QMouseEvent& Event) {
    m_Pressed = Event.button() == Qt::LeftButton;
}

bool clsClick::Release(const QMouseEvent& Event, const QRect& Area) {
    const bool Clicked =
        m_Pressed && Event.button() == Qt::LeftButton && Area.contains(Event.position().toPoint());
    m_Pressed = false;
    return Clicked;
}
