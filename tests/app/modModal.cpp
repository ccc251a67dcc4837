/*
 * Polls for the active modal widget with a timer owned by the application, and hands the first one
 * found to the callback.
 */
#include "modModal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace modModal {

void WhenShown(std::function<void(QWidget*)> Answer) {
    auto* Timer = new QTimer(qApp);
    auto Tries = std::make_shared<int>(0);
    QObject::connect(Timer, &QTimer::timeout, Timer, [Timer, Tries, Answer = std::move(Answer)] {
        QWidget* Modal = QApplication::activeModalWidget();
        // After 1000 empty looks it gives up without calling Answer.
        if (Modal == nullptr && ++*Tries < 1000) {
            return;
        }
        Timer->stop();
        Timer->deleteLater();
        if (Modal != nullptr) {
            Answer(Modal);
        }
    });
    Timer->start(10);
}

} // namespace modModal
