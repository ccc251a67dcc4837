// A click as the window's controls count it: the left button pressed over the
// control and released over it again.
#pragma once

class QMouseEvent;
class QRect;

class clsClick {
public:
    void Press(const QMouseEvent& Event);
    // True when this release ends a click inside Area (the control's rect).
    bool Release(const QMouseEvent& Event, const QRect& Area);

private:
    bool m_Pressed = false;
};
