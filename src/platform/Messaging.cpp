#include "platform/Messaging.h"

namespace sonavel {

void SetControlId(QWidget& control, int id) {
    control.setObjectName(QString::number(id));
}

int ControlId(const QWidget& control) {
    return control.objectName().toInt();
}

void SendToParent(const QWidget& control, const Message& message) {
    if (auto* parent = dynamic_cast<MessageReceiver*>(control.parent())) parent->Receive(message);
}

void PostToParent(const QWidget& control, const Message& message) {
    if (auto* parent = dynamic_cast<MessageReceiver*>(control.parent())) parent->Post(message);
}

}  // namespace sonavel
